/*
 * Carries the client's side of the login conversation: it builds the requests and acts on the
 * answers. A typed login enters through ReqLoginNew, a stored one or a reconnect through ReqLogin;
 * a verify code usually goes first, and its answer decides whether the session goes on, the
 * connection is renewed or a full login follows. The character data then arrives in chunks, which
 * are joined, inflated and applied before sending is opened. Requests and answers share the
 * request lock, the waiting window and the login timer, so a new path must release what it takes.
 * InstallMsgHandlers has to run before answers can arrive here.
 */
#include "account/LoginNet.h"

#include <vector>

#include "account/BindAccountLogic.h"
#include "account/LoginLogic.h"
#include "account/Purchase.h"
#include "account/QuonSdk.h"
#include "account/RegisterLogic.h"
#include "account/SelectServerLogic.h"
#include "account/SystemSettingLogic.h"
#include "character/AutoSceneDataInfo.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/MasterDataInfo.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/StringHelper.h"
#include "environment/GameTime.h"
#include "frame/GameMain.h"
#include "messages/AccountMessages.h"
#include "messages/BinaryMessages.h"
#include "messages/LoginRequests.h"
#include "messages/MessagesHooks.h"
#include "messages/SnapshotRecords.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/Application.h"
#include "platform/JsonReader.h"
#include "player/CMainRole.h"
#include "settings/ServerListXML.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The result an unreadable login answer is taken for: one no server sends,
// so that it ends as any result the game does not know.
constexpr int32_t kUnreadableLoginAnswer = -1;

void ShowWaiting(bool bShow) { GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_Waiting, bShow); }

void SetLock(bool bLock) { LogicCommonNet::IsLock(bLock); }

// A null message is dropped, so a caller with no fields to fill can pass on the result of
// CreateMsg untested.
template <class T>
void Queue(const std::shared_ptr<T>& msg) {
    if (msg) MsgMgr::InsertMsg(msg, 0, true);
}

// Written at once on channel 0, outside the queue and its resend cache.
template <class T>
void SendDirect(const std::shared_ptr<T>& msg) {
    if (msg) NetworkUtility::SendMessage(msg.get(), 0);
}

// Binding and password change share the common request lock: neither is made
// while it is held, and making one takes it.
template <class T>
std::shared_ptr<T> LockedAccountRequest(int32_t code, int64_t lLoginKey) {
    if (LogicCommonNet::IsLock()) return nullptr;
    auto msg = NetworkUtility::CreateMsg<T>(code);
    if (!msg) return nullptr;
    // The lock is taken only once the message exists; a failed creation would otherwise leave it
    // held with no answer coming to release it.
    SetLock(true);
    msg->lLoginKey = lLoginKey;
    return msg;
}

// Gives null when the object is not of the type its code promises. ProcessMsg then skips the
// handler instead of reading foreign fields.
template <class T>
const T* As(MsgBase* msg) {
    return dynamic_cast<const T*>(msg);
}

}  // namespace

// The lambdas capture nothing and look up the instance, role and window at each call, so they stay
// valid when a role or window is replaced after installation.
void LoginNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("LoginNet.ProcessMsg",
                                                  [](MsgBase& msg) { return GetInstance().ProcessMsg(&msg); });
    NetworkHooks& hooks = NetworkHooks::Get();
    hooks.ReqLogin = [](bool bReLogin, bool bReconnect) { GetInstance().ReqLogin(bReLogin, bReconnect); };
    hooks.IsReLogin = [] { return GetInstance().m_bReLogin; };
    hooks.IsDataLoaded = [] { return GetInstance().m_bDataLoaded; };
    MessagesHooks& records = MessagesHooks::Get();
    records.SetServerCharData = [](SCharInfo& data) {
        if (CMainRole* role = GameMain::MainRole()) role->GetCharInfo().SetServerCharData(data);
    };
    records.SetServerCharDataFirst = [](SCharInfo_First& data) {
        CMainRole* role = GameMain::MainRole();
        if (!role) return;
        CharInfo& info = role->GetCharInfo();
        // A part is applied only when the message carries it and the role has a place for it. One
        // that is absent from the message leaves the role's present data alone.
        if (info.m_baseinfo && data.baseinfo) info.m_baseinfo->SetServerData(&*data.baseinfo);
        if (info.m_masterinfo && data.masterinfo) info.m_masterinfo->SetServerData(&*data.masterinfo);
        if (info.m_otherinfo && data.otherinfo) info.m_otherinfo->SetServerData(&*data.otherinfo);
    };
    records.SetServerCharDataSecond = [](SCharInfo_Second& data) {
        CMainRole* role = GameMain::MainRole();
        if (!role) return;
        CharInfo& info = role->GetCharInfo();
        if (info.m_iteminfo && data.iteminfo) info.m_iteminfo->SetServerData(&*data.iteminfo);
        if (info.m_heroinfo && data.heroinfo) info.m_heroinfo->SetServerData(&*data.heroinfo);
        if (info.m_waroffoginfo && data.waroffoginfo) info.m_waroffoginfo->SetServerData(&*data.waroffoginfo);
        // Unlike the parts above, an absent one is passed on as null, so the receiver is told that
        // the server sent none.
        if (info.m_autoSceneinfo)
            info.m_autoSceneinfo->SetServerData(data.autoSceneinfo ? &*data.autoSceneinfo : nullptr);
    };
    // No window and no chosen server give the same empty result; the caller can't tell them apart.
    hooks.GetSelectServerInfo = []() -> std::optional<ServerEntry> {
        SelectServerLogic* select = Window<SelectServerLogic>();
        const std::shared_ptr<ServerInfo> info = select ? select->GetSelectServerInfo() : nullptr;
        if (!info) return std::nullopt;
        return ServerEntry{info->nServerID, info->strServerIP,  info->nServerPort, info->strBackIP,
                           info->nBackPort, info->strComCoreIP, info->nComCorePort};
    };
}

// ---- login road ---------------------------------------------------------------

void LoginNet::ReqLoginNew(const std::string& strAccount, const std::string& strPassword) {
    if (strAccount.empty() || strPassword.empty()) return;
    ShowWaiting(true);
    m_strTmpAccount = strAccount;
    m_strTmpPass = strPassword;
    // A new typed login becomes the one to return to. Without the reset, declining a later
    // takeover would bring back the credentials of an earlier login.
    m_oTypedLogin.reset();
    CheckNeedCloseNetwork(false);
}

// A live connection to another server than the chosen one is closed first. With bSelect the new
// connection is opened at once; otherwise a flag on the login window leaves the next step to it.
// When nothing has to be closed, a login sends its verify code, and a mere selection connects only
// if the server differs. Example: connected to 3 with 5 selected, the channel is closed; with 3
// selected, a login goes straight to the verify code.
void LoginNet::CheckNeedCloseNetwork(bool bSelect) {
    const bool bReconnect = IsNeedReConnectNetWork();
    if (bReconnect && NetworkUtility::IsConnected(0)) {
        CloseNetwork();
        if (bSelect) {
            MsgMgr::GetInstance().ConnectServer();
        } else if (LoginLogic* login = Window<LoginLogic>()) {
            login->m_bNeedCheckCloseNet = true;
        }
        return;
    }
    if (!bSelect) {
        SendLoginVefiryCode(false);
    } else if (bReconnect) {
        MsgMgr::GetInstance().ConnectServer();
    }
}

// True when no server was connected before or the last one is not the selected one. Without a
// selection window the selected id counts as 0.
bool LoginNet::IsNeedReConnectNetWork() const {
    SelectServerLogic* select = Window<SelectServerLogic>();
    const int32_t nSelect = select ? select->GetSelectServerID() : 0;
    const auto& last = MsgMgr::GetInstance().LastConnectServerID;
    return !last || *last != nSelect;
}

// A reconnect runs without a selected server and without the waiting window. A fresh login needs
// the selection, and tests it before taking the lock so that the early return leaves the lock
// free.
void LoginNet::ReqLogin(bool bReLogin, bool bReconnection) {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    if (bReconnection) {
        SetLock(true);
    } else {
        SelectServerLogic* select = Window<SelectServerLogic>();
        if (!select || !select->GetSelectServerInfo()) return;
        SetLock(true);
        ShowWaiting(true);
    }
    // Data from an earlier session no longer counts as loaded, until an accepted verify code or a
    // new snapshot says so.
    m_bDataLoaded = false;
    // On these two platforms an OnlyID of 0 ends the attempt before any request is made, and
    // m_bPlatLogined is only read here. On the others it is set at once.
    if (QuonSdk::g_platform == ePlatform_xiao7 || QuonSdk::g_platform == ePlatform_yijie) {
        if (role->OnlyID() == 0) {
            MsgMgr::GetInstance().SetCanSendMsg(true);
            return;
        }
    } else {
        m_bPlatLogined = true;
    }
    const BaseDataInfo* base = role->GetBaseInfo();
    // Three roads, in this order. A connection renewed after verify result 2 repeats the verify
    // code once, whatever bReLogin says. A role with an id and a stored MD5 tries the verify code
    // alone, unless bReLogin asks for more. Otherwise the full login goes out. Example: OnlyID 7
    // with an MD5 sends message 3 for bReLogin false and message 2 for true. The refusal paths
    // pass true, which keeps a refused code from being sent again and again.
    if (m_bNeedConnect) {
        m_bNeedConnect = false;
        SendLoginVefiryCode(bReconnection);
    } else if (m_bPlatLogined && !bReLogin && role->OnlyID() >= 1 && base && !base->m_strVerifyMd5.empty()) {
        SendLoginVefiryCode(bReconnection);
    } else if (m_bPlatLogined) {
        ReqLoginEx(role->OnlyID(), role->AccountName(), base ? base->m_strPassword : std::string(), bReconnection);
    }
    StartLoginTimer();
}

// On a reconnect the message bypasses the queue. Both senders ignore a null message, but the timer
// starts all the same, so an attempt that sent nothing is still being timed.
void LoginNet::SendLoginVefiryCode(bool bReconnection) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_VefiryCode>(3);
    if (bReconnection) SendDirect(msg);
    else Queue(msg);
    m_bDataLoaded = false;
    StartLoginTimer();
}

// Once SetLoginParameter has accepted a parameter, the id, name, password, bundle and version come
// from it and the arguments are ignored. The device identifier, the relogin flag, the verify key
// and the server still come from this client.
void LoginNet::ReqLoginEx(int64_t lOnlyID, const std::string& strAccount, const std::string& strPassword,
                          bool bReconnection) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Login>(2);
    if (!msg) return;
    msg->n64AccountID = m_bUseGMLogin ? m_P_AccountID : lOnlyID;
    msg->szIDFA = CommonDefine::m_strIDFA;
    msg->szAccountName = m_bUseGMLogin ? m_P_AccountName : strAccount;
    msg->szPassword = m_bUseGMLogin ? m_P_Password : strPassword;
    msg->szGameName = m_bUseGMLogin ? m_P_BundleID : CommonDefine::m_strBundleID;
    msg->nVersion = m_bUseGMLogin ? m_P_Version : MsgMgrInstance::ParseVersion(platform::Application::version);
    msg->nComCore = CommonDefine::ComCore() ? 1 : 0;
    msg->nReLogin = m_bReLogin ? 1 : 0;
    // This is the key from the latest 1229 answer, sent back to the server with the login.
    msg->lVefiryRandKey = m_lVersifyRandKey;
    if (SelectServerLogic* select = Window<SelectServerLogic>()) msg->nServerID = select->GetSelectServerID();
    // The id and the account name only: the password stays out of the log.
    DebugCustom::Log("ReqLoginEx OnlyID = " + IntToString(msg->n64AccountID) + ",Account = " + msg->szAccountName);
    if (bReconnection) SendDirect(msg);
    else Queue(msg);
}

// The full login for typed credentials, made when the verify code is refused while the account
// form is in use. It reads m_strTmpAccount and m_strTmpPass, so ReqLoginNew must have filled them.
// It sets no account id, marks the login as a new account and goes out at once, past the queue.
void LoginNet::ReqLoginNewEx() {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Login>(2);
    if (!msg) return;
    msg->szIDFA = CommonDefine::m_strIDFA;
    msg->szAccountName = m_strTmpAccount;
    msg->szPassword = m_strTmpPass;
    msg->szGameName = CommonDefine::m_strBundleID;
    msg->nVersion = MsgMgrInstance::ParseVersion(platform::Application::version);
    msg->nComCore = CommonDefine::ComCore() ? 1 : 0;
    msg->nNewAccount = 1;
    // Without a purchase object the device id and country keep the values the message was created
    // with.
    if (const Purchase* purchase = Purchase::GetPurchaseObject()) {
        msg->szDid = purchase->OAID;
        msg->szCountry = purchase->RegionCode;
    }
    // Set by verify result 2 and cleared by the next login result, so it marks only the attempt
    // that follows a renewed connection.
    msg->bCurReLogin = m_bCurReLogin;
    msg->bSkipReal = LoginLogic::TapInfo.SkipOurFCMCheck;
    if (SelectServerLogic* select = Window<SelectServerLogic>()) msg->nServerID = select->GetSelectServerID();
    SendDirect(msg);
    m_bDataLoaded = false;
    StartLoginTimer();
}

void LoginNet::CloseNetwork() { NetworkUtility::Close(0); }

// ---- requests of the other account windows -------------------------------------

void LoginNet::ReqIDCardCheck(const std::string& strName, const std::string& strIDCard) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Req_IDCard_Check>(302);
    if (!msg) return;
    msg->szRealName = strName;
    msg->szIDCard = strIDCard;
    Queue(msg);
}

// While another account request is waiting, this one is dropped without notice. The 1264 answer
// frees the lock.
void LoginNet::ReqBindAccount(const std::string& strAccount, const std::string& strPassword) {
    auto msg = LockedAccountRequest<Msg_C_S_ReqBindAccount>(149, m_lVersifyRandKey);
    if (!msg) return;
    msg->strAccount = strAccount;
    msg->strPassword = strPassword;
    Queue(msg);
}

// Drops out like ReqBindAccount when the lock is held; the 1265 answer frees it. The old password
// is sent along, and this method does not check it first.
void LoginNet::ReqChangePassword(const std::string& strOldPassword, const std::string& strNewPassword) {
    auto msg = LockedAccountRequest<Msg_C_S_ReqChangePassword>(150, m_lVersifyRandKey);
    if (!msg) return;
    msg->strNewPassword = strNewPassword;
    msg->strOldPassword = strOldPassword;
    Queue(msg);
}

// Sources are asked in order of preference: the typed password, the role's stored one, the login
// window's. The first that is not empty decides alone; a mismatch there does not go on to the
// next.
bool LoginNet::CheckPassword(const std::string& strText) const {
    // A login from the stored credentials never fills m_strTmpPass: the
    // password it sent is the role's stored one.
    std::string strCurrent = m_strTmpPass;
    if (strCurrent.empty())
        if (const CMainRole* role = GameMain::MainRole())
            if (const BaseDataInfo* base = role->GetBaseInfo()) strCurrent = base->m_strPassword;
    if (strCurrent.empty())
        if (const LoginLogic* login = Window<LoginLogic>()) strCurrent = login->GetAccountPwd();
    // With no known password even an empty entry is refused, since two empty texts would otherwise
    // count as a match.
    return !strCurrent.empty() && strText == strCurrent;
}

// Puts another account's credentials in place and asks the player to confirm. The typed pair is
// saved only if none is saved yet: with A typed, then B and C offered in turn, A is still the pair
// that comes back.
void LoginNet::InputCall(const std::string& strID, const std::string& strKey) {
    if (strID.empty() || strKey.empty()) return;
    // The typed login's credentials come back when the takeover is declined
    // or refused: the password checks of this run go on with them.
    if (!m_oTypedLogin) m_oTypedLogin = std::make_pair(m_strTmpAccount, m_strTmpPass);
    m_strTmpAccount = strID;
    m_strTmpPass = strKey;
    // The box reports only yes or no, so the offered credentials must already be in the temporary
    // fields when it opens; the callback reads them from there.
    MessageBoxLogic::Show(
        AccountText(eEnumType_WarmAlarm), AccountText(eEnumType_IsChangeAccount),
        [this](bool bPress) { CoverChangeAccountCallBack(bPress); }, eTypeYesNo, false);
}

// The saved pair is moved out and then dropped, so a second call changes nothing.
void LoginNet::RestoreTypedLogin() {
    if (!m_oTypedLogin) return;
    m_strTmpAccount = std::move(m_oTypedLogin->first);
    m_strTmpPass = std::move(m_oTypedLogin->second);
    m_oTypedLogin.reset();
}

// Shared end of a takeover the player declined and one the server refused. Besides the
// credentials, it drops any account kept from an earlier accepted change.
void LoginNet::EndRefusedChangeAccount() {
    RestoreTypedLogin();
    m_pChangeAccountInfo.reset();
    if (SystemSettingLogic* settings = Window<SystemSettingLogic>()) settings->SetDownLoadButtonEnabled(true);
}

// The request pairs the present role's id with the other account's name and password. Without a
// role the id is 0. It is queued without taking the request lock.
void LoginNet::CoverChangeAccountCallBack(bool bPress) {
    if (!bPress) {
        EndRefusedChangeAccount();
        return;
    }
    m_eCurState = eCS_ChangeAccount;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ChangeAccount>(61);
    if (!msg) return;
    const CMainRole* role = GameMain::MainRole();
    msg->lOnlyID = role ? role->OnlyID() : 0;
    msg->strAccount = m_strTmpAccount;
    msg->strPassWord = m_strTmpPass;
    Queue(msg);
}

// Whatever its name suggests, strError is sent unchanged as the data of the message.
void LoginNet::ReqTapCert(const std::string& strError) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Req_TapCert>(156);
    if (!msg) return;
    msg->szData = strError;
    Queue(msg);
}

void LoginNet::SendTTData(const std::string& strCode) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_SendTTData>(154);
    if (!msg) return;
    msg->szTTData = strCode;
    Queue(msg);
}

void LoginNet::SendMergeADData(const std::string& strPackName, const std::string& strIDFV, const std::string& strAID) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_SendMergeASData>(159);
    if (!msg) return;
    msg->szPackName = strPackName;
    msg->szIDFV = strIDFV;
    msg->szAID = strAID;
    Queue(msg);
}

// Takes five fields divided by the split symbol: bundle, version, account id, name and password.
// Empty fields count, even a trailing one. With a slash standing for the symbol, "b/12/34/n/" has
// five fields and is accepted, while "b/12" has two and is ignored, leaving earlier parameters in
// force.
void LoginNet::SetLoginParameter(const std::string& strParameter) {
    if (strParameter.empty()) return;
    std::vector<std::string> fields(1);
    for (const char c : strParameter) {
        if (c == GlobleConfig::m_cSplitSymbol_Part) fields.emplace_back();
        else fields.back().push_back(c);
    }
    if (fields.size() != 5) return;
    m_Parameter = {fields[0], fields[1], fields[2], fields[3], fields[4]};
    // From here on ReqLoginEx uses these fields. ReqLoginNewEx does not look at the flag and keeps
    // to the typed credentials.
    m_bUseGMLogin = true;
    m_P_BundleID = fields[0];
    // A number that can't be read becomes 0 instead of rejecting the parameter.
    m_P_Version = ParseInt32OrZero(fields[1]);
    m_P_AccountID = ParseInt64OrZero(fields[2]);
    m_P_AccountName = fields[3];
    m_P_Password = fields[4];
}

// ---- answers ------------------------------------------------------------------

bool LoginNet::ProcessMsg(MsgBase* msg) {
    // The result says only that a message was there. A code without a handler, or an object of the
    // wrong type, also returns true.
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case 1002:
            if (const auto* m = As<Msg_S_C_Ack_CharInfo>(msg)) OnMsgAckPlayerData(*m);
            break;
        case 1052:
            if (const auto* m = As<MSG_D_L_AckAccount>(msg)) OnMsgAckLogin(*m);
            break;
        case 1057:
            if (const auto* m = As<Msg_S_C_AckVefiryCode>(msg)) OnMsgAckVefiryCode(*m);
            break;
        case 1058:
            if (const auto* m = As<Msg_S_C_VerifyCode>(msg)) OnMsgVefiryCode(*m);
            break;
        case 1110:
            if (const auto* m = As<Msg_S_C_ChangeAccount>(msg)) OnMsgAckChangeAccount(*m);
            break;
        case 1229:
            if (const auto* m = As<Msg_S_C_AckVersifyDataKey>(msg)) OnMsgAckVersifyDataKey(*m);
            break;
        case 1264:
            if (const auto* m = As<Msg_S_C_AckBindAccount>(msg)) OnMsgAckBindAccount(*m);
            break;
        case 1265:
            if (const auto* m = As<Msg_S_C_AckChangePassword>(msg)) OnMsgAckChangePassWord(*m);
            break;
        case 1272:
            if (const auto* m = As<MSG_S_C_AckLogin>(msg)) OnMsgAckLoginEx(*m);
            break;
        case 1300:
            if (const auto* m = As<Msg_S_C_MustUpdate>(msg)) OnMsgAckMustUpdate(*m);
            break;
        case 1349:
            if (const auto* m = As<Msg_S_C_Tell_IDCard_Status>(msg)) OnMsgAck_Tell_IDCard_Status(*m);
            break;
        case 2120:
            if (const auto* m = As<Msg_S_C_Ack_CharInfo_Pz>(msg)) OnMsgAckPlayerData_Pz(*m);
            break;
        case 1408:
            if (const auto* m = As<Msg_S_C_Ack_TapCert>(msg)) OnMsgAckTapCert(*m);
            break;
        default: break;  // 1132 is accepted and not acted on
    }
    return true;
}

// Empty data is ignored; the rest is for the purchase object to judge, if there is one.
void LoginNet::OnMsgAckTapCert(const Msg_S_C_Ack_TapCert& msg) {
    if (msg.szData.empty()) return;
    if (Purchase* purchase = Purchase::GetPurchaseObject()) purchase->OnServerPerm(msg.szData);
}

// Zero starts the count and a negative time stops it. The time-out, enter-world and broken-answer
// marks are cleared with it, so a new attempt does not inherit the outcome of the last one.
void LoginNet::StartLoginTimer() {
    m_bLoginAnswerBroken = false;
    if (LoginLogic* login = Window<LoginLogic>()) {
        login->m_fStartLoginTime = 0.0f;
        login->m_bLoginTimedOut = false;
        login->m_bEnterWorld = false;
    }
}

void LoginNet::StopLoginTimer() {
    if (LoginLogic* login = Window<LoginLogic>()) login->m_fStartLoginTime = -1.0f;
}

// Result 0 accepts the session, 2 asks for a new connection, and anything else means that a full
// login has to follow. Lock and waiting window are released first, because the follow-up requests
// may take them again.
void LoginNet::OnMsgAckVefiryCode(const Msg_S_C_AckVefiryCode& msg) {
    m_nLastVerifyRet = msg.m_nRet;
    SetLock(false);
    ShowWaiting(false);
    LoginLogic* login = Window<LoginLogic>();
    switch (msg.m_nRet) {
        case 0:
            if (login) login->m_bEnterWorld = true;
            // With this flag no snapshot is awaited: the data counts as loaded and sending opens
            // now. Without it the timer runs on until the chunks have come.
            if (msg.m_bClientData) {
                m_bDataLoaded = true;
                MsgMgr::GetInstance().SetCanSendMsg(true);
                StopLoginTimer();
            }
            m_bReLogin = true;
            break;
        case 2:
            CloseNetwork();
            // Makes the next ReqLogin send the verify code again on the new connection, once.
            m_bNeedConnect = true;
            m_bCurReLogin = true;
            MsgMgr::GetInstance().SetNeedReConnect();
            break;
        default:
            StopLoginTimer();
            // Typed credentials are used only for a first login from the account form. Example:
            // form shown and m_bReLogin false leads to ReqLoginNewEx; the same form after a login
            // leads to ReqLogin with the role's stored account.
            if (!login || !login->m_bShowNewAccount || m_bReLogin) ReqLogin(true, true);
            else ReqLoginNewEx();
            break;
    }
}

// Keeps the index and MD5 in the role's base data. A stored MD5 is what lets a later ReqLogin try
// the verify code before a full login.
void LoginNet::OnMsgVefiryCode(const Msg_S_C_VerifyCode& msg) {
    CMainRole* role = GameMain::MainRole();
    BaseDataInfo* base = role ? role->GetBaseInfo() : nullptr;
    if (!base) return;
    base->m_nID = msg.m_nIndex;
    base->m_strVerifyMd5 = msg.m_szVerifyMd5;
}

// This answer carries a result only, so the text and the clear time are passed on empty.
void LoginNet::OnMsgAckLogin(const MSG_D_L_AckAccount& msg) {
    DebugCustom::Log("OnMsgAckLogin ret = " + IntToString(msg.m_nRet));
    AckLogin(msg.m_nRet, std::string(), 0);
}

void LoginNet::OnMsgAckLoginEx(const MSG_S_C_AckLogin& msg) {
    // An answer whose body was not read (none, or not JSON) comes with the
    // constructor's fields and a header of its code alone: its result 0
    // would read as an accepted login. It is refused as the game refuses a
    // result it does not know, without taking a result for it.
    if (msg.m_sMsgHead.m_nlength <= MsgHeader::Size) {
        DebugCustom::LogError("LoginNet: the login answer (1272) could not be read");
        m_bLoginAnswerBroken = true;
        // AckLogin is bypassed so that m_nLastLoginRet keeps the last result a server really sent.
        // The value -1 has no case of its own and ends in LoginError, with the timer stopped.
        ActOnLoginResult(kUnreadableLoginAnswer, std::string(), 0);
        return;
    }
    AckLogin(msg.m_nRet, msg.m_szErrText, msg.m_nClearTime);
    // Stored after the result has been acted on: window code called from AckLogin still sees the
    // address and open id of the previous answer.
    m_strIP = msg.m_szIP;
    m_strOpenID = msg.m_szOpenID;
}

void LoginNet::AckLogin(int32_t nRet, const std::string& strErrText, int64_t nClearTime) {
    m_nLastLoginRet = nRet;
    ActOnLoginResult(nRet, strErrText, nClearTime);
}

// One place for the results of both login answers and of an unreadable one. Most cases only pass
// the result to the login window and do nothing when it is not there; what follows the switch
// applies to every result.
void LoginNet::ActOnLoginResult(int32_t nRet, const std::string& strErrText, int64_t nClearTime) {
    SetLock(false);
    ShowWaiting(false);
    LoginLogic* login = Window<LoginLogic>();
    const bool bFormMode = login && login->m_bShowNewAccount;
    switch (nRet) {
        case 0:
            // After a relogin the success step is left out, since this client has already been
            // through a login.
            if (!m_bReLogin && login) login->AckLoginSucc();
            break;
        case 1:
            if (login) login->AckPasswordErr();
            break;
        case 2:
            // In the account form the player is told and can correct the entry. Elsewhere the
            // role's saved data is read again and a full login is made with it.
            if (bFormMode) {
                ShowWarmBox(eEnumType_ChangeAccountError);
            } else {
                StopLoginTimer();
                if (CMainRole* role = GameMain::MainRole()) role->ReLoadGameData();
                ReqLogin(true, true);
            }
            break;
        case 3:
        case 6:
            if (login) login->MustUpdate();
            break;
        case 4:
            // Differs from 3 and 6 in that entering is barred and the update is marked as forced
            // before the window reacts.
            if (login) {
                login->m_bCanEnter = false;
                login->m_bForceUpdate = true;
                login->MustUpdate();
            }
            break;
        // The only result that uses the error text and the clear time.
        case 5: LogicCommonNet::NotLoginTips(strErrText, nClearTime); break;
        case 7:
            if (login) login->AckDeleteAccount();
            break;
        case 10:
            if (login) login->AckOtherOnline();
            break;
        case 12:
            if (login) login->AckServerIDErr();
            break;
        default:
            if (login) login->LoginError();
            break;
    }
    // A login refused in the account form gives up its connection; the update results 3 and 6 keep
    // theirs. Example: in form mode result 1 closes the channel and result 3 does not.
    if (nRet != 0 && nRet != 3 && nRet != 6 && bFormMode) CloseNetwork();
    // An accepted login still waits for the character data: the timer runs
    // on until it has come (or the time-out names the loss).
    if (nRet != 0) StopLoginTimer();
    m_bCurReLogin = false;
    MsgMgr::GetInstance().LogOutLogin = false;
}

// True only when this chunk completes the transfer. False covers both a refused chunk and one that
// leaves others outstanding, so callers must not take it for an error.
bool LoginNet::TakeChunk(const SDBCharInfo& info, const std::vector<uint8_t>& data) {
    // The lengths come from the peer: a chunk that claims more than its own
    // payload area is dropped before anything is read, and the buffer refuses
    // a transfer beyond what the decompressor accepts; the login timer then
    // reports the failed login.
    if (info.m_nDataLength > SDBCharInfo::kMaxChunkData || info.m_nDataLength > data.size()) {
        DebugCustom::LogError("LoginNet: chunk " + IntToString(info.m_nIndex) + " claims " +
                              IntToString(info.m_nDataLength) + " bytes, more than it carries");
        return false;
    }
    // Only the claimed bytes are passed on: with a length of 100 the first 100 are joined and the
    // rest of the payload area is left out.
    const std::span<const uint8_t> bytes(data.data(), info.m_nDataLength);
    if (!m_pServerCharData.AddChunk(info.m_nIndex, info.m_nMAXDataLength, bytes)) return false;
    return m_pServerCharData.IsComplete();
}

// The waiting window goes away whatever the outcome. The joined chunks are not cleared here; that
// is left to the code that applies the text.
bool LoginNet::UnCompressData(std::string& strText) {
    ShowWaiting(false);
    if (!m_pServerCharData.byServerData) return false;
    // The joined chunks inflate to the snapshot text (at most 4 MiB).
    const auto inflated = LogicCommonNet::GetServerUnCompress(*m_pServerCharData.byServerData, 0);
    if (!inflated) return false;
    // With the JSON parser's padding kept after it, the text is decoded
    // where it lies instead of being copied once more.
    strText.reserve(inflated->size() + platform::JsonReader::kPadding);
    strText.assign(reinterpret_cast<const char*>(inflated->data()), inflated->size());
    StringHelper::KeepRoomAfter(strText, platform::JsonReader::kPadding);
    return true;
}

// Marks the end of a complete load. The buffer is emptied so that the next transfer starts from
// nothing.
void LoginNet::DataLoaded() {
    m_pServerCharData.Clear();
    m_bDataLoaded = true;
    MsgMgr::GetInstance().SetCanSendMsg(true);
    StopLoginTimer();
}

// Applies a whole snapshot, or part 0 of a split one. On failure the chunks are dropped, but
// DataLoaded is not reached: the data stays unloaded and the timer keeps running.
bool LoginNet::ApplyFirstCharData(const std::string& strText, bool bSplit) {
    // The old character data is cleared before the new is applied; the other order would wipe what
    // has just arrived.
    if (CMainRole* role = GameMain::MainRole(); m_bUseServerData && role) role->ClearCharData(true);
    if (!(bSplit ? ApplyCharInfoPz(0, strText) : ApplyCharInfo(strText))) {
        m_pServerCharData.Clear();
        return false;
    }
    GameTime::Instance().InitGameTime();
    LoginLogic* login = Window<LoginLogic>();
    m_pServerCharData.Clear();
    // Entering needs the login's identity status (1349) to have come first, or debug mode, and no
    // update that bars it. AckLogin runs before DataLoaded, so sending is opened only after it.
    if ((m_bNeedEnter || GlobleConfig::IsDebugMoney()) && login && login->m_bCanEnter) login->AckLogin();
    DataLoaded();
    return true;
}

// Every chunk message tells that this client has logged in, whether the
// transfer is complete or not: a connection lost in the middle of it makes
// the next attempt a relogin. Only a transfer that does not decompress
// leaves the flag as it was.
void LoginNet::OnMsgAckPlayerData(const Msg_S_C_Ack_CharInfo& msg) {
    SetLock(false);
    if (TakeChunk(msg.m_data.m_charData, msg.m_data.m_nDataInfo)) {
        std::string strText;
        if (!UnCompressData(strText)) return;
        // In the account form the enter button is released only when the character data is in
        // place.
        if (ApplyFirstCharData(strText, false))
            if (LoginLogic* login = Window<LoginLogic>(); login && login->m_bShowNewAccount)
                login->SetEnterEnabled(true);
    }
    m_bReLogin = true;
}

// Handles the snapshot sent in two parts. Part 0 takes the same road as a whole snapshot; part 1
// adds to the role afterwards. Both are collected in the one chunk buffer, so it has to be empty
// before the other part begins.
void LoginNet::OnMsgAckPlayerData_Pz(const Msg_S_C_Ack_CharInfo_Pz& msg) {
    SetLock(false);
    if (CMainRole* role = GameMain::MainRole()) role->SetUseSplitCharData(true);
    // A complete buffer of another part type stays as it is.
    if (TakeChunk(msg.m_data.m_charData, msg.m_data.m_nDataInfo) && (msg.nDataType == 0 || msg.nDataType == 1)) {
        std::string strText;
        if (!UnCompressData(strText)) return;
        if (msg.nDataType == 0) {
            ApplyFirstCharData(strText, true);
        } else if (!ApplyCharInfoPz(1, strText)) {
            m_pServerCharData.Clear();
        } else {
            m_pServerCharData.Clear();
            CMainRole* role = GameMain::MainRole();
            // The second part may be what entering was waiting for. A role already in the world,
            // as after a relogin, is not sent in again.
            if (role && !role->IsEnterWorld()) role->CheckEnterWorld(true);
        }
    }
    m_bReLogin = true;
}

// Only records the notice; the window's MustUpdate is called from the login result. Barring entry
// here also keeps ApplyFirstCharData from calling AckLogin.
void LoginNet::OnMsgAckMustUpdate(const Msg_S_C_MustUpdate& msg) {
    LoginLogic* login = Window<LoginLogic>();
    if (!login) return;
    login->m_bCanEnter = false;
    login->m_strMustUpdateURL = msg.szURL;
    login->m_strUpdateText = msg.szText;
    login->m_bForceUpdate = msg.bForceUpdate;
}

// Besides the full login, binding and password change send this key as their login key.
void LoginNet::OnMsgAckVersifyDataKey(const Msg_S_C_AckVersifyDataKey& msg) { m_lVersifyRandKey = msg.lVersifyRandKey; }

// Serves two occasions. With bLogin it is part of a login and opens no message; without it, it
// answers a check the player asked for.
void LoginNet::OnMsgAck_Tell_IDCard_Status(const Msg_S_C_Tell_IDCard_Status& msg) {
    RegisterLogic* window = Window<RegisterLogic>();
    if (window) window->HideCheckIDWaiting();
    LoginLogic* login = Window<LoginLogic>();
    if (msg.bLogin) {
        if (login) login->m_bNeedIDCardCheck = msg.nIDCardStatus != 0;
        // ApplyFirstCharData tests this when the snapshot is complete, so the status has to arrive
        // before then to let the player in.
        m_bNeedEnter = true;
        return;
    }
    // The unsigned cast joins two tests in one: 0 and 1 need no further check, 2 and above do, and
    // a negative status such as -1 becomes a huge number and does too.
    if (login) login->m_bNeedIDCardCheck = static_cast<uint32_t>(msg.nIDCardStatus) > 1u;
    switch (msg.nIDCardStatus) {
        case 2: ShowWarmBox(eEnumType_IDCheckStatus_Fail); return;
        case 3: ShowWarmBox(eEnumType_YoungCantGame); return;
        case 1: ShowWarmBox(eEnumType_IDCheckStatus_Ing); break;
        default: break;
    }
    // Reached by status 0 without a message and by status 1 after its notice. 2 and 3 have
    // returned, so the registration window is not told of a success.
    if (window) window->IDCardCheckResult_Success();
}

void LoginNet::OnMsgAckChangeAccount(const Msg_S_C_ChangeAccount& msg) {
    LoginLogic* login = Window<LoginLogic>();
    if (msg.bSucceed) {
        // The new account is stored before the save callback runs, so that it is there if the
        // callback needs it.
        m_pChangeAccountInfo =
            std::make_shared<CAccountData>(CAccountData{msg.lOnlyID, msg.strAccount, msg.strPassWord});
        if (login) login->CoverSaveDataCallBack(true);
    } else {
        // A refused take-over leaves the role's own save in force: the
        // download button comes back for another try.
        EndRefusedChangeAccount();
        if (login) ShowWarmBox(eEnumType_ChangeAccountError);
    }
    if (login) login->ClearState();
}

namespace {

// The reason of a refused binding or password change, shown as a tip and in
// the binding window's error line; an unlisted result shows nothing.
void ShowAccountRefusal(const std::vector<eString_EnumType>& lstText) {
    // Several texts are joined by commas: the length refusal with its two entries is shown as
    // "first,second" in one tip.
    std::string strText;
    for (size_t i = 0; i < lstText.size(); ++i) strText += (i ? "," : "") + AccountText(lstText[i]);
    if (lstText.empty()) return;
    MessageTipsLogic::ShowTips(strText);
    if (BindAccountLogic* window = Window<BindAccountLogic>()) window->ShowError(strText);
}

void HideBindWindow() { GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_BindAccount, false); }

}  // namespace

// The lock is released before the result is looked at, so even an unlisted one does not block
// later requests. Only result 0 gets past the switch; each refusal leaves the binding window open
// for another try.
void LoginNet::OnMsgAckBindAccount(const Msg_S_C_AckBindAccount& msg) {
    SetLock(false);
    switch (msg.nResult) {
        case 0: break;
        case 23: ShowAccountRefusal({eEnumType_DataError_ReLogin}); return;
        case 26: ShowAccountRefusal({eEnumType_BindAcc_Nolegal}); return;
        case 27:
        case 31: ShowAccountRefusal({eEnumType_BindAcc_Use}); return;
        case 28: ShowAccountRefusal({eEnumType_BindAcc_AccLeng, eEnumType_BindAcc_Text}); return;
        case 29: ShowAccountRefusal({eEnumType_BindAcc_PassLeng, eEnumType_BindAcc_Text}); return;
        default: return;
    }
    if (CMainRole* role = GameMain::MainRole()) role->SetBindAccount();
    ShowWarmBox(eEnumType_BindAcc_BindSucc);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    HideBindWindow();
    // The window receives the account and password from the answer, not those typed into the
    // request.
    if (LoginLogic* login = Window<LoginLogic>()) login->SetBindAccountSucc(msg.szAccount, msg.szPassword);
}

// The numbers do not mean the same as for binding: 28 shows the password length text here and the
// account length text there, and 31 asks for a new login here but shows the BindAcc_Use text
// there. The two tables can't be merged.
void LoginNet::OnMsgAckChangePassWord(const Msg_S_C_AckChangePassword& msg) {
    SetLock(false);
    switch (msg.nResult) {
        case 0: break;
        case 1: ShowAccountRefusal({eEnumType_ChangeAccountError}); return;
        case 5: ShowAccountRefusal({eEnumType_BindAcc_PassSame}); return;
        case 23:
        case 31: ShowAccountRefusal({eEnumType_DataError_ReLogin}); return;
        case 26: ShowAccountRefusal({eEnumType_BindAcc_Nolegal}); return;
        case 28: ShowAccountRefusal({eEnumType_BindAcc_PassLeng, eEnumType_BindAcc_Text}); return;
        default: return;
    }
    ShowWarmBox(eEnumType_BindAcc_ChangeSucc);
    HideBindWindow();
    // A later change in this run checks against the new password.
    if (!m_strTmpPass.empty() && !msg.szPassword.empty()) m_strTmpPass = msg.szPassword;
    // The login window is told as well, because its password is the last source CheckPassword
    // turns to.
    if (LoginLogic* login = Window<LoginLogic>()) login->SetChangePassSucc(msg.szPassword);
}

// Explicit instantiation: the member definitions of StaticInstance<LoginNet> are generated in this
// translation unit.
template class StaticInstance<LoginNet>;

}  // namespace tolvane
