#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace tolvane {

class MsgBase;

// The four native transfer buffers, each holding at most one message at a
// time, header first. They are allocated on first use and kept for the life
// of the process; every message is written straight into them.
class NetworkBuffer {
public:
    // The longest message, header included.
    static constexpr int32_t g_nMsgMax = 65535;
    static constexpr int32_t BufferLength = g_nMsgMax;

    // Channel 0 send buffer for JSON messages.
    static uint8_t* SendBuffer();
    // Send buffer for binary messages on channel 0 and for every channel 1 message.
    static uint8_t* SendBufferBack();
    // Channel 0 receive buffer.
    static uint8_t* RecvBuffer();
    // Channel 1 receive buffer.
    static uint8_t* RecvBufferBack();
    // A 4-byte scratch cell.
    static uint8_t* GetInt();

    // A new message of the code from the factory, stamped with its class's
    // code (Init with length 0). Null, with "Msg not find ,cur type = ",
    // when the factory makes none; a class whose stamp differs from the
    // code is logged ("Msg type errlr ,cur type = ") and returned all the
    // same. `className` names the class asked for in those lines.
    static std::shared_ptr<MsgBase> GetMsg(int32_t code, std::string_view className, bool bCreate);
};

}  // namespace tolvane
