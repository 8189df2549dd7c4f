/*
 * Binds the minimap window's widgets to the root object under the name in kWindow and describes
 * its widget tree. The constructor and Layout share that one constant, so the declared layout and
 * the binding can't drift apart.
 */
#include "features/exploration/BigMinimapUI.h"

namespace tolvane {

namespace {

const char* const kWindow = "BigMinimap";

}  // namespace

BigMinimapUI::BigMinimapUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout BigMinimapUI::Layout() {
    using K = UIWidgetKind;
    // The third string of a row names another row of the same list, and that row comes earlier:
    // MapPointWeight sits under Sprite_BigMinimap, which sits under the scroll view. Fog mask,
    // border and markers therefore hang below the map picture.
    return {kWindow,
            {
                {"Label_MapName", K::Label, "", ""},
                {"Label_BigMapName", K::Label, "", ""},
                {"Sprite_MapBg", K::Sprite, "", ""},
                {"Sprite_BigMapBgEx", K::Sprite, "", ""},
                {"Button_Minimap", K::Button, "", ""},
                {"Button_Close", K::Button, "", ""},
                {"Button_SoundTHouse", K::Toggle, "", ""},
                {"BigMinMapPos", K::Object, "", ""},
                {"MapView", K::Object, "BigMinMapPos", ""},
                {"ScrollView_BigMinimap", K::ClippedScrollView, "MapView", ""},
                {"Sprite_BigMapBg", K::Sprite, "ScrollView_BigMinimap", ""},
                {"Sprite_BigMinimap", K::Sprite, "ScrollView_BigMinimap", ""},
                {"Texture_Mask", K::Texture, "Sprite_BigMinimap", ""},
                {"Sprite_Bian", K::Object, "Sprite_BigMinimap", ""},
                {"Sprite_Line", K::Sprite, "Sprite_Bian", ""},
                {"MapPointWeight", K::Object, "Sprite_BigMinimap", ""},
                {"Sprite", K::Sprite, "MapPointWeight", "0"},
            }};
}

}  // namespace tolvane
