// The common request hub's core: the request lock, the server data
// (de)compression, the router, the error boxes and the role's rename.

#include "character/LogicCommonNet.h"

#include <string>

#include "account/BullLogic.h"
#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CMD5DLL.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "messages/LoginRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgBase.h"
#include "platform/ProcessState.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane {

// The flag alone decides what IsLock answers; the time left matters only while the flag is set.
// Both are static, so every feature hub shares one lock and takes or frees it without going
// through the hub's instance.
bool LogicCommonNet::m_bIsLock = false;
float LogicCommonNet::m_fLockTime = 0.0f;

namespace {
// The constant exists for its initialiser: ResetStatics is registered during static
// initialisation, so no start-up code has to call it.
const bool kResetLogicCommonNet = platform::RegisterProcessReset(&LogicCommonNet::ResetStatics);
}  // namespace

void LogicCommonNet::ResetStatics() {
    m_bIsLock = false;
    m_fLockTime = 0.0f;
}

// Only fElsp drives the count-down. A lock taken at 2.0 with frames of 0.5 seconds goes 1.5, 1.0,
// 0.5, 0.0 and is free at the end of the fourth tick.
void LogicCommonNet::Update(float fTime, float fElsp) {
    (void)fTime;
    if (!m_bIsLock) return;
    if (m_fLockTime > 0.0f) m_fLockTime -= fElsp;
    // Tested after the subtraction in the same call, so the frame that uses up the time also frees
    // the lock. A flag set directly, with no time behind it, is freed here on the next tick.
    if (m_fLockTime <= 0.0f) {
        m_fLockTime = 0.0f;
        m_bIsLock = false;
    }
}

std::optional<std::vector<uint8_t>> LogicCommonNet::GetServerUnCompress(std::span<const uint8_t> bySrc,
                                                                        int32_t nDataLength) {
    // The cap keeps a hostile or broken block from inflating without bound.
    std::optional<std::vector<uint8_t>> buff = CMD5DLL::UnCompress(bySrc, kMaxServerDataLength);
    // An empty result counts as a failure, so a caller that gets a value can rely on at least one
    // byte.
    if (!buff || buff->empty()) {
        DebugCustom::LogError("GetServerUnCompress buff == null");
        return std::nullopt;
    }
    // A length below 1 means that the caller does not know the size, and any non-empty result is
    // accepted.
    if (nDataLength < 1) return buff;
    // A wrong length rejects the whole block: 5000 bytes where 4096 were announced give nothing,
    // not the first 4096.
    if (static_cast<int64_t>(buff->size()) == nDataLength) return buff;
    DebugCustom::LogError("GetServerUnCompress " + IntToString(static_cast<int64_t>(buff->size())) +
                          " != " + IntToString(nDataLength));
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> LogicCommonNet::GetServerCompress(std::span<const uint8_t> bySrc) {
    std::optional<std::vector<uint8_t>> buff = CMD5DLL::Compress(bySrc, kMaxServerDataLength);
    if (!buff || buff->empty()) {
        DebugCustom::LogError("GetServerCompress buff == null");
        return std::nullopt;
    }
    return buff;
}

// The handlers' own results are dropped here. True therefore means that there was a message, even
// when its handler turned it down.
bool LogicCommonNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case 1045: OnMsgAckSetResetTaskCount(msg); break;
        case 1076: OnMsgAckFlyToMap(msg); break;
        case 1077: OnMsgAckMapElement(msg); break;
        case 1078: OnMsgAckSaveMapElement(msg); break;
        case 1079: OnMsgAckDelMapElement(msg); break;
        case 1080: OnMsgAckQuest(msg); break;
        case 1082: OnMsgAddBuffer(msg); break;
        case 1089: OnMsgTips(msg); break;
        case 1152: OnMsgAckName(msg); break;
        case 1184: OnMsgAckCreateBoxShop(msg); break;
        case 1185: break;  // the gathering points need nothing of this hub
        case 1192: OnMsgAckTrap(msg); break;
        case 1218: OnMsgAckUpdateMonster(msg); break;
        case 1219: OnMsgAckFlyBuild(msg); break;
        case 1250: OnMsgAckTryAddMarketNpc(msg); break;
        case 1251: OnMsgAckAddMarketNpc(msg); break;
        case 1254: OnMsgAckActiveLevelGift(msg); break;
        case 1255: OnMsgAckDeleteLevelGift(msg); break;
        case 1257: OnMsgAckTryAddQuestNpc(msg); break;
        case 1258: OnMsgAckAddQuestNpc(msg); break;
        case 1259: OnMsgAckAdsDaysReward(msg); break;
        case 1260: OnMsgAckAdsDaysEndTime(msg); break;
        case 1301: OnMsgAckDataError(msg); break;
        case 1302: OnMsgAckBuffList(msg); break;
        case 1501: OnMsgSendMapKey(msg); break;
        case 1555: AckArenaShopItem(msg); break;
        case 1556: AckWuLiangRewardBuff(msg); break;
        case 1557: AckWuLiangRewardBuffResult(msg); break;
        case 1564: AckWuLiangData(msg); break;
        case 1566: AckArenaShopBuy(msg); break;
        case 2301: OnMsgAckDeleteAccount(msg); break;
        case 2321: AckAdsBox(msg); break;
        case 2341: OnMsgAckSideBarReward(msg); break;
        case 2353: OnMsgAckDeleteRole(msg); break;
        default: break;  // 1220, the building's creatures, among them
    }
    return true;
}

void LogicCommonNet::InstallMsgHandlers() {
    JasonMsgProcess& router = JasonMsgProcess::GetInstance();
    // The handler fetches the hub at each call and captures nothing, so it holds no pointer that
    // could outlive the instance.
    router.InstallHandler("LogicCommonNet.ProcessMsg", [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
    router.InstallHandler("LogicCommonNet.GameError", [](MsgBase&) {
        GameError(true);
        return true;
    });
}

// ---- error boxes ---------------------------------------------------------------

void LogicCommonNet::GameError(bool bMsg) {
    // Set before the check for the player, so the game stops even when it is too early to show a
    // box.
    LogicCommon::m_bNotGame = true;
    if (!GameMain::m_GameMainPlayer) return;
    const BullLogic* bull = Window<BullLogic>();
    std::string strText =
        FormatComposite(common_net::Text(eEnumType_GameDataError1), {bull ? bull->m_strGroupNubmer : std::string()});
    const std::string& strAccount = LoginNet::GetInstance().m_strTmpAccount;
    // With no account yet, the whole ID line is left out.
    if (!strAccount.empty()) strText += "\nID:" + strAccount;
    // An error raised by a message also ends the login timer; with bMsg false the timer is left as
    // it is.
    if (bMsg)
        if (LoginLogic* login = Window<LoginLogic>()) login->m_fStartLoginTime = -1.0f;
    common_net::ShowFatalBox(strText);
}

void LogicCommonNet::NotLoginTips(const std::string& strErrMsg, int64_t nClearTime) {
    // GameError sets the flag, stops the timer and shows its own box, so returning here avoids a
    // second one.
    if (strErrMsg.empty()) {
        GameError(true);
        return;
    }
    LogicCommon::m_bNotGame = true;
    // The login was refused: its timer must not follow with a box of its own.
    if (LoginLogic* login = Window<LoginLogic>()) login->m_fStartLoginTime = -1.0f;
    // The flag and the timer are already dealt with, so a refusal without a main role still stops
    // the game and only the box is missing.
    if (!GameMain::MainRole()) return;
    const std::string strTime = CServerTime::Instance().DayToDataTime(nClearTime, true);
    common_net::ShowFatalBox(FormatComposite(common_net::Text(eEnumType_NotLoginErrMsg),
                                             {LoginNet::GetInstance().m_strTmpAccount, strTime, strErrMsg}));
}

// Shows one text both as a box and as a tip. Unlike the two boxes above it leaves m_bNotGame
// alone.
void LogicCommonNet::ServerWorkError() {
    const std::string& strText = common_net::Text(eEnumType_DataError_ReLogin);
    MessageBoxLogic::Show(common_net::Text(eEnumType_WarmAlarm), strText);
    common_net::ShowTip(strText);
}

// ---- rename ------------------------------------------------------------------------

void LogicCommonNet::ReqReName(const std::string& strName) {
    const CMainRole* role = GameMain::MainRole();
    // A role that has a name is turned away here, before any message is made. The role's local
    // name is not touched by the request.
    if (!role || !role->Name().empty() || strName.empty()) return;
    auto msg = common_net::Create<Msg_C_S_ReqReName>();
    if (!msg) return;
    msg->strName = strName;
    common_net::Send(msg);
}

// The one instantiation behind the header's extern template; without it the other users of the
// singleton would not link.
template class StaticInstance<LogicCommonNet>;

}  // namespace tolvane
