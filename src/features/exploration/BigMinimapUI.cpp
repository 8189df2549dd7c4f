#include "features/exploration/BigMinimapUI.h"

#include "features/exploration/ExplorationWidgets.h"
#include "ui/UIView.h"

namespace tolvane {

namespace {

const char* const kWindow = "BigMinimap";
const char* const kNames[] = {
    "BigMinimap",        "BigMinMapPos",       "MapPointWeight",        "Button_Minimap",
    "Button_Close",      "Button_SoundTHouse", "ScrollView_BigMinimap", "Label_MapName",
    "Label_BigMapName",  "Sprite_BigMinimap",  "Sprite_Bian",           "Sprite_Line",
    "Sprite_BigMapBgEx", "Sprite_MapBg",       "Sprite_BigMapBg",       "Texture_Mask",
};

}  // namespace

BigMinimapUI::BigMinimapUI(platform::GameObject& root) {
    for (const char* name : kNames)
        if (const auto obj = UIView::FindTagged(root, kWindow, name)) m_widgets.Add(name, obj);
    exploration::TranslateLabels(root);
}

std::shared_ptr<platform::GameObject> BigMinimapUI::Get(const std::string& name) const {
    const auto* found = m_widgets.Find(name);
    return found ? found->lock() : nullptr;
}

UIWindowLayout BigMinimapUI::Layout() {
    using K = UIWidgetKind;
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
