#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tolvane::platform {

// How the plug-in connects. Read when a connection starts; changing it
// affects the next ConnectEx, not a connection already made.
struct NetPluginSettings {
    // Wrap the stream in TLS. Off by default: the game server speaks plain TCP.
    bool useTls = false;
    // With TLS: check the server's certificate chain and that it names the
    // host (or address) that was dialled.
    bool verifyPeer = true;
    // With TLS: trusted certificates in PEM form; empty uses the system's.
    std::string caFile;
    // Time allowed for one address text (its name lookup and every address
    // the lookup gives) to accept the connection before the back-up address
    // is tried; the TLS handshake has as long again. Kept below half the
    // client's 10 s channel 0 retry, so that the back-up address is reached
    // within one retry.
    int32_t connectTimeoutMs = 5000;
    // Time allowed for a whole message to leave once the socket stalls.
    int32_t sendTimeoutMs = 5000;
    // Time a message may stand incomplete with no byte arriving before the
    // connection is given up (a peer that stopped mid-message).
    int32_t receiveTimeoutMs = 10000;
};

// The native network plug-in: two channels (0 the game server, 1 the
// auxiliary server), each with its own socket and receive thread, the
// framing of messages on the stream and a block compressor.
//
// Every call is made on the main thread. The receive thread of a channel
// only cuts the stream into messages and queues them, in arrival order,
// behind a mutex; it never calls into the client. A RecvMsg that finds
// nothing queued reads, without waiting, what the socket already holds (plain
// TCP, while the receive thread is not reading), so that a message that has
// arrived reaches the frame that asks for it without waiting for the receive
// thread to be scheduled; a frame waiting for a message is woken as soon as
// either of them has queued one. A message is framed by the
// int32 length at its start (the header's own length, header included); a
// length outside 17..65,535 cannot be a message, and the channel is closed;
// so is a channel whose message stands incomplete for receiveTimeoutMs.
// Why a channel closed itself is logged once, on the main thread, the first
// time the channel is asked about after it.
class VrelNetPlugin {
public:
    static constexpr int32_t kChannelCount = 2;
    static constexpr int32_t kMinMessage = 17;
    static constexpr int32_t kMaxMessage = 65535;
    // Messages a channel holds before its receive thread stops reading and
    // lets the socket push back on the server.
    static constexpr std::size_t kMaxQueued = 4096;

    static void SetSettings(const NetPluginSettings& settings);
    static NetPluginSettings GetSettings();

    // Once at start-up: a peer that goes away must not kill the process with
    // SIGPIPE, and TLS is made ready. Returns 0.
    static int32_t SocketInit();
    // Starts connecting in the background and returns at once: the address
    // first, the back-up address when the first cannot be reached within its
    // time-out (each address text has its own connectTimeoutMs, lookup
    // included). While an attempt to the same two endpoints is still in
    // progress it is kept, so a caller may retry faster than an address
    // answers; otherwise the channel's current connection and its waiting
    // messages are dropped first. The main thread never waits for a lookup,
    // a dial or a handshake. 0 when started (or kept), -1 for a bad channel.
    static int32_t ConnectEx(const char* address, int32_t port, const char* backAddress, int32_t backPort,
                             int32_t channel);
    // Non-zero while the channel is connected.
    static int32_t IsConnected(int32_t channel);
    // Non-zero when the channel has no connection and none is being made:
    // never connected, closed, failed to connect or lost.
    static int32_t IsClosed(int32_t channel);
    // Closes the channel and forgets its waiting messages, at once even while
    // it is still connecting. 0, or -1 for a bad channel.
    static int32_t Close(int32_t channel);
    // Sends one whole message of `length` bytes (17..65,535). The length on
    // success, -1 when the channel is not connected, the message is malformed
    // or the send fails (a failed send closes the channel).
    static int32_t SendMsg(const uint8_t* buffer, int32_t length, int32_t channel);
    // Copies the oldest waiting message into `buffer` (room for 65,535 bytes)
    // and returns 1; 0 when none waits. Messages received before a connection
    // was lost can still be fetched.
    static int32_t RecvMsg(uint8_t* buffer, int32_t channel);
    // Waits up to `timeoutMs` for a message to fetch: 1 as soon as one waits
    // (at once when one already does), 0 when none came in time or the
    // channel has no connection (then at once). A frame loop that has
    // nothing to do until its next frame waits here instead of sleeping, so
    // that it can take a message the moment it arrives.
    static int32_t WaitForMsg(int32_t channel, int32_t timeoutMs);
    // zlib blocks; 0 on success. `*length` holds the output capacity on entry
    // and the produced length on return.
    static int32_t Compress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength);
    static int32_t UnCompress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength);

    // Closes both channels (quit and tests).
    static void Shutdown();

    // Why the channel last closed itself (failed to connect, or lost a
    // connection it had), as logged; empty when it never did since start.
    static std::string LastCloseReason(int32_t channel);
};

}  // namespace tolvane::platform
