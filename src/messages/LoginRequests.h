#pragma once

#include <cstdint>
#include <string>

#include "messages/WireMessage.h"

// The requests of the login handshake, the account and the character's
// creation. The client only sends them.

namespace tolvane {

// First step of every login. The client leaves all four fields at their
// defaults: the two digests are unset and go out as null.
class Msg_C_S_VefiryCode : public ClientJsonMsg<Msg_C_S_VefiryCode, 3> {
public:
    int32_t m_nIndex = 0;
    OptionalText m_szVerifyMd5;
    int32_t m_nDataSequence = 0;
    OptionalText m_szDataMd5;

    static constexpr auto Wire() {
        using S = Msg_C_S_VefiryCode;
        using namespace wire;
        return Fields(Text("1IX", &S::m_nIndex), Text("2V5", &S::m_szVerifyMd5), Text("3DE", &S::m_nDataSequence),
                      Text("4D5", &S::m_szDataMd5));
    }
};

// The login request. Texts no login path fills go out as "", numbers and
// flags as "0", and the login type as "-1".
class Msg_C_S_Login : public ClientJsonMsg<Msg_C_S_Login, 2> {
public:
    int64_t n64AccountID = 0;  // the stored character's id; 0 for a typed account
    std::string szIDFA;        // device advertising id
    std::string szAccountName;
    std::string szPassword;
    std::string szIP;                // never filled
    std::string szGameName;          // the app's bundle identifier
    int32_t nVersion = 0;            // client version number
    int32_t nComCore = 0;            // 1 while the alternate content mode is on
    int32_t nReLogin = 0;            // 1 when a login already succeeded in this run (stored login)
    int64_t lVefiryRandKey = 0;      // the random key the server sent before the login (stored login)
    int32_t nNewAccount = 0;         // 1 for a typed account name and password
    int32_t nPlatLogin = 0;          // never filled
    std::string szCode;              // never filled
    std::string szOpenID;            // never filled
    bool bAnonymous = false;         // never filled
    std::string szDid;               // the platform's anonymous device id, when known
    int32_t nLoginType = -1;         // never filled
    std::string szCountry;           // the platform's region code, when known
    bool bCurReLogin = false;        // the server asked to log in again
    std::string szCodeEx;            // never filled
    bool bSkipReal = false;          // the platform asks to skip the game's own anti-addiction check
    std::string szMID;               // never filled
    bool bFindLastServerID = false;  // never filled
    int32_t nServerID = 0;           // the selected server

    static constexpr auto Wire() {
        using S = Msg_C_S_Login;
        using namespace wire;
        return Fields(Text("1AD", &S::n64AccountID), Text("2IA", &S::szIDFA), Text("3AE", &S::szAccountName),
                      Text("4PD", &S::szPassword), Text("5IP", &S::szIP), Text("6GE", &S::szGameName),
                      Text("7VN", &S::nVersion), Text("8AN", &S::nComCore), Text("9RN", &S::nReLogin),
                      Text("10VY", &S::lVefiryRandKey), Text("11NT", &S::nNewAccount), Text("12PN", &S::nPlatLogin),
                      Text("13CE", &S::szCode), Text("14OD", &S::szOpenID), Text("15AS", &S::bAnonymous),
                      Text("16DD", &S::szDid), Text("17LE", &S::nLoginType), Text("18CY", &S::szCountry),
                      Text("19CN", &S::bCurReLogin), Text("20CX", &S::szCodeEx), Text("21SL", &S::bSkipReal),
                      Text("22MD", &S::szMID), Text("23FD", &S::bFindLastServerID), Text("24SD", &S::nServerID));
    }
};

// Asks for the server's current time. No body.
class Msg_C_S_ReqServerTime : public ClientJsonMsg<Msg_C_S_ReqServerTime, 90> {};

// Server-time request carrying a unique id (developer message test only).
class Msg_C_S_ServerTime : public ClientJsonMsg<Msg_C_S_ServerTime, 5> {
public:
    int64_t nOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ServerTime;
        return wire::Fields(wire::Text("1OD", &S::nOnlyID));
    }
};

// Moves this device to another account: the current character's id and the
// target account's name and password as typed.
class Msg_C_S_ChangeAccount : public ClientJsonMsg<Msg_C_S_ChangeAccount, 61> {
public:
    int64_t lOnlyID = 0;
    std::string strAccount;
    std::string strPassWord;

    static constexpr auto Wire() {
        using S = Msg_C_S_ChangeAccount;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2AT", &S::strAccount), Text("3PD", &S::strPassWord));
    }
};

// Identity registration: full legal name and identity-card number;
// szAccount stays empty.
class Msg_C_S_Req_IDCard_Check : public ClientJsonMsg<Msg_C_S_Req_IDCard_Check, 302> {
public:
    std::string szRealName;
    std::string szIDCard;
    std::string szAccount;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_IDCard_Check;
        using namespace wire;
        return Fields(Text("1RE", &S::szRealName), Text("2ID", &S::szIDCard), Text("3AT", &S::szAccount));
    }
};

// Asks to delete the account, with the confirmation phrase the user typed.
class Msg_C_S_Req_Delete_Account : public ClientJsonMsg<Msg_C_S_Req_Delete_Account, 185> {
public:
    std::string szConfirmDelKey;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_Delete_Account;
        return wire::Fields(wire::Text("1CY", &S::szConfirmDelKey));
    }
};

// Asks to create the character: name, sex, talent and role (hero unit) id;
// bWindow stays false.
class Msg_C_S_ReqCreate : public ClientJsonMsg<Msg_C_S_ReqCreate, 88> {
public:
    std::string strName;
    int32_t nSex = 0;
    int32_t nGeniusID = 0;
    bool bWindow = false;
    int32_t nRoleID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCreate;
        using namespace wire;
        return Fields(Text("1NE", &S::strName), Text("2SX", &S::nSex), Text("3GD", &S::nGeniusID),
                      Text("4WW", &S::bWindow), Text("5RD", &S::nRoleID));
    }
};

// Gives the character a name.
class Msg_C_S_ReqReName : public ClientJsonMsg<Msg_C_S_ReqReName, 76> {
public:
    std::string strName;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqReName;
        return wire::Fields(wire::Text("1NE", &S::strName));
    }
};

void RegisterLoginRequests();

extern template class JsonMsg<Msg_C_S_VefiryCode, 3>;
extern template class JsonMsg<Msg_C_S_Login, 2>;
extern template class JsonMsg<Msg_C_S_ReqServerTime, 90>;
extern template class JsonMsg<Msg_C_S_ServerTime, 5>;
extern template class JsonMsg<Msg_C_S_ChangeAccount, 61>;
extern template class JsonMsg<Msg_C_S_Req_IDCard_Check, 302>;
extern template class JsonMsg<Msg_C_S_Req_Delete_Account, 185>;
extern template class JsonMsg<Msg_C_S_ReqCreate, 88>;
extern template class JsonMsg<Msg_C_S_ReqReName, 76>;

}  // namespace tolvane
