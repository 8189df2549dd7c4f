#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "messages/WireMessage.h"

// The requests of the paid-currency shop and of the code-exchange window.
// The client sends them all through the ordinary queue of channel 0.

namespace tolvane {

// Asks the server to create a payment order: the order text and the payment
// platform name (empty from the recharge window).
class MsgReqAliOrder : public ClientJsonMsg<MsgReqAliOrder, 13> {
public:
    std::string m_szOrderInfo;
    std::string m_szPlatform;

    static constexpr int32_t kMaxOrderInfoLength = 1024;

    // The order text: "APPId", "UserID", "UItemID", "ItemName", "Money" (two
    // decimals), "Subject", "PayType", "CustomData", "ForSDK" as name=value
    // pairs joined by "&", the values inserted as they are: the payment server
    // reads the text exactly so, and nothing says it decodes escapes. A value
    // holding "&" or "=" could end its pair or add one of its own ("x&Money=0"
    // inside ItemName), so such a text is refused instead: null, and one
    // error line names the key (never the value).
    static std::optional<std::string> BuildOrderInfo(std::string_view appID, std::string_view userID, int32_t itemID,
                                                     std::string_view itemName, float money, std::string_view subject,
                                                     int32_t payType, std::string_view customData, int32_t forSDK);

    // True when the text has at most 1,024 characters (UTF-16 units); a
    // longer one is not to be sent and logs "message length > 1024 ".
    static bool CheckOrderInfoLength(std::string_view orderInfo);

    // A stamped request for an order text made by BuildOrderInfo (a refused
    // text is never sent), or null (logged) when the text is too long.
    static std::unique_ptr<MsgReqAliOrder> Create(std::string orderInfo, std::string platform);

    static constexpr auto Wire() {
        using S = MsgReqAliOrder;
        return wire::Fields(wire::Text("1OO", &S::m_szOrderInfo), wire::Text("2PM", &S::m_szPlatform));
    }
};

// Asks the server to verify a store receipt. The sender also puts the id of
// the server on which the receipt was recorded into the header's server id.
class MsgC_PM_ComCoreB : public ClientJsonMsg<MsgC_PM_ComCoreB, 6> {
public:
    std::string m_szComCore;    // the receipt text reported by the store
    int64_t m_dwAccountID = 0;  // never filled
    int64_t m_n64CharacterID = 0;
    std::string m_szOriginalTransactionID;  // the store's transaction id
    bool m_bSucc = false;                   // never filled
    int64_t m_n64Order = 0;                 // the transaction id as a whole number
    bool m_bBy = false;                     // true for a new purchase, false for a restored one

    // Sets the transaction id and its number. False when the id is not a
    // whole number (" Error OrderID " and the id are logged): the receipt is
    // then not to be sent.
    bool SetTransactionID(std::string_view transactionID);

    static constexpr auto Wire() {
        using S = MsgC_PM_ComCoreB;
        using namespace wire;
        return Fields(Text("1AY", &S::m_szComCore), Text("2AD", &S::m_dwAccountID), Text("3OD", &S::m_n64CharacterID),
                      Text("4OD", &S::m_szOriginalTransactionID), Text("5SC", &S::m_bSucc), Text("6OR", &S::m_n64Order),
                      Text("7BY", &S::m_bBy));
    }
};

// Tells the server the client has handled the order notice of a paid order.
class Msg_P_C_OrderEnd : public ClientJsonMsg<Msg_P_C_OrderEnd, 7> {
public:
    int64_t m_n64OrderID = 0;

    static constexpr auto Wire() {
        using S = Msg_P_C_OrderEnd;
        return wire::Fields(wire::Text("1OD", &S::m_n64OrderID));
    }
};

// Asks the server to check a restored purchase; carries the order text.
class Msg_C_S_ComCoreOrder : public ClientJsonMsg<Msg_C_S_ComCoreOrder, 64> {
public:
    OptionalText m_szItemCard;

    static constexpr auto Wire() {
        using S = Msg_C_S_ComCoreOrder;
        return wire::Fields(wire::Text("1ID", &S::m_szItemCard));
    }
};

// Asks for the result of a recharge by its order id. No feature sends it.
class Msg_C_S_Req_PzRcResult : public ClientJsonMsg<Msg_C_S_Req_PzRcResult, 402> {
public:
    OptionalText strOrderID;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_PzRcResult;
        return wire::Fields(wire::Text("1OD", &S::strOrderID));
    }
};

// One data text for the payment side. No feature sends it.
class Msg_C_P_PTotal : public ClientJsonMsg<Msg_C_P_PTotal, 151> {
public:
    std::string szData;

    static constexpr auto Wire() {
        using S = Msg_C_P_PTotal;
        return wire::Fields(wire::Text("1DA", &S::szData));
    }
};

// Step log: a step text and a random filler. No feature sends it (the
// binary 1632 carries the same texts).
class Msg_C_S_ComCore_Steps : public ClientJsonMsg<Msg_C_S_ComCore_Steps, 63> {
public:
    OptionalText szSteps;
    OptionalText szRand;

    static constexpr auto Wire() {
        using S = Msg_C_S_ComCore_Steps;
        return wire::Fields(wire::Text("1SS", &S::szSteps), wire::Text("2SS", &S::szRand));
    }
};

// Asks for the first-recharge reward. No body.
class Msg_C_S_FirstChReward : public ClientJsonMsg<Msg_C_S_FirstChReward, 57> {};

// Claims one growth-fund reward.
class Msg_C_S_ReqDoneFund : public ClientJsonMsg<Msg_C_S_ReqDoneFund, 217> {
public:
    int32_t nAchiID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqDoneFund;
        return wire::Fields(wire::Text("1AD", &S::nAchiID));
    }
};

// Redeems an exchange code of 20 or more characters; m_lOnlyID1 stays 0.
class Msg_C_S_ReqUsePropsCard1 : public ClientJsonMsg<Msg_C_S_ReqUsePropsCard1, 8> {
public:
    std::string m_szItemCard;
    int64_t m_lOnlyID = 0;
    int64_t m_lOnlyID1 = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqUsePropsCard1;
        using namespace wire;
        return Fields(Text("1ID", &S::m_szItemCard), Text("2OD", &S::m_lOnlyID), Text("3OD", &S::m_lOnlyID1));
    }
};

// Redeems an activity code of fewer than 20 characters.
class Msg_C_S_ActiveRewardInfo : public ClientJsonMsg<Msg_C_S_ActiveRewardInfo, 9> {
public:
    std::string m_strReqInfo;

    static constexpr auto Wire() {
        using S = Msg_C_S_ActiveRewardInfo;
        return wire::Fields(wire::Text("1RO", &S::m_strReqInfo));
    }
};

// The request for a code the user entered in the exchange window: none for an
// empty code or one containing "%"; request 9 below 20 characters (UTF-16
// units), request 8 (with the character's id) from 20 on. Stamped.
std::unique_ptr<MsgJason> MakeExchangeCodeRequest(std::string_view code, int64_t characterID);

void RegisterPaymentRequests();

extern template class JsonMsg<MsgReqAliOrder, 13>;
extern template class JsonMsg<MsgC_PM_ComCoreB, 6>;
extern template class JsonMsg<Msg_P_C_OrderEnd, 7>;
extern template class JsonMsg<Msg_C_S_ComCoreOrder, 64>;
extern template class JsonMsg<Msg_C_S_Req_PzRcResult, 402>;
extern template class JsonMsg<Msg_C_P_PTotal, 151>;
extern template class JsonMsg<Msg_C_S_ComCore_Steps, 63>;
extern template class JsonMsg<Msg_C_S_FirstChReward, 57>;
extern template class JsonMsg<Msg_C_S_ReqDoneFund, 217>;
extern template class JsonMsg<Msg_C_S_ReqUsePropsCard1, 8>;
extern template class JsonMsg<Msg_C_S_ActiveRewardInfo, 9>;

}  // namespace tolvane
