#pragma once

#include <cstdint>
#include <string>

#include "messages/WireMessage.h"

namespace tolvane {

// The server's notice of an order of the second store; the router's order
// handler passes it to the purchase service.
class Msg_P_C_HWOrder : public ServerJsonMsg<Msg_P_C_HWOrder, 1429> {
public:
    std::string m_szOrderID;
    bool m_bSuee = false;   // the payment succeeded
    int32_t m_nItemID = 0;  // recharge pack
    bool m_bBy = false;     // a purchase, not a restored one
    std::string m_szToken;  // decoded, not passed on

    static constexpr auto Wire() {
        using S = Msg_P_C_HWOrder;
        using namespace wire;
        return Fields(Text("1OD", &S::m_szOrderID), Text("2SE", &S::m_bSuee), Text("3ID", &S::m_nItemID),
                      Text("4BY", &S::m_bBy), Text("5TN", &S::m_szToken));
    }

    static void Register();
};

extern template class JsonMsg<Msg_P_C_HWOrder, 1429>;

}  // namespace tolvane
