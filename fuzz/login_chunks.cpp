// The character data of the login, as the server sends it in numbered
// chunks: each input is a run of chunks (int32 index, uint32 length, uint32
// total, then the payload), handed to the login's receiver in order; a
// complete transfer is inflated and applied.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "account/LoginNet.h"
#include "messages/BinaryMessages.h"
#include "platform/ProcessState.h"

namespace {

uint32_t Take32(const uint8_t*& at, const uint8_t* end) {
    uint32_t v = 0;
    for (int i = 0; i < 4 && at < end; ++i) v |= static_cast<uint32_t>(*at++) << (8 * i);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvane;
    platform::ResetProcessState();
    const uint8_t* at = data;
    const uint8_t* end = data + size;
    for (int chunk = 0; chunk < 64 && end - at >= 12; ++chunk) {
        Msg_S_C_Ack_CharInfo msg;
        msg.m_data.m_charData.m_nIndex = static_cast<int32_t>(Take32(at, end));
        msg.m_data.m_charData.m_nDataLength = Take32(at, end);
        msg.m_data.m_charData.m_nMAXDataLength = Take32(at, end);
        // The payload area travels whole, as on the wire: it holds what the
        // chunk claims (as far as the input and the area reach), then zeros.
        const size_t area = msg.m_data.m_nDataInfo.size();
        const size_t carried =
            std::min({static_cast<size_t>(msg.m_data.m_charData.m_nDataLength), static_cast<size_t>(end - at), area});
        std::memcpy(msg.m_data.m_nDataInfo.data(), at, carried);
        at += carried;
        LoginNet::GetInstance().OnMsgAckPlayerData(msg);
    }
    return 0;
}
