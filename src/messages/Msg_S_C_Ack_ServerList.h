#pragma once

#include <cstdint>
#include <vector>

#include "net/MsgBase.h"

namespace tolvane {

// One chunk of the server list, code 2678, binary: int32 nIndex, uint32
// nDataLength, uint32 nMAXDataLength, then nDataLength bytes. The router
// joins the chunks.
class Msg_S_C_Ack_ServerList : public MsgBase {
public:
    static constexpr int16_t kCode = 2678;

    int32_t nIndex = 0;
    uint32_t nDataLength = 0;
    uint32_t nMAXDataLength = 0;
    // The bytes that were there: fewer than nDataLength when the message
    // ends early (the read then fails).
    std::vector<uint8_t> szDataInfo;

    using MsgBase::Init;
    void Init(int32_t length) override { InitMsgHeader(kCode, length); }
    bool Init(NativeCursor& p) override;
    bool Write(NativeCursor& p) override;
    bool ProcessMsg() override;

    static void Register();
};

}  // namespace tolvane
