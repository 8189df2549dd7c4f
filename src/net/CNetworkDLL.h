#pragma once

#include <cstdint>

#include "platform/VrelNetPlugin.h"

namespace tolvane {

// The calls into the native network plug-in, under the names the transport
// uses for them. Main thread only.
class CNetworkDLL {
public:
    static int32_t CInterface_SocketInit() { return platform::VrelNetPlugin::SocketInit(); }
    static int32_t CInterface_ConnectEx(const char* address, int32_t port, const char* backAddress,
                                        int32_t backPort, int32_t channel) {
        return platform::VrelNetPlugin::ConnectEx(address, port, backAddress, backPort, channel);
    }
    static int32_t CInterface_IsConnected(int32_t channel) { return platform::VrelNetPlugin::IsConnected(channel); }
    static int32_t CInterface_IsClosed(int32_t channel) { return platform::VrelNetPlugin::IsClosed(channel); }
    static int32_t CInterface_Close(int32_t channel) { return platform::VrelNetPlugin::Close(channel); }
    static int32_t CInterface_SendMsg(const uint8_t* buffer, int32_t length, int32_t channel) {
        return platform::VrelNetPlugin::SendMsg(buffer, length, channel);
    }
    static int32_t CInterface_RecvMsg(uint8_t* buffer, int32_t channel) {
        return platform::VrelNetPlugin::RecvMsg(buffer, channel);
    }
    static int32_t CInterface_Compress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength) {
        return platform::VrelNetPlugin::Compress(out, length, in, inLength);
    }
    static int32_t CInterface_UnCompress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength) {
        return platform::VrelNetPlugin::UnCompress(out, length, in, inLength);
    }
};

}  // namespace tolvane
