#pragma once

#include <cstdint>

#include "messages/WireMessage.h"

namespace tolvane {

// Ping, code 4, binary both ways: one uint32 `dwTime`, the millisecond clock
// HQ_TimeGetTime at creation, cut to its low 32 bits. The message manager
// sends it every 10 s; the server echoes it, and the receive side measures
// the round trip.
class MsgPingMsg : public ClientBinaryMsg<MsgPingMsg, 4> {
public:
    MsgPingMsg();

    uint32_t dwTime = 0;

    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Field(&MsgPingMsg::dwTime)); }

    // Adds the class, with its receive handler (the echo), to the message factory.
    static void Register();
};

extern template class BinaryMsg<MsgPingMsg, 4>;

}  // namespace tolvane
