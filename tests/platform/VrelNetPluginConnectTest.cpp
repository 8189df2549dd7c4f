#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/ProcessState.h"
#include "platform/VrelNetPlugin.h"
#include "testsupport/LoopbackGameServer.h"

namespace tolvane::platform {
namespace {

using test::LoopbackGameServer;
using test::PollUntil;

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// A loopback port that never answers: its listener never accepts and its
// one-place queue is already taken, so the kernel drops every further
// connection request, as with a server that is down behind a firewall. A
// connect to it neither succeeds nor fails until its time-out.
class SilentPort {
public:
    SilentPort() {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Loopback(0);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in target = Loopback(m_port);
        if (::connect(m_filler, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) m_port = 0;
    }
    ~SilentPort() {
        if (m_filler >= 0) ::close(m_filler);
        if (m_listener >= 0) ::close(m_listener);
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    uint16_t Port() const { return m_port; }

    // Whether a connect to the port is still pending after `ms`.
    bool StaysSilentFor(int ms) const {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const sockaddr_in target = Loopback(m_port);
        const int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target);
        bool silent = rc != 0 && errno == EINPROGRESS;
        if (silent) {
            pollfd pfd{fd, POLLOUT, 0};
            silent = ::poll(&pfd, 1, ms) == 0;
        }
        ::close(fd);
        return silent;
    }

private:
    int m_listener = -1;
    int m_filler = -1;
    uint16_t m_port = 0;
};

class VrelNetPluginConnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        VrelNetPlugin::SocketInit();
        NetPluginSettings settings;
        settings.connectTimeoutMs = kAddressTimeoutMs;
        VrelNetPlugin::SetSettings(settings);
        ASSERT_NE(silent.Port(), 0);
        ASSERT_TRUE(silent.StaysSilentFor(100)) << "this machine answers a full listen queue";
    }
    void TearDown() override { ResetProcessState(); }

    // Shorter than the default so that the test is quick; what matters is
    // that each address has its own and that both fit in a retry period.
    static constexpr int32_t kAddressTimeoutMs = 1000;
    SilentPort silent;
};

// The client's two connect loops as the message manager runs them: channel 0
// retries every 10 s, channel 1 every 300 ms, each while its channel is not
// connected, and both primary addresses never answer.
TEST_F(VrelNetPluginConnectTest, RetriesKeepTheAttemptAndTheBackUpIsReachedWithinOneRetryPeriod) {
    constexpr int64_t kRetry0 = 10000;
    constexpr int64_t kRetry1 = 300;
    LoopbackGameServer backup0;
    LoopbackGameServer backup1;
    std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);

    const int64_t start = NowMs();
    int64_t last0 = start - kRetry0;
    int64_t last1 = start - kRetry1;
    int64_t connectedAt0 = -1;
    int connects0 = 0;
    int connects1 = 0;
    int64_t longestFrame = 0;
    while ((connectedAt0 < 0 || !VrelNetPlugin::IsConnected(1)) && NowMs() - start < 3 * kRetry0 / 2) {
        const int64_t frame = NowMs();
        if (!VrelNetPlugin::IsConnected(0) && frame - last0 >= kRetry0) {
            VrelNetPlugin::ConnectEx("127.0.0.1", silent.Port(), "127.0.0.1", backup0.Port(), 0);
            last0 = frame;
            ++connects0;
        }
        if (!VrelNetPlugin::IsConnected(1) && frame - last1 >= kRetry1) {
            VrelNetPlugin::ConnectEx("127.0.0.1", silent.Port(), "127.0.0.1", backup1.Port(), 1);
            last1 = frame;
            ++connects1;
        }
        while (VrelNetPlugin::RecvMsg(buffer.data(), 0) == 1) {
        }
        while (VrelNetPlugin::RecvMsg(buffer.data(), 1) == 1) {
        }
        if (connectedAt0 < 0 && VrelNetPlugin::IsConnected(0)) connectedAt0 = NowMs();
        longestFrame = std::max(longestFrame, NowMs() - frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the rest of the frame
    }

    ASSERT_GE(connectedAt0, 0);
    EXPECT_EQ(connects0, 1);  // no second attempt was needed
    EXPECT_LT(connectedAt0 - start, kRetry0);
    EXPECT_GE(connectedAt0 - start, kAddressTimeoutMs - 50);  // the primary was tried first
    EXPECT_TRUE(backup0.WaitForConnections(1));

    ASSERT_TRUE(VrelNetPlugin::IsConnected(1));
    EXPECT_GE(connects1, 3);  // retried while the first address was silent...
    // ...and the one attempt went on to the back-up (whose accept may come a
    // moment after the client sees its connection).
    EXPECT_TRUE(backup1.WaitForConnections(1));
    EXPECT_EQ(backup1.Connections(), 1);
    EXPECT_LT(longestFrame, 50);
}

TEST_F(VrelNetPluginConnectTest, OtherEndpointsOrACloseEndADialAtOnce) {
    LoopbackGameServer server;
    ASSERT_EQ(VrelNetPlugin::ConnectEx("127.0.0.1", silent.Port(), "", 0, 0), 0);
    EXPECT_FALSE(VrelNetPlugin::IsClosed(0));

    int64_t before = NowMs();
    ASSERT_EQ(VrelNetPlugin::ConnectEx("127.0.0.1", server.Port(), "", 0, 0), 0);
    EXPECT_LT(NowMs() - before, 50);
    EXPECT_TRUE(PollUntil([] { return VrelNetPlugin::IsConnected(0) != 0; }));

    ASSERT_EQ(VrelNetPlugin::ConnectEx("127.0.0.1", silent.Port(), "", 0, 1), 0);
    before = NowMs();
    EXPECT_EQ(VrelNetPlugin::Close(1), 0);
    EXPECT_LT(NowMs() - before, 50);
    EXPECT_TRUE(VrelNetPlugin::IsClosed(1));
    EXPECT_TRUE(VrelNetPlugin::IsConnected(0));  // the other channel is untouched
}

TEST_F(VrelNetPluginConnectTest, AHostNameIsLookedUpBesideTheMainThread) {
    LoopbackGameServer server;
    const int64_t before = NowMs();
    ASSERT_EQ(VrelNetPlugin::ConnectEx("localhost", server.Port(), "", 0, 0), 0);
    EXPECT_LT(NowMs() - before, 50);
    EXPECT_TRUE(PollUntil([] { return VrelNetPlugin::IsConnected(0) != 0; }));
    EXPECT_TRUE(server.WaitForConnections(1));
}

}  // namespace
}  // namespace tolvane::platform
