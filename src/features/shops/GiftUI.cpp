/*
 * Builds the gift window's view and describes its widgets: the tabs, the labels, the pack list and
 * the cell that GiftLogic clones for each pack. GiftLogic and GiftItemCtrl find these widgets by
 * name, so a rename here must be made there too.
 */
#include "features/shops/GiftUI.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

GiftUI::GiftUI(platform::GameObject& root) : ShopWindowView(root, "Gift") {}

UIWindowLayout GiftUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{"Gift", {}};
    // A reference into layout, so the entries pushed through w are part of what is returned.
    auto& w = layout.widgets;
    w.push_back(DeclWidget("Button_Close", K::Button, ""));
    for (const char* toggle : {"Toggle_Day", "Toggle_Week", "Toggle_Month"})
        w.push_back(DeclWidget(toggle, K::Toggle, ""));
    for (const char* label : {"Label_GiftTime", "Label_DayTitle", "Label_DayDesc"})
        w.push_back(DeclWidget(label, K::Label, ""));
    w.push_back(DeclWidget("ScrollView_DayRc", K::ScrollView, ""));
    w.push_back(DeclWidget("Grid_DayRc", K::Grid, "ScrollView_DayRc"));
    // Declared outside the scroll view; GiftLogic parents its clones to Grid_DayRc.
    w.push_back(NoClick(DeclWidget("DayRcItem", K::Object, "", false)));
    for (const char* sprite : {"Sprite_Line", "Sprite_Finish", "Sprite_Icon", "Sprite_Line1"})
        w.push_back(DeclWidget(sprite, K::Sprite, "DayRcItem"));
    for (const char* label : {"Label_Price", "Item_Name"}) w.push_back(DeclWidget(label, K::Label, "DayRcItem"));
    w.push_back(DeclWidget("Sprite_ShopBg", K::Button, "DayRcItem"));
    w.push_back(DeclWidget("Button_Buy", K::Button, "DayRcItem"));
    w.push_back(DeclWidget("ScrollView_Item", K::ScrollView, "DayRcItem"));
    // Grid_Item and Icon_Item must stay direct children of ScrollView_Item, because
    // GiftItemCtrl::InScroll searches only that level.
    w.push_back(DeclWidget("Grid_Item", K::Grid, "ScrollView_Item"));
    w.push_back(DeclWidget("Icon_Item", K::Button, "ScrollView_Item", false));
    w.push_back(DeclWidget("Item_Icon", K::Sprite, "Icon_Item"));
    w.push_back(DeclWidget("Item_Quality", K::Sprite, "Icon_Item"));
    w.push_back(DeclWidget("Label_Count", K::Label, "Icon_Item"));
    DeclareItemSlotParts(layout, "Icon_Item");
    return layout;
}

}  // namespace tolvane
