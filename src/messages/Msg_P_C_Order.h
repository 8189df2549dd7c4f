#pragma once

#include <cstdint>

#include "messages/WireMessage.h"

namespace tolvane {

// The server's notice of a paid order; the router's order handler passes it
// to the purchase service.
class Msg_P_C_Order : public ServerJsonMsg<Msg_P_C_Order, 1010> {
public:
    int64_t m_n64OrderID = 0;
    bool m_bSuee = false;        // the payment succeeded
    int64_t m_n64RealPoint = 0;  // the earlier order whose cached receipt this settles
    int32_t m_nItemID = 0;       // recharge pack
    int32_t m_nItemCount = 0;
    bool m_bBy = false;  // a purchase, not a restored one

    static constexpr auto Wire() {
        using S = Msg_P_C_Order;
        using namespace wire;
        return Fields(Text("1OD", &S::m_n64OrderID), Text("2SE", &S::m_bSuee), Text("3RT", &S::m_n64RealPoint),
                      Text("4ID", &S::m_nItemID), Text("5IT", &S::m_nItemCount), Text("6BY", &S::m_bBy));
    }

    static void Register();
};

extern template class JsonMsg<Msg_P_C_Order, 1010>;

}  // namespace tolvane
