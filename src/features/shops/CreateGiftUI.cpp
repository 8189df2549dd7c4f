/*
 * Builds the widget trees of the gift window and the side-bar reward window and binds their views
 * to a root object. Each Layout lists widgets as name, kind and parent, with a named parent
 * declared ahead of its children, then adds the parts of one item slot. Each constructor hands its
 * base the window name that the layout also carries, so a rename has to touch both.
 */
#include "features/shops/CreateGiftUI.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

// An item slot's parts under its object.
void DeclItemSlot(std::vector<UIWidgetDecl>& w, const char* slot) { DeclareItemSlotParts(w, slot); }

}  // namespace

CreateGiftUI::CreateGiftUI(platform::GameObject& root) : ShopWindowView(root, "CreateGift") {}

UIWindowLayout CreateGiftUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{"CreateGift",
                          {
                              DeclWidget("Button_Close", K::Button, ""),
                              DeclWidget("Button_CreateGift", K::Button, ""),
                              DeclWidget("Button_GiftReward", K::Button, ""),
                              DeclWidget("Label_RewardInfo", K::Label, ""),
                              DeclWidget("ScrollView_GiftShow", K::ScrollView, ""),
                              DeclWidget("Table_GiftShow", K::Table, "ScrollView_GiftShow"),
                              DeclWidget("ShowGiftItem", K::Button, "Table_GiftShow", false),
                          }};
    // The name passed here has to match the button entry declared just above. The parts are
    // appended after it, which keeps the parent ahead of its children.
    DeclItemSlot(layout.widgets, "ShowGiftItem");
    return layout;
}

SideBarRewardUI::SideBarRewardUI(platform::GameObject& root) : ShopWindowView(root, "SideBarReward") {}

UIWindowLayout SideBarRewardUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{"SideBarReward",
                          {
                              DeclWidget("Panel_SideBarReward", K::Panel, ""),
                              DeclWidget("Button_Close", K::Button, "Panel_SideBarReward"),
                              DeclWidget("Button_SideBar", K::Button, "Panel_SideBarReward"),
                              DeclWidget("Button_Reward", K::Button, "Panel_SideBarReward"),
                              DeclWidget("Sprite_FinishBg", K::Sprite, "Panel_SideBarReward"),
                              DeclWidget("ScrollView_Reward", K::ClippedScrollView, "Panel_SideBarReward"),
                              DeclWidget("Grid_Reward", K::Grid, "ScrollView_Reward"),
                              DeclWidget("Icon_ItemReward", K::Button, "Grid_Reward", false),
                          }};
    // Same order as in the gift window: Icon_ItemReward is declared in the grid first, then its
    // slot parts follow.
    DeclItemSlot(layout.widgets, "Icon_ItemReward");
    return layout;
}

}  // namespace tolvane
