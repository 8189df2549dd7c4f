#pragma once

#include <string>

#include "ui/Logic.h"

namespace tolvane {

// The purchase waiting panel (window eUI_WaitingVP): covers the recharge
// screen while a payment is open.
class WaitingVPLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_WaitingVP;
    WaitingVPLogic() : Logic(kWindowID) {}
    // Shows the panel with the tip, noting the boot time, or hides it.
    void ShowWaitInfo(bool bShow, const std::string& strTips);

    bool m_bShow = false;
    std::string m_strTips;
    float m_fShowTime = 0.0f;
};

}  // namespace tolvane
