#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "features/shops/MarketUI.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

class MarketItemInfoCtrl;

// The market (window 44): the instances of the market bag, each with its own
// price in money or silver, bought one at a time; a paid roll of new goods;
// and the countdown to the daily reset. It exists only while the server's
// market switch is on.
class MarketLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Market;
    // The daily counter of the market's refreshes.
    static constexpr int32_t kRefreshCounter = 9;

    MarketLogic() : Logic(kWindowID) {}
    ~MarketLogic() override;

    void InitLogic(const std::string& rootName) override;
    // Showing with the switch off hides again at once.
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override {
        (void)fTime;
        (void)fDTime;
    }

    void Refresh(bool bReset);
    void UpDateTime();
    void TryUpdate(bool bMoney, int32_t nTaskID);
    void ReturnRefeashCallBack(bool bPress);
    // Some goods reach the alert quality of the common settings.
    bool HaveGoodItem() const;
    // false: remembers and disables the button; true: enables the
    // remembered one and forgets it.
    void SetMarketByEnable(platform::GameObject* pButton, bool bEnable);

    MarketUI* GetMarketUI() const { return m_MarketUI.get(); }

private:
    void InitData();
    void RefreshMoney();
    void RefreshMarket();

    std::unique_ptr<MarketUI> m_MarketUI;
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> m_mapMarketItem;
    bool m_bMoney = false;
    int32_t m_nTaskID = 0;
    std::weak_ptr<platform::GameObject> m_pClickButton;
};

}  // namespace tolvane
