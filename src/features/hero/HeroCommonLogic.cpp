#include "features/hero/HeroCommonLogic.h"

#include "features/shops/ShopItemInfoCtrl.h"

namespace tolvane {

void HeroCommonLogic::ShowHeroInfo(int32_t nHeroID, bool bBuy, ShopItemInfoCtrl* pShopItem) {
    m_nHeroID = nHeroID;
    m_bBuy = bBuy;
    m_ShopItem.reset();
    if (pShopItem && pShopItem->hasGameObject()) m_ShopItem = pShopItem->gameObject().weak_from_this();
    SetVisible(true);
}

void HeroCommonLogic::Button_BuyOnButtonClick() {
    if (!m_bBuy) return;
    if (const auto obj = m_ShopItem.lock())
        if (auto* cell = obj->GetComponent<ShopItemInfoCtrl>()) cell->Button_ByItemOnButtonClick();
}

}  // namespace tolvane
