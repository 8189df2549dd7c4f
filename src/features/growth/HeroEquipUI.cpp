/*
 * Declares the widgets of the hero equipment window as a flat list. Each entry names its parent,
 * and an empty parent means the window root. Layout returns that list under the same window name
 * the constructor hands to WindowWidgets, so the two must stay equal.
 */
#include "features/growth/HeroEquipUI.h"

#include <string>
#include <vector>

#include "features/items/ItemSlotLayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "HeroEquip";

}  // namespace

HeroEquipUI::HeroEquipUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout HeroEquipUI::Layout() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    // Unless told otherwise, a widget has no text and starts active.
    const auto add = [&w](const std::string& name, K kind, const std::string& parent, const char* text = "",
                          bool active = true) {
        w.push_back({name, kind, parent, text, active});
    };
    // The window root is the panel "HeroEquip"; the window gives it its
    // opening and closing animation.
    add("Button_Close", K::Button, "", "btn_close");
    // The worn item.
    add("ItemCommon", K::Object, "");
    AddItemSlot(w, "ItemInfo", K::Button, "ItemCommon", true);
    add("Label_EquipLevel", K::Label, "ItemCommon");
    for (const char* label : {"Item_BaseAttr", "Item_RandAttr", "Item_SpeAttr"}) add(label, K::Label, "ItemCommon");
    add("Label_NeedIntensify", K::Label, "ItemCommon");
    add("Sprite_IntensifyIcon", K::Sprite, "ItemCommon");
    add("Button_Intensify", K::Button, "ItemCommon", "btn_common");
    // It starts hidden and sits under the root, so hiding ItemCommon doesn't hide it too.
    add("Sprite_NoEquip", K::Sprite, "", "no_equip", false);
    // The wearable items: a hidden cell template under the grid.
    add("CanEquipInfo", K::Object, "");
    add("Grid_CanEquipInfo", K::Grid, "CanEquipInfo");
    add("EquipItem", K::Button, "Grid_CanEquipInfo", "bg_item");
    // Only Item_Icon and Item_Quality start active; the other six sprites start hidden. The names
    // are compared as std::string because comparing the raw pointers would not compare their text.
    for (const char* part : {"Item_Icon", "Item_Quality", "Sprite_SelItem", "Sprite_BetterPic", "Sprite_Up",
                             "Sprite_Down", "Item_Bg", "Sprite_Effect"})
        add(part, K::Sprite, "EquipItem", "", std::string(part) == "Item_Icon" || std::string(part) == "Item_Quality");
    for (const char* part : {"Label_Count", "Item_Intensify", "Item_name"}) add(part, K::Label, "EquipItem");
    DeclareItemSlotParts(w, "EquipItem");
    for (const char* gem : {"item_gem1", "item_gem2", "item_gem3"}) {
        add(gem, K::Object, "EquipItem", "", false);
        // EquipItem already has an Item_Icon of its own, so the parent is given as a path, such as
        // EquipItem/item_gem1, to keep the icons apart.
        add("Item_Icon", K::Sprite, std::string("EquipItem/") + gem, "", false);
    }
    return {kWindow, std::move(w)};
}

}  // namespace tolvane
