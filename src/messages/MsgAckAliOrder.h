#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "messages/WireMessage.h"

namespace tolvane {

// The answer to an order request of the web payment channels; the router's
// order handler passes it to the purchase service.
class MsgAckAliOrder : public ServerJsonMsg<MsgAckAliOrder, 1008> {
public:
    // The payment channels of m_nPayType; any other value is WeChat.
    static constexpr int32_t kPayTypeAli = 0;
    static constexpr int32_t kPayTypeWebPage = 3;
    static constexpr int32_t kPayTypeNone = 4;

    int32_t m_nPayType = -1;
    std::string m_szOrderID;
    std::string m_szOrderInfo;  // the order text for the channel, or the page address

    // The page to open for a web-page order: the order text when it is an
    // absolute http or https address; none for another channel, and none
    // (logged) when the text is anything else, since the text comes from
    // outside and must never open a local file, a script or an app link.
    std::optional<std::string> PayPageUrl() const;
    // The check itself, for an opener that only has the text.
    static std::optional<std::string> CheckPayPageUrl(std::string_view text);

    static constexpr auto Wire() {
        using S = MsgAckAliOrder;
        using namespace wire;
        return Fields(Text("1PE", &S::m_nPayType), Text("2OD", &S::m_szOrderID), Text("3OO", &S::m_szOrderInfo));
    }

    static void Register();
};

extern template class JsonMsg<MsgAckAliOrder, 1008>;

}  // namespace tolvane
