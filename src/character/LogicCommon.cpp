#include "character/LogicCommon.h"

#include "core/DebugCustom.h"
#include "platform/ProcessState.h"

namespace tolvane {

bool LogicCommon::NotExploreMap = false;
bool LogicCommon::bAlwaysSkin = false;
bool LogicCommon::m_bOpenRc = true;
bool LogicCommon::m_bOpenCreateGift = false;
bool LogicCommon::m_bOpenSideBarReward = false;
bool LogicCommon::m_bRecvedLoginInfo = false;
bool LogicCommon::m_bNotGame = false;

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
