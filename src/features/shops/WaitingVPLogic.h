#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/shops/WaitingVPUI.h"
#include "ui/Logic.h"

namespace tolvane {

// The purchase waiting panel (window 52): covers the recharge screen while
// a payment is open, and goes by itself 30 s after it was last shown.
class WaitingVPLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_WaitingVP;
    static constexpr int64_t kTimeOutMs = 30'000;

    WaitingVPLogic() : Logic(kWindowID) {}
    ~WaitingVPLogic() override;

    void InitLogic(const std::string& rootName) override;
    // Shows or hides the panel; showing notes the boot clock and the tip.
    void ShowWaitInfo(bool bShow, const std::string& strTips);
    void UpdateUI(float fTime, float fDTime) override;
    void Button_CloseOnButtonClick() {}

    // The steady boot clock (ms) at which the panel was last shown.
    int64_t m_lShowTime = 0;

private:
    std::unique_ptr<WaitingVPUI> m_WaitingVPUI;
};

}  // namespace tolvane
