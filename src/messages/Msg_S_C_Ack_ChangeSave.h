#pragma once

#include <cstdint>

#include "messages/WireMessage.h"

namespace tolvane {

// The answer to replacing the save; the router's own handler shows its result.
class Msg_S_C_Ack_ChangeSave : public ServerJsonMsg<Msg_S_C_Ack_ChangeSave, 1141> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ChangeSave;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }

    static void Register();
};

extern template class JsonMsg<Msg_S_C_Ack_ChangeSave, 1141>;

}  // namespace tolvane
