/*
 * Declares the widgets of the bag window as a flat list and opens the view under the same window
 * name. Each entry names its parent, and a parent stands in the list before its children. The give
 * panel starts inactive, while the pack list, the buttons and the tabs start active.
 */
#include "features/items/StoreUI.h"

#include <string>
#include <vector>

#include "features/items/ItemSlotLayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

// Shared by the constructor and Layout, so that the view and its layout can't end up under
// different names.
constexpr const char* kWindow = "Store";

}  // namespace

StoreUI::StoreUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout StoreUI::Layout() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    const auto add = [&w](const char* name, K kind, const char* parent, const char* text = "", bool active = true) {
        w.push_back({name, kind, parent, text, active});
    };
    // The same, taking no click: the give panel's icon, the list background
    // that sizes the list, the bag-size button the window leaves inert.
    const auto inert = [&w](const char* name, K kind, const char* parent, const char* text) {
        w.push_back(NoClick({name, kind, parent, text}));
    };
    // The give panel first: its count label is the window's "Label_Count".
    add("Panel_Give", K::Object, "", "", false);
    add("Label_Count", K::Label, "Panel_Give");
    inert("GiveItemInfo", K::Button, "Panel_Give", "item_bg");
    add("Item_Icon", K::Sprite, "GiveItemInfo");
    add("Item_Quality", K::Sprite, "GiveItemInfo");
    DeclareItemSlotParts(w, "GiveItemInfo");
    for (const char* button : {"Button_NpcGive", "Button_NpcClose", "Button_All", "Button_Add", "Button_Dec"})
        add(button, K::Button, "Panel_Give", "btn_common");
    add("PackObject", K::Object, "");
    inert("Sprite_StoreItemBg", K::Button, "PackObject", "bg_store");
    add("Sprite_StoreItemViewBg", K::Sprite, "PackObject", "bg_store_view");
    add("ScrollView_StoreItem", K::Panel, "PackObject");
    add("Grid_StoreItem", K::Grid, "ScrollView_StoreItem");
    // The cell template: its copies get the clicks.
    AddItemSlot(w, NoClick(DeclWidget("StoreItem", K::Button, "Grid_StoreItem")), true);
    add("Lable_Size", K::Label, "PackObject");
    for (const char* button : {"Button_Close", "Button_Give", "Button_Lock", "Button_UnLock", "Button_Sell",
                               "Button_SortBag", "Button_FuseTrick"})
        add(button, K::Button, "", "btn_common");
    inert("Button_AddBag", K::Button, "", "btn_common");
    // Despite their names these are toggles. Each gets a caption label named after it:
    // "Button_Equip" has the child "Label_Button_Equip".
    for (const char* tab : {"Button_AllType", "Button_WuGong", "Button_Equip", "Button_Trick", "Button_DaoJu"}) {
        add(tab, K::Toggle, "");
        // Pushed directly because the name is put together at run time, while add takes a const
        // char*.
        w.push_back({std::string("Label_") + tab, K::Label, tab, ""});
    }
    add("Toggle_Store", K::Toggle, "");
    add("Toggle_CangKu", K::Toggle, "");
    // The list is moved out here. Both helpers hold it by reference, so further widgets have to be
    // added above this line.
    return {kWindow, std::move(w)};
}

}  // namespace tolvane
