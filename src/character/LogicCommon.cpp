#include "character/LogicCommon.h"

#include "core/DebugCustom.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {
const bool kReset = platform::RegisterProcessReset(&LogicCommon::ResetStatics);
}  // namespace

void LogicCommon::Info(const std::string& strStep) { DebugCustom::Log(strStep); }

void LogicCommon::ResetStatics() {
    NotExploreMap = false;
    bAlwaysSkin = false;
    m_bOpenRc = true;
    m_bOpenCreateGift = false;
    m_bOpenSideBarReward = false;
    m_bRecvedLoginInfo = false;
    m_bNotGame = false;
}

}  // namespace tolvane
