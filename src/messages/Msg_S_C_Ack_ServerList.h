#pragma once

#include <cstdint>
#include <vector>

#include "messages/WireMessage.h"

namespace tolvane {

// One chunk of the server list, code 2678, binary: int32 nIndex, uint32
// nDataLength, uint32 nMAXDataLength, then nDataLength bytes. The router
// joins the chunks into a CClientData
// (JasonMsgProcessHandlers::OnMsgNetServerList).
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

extern template class BinaryMsg<Msg_S_C_Ack_ServerList, 2678>;

}  // namespace tolvane
