/*
 * Declares the widgets of the day card window under the name "Card", which the constructor also
 * gives to the view. CardLogic finds them by these names, so a name changed here has to change
 * there too.
 */
#include "features/shops/CardUI.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

CardUI::CardUI(platform::GameObject& root) : ShopWindowView(root, "Card") {}

UIWindowLayout CardUI::Layout() {
    using K = UIWidgetKind;
    // ShowEveryItem is only the template of a reward icon: it starts inactive and takes no click.
    // CardLogic copies it into Grid_EveryDay and registers the click on each copy.
    UIWindowLayout layout{"Card",
                          {
                              DeclWidget("Label_CardTitle", K::Label, ""),
                              DeclWidget("Button_Close", K::Button, ""),
                              DeclWidget("Button_Buy", K::Button, ""),
                              DeclWidget("Button_Renew", K::Button, ""),
                              DeclWidget("Label_Price", K::Label, ""),
                              DeclWidget("Label_Desc", K::Label, ""),
                              DeclWidget("Label_LeftDay", K::Label, ""),
                              DeclWidget("ScrollView_EveryDay", K::ScrollView, ""),
                              DeclWidget("Grid_EveryDay", K::Grid, "ScrollView_EveryDay"),
                              NoClick(DeclWidget("ShowEveryItem", K::Button, "Grid_EveryDay", false)),
                              DeclWidget("Item_Icon", K::Sprite, "ShowEveryItem"),
                              DeclWidget("Item_Quality", K::Sprite, "ShowEveryItem"),
                              DeclWidget("Label_Count", K::Label, "ShowEveryItem"),
                          }};
    // Called once the template stands in the list, since the further parts are declared for it by
    // name.
    DeclareItemSlotParts(layout, "ShowEveryItem");
    return layout;
}

}  // namespace tolvane
