/*
 * Sits between a client and a loopback server, passes their bytes on, and applies one chosen fault
 * to the first message that carries a given code. One thread runs a poll loop: it accepts a
 * client, connects upstream for it, forwards the client's bytes, and cuts the server's bytes into
 * whole messages that leave through a queue. The session state belongs to that thread; the test's
 * thread works with it through atomic flags, a wake descriptor and the catch-up gate. A new client
 * replaces the current one, but the fault strikes once in the proxy's lifetime.
 */
#include "testsupport/FaultProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <deque>
#include <stdexcept>
#include <thread>
#include <vector>

#include "testsupport/CatchUpGate.h"
#include "testsupport/LoopbackGameServer.h"

namespace tolvane::test {

namespace {

using Clock = std::chrono::steady_clock;

// The pause between two trickled bytes, so a message of 100 bytes takes about a second.
constexpr auto kTrickleStep = std::chrono::milliseconds(10);

// Reads the total length of a message, lowest byte first: 20, 1, 0, 0 gives 276. The caller makes
// sure that four bytes are there. A top byte of 0x80 or more gives a negative number, which the
// callers' comparison with 17 catches.
int32_t LengthAt(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[at + static_cast<size_t>(i)];
    return static_cast<int32_t>(v);
}

// The code lies in bytes 9 and 10, low byte first, so 0x34 0x12 gives 0x1234. A frame too short to
// hold it yields 0.
int16_t CodeOf(const std::vector<uint8_t>& frame) {
    return frame.size() >= 11 ? static_cast<int16_t>(frame[9] | frame[10] << 8) : 0;
}

const char* KindName(WireFault::Kind kind) {
    switch (kind) {
        case WireFault::Kind::None: return "none";
        case WireFault::Kind::Drop: return "drop";
        case WireFault::Kind::Stall: return "stall at";
        case WireFault::Kind::Cut: return "cut";
        case WireFault::Kind::Trickle: return "trickle from";
        case WireFault::Kind::Length: return "length";
        case WireFault::Kind::Garbage: return "garbage before";
        case WireFault::Kind::Body: return "body";
        case WireFault::Kind::Duplicate: return "duplicate";
        case WireFault::Kind::KillAfter: return "kill after";
        case WireFault::Kind::KillBefore: return "kill before";
        case WireFault::Kind::DropRequest: return "drop request";
    }
    return "?";
}

// Leaves -1 behind, so a second close does nothing and poll ignores the entry.
void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

std::string WireFault::Name() const {
    std::string name = std::string(KindName(kind)) + " " + std::to_string(code);
    if (kind == Kind::Length) name += " = " + std::to_string(length);
    return name;
}

class FaultProxy::Impl {
public:
    Impl(uint16_t upstreamPort, WireFault fault, std::chrono::milliseconds lifetime)
        : m_upstreamPort(upstreamPort), m_fault(fault), m_deadline(Clock::now() + lifetime) {
        m_listen = ListenOnLoopback(0, m_port);
        if (m_listen < 0) throw std::runtime_error("fault proxy: cannot listen");
        m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        // Started last, because Run uses the listening socket and the wake descriptor at once.
        m_thread = std::thread([this] { Run(); });
    }

    ~Impl() {
        // The wake ends a poll in progress, and the join has to come before the closing, since Run
        // uses the descriptors until it returns.
        m_stop.store(true);
        Wake();
        if (m_thread.joinable()) m_thread.join();
        CloseSession();
        Close(m_listen);
        Close(m_wake);
    }

    uint16_t Port() const { return m_port; }
    bool Struck() const { return m_struck.load(); }

    bool CatchUp(std::chrono::milliseconds timeout) {
        return m_catchUp.Wait([this] { Wake(); }, timeout);
    }

private:
    // An eventfd adds its writes up, so several wakes before the next read rouse the thread once.
    void Wake() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake, &one, sizeof one);
    }

    // Nothing waits to be accepted or read on either side, and nothing
    // waits to go to the client but what a trickle holds back.
    bool Idle() const {
        if (!m_toClient.empty() && !m_bTrickle) return false;
        pollfd pfds[3] = {{m_listen, POLLIN, 0}, {m_client, POLLIN, 0}, {m_upstream, POLLIN, 0}};
        // A zero timeout looks without waiting. Closed sockets are -1, which poll skips, so this
        // also works without a session.
        return ::poll(pfds, 3, 0) == 0;
    }

    // The muted and trickle modes and the struck flag are left alone, so they carry over to the
    // next connection.
    void CloseSession() {
        Close(m_client);
        Close(m_upstream);
        m_fromServer.clear();
        m_fromClient.clear();
        m_toClient.clear();
    }

    // The server goes away: this connection ends and no other is taken.
    void Kill() {
        CloseSession();
        Close(m_listen);
        // Kill runs underneath CutFrames, which needs this flag to see that its buffer has been
        // emptied.
        m_bKilled = true;
    }

    bool Accept() {
        const int fd = AcceptWithoutDelay(m_listen);
        if (fd < 0) return false;
        // Leftovers of the old session must not run into the new streams.
        CloseSession();
        m_client = fd;
        m_upstream = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(m_upstreamPort);
        if (m_upstream < 0 || ::connect(m_upstream, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            CloseSession();
            return false;
        }
        SendWithoutDelay(m_upstream);
        return true;
    }

    static bool WriteAll(int fd, const uint8_t* data, size_t size) {
        size_t sent = 0;
        while (sent < size) {
            // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE, which
            // would end the test process.
            const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                return false;
            }
        }
        return true;
    }

    void Pass(const std::vector<uint8_t>& bytes) {
        // The connection stays open while muted, so the client waits instead of seeing an end.
        // Bytes queued earlier still go out.
        if (m_bMuted) return;
        m_toClient.insert(m_toClient.end(), bytes.begin(), bytes.end());
    }

    // The client's bytes go to the server as they come, unless a request is
    // to be dropped: then they go message by message until it has been.
    bool PassToServer(const uint8_t* data, size_t size) {
        if (m_fault.kind != WireFault::Kind::DropRequest || m_struck.load()) {
            // Taken only with an empty buffer, because bytes held back from an earlier read have
            // to leave first.
            if (m_fromClient.empty()) return WriteAll(m_upstream, data, size);
        }
        m_fromClient.insert(m_fromClient.end(), data, data + size);
        size_t at = 0;
        bool ok = true;
        while (ok && m_fromClient.size() - at >= 4) {
            const int32_t length = LengthAt(m_fromClient, at);
            // The body starts at byte 17, so a smaller total length cannot describe a message.
            if (length < 17) {
                // No message: what is left goes as it is.
                ok = WriteAll(m_upstream, m_fromClient.data() + at, m_fromClient.size() - at);
                at = m_fromClient.size();
                break;
            }
            // The incomplete message stays buffered until a later read brings the rest.
            if (m_fromClient.size() - at < static_cast<size_t>(length)) break;
            const std::vector<uint8_t> frame(m_fromClient.begin() + static_cast<std::ptrdiff_t>(at),
                                             m_fromClient.begin() + static_cast<std::ptrdiff_t>(at + length));
            at += static_cast<size_t>(length);
            if (!m_struck.load() && CodeOf(frame) == m_fault.code) {
                // The request is consumed without being written, so the server never sees it. A
                // later request with the same code passes.
                m_struck.store(true);
                continue;
            }
            ok = WriteAll(m_upstream, frame.data(), frame.size());
        }
        m_fromClient.erase(m_fromClient.begin(), m_fromClient.begin() + static_cast<std::ptrdiff_t>(at));
        // Once the request is dropped, the rest passes as it comes.
        if (ok && m_struck.load() && !m_fromClient.empty()) {
            ok = WriteAll(m_upstream, m_fromClient.data(), m_fromClient.size());
            m_fromClient.clear();
        }
        return ok;
    }

    // One whole message from the server.
    void Handle(std::vector<uint8_t> frame) {
        using Kind = WireFault::Kind;
        if (m_bMuted || m_bKilled) return;
        // Messages before the match and after the strike go through unchanged.
        if (m_struck.load() || m_fault.kind == Kind::None || m_fault.kind == Kind::DropRequest ||
            CodeOf(frame) != m_fault.code) {
            Pass(frame);
            return;
        }
        // Set before the fault acts, so Struck can already be true while the altered bytes are
        // still queued.
        m_struck.store(true);
        switch (m_fault.kind) {
            case Kind::None:
            case Kind::DropRequest: Pass(frame); break;
            case Kind::Drop: break;
            case Kind::Stall: m_bMuted = true; break;
            case Kind::Cut:
                // Half the message arrives, rounded down, and then nothing: of 21 bytes the client
                // gets 10.
                frame.resize(frame.size() / 2);
                Pass(frame);
                m_bMuted = true;
                break;
            case Kind::Trickle:
                // The mode stays on, so later messages queue up behind this one and trickle too.
                m_bTrickle = true;
                Pass(frame);
                break;
            case Kind::Length:
                // Rewrites the announced length, lowest byte first, and leaves the frame's real
                // size as it is. A length of 300 is 0x12c and becomes 2c 01 00 00.
                for (int i = 0; i < 4; ++i)
                    frame[static_cast<size_t>(i)] =
                        static_cast<uint8_t>(static_cast<uint32_t>(m_fault.length) >> (8 * i));
                Pass(frame);
                break;
            case Kind::Garbage: {
                static const std::vector<uint8_t> kGarbage = {0x7f, 0x45, 0x4c, 0x46, 0xde, 0xad, 0xbe, 0xef};
                // These bytes land where the client expects the next message's length.
                Pass(kGarbage);
                Pass(frame);
                break;
            }
            case Kind::Body:
                // The header and the length stay intact, so the damage shows when the body is
                // parsed. The 13 characters repeat until the body is full.
                for (size_t i = 17; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>("no json here "[i % 13]);
                Pass(frame);
                break;
            case Kind::Duplicate:
                Pass(frame);
                Pass(frame);
                break;
            case Kind::KillAfter:
                Pass(frame);
                // Sent now, because Kill empties the queue and the message would be lost with it.
                Flush(true);
                Kill();
                break;
            case Kind::KillBefore:
                // What came before the matching message still reaches the client; the message
                // itself does not.
                Flush(true);
                Kill();
                break;
        }
    }

    // Hands on each whole message and keeps a partial one for the next read. With 50 bytes
    // buffered and lengths of 20 and 40, the first message is handled and 30 bytes stay.
    void CutFrames() {
        size_t at = 0;
        while (m_fromServer.size() - at >= 4) {
            const int32_t length = LengthAt(m_fromServer, at);
            if (length < 17 || m_fromServer.size() - at < static_cast<size_t>(length)) break;
            Handle(std::vector<uint8_t>(m_fromServer.begin() + static_cast<std::ptrdiff_t>(at),
                                        m_fromServer.begin() + static_cast<std::ptrdiff_t>(at + length)));
            // Kill has cleared the buffer, so erasing up to the old offset would run past its end.
            if (m_bKilled) return;
            at += static_cast<size_t>(length);
        }
        m_fromServer.erase(m_fromServer.begin(), m_fromServer.begin() + static_cast<std::ptrdiff_t>(at));
    }

    // Sends what waits for the client: all of it, or one byte per step while
    // trickling (`all` sends everything whatever the mode).
    void Flush(bool all) {
        if (m_client < 0 || m_toClient.empty()) return;
        if (m_bTrickle && !all) {
            // Run comes by more often than a byte is due, so this check sets the pace.
            if (Clock::now() < m_nextTrickle) return;
            const uint8_t byte = m_toClient.front();
            m_toClient.pop_front();
            m_nextTrickle = Clock::now() + kTrickleStep;
            if (!WriteAll(m_client, &byte, 1)) CloseSession();
            return;
        }
        // A deque is not one block of memory, so its bytes are copied into one for send.
        const std::vector<uint8_t> bytes(m_toClient.begin(), m_toClient.end());
        m_toClient.clear();
        if (!WriteAll(m_client, bytes.data(), bytes.size())) CloseSession();
    }

    void Run() {
        while (!m_stop.load() && Clock::now() < m_deadline) {
            // Flushed before asks are answered, so that bytes queued in the last turn have left
            // when Idle looks at the queue.
            Flush(false);
            m_catchUp.AnswerWhenIdle([this] { return Idle(); });
            pollfd pfds[4] = {
                {m_wake, POLLIN, 0}, {m_listen, POLLIN, 0}, {m_client, POLLIN, 0}, {m_upstream, POLLIN, 0}};
            // 2 ms keeps up with the trickle step; otherwise 50 ms bounds how late the deadline is
            // noticed.
            const int timeout = m_bTrickle && !m_toClient.empty() ? 2 : 50;
            if (::poll(pfds, 4, timeout) < 0 && errno != EINTR) break;
            if (pfds[0].revents) {
                // A catch-up's ask, or the end.
                uint64_t value;
                // The read resets the counter, without which poll would report the descriptor
                // ready on every turn. The new turn then looks at the stop flag and the ask.
                [[maybe_unused]] const ssize_t n = ::read(m_wake, &value, sizeof value);
                continue;
            }
            if (m_listen >= 0 && (pfds[1].revents & POLLIN)) {
                Accept();
                // Accept may have replaced both sockets, so the events polled for the old ones no
                // longer apply.
                continue;
            }
            uint8_t chunk[65536];
            // Any event counts, not just POLLIN, so that hang-ups and errors reach recv and end
            // the session.
            if (m_client >= 0 && pfds[2].revents) {
                const ssize_t n = ::recv(m_client, chunk, sizeof chunk, 0);
                if (n <= 0 || (m_upstream >= 0 && !PassToServer(chunk, static_cast<size_t>(n)))) {
                    CloseSession();
                    continue;
                }
            }
            if (m_upstream >= 0 && pfds[3].revents) {
                const ssize_t n = ::recv(m_upstream, chunk, sizeof chunk, 0);
                if (n <= 0) {
                    // The server ended the connection: what it sent goes first.
                    Flush(true);
                    CloseSession();
                    continue;
                }
                m_fromServer.insert(m_fromServer.end(), chunk, chunk + n);
                CutFrames();
            }
        }
        m_catchUp.AnswerAll();  // nothing more will pass
    }

    uint16_t m_upstreamPort;
    WireFault m_fault;
    Clock::time_point m_deadline;
    int m_listen = -1;
    int m_wake = -1;
    int m_client = -1;
    int m_upstream = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    // Atomic because the test's thread reads it through Struck while the proxy's thread sets it.
    std::atomic<bool> m_struck{false};
    // These three modes are used on the proxy's thread alone and need no lock.
    bool m_bMuted = false;
    bool m_bTrickle = false;
    bool m_bKilled = false;
    Clock::time_point m_nextTrickle{};
    std::vector<uint8_t> m_fromServer;
    std::vector<uint8_t> m_fromClient;
    std::deque<uint8_t> m_toClient;
    // CatchUp's asks: answered once what came before them has passed.
    CatchUpGate m_catchUp;
    std::thread m_thread;
};

FaultProxy::FaultProxy(uint16_t upstreamPort, WireFault fault, std::chrono::milliseconds lifetime)
    : m_impl(std::make_unique<Impl>(upstreamPort, fault, lifetime)) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
FaultProxy::~FaultProxy() = default;
uint16_t FaultProxy::Port() const { return m_impl->Port(); }
bool FaultProxy::Struck() const { return m_impl->Struck(); }

bool FaultProxy::CatchUp(LoopbackGameServer& server, std::chrono::milliseconds timeout) {
    // The client's bytes reach the server, its answers reach the proxy, and
    // the proxy passes them on.
    const auto deadline = Clock::now() + timeout;
    const auto left = [&] {
        // Held at zero or more, so a used-up budget becomes a wait that ends at once.
        return std::max(std::chrono::milliseconds(0),
                        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
    };
    // The order follows the bytes: the server can only deal with what the proxy has forwarded, and
    // the second proxy wait covers the answers the server then sent. All three share one deadline,
    // so after 200 of 500 ms the rest has 300 left, and a step that times out skips those after
    // it.
    return m_impl->CatchUp(timeout) && server.CatchUp(left()) && m_impl->CatchUp(left());
}

}  // namespace tolvane::test
