#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

class CCharItem;

// One goods cell of the market: the instance it shows, its price and
// currency, and its buy button. Its widgets are direct children found by
// name.
class MarketItemInfoCtrl : public platform::Component {
public:
    // Enables the buy button and draws the line, then the instance when its
    // item row exists.
    void UpdateMarketInfoData(std::shared_ptr<CCharItem> pItem, int32_t nIndex);
    // Money or silver check, bag room, then the purchase with the button
    // disabled until the goods are drawn again.
    void Button_ByOnBtnClick();
    void ShopItemOnBtnClick();

    platform::GameObject* GetButton_ByObj() const;
    platform::GameObject* GetShopItemObj() const;
    const std::shared_ptr<CCharItem>& GetCharItem() const { return pCharItem; }

private:
    std::shared_ptr<CCharItem> pCharItem;
};

}  // namespace tolvane
