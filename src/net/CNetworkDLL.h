#pragma once

#include <cstdint>
#include <memory>

namespace tolvane {

// The calls of the native network plug-in, as the transport makes them.
class INetPlugin {
public:
    virtual ~INetPlugin() = default;
    virtual int32_t SocketInit() = 0;
    virtual int32_t ConnectEx(const char* address, int32_t port, const char* backAddress, int32_t backPort,
                              int32_t channel) = 0;
    virtual int32_t IsConnected(int32_t channel) = 0;
    virtual int32_t IsClosed(int32_t channel) = 0;
    virtual int32_t Close(int32_t channel) = 0;
    virtual int32_t SendMsg(const uint8_t* buffer, int32_t length, int32_t channel) = 0;
    virtual int32_t RecvMsg(uint8_t* buffer, int32_t channel) = 0;
    // 1 as soon as a message waits for RecvMsg, within `timeoutMs`; 0 when
    // none came in time or the channel has no connection. A plug-in that
    // cannot wait says 0 at once (its caller then sleeps as it would have).
    virtual int32_t WaitForMsg(int32_t channel, int32_t timeoutMs) {
        (void)channel;
        (void)timeoutMs;
        return 0;
    }
};

// The plug-in's calls under the names the transport uses for them, main
// thread only. They go to the native plug-in (platform::VrelNetPlugin)
// unless a test has put another in its place.
class CNetworkDLL {
public:
    static int32_t CInterface_SocketInit();
    static int32_t CInterface_ConnectEx(const char* address, int32_t port, const char* backAddress, int32_t backPort,
                                        int32_t channel);
    static int32_t CInterface_IsConnected(int32_t channel);
    static int32_t CInterface_IsClosed(int32_t channel);
    static int32_t CInterface_Close(int32_t channel);
    static int32_t CInterface_SendMsg(const uint8_t* buffer, int32_t length, int32_t channel);
    static int32_t CInterface_RecvMsg(uint8_t* buffer, int32_t channel);
    static int32_t CInterface_WaitForMsg(int32_t channel, int32_t timeoutMs);
    // Compression has no state and no peer: always the native zlib blocks.
    static int32_t CInterface_Compress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength);
    static int32_t CInterface_UnCompress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength);

    // Null puts the native plug-in back.
    static void SetPlugin(std::shared_ptr<INetPlugin> plugin);
};

}  // namespace tolvane
