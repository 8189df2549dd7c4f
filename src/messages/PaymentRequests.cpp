/*
 * Builds the requests of the payment and code-exchange windows and adds their classes to the
 * message catalogue. An order goes through two steps: BuildOrderInfo makes the text or refuses it,
 * then Create checks its length and wraps it in a request. Failures come back as null, false or an
 * empty optional, so callers must test the result before sending.
 */
#include "messages/PaymentRequests.h"

#include <utility>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Utf16Text.h"
#include "messages/MessageRegistry.h"

namespace tolvane {

namespace {

// One name=value pair as the payment server reads it; false (logged with the
// name) for a value that would break the pair structure.
bool AppendOrderPair(std::string& text, std::string_view name, std::string_view value) {
    // Tested before the text is touched, so a refused pair leaves it as it was.
    if (value.find_first_of("&=") != std::string_view::npos) {
        DebugCustom::LogError("order text refused: the value of " + std::string(name) + " holds & or =");
        return false;
    }
    // The separator goes in front of every pair but the first, so the text neither starts nor ends
    // with "&".
    if (!text.empty()) text += '&';
    text.append(name).append("=").append(value);
    return true;
}

}  // namespace

std::optional<std::string> MsgReqAliOrder::BuildOrderInfo(std::string_view appID, std::string_view userID,
                                                          int32_t itemID, std::string_view itemName, float money,
                                                          std::string_view subject, int32_t payType,
                                                          std::string_view customData, int32_t forSDK) {
    std::string price;
    // "F2" fixes two decimals, so an amount of 6 is written as 6.00.
    FormatValue(FormatArg(money), "F2", price);
    const std::string item = IntToString(itemID);
    const std::string pay = IntToString(payType);
    const std::string sdk = IntToString(forSDK);
    std::string text;
    // The pairs are written in this fixed order, and the && chain stops at the first refused
    // value, so at most one error line is logged. With app id "a", user "7" and item 12 the text
    // begins "APPId=a&UserID=7&UItemID=12".
    const bool ok = AppendOrderPair(text, "APPId", appID) && AppendOrderPair(text, "UserID", userID) &&
                    AppendOrderPair(text, "UItemID", item) && AppendOrderPair(text, "ItemName", itemName) &&
                    AppendOrderPair(text, "Money", price) && AppendOrderPair(text, "Subject", subject) &&
                    AppendOrderPair(text, "PayType", pay) && AppendOrderPair(text, "CustomData", customData) &&
                    AppendOrderPair(text, "ForSDK", sdk);
    // The partly built text is dropped here, so a caller never sees an incomplete order.
    if (!ok) return std::nullopt;
    return text;
}

bool MsgReqAliOrder::CheckOrderInfoLength(std::string_view orderInfo) {
    // The limit is inclusive and counts UTF-16 units, not bytes: 1,024 units pass and 1,025 are
    // refused.
    if (Utf16Length(orderInfo) <= kMaxOrderInfoLength) return true;
    DebugCustom::LogError("message length > 1024 ");
    return false;
}

std::unique_ptr<MsgReqAliOrder> MsgReqAliOrder::Create(std::string orderInfo, std::string platform) {
    // Checked before anything is allocated or moved, so no request object exists for a text that
    // is too long.
    if (!CheckOrderInfoLength(orderInfo)) return nullptr;
    auto msg = std::make_unique<MsgReqAliOrder>();
    msg->Init(0);
    msg->m_szOrderInfo = std::move(orderInfo);
    msg->m_szPlatform = std::move(platform);
    return msg;
}

bool MsgC_PM_ComCoreB::SetTransactionID(std::string_view transactionID) {
    int64_t order = 0;
    // Parsed into a local first, so a failed call changes neither member and the text and number
    // always come from the same id.
    if (!TryParseInt64(transactionID, order)) {
        DebugCustom::LogError(std::string(" Error OrderID ") + std::string(transactionID));
        return false;
    }
    m_szOriginalTransactionID.assign(transactionID);
    m_n64Order = order;
    return true;
}

std::unique_ptr<MsgJason> MakeExchangeCodeRequest(std::string_view code, int64_t characterID) {
    // Refused without a log line; the caller learns of it only through the null result.
    if (code.empty() || code.find('%') != std::string_view::npos) return nullptr;
    // A code of 19 units becomes request 9 and one of 20 becomes request 8. The character id goes
    // only into request 8 and is ignored for the shorter code.
    if (Utf16Length(code) < 20) {
        auto msg = std::make_unique<Msg_C_S_ActiveRewardInfo>();
        msg->Init(0);
        msg->m_strReqInfo.assign(code);
        return msg;
    }
    auto msg = std::make_unique<Msg_C_S_ReqUsePropsCard1>();
    msg->Init(0);
    msg->m_szItemCard.assign(code);
    msg->m_lOnlyID = characterID;
    return msg;
}

void RegisterPaymentRequests() {
    // Code 6 is also one of the codes the receive side registers.
    AddReceivedMessage<MsgC_PM_ComCoreB>("MsgC_PM_ComCoreB");
    // Only the class and its name are passed; the message code comes from the class's own base,
    // for example 7 for this one.
    AddMessage<Msg_P_C_OrderEnd>("Msg_P_C_OrderEnd");
    AddMessage<Msg_C_S_ReqUsePropsCard1>("Msg_C_S_ReqUsePropsCard1");
    AddMessage<Msg_C_S_ActiveRewardInfo>("Msg_C_S_ActiveRewardInfo");
    AddMessage<MsgReqAliOrder>("MsgReqAliOrder");
    AddMessage<Msg_C_S_FirstChReward>("Msg_C_S_FirstChReward");
    AddMessage<Msg_C_S_ComCore_Steps>("Msg_C_S_ComCore_Steps");
    AddMessage<Msg_C_S_ComCoreOrder>("Msg_C_S_ComCoreOrder");
    AddMessage<Msg_C_P_PTotal>("Msg_C_P_PTotal");
    AddMessage<Msg_C_S_ReqDoneFund>("Msg_C_S_ReqDoneFund");
    AddMessage<Msg_C_S_Req_PzRcResult>("Msg_C_S_Req_PzRcResult");
}

// Each class and code pair must repeat the header's extern declaration. With another number a
// different type would be instantiated, and the declared one would have no definition to link to.
template class JsonMsg<MsgReqAliOrder, 13>;
template class JsonMsg<MsgC_PM_ComCoreB, 6>;
template class JsonMsg<Msg_P_C_OrderEnd, 7>;
template class JsonMsg<Msg_C_S_ComCoreOrder, 64>;
template class JsonMsg<Msg_C_S_Req_PzRcResult, 402>;
template class JsonMsg<Msg_C_P_PTotal, 151>;
template class JsonMsg<Msg_C_S_ComCore_Steps, 63>;
template class JsonMsg<Msg_C_S_FirstChReward, 57>;
template class JsonMsg<Msg_C_S_ReqDoneFund, 217>;
template class JsonMsg<Msg_C_S_ReqUsePropsCard1, 8>;
template class JsonMsg<Msg_C_S_ActiveRewardInfo, 9>;

}  // namespace tolvane
