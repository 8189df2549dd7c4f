/*
 * Describes the sign-in window as a list of widgets, each with its kind and its parent, and passes
 * the root object to the shared shop view.
 */
#include "features/shops/SigninUI.h"
#include "features/hero/HeroHeadCtrl.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

SigninUI::SigninUI(platform::GameObject& root) : ShopWindowView(root, "Signin") {}

UIWindowLayout SigninUI::Layout() {
    using K = UIWidgetKind;
    // The third argument names the parent and is empty at the top level. Label_Day, for example,
    // hangs under Icon_Signin, which is in Grid_Signin inside ScrollView_Signin.
    UIWindowLayout layout{"Signin",
                          {
                              DeclWidget("Sprite_ViewBg", K::Sprite, ""),
                              DeclWidget("Sprite_7DayTitle", K::Sprite, ""),
                              DeclWidget("Sprite_30DayTitle", K::Sprite, ""),
                              DeclWidget("Button_Close", K::Button, ""),
                              DeclWidget("Button_Signin", K::Button, ""),
                              DeclWidget("ScrollView_Signin", K::ClippedScrollView, ""),
                              DeclWidget("Grid_Signin", K::Grid, "ScrollView_Signin"),
                              NoClick(DeclWidget("Icon_Signin", K::Object, "Grid_Signin", false)),
                              DeclWidget("Sprite_Bg", K::Sprite, "Icon_Signin"),
                              DeclWidget("Label_Day", K::Label, "Icon_Signin"),
                              DeclWidget("Sprite_FinishBg", K::Sprite, "Icon_Signin"),
                              DeclWidget("Icon_Item", K::Button, "Icon_Signin"),
                              DeclWidget("Item_Icon", K::Sprite, "Icon_Item"),
                              DeclWidget("Item_Quality", K::Sprite, "Icon_Item"),
                              DeclWidget("Label_Count", K::Label, "Icon_Item"),
                              DeclWidget("Icon_HeroHead", K::Button, "Icon_Signin"),
                          }};
    // The inner parts of the hero head and the item slot come from shared helpers, which get their
    // owner by name. Renaming either widget in the list above means changing the string here too.
    HeroHeadCtrl::DeclareParts(layout.widgets, "Icon_HeroHead");
    DeclareItemSlotParts(layout, "Icon_Item");
    return layout;
}

}  // namespace tolvane
