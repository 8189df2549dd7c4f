/*
 * Shows one goods cell for any of four shelves and handles its clicks. Each update method stores
 * the row, instance, index and shelf, then passes the row to the shared Draw template. The shelf
 * value decides which stored row counts, so HasRow and WithRow must agree with the update methods.
 * The first two click handlers set the shop's count to 1 and open a card, purchase view or tip;
 * the third buys with the count the shop holds by then.
 */
#include "features/shops/ShopItemInfoCtrl.h"

#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/hero/HeroCommonLogic.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "features/shops/ShopLogic.h"
#include "features/shops/ShopTexts.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The sprite beside a cell's price, by shelf.
const char* PriceSprite(eShop_ShelfType eShelf) {
    // Shelves without a case, the main shop among them, use the item2 sprite.
    switch (eShelf) {
        case eShelfType_Cart: return "CartMoney";
        case eShelfType_Secret: return "SecretMoney";
        case eShelfType_Tourn: return "TournMoney";
        default: return "item2";
    }
}

// The item goods slot of each shelf has its own filler.
void FillSlot(platform::GameObject* slot, const CShopPair& pair) {
    // Draw picks among these overloads by row type at compile time, so a new kind of row needs its
    // own.
    UICommon::SetShopItemBaseIcon(slot, pair.m_nID, pair.m_nQuality, 1, false, false, false, false, false);
}
void FillSlot(platform::GameObject* slot, const CCartShopPair& pair) {
    UICommon::SetCartShopItemBaseIcon(slot, pair.m_nID, pair.m_nQuality, 1, false, false, false, false, false);
}
void FillSlot(platform::GameObject* slot, const CSecretShopPair& pair) {
    UICommon::SetSecretShopItemBaseIcon(slot, pair.m_nID, pair.m_nQuality, 1, false, false, false, false, false);
}
void FillSlot(platform::GameObject* slot, const CTournShopPair& pair) {
    UICommon::SetTournShopItemBaseIcon(slot, pair.m_nID, pair.m_nQuality, 1, false, false, false, false, false);
}

void ShowHeroCard(int32_t nHeroID, ShopItemInfoCtrl& cell) {
    if (HeroCommonLogic* card = Window<HeroCommonLogic>()) card->ShowHeroInfo(nHeroID, true, &cell);
}

}  // namespace

// Written once for the four row types, which must therefore offer the same member names. Being
// defined here is enough, because it is instantiated only in this translation unit.
template <class Pair>
void ShopItemInfoCtrl::Draw(const Pair& pair) {
    // A component not attached to an object has no widgets to fill.
    if (!hasGameObject()) return;
    platform::GameObject& cell = gameObject();
    ShopTexts::SetLabel(platform::FindDirectChild(cell, "Label_ItemDec"), pair.m_strDesc);
    ShopTexts::SetLabel(platform::FindDirectChild(cell, "Label_ShopPrice"), IntToString(pair.m_nPrice));
    // Reads the shelf member, not the row type, so callers set m_eShopType before drawing.
    ShopTexts::SetSprite(platform::FindDirectChild(cell, "Sprite_DiamondPic"), PriceSprite(m_eShopType));
    const eShopGoods eGoods = ShopGoodsOf(pair);
    platform::GameObject* slot = platform::FindDirectChild(cell, "ShopItem");
    // Heroes have no item icon to look up, so the portrait comes from the row's icon file. Goods
    // that are neither hero nor item leave the slot as it was.
    if (slot && eGoods == eShopGoods::eHero)
        UICommon::SetItemBaseIcon(slot, pair.m_strIconFile, pair.m_nQuality, eAtlasShowType::eShowType_HeroHead, 1,
                                  false, false, false, false, false, "");
    else if (slot && eGoods == eShopGoods::eItem) FillSlot(slot, pair);
    if (platform::GameObject* name = platform::FindDirectChild(cell, "Label_ItemName")) {
        ShopTexts::SetLabel(name, pair.GetShopItemName());
        // Goods of no known kind are coloured as quality 1. The offset of 18 is the same as in the
        // market cells: quality 3 takes colour entry 21.
        const int32_t nQuality = eGoods == eShopGoods::eNone ? 1 : pair.m_nQuality;
        if (auto* label = name->GetComponent<platform::UILabel>())
            label->color = CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(nQuality + 18));
    }
    const int32_t nCount = pair.GetObtainItemCount(0);
    // A count of 5 shows x5; 1 or less clears the label, which matters when the cell is reused.
    ShopTexts::SetLabel(platform::FindDirectChild(cell, "Label_ItemCount"),
                        nCount > 1 ? FormatComposite("x{0}", {nCount}) : "");
    ShopTexts::SetButtonEnabled(platform::FindDirectChild(cell, "Button_ShopBuy"), true);
    // The main shop draws the line at indices 0, 3 and 6, the other shelves at 0, 5 and 10.
    const int32_t nEvery = m_eShopType == eShelfType_Shop ? 3 : 5;
    ShopTexts::SetActive(platform::FindDirectChild(cell, "Sprite_Line"), m_nIndex % nEvery == 0);
}

void ShopItemInfoCtrl::UpdateShopItemInfo(const CShopPair* pair, std::shared_ptr<CCharItem> pShopCharItem,
                                          int32_t nIndex, bool bResetIconSize) {
    (void)bResetIconSize;
    // Stored even when null: HasRow then turns false and clicks do nothing, though the widgets
    // keep their last drawing. The pointer does not own the row, so the row must outlive the
    // cell's use of it.
    m_pShopPair = pair;
    m_pShopCharItem = std::move(pShopCharItem);
    m_nIndex = nIndex;
    m_eShopType = eShelfType_Shop;
    UpdateShopItemInfo();
}

// Draws again from the stored main-shop row, for callers that have no new data to give.
void ShopItemInfoCtrl::UpdateShopItemInfo() {
    if (m_pShopPair) Draw(*m_pShopPair);
}

// Writes just the cart's row pointer. Rows stored earlier for other shelves stay but are not read
// while the shelf is the cart.
void ShopItemInfoCtrl::UpdateCartShopItemInfo(const CCartShopPair* pair, std::shared_ptr<CCharItem> pShopCharItem,
                                              int32_t nIndex, bool bResetIconSize) {
    (void)bResetIconSize;
    m_pCartShopPair = pair;
    m_pShopCharItem = std::move(pShopCharItem);
    m_nIndex = nIndex;
    m_eShopType = eShelfType_Cart;
    // The shelf is already set here, so Draw takes the cart's sprite and line spacing.
    if (pair) Draw(*pair);
}

void ShopItemInfoCtrl::UpdateSecretShopItemInfo(const CSecretShopPair* pair, std::shared_ptr<CCharItem> pShopCharItem,
                                                int32_t nIndex, bool bResetIconSize) {
    (void)bResetIconSize;
    m_pSecretShopPair = pair;
    m_pShopCharItem = std::move(pShopCharItem);
    m_nIndex = nIndex;
    // Switches HasRow and WithRow to the secret row, even when that row is null.
    m_eShopType = eShelfType_Secret;
    if (pair) Draw(*pair);
}

void ShopItemInfoCtrl::UpdateTournShopItemInfo(const CTournShopPair* pair, std::shared_ptr<CCharItem> pShopCharItem,
                                               int32_t nIndex, bool bResetIconSize) {
    (void)bResetIconSize;
    m_pTournShopPair = pair;
    m_pShopCharItem = std::move(pShopCharItem);
    m_nIndex = nIndex;
    m_eShopType = eShelfType_Tourn;
    if (pair) Draw(*pair);
}

// Guards WithRow, which dereferences the shelf's row without testing it. Call this first, and give
// a new shelf a case in both.
bool ShopItemInfoCtrl::HasRow() const {
    switch (m_eShopType) {
        case eShelfType_Shop: return m_pShopPair != nullptr;
        case eShelfType_Cart: return m_pCartShopPair != nullptr;
        case eShelfType_Secret: return m_pSecretShopPair != nullptr;
        case eShelfType_Tourn: return m_pTournShopPair != nullptr;
        default: return false;
    }
}

namespace {

// Runs fn with the row of the cell's shelf.
template <class Fn>
void WithRow(const ShopItemInfoCtrl& cell, Fn&& fn) {
    // Each shelf has its own row type, so fn has to be callable with all four; the callers pass
    // generic lambdas.
    switch (cell.GetShopType()) {
        case eShelfType_Shop: fn(*cell.GetShopPair()); break;
        case eShelfType_Cart: fn(*cell.GetCartShopPair()); break;
        case eShelfType_Secret: fn(*cell.GetSecretShopPair()); break;
        case eShelfType_Tourn: fn(*cell.GetTournShopPair()); break;
        default: break;
    }
}

}  // namespace

void ShopItemInfoCtrl::Button_ShopByOnButtonClick() {
    ShopLogic* shop = Window<ShopLogic>();
    if (!GameMain::MainRole() || !HasRow() || !shop) return;
    // Starts the new purchase at one, so the count chosen for earlier goods is not carried over.
    shop->Count(1);
    WithRow(*this, [this, shop](const auto& pair) {
        // Heroes open their card, items open the purchase view with the cell's instance, and other
        // goods do nothing.
        switch (ShopGoodsOf(pair)) {
            case eShopGoods::eHero: ShowHeroCard(pair.m_nSubjectMatterID, *this); break;
            case eShopGoods::eItem: shop->ShowByItem(&pair, m_pShopCharItem, true); break;
            default: break;
        }
    });
}

// Differs from the buy button in that goods other than heroes get an item tip instead of the
// purchase view.
void ShopItemInfoCtrl::Button_ShopItemOnButtonClick() {
    ShopLogic* shop = Window<ShopLogic>();
    if (!GameMain::MainRole() || !HasRow() || !shop) return;
    shop->Count(1);
    WithRow(*this, [this](const auto& pair) {
        if (ShopGoodsOf(pair) == eShopGoods::eHero) {
            ShowHeroCard(pair.m_nSubjectMatterID, *this);
            return;
        }
        if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>())
            tips->ShowItemDetail(pair.m_nSubjectMatterID, pair.m_nQuality, 1);
    });
}

// Completes a purchase: it brings the preview instance up to the chosen count and then hands the
// row id and instance to the shop.
void ShopItemInfoCtrl::Button_ByItemOnButtonClick() {
    ShopLogic* shop = Window<ShopLogic>();
    CMainRole* role = GameMain::MainRole();
    if (!role || !HasRow() || !shop) return;
    WithRow(*this, [this, shop, role](const auto& pair) {
        // Main-shop and cart rows read their kind from the main-shop keys,
        // secret and tournament rows from their own.
        const bool bMainKeys = m_eShopType == eShelfType_Shop || m_eShopType == eShelfType_Cart;
        // Both sides of the choice are compiled for each row type, but the shelf decides at run
        // time which one is evaluated.
        const bool bItem = bMainKeys ? CShopTable::GetType(pair.m_strType) == eShop_Type::eType_WuPin
                                     : ShopGoodsOf(pair) == eShopGoods::eItem;
        if (bItem) {
            // The shop bag holds one preview instance per item, its count
            // the count being bought.
            CPack* bag = role->GetShopBag();
            CPack::ItemPtr item = bag ? bag->GetItemByItemID(pair.m_nSubjectMatterID) : nullptr;
            if (item) {
                // The count is replaced, not added: choosing 3 and later 5 leaves one preview with
                // 5, not 8.
                item->SetItemCount(shop->Count());
            } else if (bag) {
                role->AddItemByID(static_cast<uint16_t>(pair.m_nSubjectMatterID), shop->Count(), ePackType::eType_Shop,
                                  false, 7, false, nullptr, false);
                // Fetched from the bag again, because the result of the add is not used; it stays
                // null if the add put nothing there.
                item = bag->GetItemByItemID(pair.m_nSubjectMatterID);
            }
            // Assigned even when null, so without a shop bag the shop does not get an instance
            // left from an earlier draw.
            m_pShopCharItem = item;
        }
        // Runs for other goods too; those pass the instance the cell was last given.
        shop->TryByItem(pair.m_nID, m_pShopCharItem);
    });
}

}  // namespace tolvane
