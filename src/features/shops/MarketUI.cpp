/*
 * Looks up the market window's widgets once, at construction, and declares the layout those
 * lookups rely on. The two halves are joined by nothing but names, so a widget renamed in one must
 * be renamed in the other. The cell parts are declared here too, but MarketItemInfoCtrl finds them
 * by name inside each cell.
 */
#include "features/shops/MarketUI.h"

#include "features/shops/ShopTexts.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

// Serves both as the tag name for the lookups and as the layout's name, which keeps the two equal.
const char* const kWindow = "Market";

}  // namespace

MarketUI::MarketUI(platform::GameObject& root)
    : m_Market(ShopTexts::FindTop(root, kWindow, "Market")),
      m_MarketItemInfo(UIView::FindTagged(root, kWindow, "MarketItemInfo")),
      m_Grid_MarketInfo(UIView::FindTagged(root, kWindow, "Grid_MarketInfo")),
      m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_Button_Refresh(UIView::FindTagged(root, kWindow, "Button_Refresh")),
      m_Label_MarketTime(UIView::FindTagged(root, kWindow, "Label_MarketTime")),
      m_Label_NeedMoney(UIView::FindTagged(root, kWindow, "Label_NeedMoney")),
      m_Sprite_MoneyBg(UIView::FindTagged(root, kWindow, "Sprite_MoneyBg")),
      m_Label_MarketWarmInfo(UIView::FindTagged(root, kWindow, "Label_MarketWarmInfo")) {
    // Comes after the lookups and before MarketLogic clones the cell template, so the clones start
    // from text already localised.
    WindowWidgets::LocaliseLabels(root);
}

UIWindowLayout MarketUI::Layout() {
    using K = UIWidgetKind;
    // The template is declared beside the scroll view, not in the grid; MarketLogic puts its
    // clones into Grid_MarketInfo. The price, name, currency sprites, slot and buy button must
    // stay direct children of MarketItemInfo, because the cell searches for them there.
    UIWindowLayout layout{kWindow,
                          {
                              DeclWidget("Market", K::Object, ""),
                              DeclWidget("Button_Close", K::Button, "Market"),
                              DeclWidget("Button_Refresh", K::Button, "Market"),
                              DeclWidget("Label_MarketTime", K::Label, "Market"),
                              DeclWidget("Sprite_MoneyBg", K::Sprite, "Market"),
                              DeclWidget("Label_NeedMoney", K::Label, "Market"),
                              DeclWidget("Label_MarketWarmInfo", K::Label, "Market"),
                              DeclWidget("ScrollView_Market", K::Panel, "Market"),
                              DeclWidget("Grid_MarketInfo", K::Grid, "ScrollView_Market"),
                              NoClick(DeclWidget("MarketItemInfo", K::Object, "Market", false)),
                              DeclWidget("Sprite_Line", K::Sprite, "MarketItemInfo"),
                              DeclWidget("Label_Price", K::Label, "MarketItemInfo"),
                              DeclWidget("Label_ItemName", K::Label, "MarketItemInfo"),
                              DeclWidget("Sprite_Money", K::Sprite, "MarketItemInfo"),
                              DeclWidget("Sprite_Sliver", K::Sprite, "MarketItemInfo"),
                              DeclWidget("ShopItem", K::Button, "MarketItemInfo"),
                              DeclWidget("Item_Icon", K::Sprite, "ShopItem"),
                              DeclWidget("Item_Quality", K::Sprite, "ShopItem"),
                              DeclWidget("Button_ShopBuy", K::Button, "MarketItemInfo"),
                          }};
    // Names the slot inside the template, so its parts are there to be copied with each clone.
    DeclareItemSlotParts(layout, "ShopItem");
    return layout;
}

}  // namespace tolvane
