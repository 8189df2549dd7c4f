#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/AccountRecords.h"
#include "messages/WireMessage.h"

// The account side of the client: binding an account and changing its
// password, platform reports, the human-verification box with its picture
// and sound-and-vibration puzzles, and the server's login, account,
// role-creation and verification answers.

namespace tolvane {

// ---- Requests ----

// Binds the current character to an account name and password. The login key
// is the random key the server last sent in 1229.
class Msg_C_S_ReqBindAccount : public ClientJsonMsg<Msg_C_S_ReqBindAccount, 149> {
public:
    int64_t lLoginKey = 0;
    std::string strAccount;
    std::string strPassword;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqBindAccount;
        using namespace wire;
        return Fields(Text("1LY", &S::lLoginKey), Text("2AT", &S::strAccount), Text("3PD", &S::strPassword));
    }
};

// Changes the bound account's password, keyed like 149.
class Msg_C_S_ReqChangePassword : public ClientJsonMsg<Msg_C_S_ReqChangePassword, 150> {
public:
    int64_t lLoginKey = 0;
    std::string strNewPassword;
    std::string strOldPassword;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqChangePassword;
        using namespace wire;
        return Fields(Text("1LY", &S::lLoginKey), Text("2ND", &S::strNewPassword), Text("3OD", &S::strOldPassword));
    }
};

// The install attribution data; the login type stays 0.
class Msg_C_S_SendTTData : public ClientJsonMsg<Msg_C_S_SendTTData, 154> {
public:
    std::string szTTData;
    int32_t nLoginType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_SendTTData;
        using namespace wire;
        return Fields(Text("1TA", &S::szTTData), Text("2LE", &S::nLoginType));
    }
};

// Reports a failed device-id read; the server answers with a certificate (1408).
class Msg_C_S_Req_TapCert : public ClientJsonMsg<Msg_C_S_Req_TapCert, 156> {
public:
    std::string szData;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_TapCert;
        return wire::Fields(wire::Text("1DA", &S::szData));
    }
};

// The package name and the device's vendor and advertising ids.
class Msg_C_S_SendMergeASData : public ClientJsonMsg<Msg_C_S_SendMergeASData, 159> {
public:
    std::string szPackName;
    std::string szIDFV;
    std::string szAID;

    static constexpr auto Wire() {
        using S = Msg_C_S_SendMergeASData;
        using namespace wire;
        return Fields(Text("1PE", &S::szPackName), Text("2IV", &S::szIDFV), Text("3AD", &S::szAID));
    }
};

// The player's answer to a verification puzzle. The array keeps the list's
// length, but the server reads at most six answers: later positions go out as 0.
class Msg_C_S_VCodeResult : public ClientJsonMsg<Msg_C_S_VCodeResult, 186> {
public:
    static constexpr std::size_t kMaxAnswers = 6;

    std::vector<int32_t> lstResult;
    int32_t nType = 0;
    bool bUseShock = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_VCodeResult;
        using namespace wire;
        return Fields(Numbers("1RT", &S::lstResult).WriteEmpty().WriteZerosFrom(kMaxAnswers), Text("2TE", &S::nType),
                      Text("3UK", &S::bUseShock));
    }
};

// Asks for a new puzzle. No body beyond an empty object.
class Msg_C_S_ReqResetVCode : public ClientJsonMsg<Msg_C_S_ReqResetVCode, 187> {};

// Start (bStart) or end of looking at a puzzle's tip.
class Msg_C_S_Req_VCode_LookTips : public ClientJsonMsg<Msg_C_S_Req_VCode_LookTips, 188> {
public:
    bool bStart = false;
    int32_t nType = 0;
    int32_t nIndex = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_VCode_LookTips;
        using namespace wire;
        return Fields(Text("1ST", &S::bStart), Text("2TE", &S::nType), Text("3IX", &S::nIndex));
    }
};

// A record of the player's activity, the answer to 1411. Values 7 to 10 stay 0.
class Msg_C_S_Send_Action : public ClientJsonMsg<Msg_C_S_Send_Action, 189> {
public:
    int32_t nActiveType = 0;
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;
    int32_t nValue3 = 0;
    int32_t nValue4 = 0;
    int32_t nValue5 = 0;
    int32_t nValue6 = 0;
    int32_t nValue7 = 0;
    int32_t nValue8 = 0;
    int32_t nValue9 = 0;
    int32_t nValue10 = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_Send_Action;
        using namespace wire;
        return Fields(Text("1AE", &S::nActiveType), Text("2VE", &S::nValue1), Text("3VE", &S::nValue2),
                      Text("4VE", &S::nValue3), Text("5VE", &S::nValue4), Text("6VE", &S::nValue5),
                      Text("7VE", &S::nValue6), Text("8VE", &S::nValue7), Text("9VE", &S::nValue8),
                      Text("10VE", &S::nValue9), Text("11VE", &S::nValue10));
    }
};

// ---- Server messages ----

// The login answer with the account record, which it requires.
class MSG_D_L_AckAccount : public ServerJsonMsg<MSG_D_L_AckAccount, 1052> {
public:
    std::optional<SAccountData> m_data;
    int32_t m_nRet = 0;
    bool m_bNew = false;  // the account was newly created

    static constexpr auto Wire() {
        using S = MSG_D_L_AckAccount;
        using namespace wire;
        return Fields(Record("1DA", &S::m_data).Required(), Text("2RT", &S::m_nRet), Text("3NW", &S::m_bNew));
    }
};

// The answer to the login handshake: 0 accepted, 2 reconnect and log in
// again, anything else log in again.
class Msg_S_C_AckVefiryCode : public ServerJsonMsg<Msg_S_C_AckVefiryCode, 1057> {
public:
    int32_t m_nRet = 0;
    bool m_bClientData = false;  // the client's character data is already loaded

    static constexpr auto Wire() {
        using S = Msg_S_C_AckVefiryCode;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nRet), Text("2CA", &S::m_bClientData));
    }
};

// The login challenge: its index and digest text.
class Msg_S_C_VerifyCode : public ServerJsonMsg<Msg_S_C_VerifyCode, 1058> {
public:
    int32_t m_nIndex = 0;
    std::string m_szVerifyMd5;

    static constexpr auto Wire() {
        using S = Msg_S_C_VerifyCode;
        using namespace wire;
        return Fields(Text("1IX", &S::m_nIndex), Text("2V5", &S::m_szVerifyMd5));
    }
};

// The answer to taking over another account, with that account's name and
// password.
class Msg_S_C_ChangeAccount : public ServerJsonMsg<Msg_S_C_ChangeAccount, 1110> {
public:
    int64_t lOnlyID = 0;
    bool bSucceed = false;
    std::string strAccount;
    std::string strPassWord;

    static constexpr auto Wire() {
        using S = Msg_S_C_ChangeAccount;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2SD", &S::bSucceed), Text("3AT", &S::strAccount),
                      Text("4PD", &S::strPassWord));
    }
};

// The answer to creating the role.
class Msg_S_C_Ack_Create : public ServerJsonMsg<Msg_S_C_Ack_Create, 1183> {
public:
    int32_t nResult = 0;
    std::string strName;
    int32_t nSex = 0;
    int32_t nGeniusID = 0;
    int32_t nRoleID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_Create;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2NE", &S::strName), Text("3SX", &S::nSex),
                      Text("4GD", &S::nGeniusID), Text("5RD", &S::nRoleID));
    }
};

// The random key that the account requests 149 and 150 carry. "2TP" is a
// number and "3TP" a text: two members.
class Msg_S_C_AckVersifyDataKey : public ServerJsonMsg<Msg_S_C_AckVersifyDataKey, 1229> {
public:
    int64_t lVersifyRandKey = 0;
    int32_t nTmp = 0;
    std::string strTmp;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckVersifyDataKey;
        using namespace wire;
        return Fields(Text("1VY", &S::lVersifyRandKey), Text("2TP", &S::nTmp), Text("3TP", &S::strTmp));
    }
};

// The answer to binding an account (149).
class Msg_S_C_AckBindAccount : public ServerJsonMsg<Msg_S_C_AckBindAccount, 1264> {
public:
    int32_t nResult = 0;
    std::string szAccount;
    std::string szPassword;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckBindAccount;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2AT", &S::szAccount), Text("3PD", &S::szPassword));
    }
};

// The answer to changing the password (150), with the password now in force.
class Msg_S_C_AckChangePassword : public ServerJsonMsg<Msg_S_C_AckChangePassword, 1265> {
public:
    int32_t nResult = 0;
    std::string szPassword;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckChangePassword;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2PD", &S::szPassword));
    }
};

// The login answer. It has no member of order 1; the last-server pair is
// converted only when it is there.
class MSG_S_C_AckLogin : public ServerJsonMsg<MSG_S_C_AckLogin, 1272> {
public:
    int32_t m_nRet = 0;
    bool m_bNew = false;
    std::string m_szIP;
    std::string m_szOpenID;
    std::string m_szErrText;
    int64_t m_nClearTime = 0;  // when a ban ends
    bool bFindLastServerID = false;
    int32_t nLastServerID = 0;

    // The login side refuses an answer it could not read (LoginNet).
    bool TakesUnreadBodyAsNone() const override { return true; }

    static constexpr auto Wire() {
        using S = MSG_S_C_AckLogin;
        using namespace wire;
        return Fields(Text("2RT", &S::m_nRet), Text("3NW", &S::m_bNew), Text("4IP", &S::m_szIP),
                      Text("5OD", &S::m_szOpenID), Text("6ET", &S::m_szErrText), Text("7CE", &S::m_nClearTime),
                      Text("8FD", &S::bFindLastServerID).KeepWhenMissing(),
                      Text("9LD", &S::nLastServerID).KeepWhenMissing());
    }
};

// The forced-update notice.
class Msg_S_C_MustUpdate : public ServerJsonMsg<Msg_S_C_MustUpdate, 1300> {
public:
    std::string szURL;
    std::string szText;
    bool bForceUpdate = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_MustUpdate;
        using namespace wire;
        return Fields(Text("1UL", &S::szURL), Text("2TT", &S::szText), Text("3FE", &S::bForceUpdate));
    }
};

// The real-name (ID card) state. A notice without a body keeps the state 2.
class Msg_S_C_Tell_IDCard_Status : public ServerJsonMsg<Msg_S_C_Tell_IDCard_Status, 1349> {
public:
    int32_t nIDCardStatus = 2;
    bool bLogin = false;  // reported during login

    static constexpr auto Wire() {
        using S = Msg_S_C_Tell_IDCard_Status;
        using namespace wire;
        return Fields(Text("1IS", &S::nIDCardStatus), Text("2LN", &S::bLogin));
    }
};

// Puts a verification puzzle before the player: the picture puzzle's grid
// and, for type 2, the sound-and-vibration puzzle's timing (whose title is
// two titles joined by the configured separator). Both records are required.
class Msg_S_C_ShowVCode : public ServerJsonMsg<Msg_S_C_ShowVCode, 1403> {
public:
    std::string szTitle;
    std::string szText;
    int32_t nValidTime = 0;
    int32_t nPlayCnt = 0;
    int32_t nBlinkTime = 0;  // milliseconds
    std::optional<S_VerifyCodeData> sData;
    bool bShowBtn = false;  // show the replay button
    int64_t n64EndTime = 0;
    int32_t nShowVCodeType = 0;  // 2 the sound-and-vibration puzzle, else the picture puzzle
    std::optional<S_SCodeMsgData> sSCodeData;
    bool bCanSelShock = false;  // the player may choose vibration

    static constexpr auto Wire() {
        using S = Msg_S_C_ShowVCode;
        using namespace wire;
        return Fields(Text("1TE", &S::szTitle), Text("2TT", &S::szText), Text("3VE", &S::nValidTime),
                      Text("4PT", &S::nPlayCnt), Text("5BE", &S::nBlinkTime), Record("6DA", &S::sData).Required(),
                      Text("7SN", &S::bShowBtn), Text("8EE", &S::n64EndTime), Text("9SE", &S::nShowVCodeType),
                      Record("10SA", &S::sSCodeData).Required(), Text("11CK", &S::bCanSelShock));
    }
};

// The answer to a puzzle (186).
class Msg_S_C_Ack_VCodeResult : public ServerJsonMsg<Msg_S_C_Ack_VCodeResult, 1404> {
public:
    bool bSucc = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_VCodeResult;
        return wire::Fields(wire::Text("1SC", &S::bSucc));
    }
};

// The answer to looking at a tip (188); type 2 is the sound-and-vibration puzzle.
class Msg_S_C_Ack_VCode_LookTips : public ServerJsonMsg<Msg_S_C_Ack_VCode_LookTips, 1406> {
public:
    bool bCanLook = false;
    bool bShowButton = false;
    int64_t n64EndTime = 0;
    int32_t nType = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_VCode_LookTips;
        using namespace wire;
        return Fields(Text("1CK", &S::bCanLook), Text("2SN", &S::bShowButton), Text("3EE", &S::n64EndTime),
                      Text("4TE", &S::nType));
    }
};

// The device-id certificate (answer to 156); it goes to the login hub.
class Msg_S_C_Ack_TapCert : public ServerJsonMsg<Msg_S_C_Ack_TapCert, 1408> {
public:
    std::string szData;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TapCert;
        return wire::Fields(wire::Text("1DA", &S::szData));
    }
};

// The server asks for a report of the player's activity (answered by 189).
class Msg_S_C_GetVCodeAssist : public ServerJsonMsg<Msg_S_C_GetVCodeAssist, 1411> {};

void RegisterAccountMessages();

extern template class JsonMsg<Msg_C_S_ReqBindAccount, 149>;
extern template class JsonMsg<Msg_C_S_ReqChangePassword, 150>;
extern template class JsonMsg<Msg_C_S_SendTTData, 154>;
extern template class JsonMsg<Msg_C_S_Req_TapCert, 156>;
extern template class JsonMsg<Msg_C_S_SendMergeASData, 159>;
extern template class JsonMsg<Msg_C_S_VCodeResult, 186>;
extern template class JsonMsg<Msg_C_S_ReqResetVCode, 187>;
extern template class JsonMsg<Msg_C_S_Req_VCode_LookTips, 188>;
extern template class JsonMsg<Msg_C_S_Send_Action, 189>;
extern template class JsonMsg<MSG_D_L_AckAccount, 1052>;
extern template class JsonMsg<Msg_S_C_AckVefiryCode, 1057>;
extern template class JsonMsg<Msg_S_C_VerifyCode, 1058>;
extern template class JsonMsg<Msg_S_C_ChangeAccount, 1110>;
extern template class JsonMsg<Msg_S_C_Ack_Create, 1183>;
extern template class JsonMsg<Msg_S_C_AckVersifyDataKey, 1229>;
extern template class JsonMsg<Msg_S_C_AckBindAccount, 1264>;
extern template class JsonMsg<Msg_S_C_AckChangePassword, 1265>;
extern template class JsonMsg<MSG_S_C_AckLogin, 1272>;
extern template class JsonMsg<Msg_S_C_MustUpdate, 1300>;
extern template class JsonMsg<Msg_S_C_Tell_IDCard_Status, 1349>;
extern template class JsonMsg<Msg_S_C_ShowVCode, 1403>;
extern template class JsonMsg<Msg_S_C_Ack_VCodeResult, 1404>;
extern template class JsonMsg<Msg_S_C_Ack_VCode_LookTips, 1406>;
extern template class JsonMsg<Msg_S_C_Ack_TapCert, 1408>;
extern template class JsonMsg<Msg_S_C_GetVCodeAssist, 1411>;

}  // namespace tolvane
