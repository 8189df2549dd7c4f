#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"
#include "tables/CShopTable.h"

namespace tolvane {

class CCharItem;

// One goods cell of the shop window, and the buy panel's goods view: the
// row it shows for its shelf, the item instance shown with it and its
// position in the grid (-1 in the buy panel). Its widgets are direct
// children found by name when it is drawn.
class ShopItemInfoCtrl : public platform::Component {
public:
    // Draws the row: each stores row, item and index, sets the cell's shelf
    // and fills the widgets the cell has.
    void UpdateShopItemInfo(const CShopPair* pair, std::shared_ptr<CCharItem> pShopCharItem, int32_t nIndex,
                            bool bResetIconSize);
    void UpdateCartShopItemInfo(const CCartShopPair* pair, std::shared_ptr<CCharItem> pShopCharItem, int32_t nIndex,
                                bool bResetIconSize);
    void UpdateSecretShopItemInfo(const CSecretShopPair* pair, std::shared_ptr<CCharItem> pShopCharItem, int32_t nIndex,
                                  bool bResetIconSize);
    void UpdateTournShopItemInfo(const CTournShopPair* pair, std::shared_ptr<CCharItem> pShopCharItem, int32_t nIndex,
                                 bool bResetIconSize);
    // The main-shop row again, from what is stored.
    void UpdateShopItemInfo();

    // The cell's buy button: the hero preview card for hero goods, the buy
    // panel for item goods.
    void Button_ShopByOnButtonClick();
    // The item slot: the hero preview card, or the item's read-only tip.
    void Button_ShopItemOnButtonClick();
    // The buy panel's buy button (and the preview card's, for the cell that
    // opened it): item goods get their preview instance in the shop bag,
    // then the purchase check runs.
    void Button_ByItemOnButtonClick();

    eShop_ShelfType GetShopType() const { return m_eShopType; }
    const CShopPair* GetShopPair() const { return m_pShopPair; }
    const CCartShopPair* GetCartShopPair() const { return m_pCartShopPair; }
    const CSecretShopPair* GetSecretShopPair() const { return m_pSecretShopPair; }
    const CTournShopPair* GetTournShopPair() const { return m_pTournShopPair; }
    const std::shared_ptr<CCharItem>& GetShopCharItem() const { return m_pShopCharItem; }
    int32_t GetIndex() const { return m_nIndex; }

private:
    template <class Pair>
    void Draw(const Pair& pair);
    // The row of the cell's shelf is present.
    bool HasRow() const;

    eShop_ShelfType m_eShopType = eShelfType_Shop;
    const CShopPair* m_pShopPair = nullptr;
    const CCartShopPair* m_pCartShopPair = nullptr;
    const CSecretShopPair* m_pSecretShopPair = nullptr;
    const CTournShopPair* m_pTournShopPair = nullptr;
    std::shared_ptr<CCharItem> m_pShopCharItem;
    int32_t m_nIndex = -1;
};

}  // namespace tolvane
