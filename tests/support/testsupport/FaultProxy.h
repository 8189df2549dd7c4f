#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace tolvane::test {

// One fault the proxy puts on the server's side of the wire. It strikes the
// first message of `code` the server sends (the messages before it pass as
// they came).
struct WireFault {
    enum class Kind {
        None,        // everything passes
        Drop,        // that message is not passed on
        Stall,       // neither it nor anything after it is passed on; the connection stays open
        Cut,         // its first half is passed on, then nothing more; the connection stays open
        Trickle,     // it and everything after it are passed on one byte every 10 ms
        Length,      // its length field is replaced by `length`
        Garbage,     // eight bytes of garbage go before it
        Body,        // its body is replaced by as many bytes of text that is no JSON
        Duplicate,   // it is passed on twice
        KillAfter,   // it is passed on, then the server is gone (both sides closed, no new connection)
        KillBefore,  // the server is gone instead of sending it
        // The client's side: the first request of `code` the client sends
        // does not reach the server (the requests before and after it pass).
        DropRequest
    };
    Kind kind = Kind::None;
    int16_t code = 0;
    int32_t length = 0;

    // "drop 1393", "length 1272 = 16" ...: the case's name in test output.
    std::string Name() const;
};

class LoopbackGameServer;

// A small TCP proxy on 127.0.0.1 between the client and a game server
// (normally the loopback game server) that passes the client's bytes as
// they come and the server's message by message, with one fault. It accepts
// one client at a time; its thread ends with the proxy or its lifetime.
class FaultProxy {
public:
    FaultProxy(uint16_t upstreamPort, WireFault fault, std::chrono::milliseconds lifetime = std::chrono::seconds(60));
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    uint16_t Port() const;
    // The fault has struck.
    bool Struck() const;
    // Waits until everything the client has sent so far has passed to the
    // server, the server has answered it (its own CatchUp) and the proxy has
    // taken the answers in and passed on at once all its fault lets through
    // (false when that took longer than the timeout). What the fault holds
    // back is not waited for: the bytes still to trickle, a stalled or cut
    // stream, a dropped message. A client run whose frames do not keep to
    // the wall clock calls it between two frames, as it calls the server's
    // own CatchUp without a proxy.
    bool CatchUp(LoopbackGameServer& server, std::chrono::milliseconds timeout = std::chrono::seconds(2));

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace tolvane::test
