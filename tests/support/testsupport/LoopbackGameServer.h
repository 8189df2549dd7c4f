#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::test {

// One message as it travelled: the 17-byte header's fields and the whole
// frame, header included.
struct WireFrame {
    int32_t length = 0;
    uint8_t flag = 0;
    int32_t id = 0;
    int16_t code = 0;
    int16_t resendIndex = 0;
    int32_t serverId = 0;
    std::vector<uint8_t> bytes;

    std::span<const uint8_t> Body() const {
        return std::span<const uint8_t>(bytes).subspan(bytes.size() >= 17 ? 17 : bytes.size());
    }
    std::string_view BodyText() const {
        const auto body = Body();
        return {reinterpret_cast<const char*>(body.data()), body.size()};
    }
};

// A TCP socket listening on the loopback address at `port` (0: a free port
// the system picks), the port it got in `bound`; -1 when it cannot listen.
int ListenOnLoopback(uint16_t port, uint16_t& bound);
// The next connection waiting on `listen`, -1 when none. Its small writes
// go out at once, as a game server's do: held back until the client's
// delayed acknowledgement, an answer sent in two writes would reach a
// client that runs its frames faster than the clock only tens of
// milliseconds later.
int AcceptWithoutDelay(int listen);
// Small writes on `fd` go out at once.
void SendWithoutDelay(int fd);

// A frame with a correct header: length = 17 + body, flag 0, id -1, server id -1.
std::vector<uint8_t> MakeFrame(int16_t code, std::span<const uint8_t> body, int16_t resendIndex = 0);
std::vector<uint8_t> MakeTextFrame(int16_t code, std::string_view text, int16_t resendIndex = 0);
// Parses the header of a whole frame (at least 17 bytes).
WireFrame ParseFrame(std::vector<uint8_t> bytes);

// A fake game server on 127.0.0.1 and an ephemeral port (or a given one). It accepts one
// client at a time (a new connection replaces the old one), cuts what the
// client sends into frames by the header's length, records them and answers
// each with what the responder returns. Tests can also push any bytes
// (malformed frames included) and drop the connection.
//
// The server thread stops by itself when its lifetime runs out, so a test
// that loses track of it cannot hang the run.
// A certificate and key for a TLS test server, made on the spot: a
// self-signed certificate for the address 127.0.0.1.
struct TestTlsIdentity {
    std::string certificatePem;
    std::string privateKeyPem;
    static TestTlsIdentity SelfSigned();
};

class LoopbackGameServer {
public:
    using Responder = std::function<std::vector<std::vector<uint8_t>>(const WireFrame&)>;

    // How long a server serves by default: only a backstop against a test
    // that hangs. A client run against it is bounded by its frames, and a
    // loaded machine may take far longer than the run's game time for them.
    static constexpr std::chrono::seconds kBackstop{300};

    explicit LoopbackGameServer(std::chrono::milliseconds lifetime = kBackstop);
    // Speaks TLS with the given identity.
    explicit LoopbackGameServer(const TestTlsIdentity& tls, std::chrono::milliseconds lifetime = kBackstop);
    // Listens on the given port (0: a free one); throws when it is taken.
    LoopbackGameServer(uint16_t port, std::chrono::milliseconds lifetime);
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    uint16_t Port() const;

    // Answers for every frame received from now on (none by default).
    void SetResponder(Responder responder);
    // Sends raw bytes to the connected client (dropped when none is connected).
    void Send(std::vector<uint8_t> bytes);
    // Closes the connection to the current client; the server keeps listening.
    void DropConnection();
    // Stops listening and closes everything (also done by the destructor).
    void Stop();

    // Waits (polling, bounded by the timeout) until so many connections were
    // accepted since start / so many frames were received.
    bool WaitForConnections(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool WaitForFrames(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // Waits until the current client has gone (closed by the client or dropped).
    bool WaitForDisconnect(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // Waits until everything the client has sent so far has been accepted,
    // read and answered, and the answers written (false when that took
    // longer than the timeout). A client run whose frames do not keep to the
    // wall clock calls it between two frames, so that its game time, running
    // far ahead of the wall clock, never times out an answer this server has
    // simply not been scheduled to write yet.
    bool CatchUp(std::chrono::milliseconds timeout = std::chrono::seconds(2));

    int Connections() const;
    bool HasClient() const;
    std::vector<WireFrame> Frames() const;
    std::vector<int16_t> Codes() const;

    // A loopback port on which nobody listens (bound once, then released).
    static uint16_t ClosedPort();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

// Polls the condition every millisecond until it holds or the timeout passes.
bool PollUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace tolvane::test
