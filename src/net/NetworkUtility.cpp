/*
 * Carries messages between the native plug-in and the message classes. Incoming frames are fetched
 * into a fixed buffer per channel, checked against the channel's allow-list, acknowledged and
 * passed to the handler registered for their code. Outgoing messages are serialised into a send
 * buffer and sent with the length read back from its first bytes. The registry, the allow-lists
 * and the last unreadable code share one Transport, which Reset replaces whole, so handlers must
 * be registered again afterwards.
 */
#include "net/NetworkUtility.h"

#include <cstring>
#include <map>
#include <thread>

#include "net/CNetworkDLL.h"
#include "net/NetworkHooks.h"
#include "net/SensitiveMsg.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

struct Transport {
    DictionaryView<int32_t, NetworkUtility::ProcessHandler> m_mapProcessMsg;
    // A channel without an entry is unrestricted, while an entry with an empty set lets no code
    // through.
    std::map<int32_t, std::set<int32_t>> allowLists;
    int32_t nUnreadableAnswer = 0;
};

Transport& T() {
    static Transport transport;
    return transport;
}

// Copies the bytes because the header fields read this way sit at odd offsets (9 and 11), where a
// cast pointer could be misaligned.
int16_t ReadInt16(const uint8_t* at) {
    int16_t value;
    std::memcpy(&value, at, sizeof value);  // the wire and the host are both little-endian
    return value;
}

}  // namespace

const std::function<bool(int32_t)>& NetworkUtility::CanDoProcessMsg() { return NetworkHooks::Get().CanDoProcessMsg; }
const std::function<bool(int32_t)>& NetworkUtility::JsonMsgCcallback() { return NetworkHooks::Get().IsJsonMsg; }
const std::function<std::unique_ptr<MsgBase>(int32_t)>& NetworkUtility::GetMsgByType() {
    return NetworkHooks::Get().GetMsgByType;
}
const std::function<void(int16_t)>& NetworkUtility::CheckCacheMsg() { return NetworkHooks::Get().CheckCacheMsg; }

void NetworkUtility::InitSocket() {
    CNetworkDLL::CInterface_SocketInit();
    // Without the hook the registry stays empty, and ProcessMsg then returns false for every
    // message.
    if (const auto& fill = NetworkHooks::Get().RegisterProcessMsg) fill();
}

bool NetworkUtility::RecvMessage(int32_t channel) {
    uint8_t* buffer = channel == 0   ? NetworkBuffer::RecvBuffer()
                      : channel == 1 ? NetworkBuffer::RecvBufferBack()
                                     : nullptr;
    if (!buffer) return false;
    bool any = false;
    // Each fetch overwrites the same buffer, so a message has to be processed before the next is
    // fetched. The handler's result is ignored: a failed message does not stop the draining.
    while (CNetworkDLL::CInterface_RecvMsg(buffer, channel) == 1) {
        any = true;
        ProcessMsg(buffer, channel);
    }
    return any;
}

void NetworkUtility::RecvUntil(int32_t channel, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // Whole milliseconds, never past the deadline; the rest is slept.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The cast truncates: with 0.4 ms left the count is 0, the loop ends and sleep_until
        // covers the remainder. A wait that returns anything but 1 also ends the loop, so no later
        // message is handled before the deadline.
        if (left.count() <= 0 || CNetworkDLL::CInterface_WaitForMsg(channel, static_cast<int32_t>(left.count())) != 1)
            break;
        RecvMessage(channel);
    }
    std::this_thread::sleep_until(deadline);
}

bool NetworkUtility::ProcessMsg(uint8_t* buffer) { return ProcessMsg(buffer, 0); }

bool NetworkUtility::ProcessMsg(uint8_t* buffer, int32_t channel) {
    if (!buffer) return false;
    // The code is a signed 16-bit value at byte 9 of the header, and the resend-cache index
    // follows it at byte 11.
    const int32_t code = ReadInt16(buffer + 9);
    const auto allowed = T().allowLists.find(channel);
    if (allowed != T().allowLists.end() && !allowed->second.contains(code)) {
        DebugCustom::LogWarning(IntToString(code) + " Not Expected On Channel " + IntToString(channel));
        return false;
    }
    // Acknowledged before the handler is looked up, so a message that nobody handles, or whose
    // handler throws, still reports its cache index.
    if (const auto& ack = CheckCacheMsg()) ack(ReadInt16(buffer + 11));
    if (T().m_mapProcessMsg.Count() == 0) return false;
    const ProcessHandler* handler = T().m_mapProcessMsg.Find(code);
    if (!handler || !*handler) {
        DebugCustom::LogWarning(IntToString(code) + " Not Find The Msg DoProcessMsg Funs!");
        return false;
    }
    try {
        // DoProcessMsg catches its own errors and returns true for a dropped message; this catch
        // covers handlers registered without it, and they end in false.
        return (*handler)(buffer, code);
    } catch (const std::exception& e) {
        LogDropped("handler", code, e.what());
    } catch (...) {
        LogDropped("handler", code, "unknown error");
    }
    return false;
}

void NetworkUtility::AddProcessMsg(int32_t code, ProcessHandler handler) { T().m_mapProcessMsg.Add(code, handler); }

const DictionaryView<int32_t, NetworkUtility::ProcessHandler>& NetworkUtility::ProcessMsgMap() {
    return T().m_mapProcessMsg;
}

// Replaces the channel's earlier list rather than adding to it.
void NetworkUtility::SetChannelAllowList(int32_t channel, std::set<int32_t> codes) {
    T().allowLists[channel] = std::move(codes);
}

void NetworkUtility::ClearChannelAllowList(int32_t channel) { T().allowLists.erase(channel); }

void NetworkUtility::LogDropped(const std::string& className, int32_t code, const char* what) {
    // An error raised while a message was read or handled may quote its body.
    const std::string_view detail = LoggableMsgBody(code, what ? what : "");
    DebugCustom::LogError(className + " " + std::string(detail) + ",Type = " + IntToString(code) +
                          " (message dropped)");
    // Errors thrown by a handler are noted too, not just decoding failures, so a caller waiting
    // for this code can stop.
    NoteUnreadableAnswer(code);
}

int32_t NetworkUtility::UnreadableAnswer() { return T().nUnreadableAnswer; }

// The code stays until another drop overwrites it or Reset runs; passing 0 clears it.
void NetworkUtility::NoteUnreadableAnswer(int32_t code) { T().nUnreadableAnswer = code; }

void NetworkUtility::ConnectServer(const std::string& address, int32_t port, const std::string& backAddress,
                                   int32_t backPort, int32_t channel) {
    CNetworkDLL::CInterface_ConnectEx(address.c_str(), port, backAddress.c_str(), backPort, channel);
}

bool NetworkUtility::IsConnected(int32_t channel) { return CNetworkDLL::CInterface_IsConnected(channel) != 0; }

bool NetworkUtility::IsClosed(int32_t channel) { return CNetworkDLL::CInterface_IsClosed(channel) != 0; }

void NetworkUtility::Close(int32_t channel) { CNetworkDLL::CInterface_Close(channel); }

namespace {

// The binary form: the fields as the class writes them, then the header again
// with the number of bytes written.
bool WriteBinary(MsgBase& msg, uint8_t* buffer) {
    NativeCursor cursor(buffer, NetworkBuffer::BufferLength);
    if (!msg.Write(cursor)) return false;
    // The length is known only once the body is written, so a second cursor goes back to the start
    // and overwrites the header in place. It counts from the start of the buffer: if the cursor
    // stops 40 bytes in, the length is 40.
    msg.m_sMsgHead.m_nlength = static_cast<int32_t>(cursor.pos - buffer);
    NativeCursor head(buffer, NetworkBuffer::BufferLength);
    return msg.m_sMsgHead.Write(head);
}

}  // namespace

NetworkUtility::SendResult NetworkUtility::TrySendMessage(MsgBase* msg, int32_t channel) {
    if (!msg || (channel != 0 && channel != 1)) return SendResult::NotWritten;
    uint8_t* buffer = NetworkBuffer::SendBufferBack();
    bool written;
    const auto& isJson = JsonMsgCcallback();
    // A null `json` sends the message down the binary path, as happens for everything on channel
    // 1. On channel 0 a MsgJason still goes out as binary when the catalogue says its code has no
    // JSON body.
    auto* json = channel == 0 ? dynamic_cast<MsgJason*>(msg) : nullptr;
    if (json && (!isJson || isJson(msg->m_sMsgHead.m_stMsgType))) {
        buffer = NetworkBuffer::SendBuffer();
        json->WriteMsg();
        NativeCursor cursor(buffer, NetworkBuffer::BufferLength);
        written = json->Write(cursor);
    } else {
        written = WriteBinary(*msg, buffer);
    }
    if (!written) {
        DebugCustom::LogError(IntToString(msg->m_sMsgHead.m_stMsgType) + " Msg Write Failed");
        return SendResult::NotWritten;
    }
    return SendMsg(buffer, channel) ? SendResult::Sent : SendResult::Failed;
}

bool NetworkUtility::SendMsg(uint8_t* buffer, int32_t channel) {
    if (!buffer) return false;
    int32_t length;
    // The length comes from the buffer and not from a message object, which lets the overload
    // below send a buffer again without its message.
    std::memcpy(&length, buffer, sizeof length);
    if (CNetworkDLL::CInterface_SendMsg(buffer, length, channel) == -1) {
        DebugCustom::LogError(IntToString(ReadInt16(buffer + 9)) + " Msg Send Failed");
        return false;
    }
    return true;
}

// The buffers keep their last contents after a send, so this repeats whatever was written there
// last. For channel 0 that is the JSON buffer.
bool NetworkUtility::SendMsg(int32_t channel) {
    if (channel == 0) return SendMsg(NetworkBuffer::SendBuffer(), 0);
    if (channel == 1) return SendMsg(NetworkBuffer::SendBufferBack(), 1);
    return true;
}

void NetworkUtility::Reset() { T() = Transport{}; }

namespace {
const bool kResetNetworkUtility = platform::RegisterProcessReset(&NetworkUtility::Reset);
}  // namespace

}  // namespace tolvane
