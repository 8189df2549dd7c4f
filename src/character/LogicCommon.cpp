#include "character/LogicCommon.h"

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CommonDefine.h"
#include "core/CsvManager.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Helper.h"
#include "messages/BinaryMessages.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "resources/GlobleConfig_IP.h"
#include "tables/AllTableDefines.h"
#include "tables/eString_EnumType.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {

bool LogicCommon::NotExploreMap = false;
bool LogicCommon::bAlwaysSkin = false;
bool LogicCommon::m_bOpenRc = true;
bool LogicCommon::m_bOpenCreateGift = false;
bool LogicCommon::m_bOpenSideBarReward = false;
bool LogicCommon::m_bRecvedLoginInfo = false;
bool LogicCommon::m_bNotGame = false;
bool LogicCommon::m_bAlwaysSkinAtlas = false;
int32_t LogicCommon::m_skinBgMusic = 0;

namespace {
const bool kResetLogicCommon = platform::RegisterProcessReset(&LogicCommon::ResetStatics);
// The switches of the content-mode messages that the common logic reads and
// sets: whoever links the common logic links their reset too.
const bool kControlReset = platform::RegisterProcessReset(&ControlMsgState::Reset);
}  // namespace

bool LogicCommon::m_bComCoreRepeated = false;

void LogicCommon::Info(const std::string& strStep) {
    DebugCustom::Log(strStep);
    // In the alternate content mode the steps also go to the auxiliary
    // server (channel 1), named by the end of the application identifier.
    if (!CommonDefine::m_bComCore || bAlwaysSkin) return;
    const std::string& strApp = CommonDefine::m_strBundleID;
    const size_t dot = strApp.rfind('.');
    std::string strName = dot == std::string::npos ? strApp : strApp.substr(dot + 1);
    if (strName.size() > 10) strName.erase(0, strName.size() - 10);
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ComCore_StepsEx1>(Msg_C_S_ComCore_StepsEx1::kCode);
    if (!msg) return;
    msg->szSteps = strName + ":" + strStep;
    msg->szRand = Helper::GetRandomString(platform::GetRandomSource().Range(64, 128));
    MsgMgr::InsertMsg(std::move(msg), 1, true);
}

void LogicCommon::ComCoreCallback() {
    // The mode's extra step-log schedule starts once per run, however often
    // the server repeats its switch.
    if (CommonDefine::m_bComCore && !m_bComCoreRepeated) {
        m_bComCoreRepeated = true;
        if (m_CallbackRepeat) m_CallbackRepeat();
    }
    if (m_CallbackComCore) m_CallbackComCore(CommonDefine::m_bComCore);
}

void LogicCommon::ResetStatics() {
    NotExploreMap = false;
    bAlwaysSkin = false;
    m_bOpenRc = true;
    m_bOpenCreateGift = false;
    m_bOpenSideBarReward = false;
    m_bRecvedLoginInfo = false;
    m_bNotGame = false;
    m_bComCoreRepeated = false;
    m_bAlwaysSkinAtlas = false;
    m_skinBgMusic = 0;
}

bool LogicCommon::VerifyResource() { return ControlMsgState::m_bVerifyResource; }
void LogicCommon::SetVerifyResource(bool bOn) { ControlMsgState::m_bVerifyResource = bOn; }

void LogicCommon::Update(float fTime, float fElapseTime) {
    CheckUpdateSound(fElapseTime);
    LogicCommonNet::Instance().Update(fTime, fElapseTime);
}

void LogicCommon::CheckShowDownloadFailed() {
    if (m_bNeedShowDownloadFailed) return;
    m_bNeedShowDownloadFailed = GlobleConfig::m_bDownLoadFailed;
    if (!m_bNeedShowDownloadFailed || !GlobleConfig_IP::m_bUseDownloadScene) return;
    // Not closable: without the scene files the map cannot load.
    MessageBoxLogic::Show(common_net::Text(eEnumType_WarmAlarm), common_net::Text(eEnumType_DownloadFailed), {},
                          eTypeConfirm, true, false, true, true);
}

void LogicCommon::ClearTableByName(const std::string& strName) {
    CsvExWrapper* table = CsvManager::GetInstance().GetOrCreateGetCsv(AllTableDefines::GetTableType(strName));
    if (!table) return;
    table->ClearData();
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

template class StaticInstance<LogicCommon>;

}  // namespace tolvane
