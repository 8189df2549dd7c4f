/*
 * Gives the market window's logic access to its widgets without owning them. Each getter tries a
 * weak reference at the moment of the call, so its result is null once the object has been
 * destroyed and has to be tested before use.
 */
#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The market window's widgets, found by name among the objects tagged
// "UI/Market"; labels that are keys of the window text table show that
// table's text.
class MarketUI {
public:
    explicit MarketUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    // The temporary shared pointer ends with the expression, so the raw pointer does not keep the
    // widget alive. Ask again at each use instead of storing it.
    platform::GameObject* GetMarketObject() const { return m_Market.lock().get(); }
    // Returned as a shared pointer, unlike the others, so the template stays alive while a caller
    // clones it.
    std::shared_ptr<platform::GameObject> GetMarketItemInfoObject() const { return m_MarketItemInfo.lock(); }
    platform::GameObject* GetGrid_MarketInfoObject() const { return m_Grid_MarketInfo.lock().get(); }
    platform::GameObject* GetButton_CloseObject() const { return m_Button_Close.lock().get(); }
    platform::GameObject* GetButton_RefreshObject() const { return m_Button_Refresh.lock().get(); }
    platform::GameObject* GetLabel_MarketTimeObject() const { return m_Label_MarketTime.lock().get(); }
    platform::GameObject* GetLabel_NeedMoneyObject() const { return m_Label_NeedMoney.lock().get(); }
    platform::GameObject* GetSprite_MoneyBgObject() const { return m_Sprite_MoneyBg.lock().get(); }
    platform::GameObject* GetLabel_MarketWarmInfoObject() const { return m_Label_MarketWarmInfo.lock().get(); }

private:
    // Weak, so that this view does not prolong the life of scene objects.
    std::weak_ptr<platform::GameObject> m_Market;
    std::weak_ptr<platform::GameObject> m_MarketItemInfo;
    std::weak_ptr<platform::GameObject> m_Grid_MarketInfo;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Button_Refresh;
    std::weak_ptr<platform::GameObject> m_Label_MarketTime;
    std::weak_ptr<platform::GameObject> m_Label_NeedMoney;
    std::weak_ptr<platform::GameObject> m_Sprite_MoneyBg;
    std::weak_ptr<platform::GameObject> m_Label_MarketWarmInfo;
};

}  // namespace tolvane
