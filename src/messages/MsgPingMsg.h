#pragma once

#include <cstdint>

#include "net/MsgBase.h"

namespace tolvane {

// Ping, code 4, binary both ways: one uint32 `dwTime`, the millisecond clock
// HQ_TimeGetTime cut to its low 32 bits. The message manager sends it every
// 10 s; the server echoes it, and the receive side measures the round trip.
class MsgPingMsg : public MsgBase {
public:
    static constexpr int16_t kCode = 4;

    MsgPingMsg();

    uint32_t dwTime = 0;

    using MsgBase::Init;
    void Init(int32_t length) override { InitMsgHeader(kCode, length); }
    bool Init(NativeCursor& p) override;
    bool Write(NativeCursor& p) override;
    bool ProcessMsg() override { return true; }

    // Adds the class, with its receive handler, to the message factory.
    static void Register();
};

}  // namespace tolvane
