#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/Singleton.h"
#include "messages/CClientData.h"

namespace tolvane {

class MsgBase;
class MSG_D_L_AckAccount;
class MSG_S_C_AckLogin;
class Msg_S_C_AckVefiryCode;
class Msg_S_C_VerifyCode;
class Msg_S_C_Ack_CharInfo;
class Msg_S_C_Ack_CharInfo_Pz;
class Msg_S_C_AckVersifyDataKey;
class Msg_S_C_MustUpdate;
class Msg_S_C_Tell_IDCard_Status;
class Msg_S_C_ChangeAccount;
class Msg_S_C_AckBindAccount;
class Msg_S_C_AckChangePassword;
class Msg_S_C_Ack_TapCert;
struct SDBCharInfo;

// The progress state the login window shows while the save moves.
enum eCurState : int32_t {
    eCS_Normal = 0,
    eCS_UpLoading = 1,
    eCS_DownLoading = 2,
    eCS_ChangeAccount = 3,
    eCS_LogOut = 4,
};

// The account whose save is being taken over.
struct CAccountData {
    int64_t lOnlyID = 0;
    std::string strAccount;
    std::string strPassWord;
};

// The login request hub: the verification step (3) and the login (2), the
// login results, the character data that arrives in numbered chunks, and the
// account requests of the other windows. The credentials it keeps
// (m_strTmpPass, the debug login's password) never reach a log line.
class LoginNet : public StaticInstance<LoginNet> {
public:
    // The debug login's values as text (the frame's start-up test reads them).
    struct LoginParameter {
        std::string strBundleID;
        std::string strVersion;
        std::string strAccountID;
        std::string strAccountName;
        std::string strPassword;
    };

    // The router's 14 login codes go to ProcessMsg, and the network layer
    // asks this hub for the login it repeats and the chosen server.
    static void InstallMsgHandlers();

    // ---- login road ----
    void ReqLoginNew(const std::string& strAccount, const std::string& strPassword);
    void CheckNeedCloseNetwork(bool bSelect);
    bool IsNeedReConnectNetWork() const;
    void ReqLogin(bool bReLogin, bool bReconnection);
    void SendLoginVefiryCode(bool bReconnection);
    void ReqLoginEx(int64_t lOnlyID, const std::string& strAccount, const std::string& strPassword, bool bReconnection);
    void ReqLoginNewEx();
    void CloseNetwork();

    // ---- requests of the other account windows ----
    // The real-name check (302), queued.
    void ReqIDCardCheck(const std::string& strName, const std::string& strIDCard);
    // Binding (149) and password change (150): nothing while the common
    // request lock is held; otherwise the lock is taken and the request queued.
    void ReqBindAccount(const std::string& strAccount, const std::string& strPassword);
    void ReqChangePassword(const std::string& strOldPassword, const std::string& strNewPassword);
    // Whether the text is the password of the current login: the typed one
    // of a form login, else the stored one an automatic login sent.
    bool CheckPassword(const std::string& strText) const;
    // Another account's id and key for taking over its save: asks first.
    void InputCall(const std::string& strID, const std::string& strKey);
    // Puts the typed login's credentials back after a takeover that did not
    // happen.
    void RestoreTypedLogin();
    // "Yes" sends the take-over (61); "no" drops the pending account.
    void CoverChangeAccountCallBack(bool bPress);
    // The take-over that did not happen (refused, or unanswered): the typed
    // login's credentials come back and the download may be tried again.
    void EndRefusedChangeAccount();
    void ReqTapCert(const std::string& strError);
    void SendTTData(const std::string& strCode);
    void SendMergeADData(const std::string& strPackName, const std::string& strIDFV, const std::string& strAID);

    // A text of exactly five fields separated by '|' switches the debug
    // login on; any other count leaves everything as it was.
    void SetLoginParameter(const std::string& strParameter);
    const LoginParameter* GetLoginParameter() const { return m_bUseGMLogin ? &m_Parameter : nullptr; }

    // Dispatches a login answer; false only for a missing message.
    bool ProcessMsg(MsgBase* msg);

    // ---- answers ----
    void OnMsgAckVefiryCode(const Msg_S_C_AckVefiryCode& msg);
    void OnMsgVefiryCode(const Msg_S_C_VerifyCode& msg);
    void OnMsgAckLogin(const MSG_D_L_AckAccount& msg);
    void OnMsgAckLoginEx(const MSG_S_C_AckLogin& msg);
    void AckLogin(int32_t nRet, const std::string& strErrText, int64_t nClearTime);
    void OnMsgAckPlayerData(const Msg_S_C_Ack_CharInfo& msg);
    void OnMsgAckPlayerData_Pz(const Msg_S_C_Ack_CharInfo_Pz& msg);
    void OnMsgAckMustUpdate(const Msg_S_C_MustUpdate& msg);
    void OnMsgAckVersifyDataKey(const Msg_S_C_AckVersifyDataKey& msg);
    void OnMsgAck_Tell_IDCard_Status(const Msg_S_C_Tell_IDCard_Status& msg);
    void OnMsgAckChangeAccount(const Msg_S_C_ChangeAccount& msg);
    void OnMsgAckBindAccount(const Msg_S_C_AckBindAccount& msg);
    void OnMsgAckChangePassWord(const Msg_S_C_AckChangePassword& msg);
    // A non-empty certificate goes to the payment component (OnServerPerm).
    void OnMsgAckTapCert(const Msg_S_C_Ack_TapCert& msg);

    CClientData m_pServerCharData;
    bool m_bReLogin = false;
    bool m_bDataLoaded = false;
    std::shared_ptr<CAccountData> m_pChangeAccountInfo;
    eCurState m_eCurState = eCS_Normal;
    std::string m_strTmpAccount;
    std::string m_strTmpPass;
    // The typed login's credentials while a takeover account stands in
    // their place.
    std::optional<std::pair<std::string, std::string>> m_oTypedLogin;
    bool m_bPlatLogined = false;
    bool m_bUseGMLogin = false;
    std::string m_P_BundleID;
    int32_t m_P_Version = 0;
    int64_t m_P_AccountID = 0;
    std::string m_P_AccountName;
    std::string m_P_Password;
    int64_t m_lVersifyRandKey = 0;
    bool m_bUseServerData = false;
    bool m_bNeedEnter = false;
    std::string m_strIP;
    std::string m_strOpenID;
    bool m_bNeedConnect = false;
    bool m_bCurReLogin = false;
    // What the last verification answer (1057) and login answer (1052 or
    // 1272) said, for the stage report of the app's login run; none before
    // the first.
    std::optional<int32_t> m_nLastVerifyRet;
    std::optional<int32_t> m_nLastLoginRet;
    // A login answer came whose body could not be read.
    bool m_bLoginAnswerBroken = false;

private:
    // Takes one chunk into the receive buffer; true when the transfer is
    // complete. Chunk 0 starts over; lengths the buffer cannot hold are
    // refused before anything is allocated.
    bool TakeChunk(const SDBCharInfo& info, const std::vector<uint8_t>& data);
    // The assembled bytes decompressed into text; false (logged) on failure.
    bool UnCompressData(std::string& strText);
    void DataLoaded();
    // The whole snapshot, or the first part of a split one: replaces the
    // role's data when asked to, starts the game clock and enters the world
    // when the login allows it. False, with the buffer dropped, when the
    // text does not apply.
    bool ApplyFirstCharData(const std::string& strText, bool bSplit);
    // What a login result does (AckLogin without keeping the result).
    void ActOnLoginResult(int32_t nRet, const std::string& strErrText, int64_t nClearTime);
    // The login window's timer counts from now, before the world is entered.
    void StartLoginTimer();
    void StopLoginTimer();

    LoginParameter m_Parameter;
};

extern template class StaticInstance<LoginNet>;

}  // namespace tolvane
