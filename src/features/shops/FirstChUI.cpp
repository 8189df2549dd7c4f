/*
 * Builds the first-charge window's view over its root object and describes the widget tree that
 * window is made of. Layout is static, so the description can be had without a window; it and the
 * constructor both use the tag "FirstCh".
 */
#include "features/shops/FirstChUI.h"
#include "features/hero/HeroHeadCtrl.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

FirstChUI::FirstChUI(platform::GameObject& root) : ShopWindowView(root, "FirstCh") {}

UIWindowLayout FirstChUI::Layout() {
    using K = UIWidgetKind;
    // The third argument names the parent, empty for widgets outside another entry; Item_Icon
    // hangs under ShowItem, which hangs under Table_Show.
    UIWindowLayout layout{"FirstCh",
                          {
                              DeclWidget("Button_Close", K::Button, ""),
                              DeclWidget("Button_FirstCh", K::Button, ""),
                              DeclWidget("Button_Reward", K::Button, ""),
                              DeclWidget("Sprite_RewardBg", K::Sprite, ""),
                              DeclWidget("Label_RewardItem", K::Label, ""),
                              DeclWidget("FirstHeroInfo", K::Button, ""),
                              DeclWidget("Label_FirstHeroName", K::Label, "FirstHeroInfo"),
                              DeclWidget("Icon_HeroInfo", K::Button, "FirstHeroInfo"),
                              DeclWidget("Table_Show", K::Table, ""),
                              DeclWidget("ShowItem", K::Button, "Table_Show", false),
                              DeclWidget("Item_Icon", K::Sprite, "ShowItem"),
                              DeclWidget("Item_Quality", K::Sprite, "ShowItem"),
                              DeclWidget("Label_Count", K::Label, "ShowItem"),
                          }};
    // The hero head and the item slot add their own parts below parents named here, so renaming
    // either entry means changing these calls too.
    HeroHeadCtrl::DeclareParts(layout.widgets, "Icon_HeroInfo");
    DeclareItemSlotParts(layout, "ShowItem");
    return layout;
}

}  // namespace tolvane
