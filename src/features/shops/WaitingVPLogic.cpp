#include "features/shops/WaitingVPLogic.h"

#include "platform/Time.h"
#include "world/GameLogicManager.h"

namespace tolvane {

void WaitingVPLogic::ShowWaitInfo(bool bShow, const std::string& strTips) {
    m_bShow = bShow;
    if (bShow) {
        m_fShowTime = platform::Time::GetInstance().realtimeSinceStartup;
        m_strTips = strTips;
    }
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_WaitingVP, bShow);
}

}  // namespace tolvane
