/*
 * Keeps weak references to the shop window's widgets, looked up once at construction, and
 * describes the layout that holds them. The getters turn a reference into a pointer at the moment
 * of the call, so they follow the life of the objects without prolonging it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The shop window's widgets, found by name among the objects tagged
// "UI/Shop"; the labels that are keys of the window text table show that
// table's text.
class ShopUI {
public:
    // The root is used for the lookups only and is not kept. A widget that is not found leaves its
    // reference empty, and its getter then gives null.
    explicit ShopUI(platform::GameObject& root);
    // Static, so that the layout can be declared before a window exists. The names in it are the
    // ones the constructor searches for, so both must change together.
    static UIWindowLayout Layout();

    // The shared pointer made by lock() ends with this expression, so the result is not kept alive
    // by the caller. Use it at once and test it for null; the other raw getters work the same way.
    platform::GameObject* GetShopObject() const { return m_Shop.lock().get(); }
    platform::GameObject* GetPanel_ShopObject() const { return m_Panel_Shop.lock().get(); }
    platform::GameObject* GetPanel_BuyObject() const { return m_Panel_Buy.lock().get(); }
    platform::GameObject* GetBuyItemInfoObject() const { return m_BuyItemInfo.lock().get(); }
    // The hidden template of the grid's cells. This getter hands out shared ownership, so the
    // template stays alive as long as the caller holds the result.
    std::shared_ptr<platform::GameObject> GetShopItemInfoObject() const { return m_ShopItemInfo.lock(); }
    platform::GameObject* GetGrid_ShopInfoObject() const { return m_Grid_ShopInfo.lock().get(); }
    platform::GameObject* GetButton_CloseObject() const { return m_Button_Close.lock().get(); }
    platform::GameObject* GetButton_CloseBuyObject() const { return m_Button_CloseBuy.lock().get(); }
    platform::GameObject* GetButton_AddObject() const { return m_Button_Add.lock().get(); }
    platform::GameObject* GetButton_SubObject() const { return m_Button_Sub.lock().get(); }
    platform::GameObject* GetButton_AddTenObject() const { return m_Button_AddTen.lock().get(); }
    platform::GameObject* GetLabel_ShopTitleObject() const { return m_Label_ShopTitle.lock().get(); }
    platform::GameObject* GetLabel_CartShopTitleObject() const { return m_Label_CartShopTitle.lock().get(); }
    platform::GameObject* GetLabel_CartMoneyObject() const { return m_Label_CartMoney.lock().get(); }
    platform::GameObject* GetSprite_CartMoneyPicObject() const { return m_Sprite_CartMoneyPic.lock().get(); }
    // The count label of the buy panel; it depends on the order of the layout, as goods slots have
    // a label of the same name.
    platform::GameObject* GetLabel_CountObject() const { return m_Label_Count.lock().get(); }
    platform::GameObject* GetLabel_TotlePriceObject() const { return m_Label_TotlePrice.lock().get(); }

private:
    // Weak, so a destroyed window reads as null here instead of leaving a dangling pointer.
    std::weak_ptr<platform::GameObject> m_Shop;
    std::weak_ptr<platform::GameObject> m_Panel_Shop;
    std::weak_ptr<platform::GameObject> m_Panel_Buy;
    std::weak_ptr<platform::GameObject> m_BuyItemInfo;
    std::weak_ptr<platform::GameObject> m_ShopItemInfo;
    std::weak_ptr<platform::GameObject> m_Grid_ShopInfo;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Button_CloseBuy;
    std::weak_ptr<platform::GameObject> m_Button_Add;
    std::weak_ptr<platform::GameObject> m_Button_Sub;
    std::weak_ptr<platform::GameObject> m_Button_AddTen;
    std::weak_ptr<platform::GameObject> m_Label_ShopTitle;
    std::weak_ptr<platform::GameObject> m_Label_CartShopTitle;
    std::weak_ptr<platform::GameObject> m_Label_CartMoney;
    std::weak_ptr<platform::GameObject> m_Sprite_CartMoneyPic;
    std::weak_ptr<platform::GameObject> m_Label_Count;
    std::weak_ptr<platform::GameObject> m_Label_TotlePrice;
};

}  // namespace tolvane
