/*
 * Forwards the transport's static calls to one replaceable plug-in object. The object sits in a
 * shared slot that starts with an adapter for the native plug-in; each connection call looks the
 * slot up anew, so a replacement takes effect from the next call on. The process reset puts a
 * fresh native adapter back.
 */
#include "net/CNetworkDLL.h"

#include "platform/ProcessState.h"
#include "platform/VrelNetPlugin.h"

namespace tolvane {

namespace {

using platform::VrelNetPlugin;

class NativePlugin final : public INetPlugin {
public:
    int32_t SocketInit() override { return VrelNetPlugin::SocketInit(); }
    int32_t ConnectEx(const char* address, int32_t port, const char* backAddress, int32_t backPort,
                      int32_t channel) override {
        return VrelNetPlugin::ConnectEx(address, port, backAddress, backPort, channel);
    }
    int32_t IsConnected(int32_t channel) override { return VrelNetPlugin::IsConnected(channel); }
    int32_t IsClosed(int32_t channel) override { return VrelNetPlugin::IsClosed(channel); }
    int32_t Close(int32_t channel) override { return VrelNetPlugin::Close(channel); }
    int32_t SendMsg(const uint8_t* buffer, int32_t length, int32_t channel) override {
        return VrelNetPlugin::SendMsg(buffer, length, channel);
    }
    int32_t RecvMsg(uint8_t* buffer, int32_t channel) override { return VrelNetPlugin::RecvMsg(buffer, channel); }
    // Must stay overridden: the base version returns 0 at once, so without this the native plug-in
    // would compile but not wait.
    int32_t WaitForMsg(int32_t channel, int32_t timeoutMs) override {
        return VrelNetPlugin::WaitForMsg(channel, timeoutMs);
    }
};

// Made on first use, so the slot is ready even for a call during static initialization. It is
// returned by reference because SetPlugin assigns through it.
std::shared_ptr<INetPlugin>& Slot() {
    static std::shared_ptr<INetPlugin> plugin = std::make_shared<NativePlugin>();
    return plugin;
}

// The reference is good until the next SetPlugin, which may destroy the object behind it; use it
// for one call and do not keep it.
INetPlugin& P() { return *Slot(); }

}  // namespace

int32_t CNetworkDLL::CInterface_SocketInit() { return P().SocketInit(); }
int32_t CNetworkDLL::CInterface_ConnectEx(const char* address, int32_t port, const char* backAddress, int32_t backPort,
                                          int32_t channel) {
    return P().ConnectEx(address, port, backAddress, backPort, channel);
}
int32_t CNetworkDLL::CInterface_IsConnected(int32_t channel) { return P().IsConnected(channel); }
int32_t CNetworkDLL::CInterface_IsClosed(int32_t channel) { return P().IsClosed(channel); }
int32_t CNetworkDLL::CInterface_Close(int32_t channel) { return P().Close(channel); }
int32_t CNetworkDLL::CInterface_SendMsg(const uint8_t* buffer, int32_t length, int32_t channel) {
    return P().SendMsg(buffer, length, channel);
}
int32_t CNetworkDLL::CInterface_RecvMsg(uint8_t* buffer, int32_t channel) { return P().RecvMsg(buffer, channel); }
int32_t CNetworkDLL::CInterface_WaitForMsg(int32_t channel, int32_t timeoutMs) {
    return P().WaitForMsg(channel, timeoutMs);
}
// Bypasses the slot, so a plug-in set by SetPlugin does not see compression calls.
int32_t CNetworkDLL::CInterface_Compress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength) {
    return VrelNetPlugin::Compress(out, length, in, inLength);
}
int32_t CNetworkDLL::CInterface_UnCompress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength) {
    return VrelNetPlugin::UnCompress(out, length, in, inLength);
}

void CNetworkDLL::SetPlugin(std::shared_ptr<INetPlugin> plugin) {
    // The slot is refilled in either case and so does not become null, which P() relies on when it
    // dereferences without a check.
    Slot() = plugin ? std::move(plugin) : std::make_shared<NativePlugin>();
}

namespace {
// The constant exists for its initializer, which registers the reset when the program's statics
// are set up.
const bool kResetCNetworkDLL = platform::RegisterProcessReset([] { CNetworkDLL::SetPlugin(nullptr); });
}  // namespace

}  // namespace tolvane
