/*
 * Ties the level-gift window to the shared shop view by handing it the name LevelReward, and
 * declares the widget tree belonging to that name.
 */
#include "features/shops/LevelRewardUI.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

LevelRewardUI::LevelRewardUI(platform::GameObject& root) : ShopWindowView(root, "LevelReward") {}

UIWindowLayout LevelRewardUI::Layout() {
    using K = UIWidgetKind;
    // The third argument names a widget's parent, and an empty one leaves it without. Item_Icon
    // thus hangs on ShowItem, which hangs on Grid_Show inside ScrollView_Show.
    UIWindowLayout layout{"LevelReward",
                          {
                              DeclWidget("Button_Close", K::Button, ""),
                              DeclWidget("Button_Buy", K::Button, ""),
                              DeclWidget("Label_Name", K::Label, ""),
                              DeclWidget("Label_Desc", K::Label, ""),
                              DeclWidget("Label_Silver", K::Label, ""),
                              DeclWidget("Label_Time", K::Label, ""),
                              DeclWidget("ScrollView_Show", K::ScrollView, ""),
                              DeclWidget("Grid_Show", K::Grid, "ScrollView_Show"),
                              DeclWidget("ShowItem", K::Button, "Grid_Show", false),
                              DeclWidget("Item_Icon", K::Sprite, "ShowItem"),
                              DeclWidget("Item_Quality", K::Sprite, "ShowItem"),
                              DeclWidget("Label_Count", K::Label, "ShowItem"),
                          }};
    // Takes the slot by name, so the string must stay equal to the ShowItem entry above.
    DeclareItemSlotParts(layout, "ShowItem");
    return layout;
}

}  // namespace tolvane
