#pragma once

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/CNetworkDLL.h"
#include "testsupport/LoopbackGameServer.h"

namespace tolvane::test {

// A plug-in without sockets: connections succeed or fail at once as told,
// sent messages are recorded, received messages are queued by the test.
class FakeNetPlugin final : public INetPlugin {
public:
    struct Connect {
        std::string address;
        int32_t port;
        std::string backAddress;
        int32_t backPort;
        int32_t channel;
    };

    bool connectSucceeds = true;
    bool sendFails = false;
    bool connected[2] = {false, false};
    bool everConnected[2] = {false, false};
    std::vector<Connect> connects;
    std::vector<WireFrame> sent[2];
    std::deque<std::vector<uint8_t>> incoming[2];

    int32_t SocketInit() override { return 0; }
    int32_t ConnectEx(const char* address, int32_t port, const char* backAddress, int32_t backPort,
                      int32_t channel) override {
        connects.push_back({address, port, backAddress, backPort, channel});
        if (channel < 0 || channel > 1) return -1;
        connected[channel] = connectSucceeds;
        everConnected[channel] = true;
        return 0;
    }
    int32_t IsConnected(int32_t channel) override { return Valid(channel) && connected[channel] ? 1 : 0; }
    int32_t IsClosed(int32_t channel) override { return Valid(channel) && connected[channel] ? 0 : 1; }
    int32_t Close(int32_t channel) override {
        if (Valid(channel)) connected[channel] = false;
        return 0;
    }
    int32_t SendMsg(const uint8_t* buffer, int32_t length, int32_t channel) override {
        if (!Valid(channel) || !connected[channel]) return -1;
        if (sendFails) {
            connected[channel] = false;  // a failed send means the connection went
            return -1;
        }
        sent[channel].push_back(ParseFrame(std::vector<uint8_t>(buffer, buffer + length)));
        return length;
    }
    int32_t RecvMsg(uint8_t* buffer, int32_t channel) override {
        if (!Valid(channel) || incoming[channel].empty()) return 0;
        std::memcpy(buffer, incoming[channel].front().data(), incoming[channel].front().size());
        incoming[channel].pop_front();
        return 1;
    }

    // What the test has queued has arrived; nothing else comes during a
    // wait, so a wait with nothing queued ends at once.
    int32_t WaitForMsg(int32_t channel, int32_t) override {
        return Valid(channel) && !incoming[channel].empty() ? 1 : 0;
    }

    std::vector<int16_t> SentCodes(int32_t channel = 0) const {
        std::vector<int16_t> codes;
        for (const auto& f : sent[channel]) codes.push_back(f.code);
        return codes;
    }

private:
    static bool Valid(int32_t channel) { return channel == 0 || channel == 1; }
};

}  // namespace tolvane::test
