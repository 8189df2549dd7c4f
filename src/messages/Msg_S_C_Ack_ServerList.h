#pragma once

#include <cstdint>
#include <vector>

#include "messages/WireMessage.h"

namespace tolvane {

// One chunk of the server list, code 2678, binary: int32 nIndex, uint32
// nDataLength, uint32 nMAXDataLength, then nDataLength bytes. The router
// joins the chunks (JasonMsgProcessHandlers::OnMsgNetServerList).
class Msg_S_C_Ack_ServerList : public ServerBinaryMsg<Msg_S_C_Ack_ServerList, 2678> {
public:
    int32_t nIndex = 0;
    uint32_t nDataLength = 0;
    uint32_t nMAXDataLength = 0;
    // The chunk's bytes; empty when the message holds fewer than nDataLength
    // (the read then fails and the chunk is not routed).
    std::vector<uint8_t> szDataInfo;

    static constexpr auto Binary() {
        using S = Msg_S_C_Ack_ServerList;
        using namespace wire::bin;
        return Layout(Field(&S::nIndex), Field(&S::nDataLength), Field(&S::nMAXDataLength),
                      BytesCountedBy(&S::nDataLength, &S::szDataInfo));
    }

    static void Register();
};

// Assembly state of a payload that arrives in numbered chunks (the server
// list).
class CClientData {
public:
    int64_t nMaxLength = 0;  // total announced by chunk 0
    int64_t nCurLength = 0;  // bytes assembled so far
    int32_t m_nIndex = -1;   // index of the last accepted chunk
    std::vector<uint8_t> byServerData;
};

}  // namespace tolvane
