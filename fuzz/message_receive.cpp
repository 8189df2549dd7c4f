// Received frames: the header, the body's decode into its message class by
// code, and the routing, with the whole catalogue registered.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "messages/MessageRegistry.h"
#include "messages/MessagesHooks.h"
#include "messages/NetworkHelper.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkUtility.h"

namespace {

bool Setup() {
    tolvane::RegisterAllMessages();
    tolvane::NetworkHelper::InitNetWork();
    tolvane::MessagesHooks::Get().RouteServerMsg = [](tolvane::MsgBase& m) {
        return tolvane::JasonMsgProcess::GetInstance().ProcessJasonMsg(m);
    };
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    (void)ready;
    uint8_t* buffer = tolvane::NetworkBuffer::RecvBuffer();
    const size_t n = std::min(size, static_cast<size_t>(tolvane::NetworkBuffer::BufferLength));
    std::memset(buffer, 0, static_cast<size_t>(tolvane::NetworkBuffer::BufferLength));
    std::memcpy(buffer, data, n);
    tolvane::NetworkUtility::ProcessMsg(buffer);
    return 0;
}
