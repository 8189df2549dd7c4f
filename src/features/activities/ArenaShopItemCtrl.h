#pragma once

#include "platform/GameObject.h"

namespace tolvane {

struct CArenaShopPair;

// One row of the arena shop: the item sold, its price in arena score, the
// purchases used of a weekly limit and the buy button. The row is the
// table's; the cell only points at it.
class ArenaShopItemCtrl : public platform::Component {
public:
    // Binds its parts among the object's direct children.
    static ArenaShopItemCtrl& Attach(platform::GameObject& obj);

    void UpdateData(const CArenaShopPair* pPair);
    platform::GameObject* GetShopByObject() const { return m_Button_ShopBuy; }
    platform::GameObject* GetShopItemObject() const { return m_ShopItem; }
    // Asks the shop to buy the row.
    void Button_ShopBuyOnButtonClick();
    // The item's detail tip.
    void ShopItemOnButtonClick();

    const CArenaShopPair* m_pAreneShopPair = nullptr;

private:
    platform::GameObject* m_ShopItem = nullptr;
    platform::GameObject* m_Label_Price = nullptr;
    platform::GameObject* m_Sprite_Money = nullptr;
    platform::GameObject* m_Label_LimitCount = nullptr;
    platform::GameObject* m_Sprite_Finish = nullptr;
    platform::GameObject* m_Button_ShopBuy = nullptr;
};

}  // namespace tolvane
