#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

class ShopItemInfoCtrl;

// The hero preview card (window 27): a hero template shown on its own,
// opened by the shop's hero goods in buy mode; its buy button buys through
// the goods cell that opened it.
class HeroCommonLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroCommon;
    HeroCommonLogic() : Logic(kWindowID) {}

    // Shows the card for the hero template; with bBuy its buy button buys
    // the goods of the cell.
    void ShowHeroInfo(int32_t nHeroID, bool bBuy, ShopItemInfoCtrl* pShopItem);
    // The card's buy button: the purchase of the cell that opened it, while
    // that cell exists.
    void Button_BuyOnButtonClick();

    int32_t m_nHeroID = 0;
    bool m_bBuy = false;

private:
    // The cell's object: a cell may go with its window.
    std::weak_ptr<platform::GameObject> m_ShopItem;
};

}  // namespace tolvane
