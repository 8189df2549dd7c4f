#include "features/shops/WaitingVPLogic.h"

#include "platform/Time.h"

namespace tolvane {

void WaitingVPLogic::ShowWaitInfo(bool bShow, const std::string& strTips) {
    m_bShow = bShow;
    if (bShow) {
        m_fShowTime = platform::Time::GetInstance().realtimeSinceStartup;
        m_strTips = strTips;
    }
    SetVisible(bShow);
}

}  // namespace tolvane
