#include "features/shops/ShopUI.h"

#include "features/shops/ShopTexts.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

const char* const kWindow = "Shop";

// The widgets of one goods cell, under the cell's root: the template and
// the buy panel's goods view share them.
void AddCell(std::vector<UIWidgetDecl>& widgets, const char* root, const char* parent, bool active) {
    using K = UIWidgetKind;
    // The grid's template and the buy panel's display of the chosen row:
    // the grid cells cloned from the template get the clicks.
    widgets.push_back(NoClick(DeclWidget(root, K::Object, parent, active)));
    widgets.push_back(DeclWidget("Label_ItemName", K::Label, root));
    widgets.push_back(DeclWidget("Button_ShopBuy", K::Button, root));
    widgets.push_back(DeclWidget("Label_ItemDec", K::Label, root));
    widgets.push_back(DeclWidget("Label_ShopPrice", K::Label, root));
    widgets.push_back(DeclWidget("Sprite_Line", K::Sprite, root));
    widgets.push_back(DeclWidget("Sprite_DiamondPic", K::Sprite, root));
    widgets.push_back(DeclWidget("Label_ItemCount", K::Label, root));
    widgets.push_back(DeclWidget("ShopItem", K::Button, root));
}

}  // namespace

ShopUI::ShopUI(platform::GameObject& root)
    : m_Shop(ShopTexts::FindTop(root, kWindow, "Shop")),
      m_Panel_Shop(UIView::FindTagged(root, kWindow, "Panel_Shop")),
      m_Panel_Buy(UIView::FindTagged(root, kWindow, "Panel_Buy")),
      m_BuyItemInfo(UIView::FindTagged(root, kWindow, "BuyItemInfo")),
      m_ShopItemInfo(UIView::FindTagged(root, kWindow, "ShopItemInfo")),
      m_Grid_ShopInfo(UIView::FindTagged(root, kWindow, "Grid_ShopInfo")),
      m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_Button_CloseBuy(UIView::FindTagged(root, kWindow, "Button_CloseBuy")),
      m_Button_Add(UIView::FindTagged(root, kWindow, "Button_Add")),
      m_Button_Sub(UIView::FindTagged(root, kWindow, "Button_Sub")),
      m_Button_AddTen(UIView::FindTagged(root, kWindow, "Button_AddTen")),
      m_Label_ShopTitle(UIView::FindTagged(root, kWindow, "Label_ShopTitle")),
      m_Label_CartShopTitle(UIView::FindTagged(root, kWindow, "Label_CartShopTitle")),
      m_Label_CartMoney(UIView::FindTagged(root, kWindow, "Label_CartMoney")),
      m_Sprite_CartMoneyPic(UIView::FindTagged(root, kWindow, "Sprite_CartMoneyPic")),
      m_Label_Count(UIView::FindTagged(root, kWindow, "Label_Count")),
      m_Label_TotlePrice(UIView::FindTagged(root, kWindow, "Label_TotlePrice")) {
    WindowWidgets::LocaliseLabels(root);
}

UIWindowLayout ShopUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow, {}};
    auto& w = layout.widgets;
    w.push_back(DeclWidget("Shop", K::Animated, ""));
    w.push_back(DeclWidget("Button_Close", K::Button, "Shop"));
    w.push_back(DeclWidget("Label_ShopTitle", K::Label, "Shop"));
    w.push_back(DeclWidget("Label_CartShopTitle", K::Label, "Shop"));
    w.push_back(DeclWidget("Label_CartMoney", K::Label, "Shop"));
    w.push_back(DeclWidget("Sprite_CartMoneyPic", K::Sprite, "Shop"));
    // The buy panel before the shelf: its count label is the window's
    // "Label_Count", found before those of the shelf's goods slots.
    w.push_back(DeclWidget("Panel_Buy", K::Object, "Shop"));
    w.push_back(DeclWidget("Button_CloseBuy", K::Button, "Panel_Buy"));
    w.push_back(DeclWidget("Button_Add", K::Button, "Panel_Buy"));
    w.push_back(DeclWidget("Button_Sub", K::Button, "Panel_Buy"));
    w.push_back(DeclWidget("Button_AddTen", K::Button, "Panel_Buy"));
    w.push_back(DeclWidget("Label_Count", K::Label, "Panel_Buy"));
    w.push_back(DeclWidget("Label_TotlePrice", K::Label, "Panel_Buy"));
    w.push_back(DeclWidget("Panel_Shop", K::Object, "Shop"));
    w.push_back(DeclWidget("ScrollView_Shop", K::Panel, "Panel_Shop"));
    w.push_back(DeclWidget("Grid_ShopInfo", K::Grid, "ScrollView_Shop"));
    // The grid cells copy the template's goods slot; the buy panel draws the
    // chosen goods into its own.
    AddCell(w, "ShopItemInfo", "Shop", false);
    AddCell(w, "BuyItemInfo", "Panel_Buy", true);
    for (const char* cell : {"ShopItemInfo", "BuyItemInfo"})
        DeclareItemSlotParts(layout, std::string(cell) + "/ShopItem");
    return layout;
}

}  // namespace tolvane
