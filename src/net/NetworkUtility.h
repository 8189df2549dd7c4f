#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/DebugCustom.h"
#include "core/DictionaryView.h"
#include "core/NumberText.h"
#include "core/StringHelper.h"
#include "net/JsonHelper.h"
#include "net/MsgBase.h"
#include "net/MsgClassName.h"
#include "net/MsgJason.h"
#include "net/NetworkBuffer.h"
#include "net/SensitiveMsg.h"
#include "platform/JsonReader.h"

namespace tolvane {

// The transport between the plug-in and the game: fetching and dispatching
// received messages, making messages by code, and (with the message manager)
// connecting and sending. It knows nothing of the catalogue above it: it
// reaches the catalogue's tables through five NetworkHooks members that the
// start-up installs once.
class NetworkUtility {
public:
    // Decodes the received message at the start of `buffer` and processes it.
    using ProcessHandler = bool (*)(uint8_t* buffer, int32_t code);

    // --- the five catalogue hooks (NetworkHooks)
    static const std::function<bool(int32_t)>& CanDoProcessMsg();
    static const std::function<bool(int32_t)>& JsonMsgCcallback();
    static const std::function<std::unique_ptr<MsgBase>(int32_t)>& GetMsgByType();
    static const std::function<void(int16_t)>& CheckCacheMsg();

    // --- receiving
    // The plug-in's start-up, then the registry filled by its callback.
    static void InitSocket();
    // Processes every waiting message of channel 0 or 1, one after another;
    // true when at least one was fetched. False for any other channel.
    static bool RecvMessage(int32_t channel);
    // Until `deadline`, processes each message of the channel the moment it
    // arrives (as RecvMessage does), then returns at the deadline: a paced
    // frame loop waits here for its next frame instead of sleeping, so that
    // an answer does not wait for the next frame. Without a connection it
    // only sleeps.
    static void RecvUntil(int32_t channel, std::chrono::steady_clock::time_point deadline);
    // One received message of channel 0.
    static bool ProcessMsg(uint8_t* buffer);
    // One received message of the given channel. A channel with an allow-list
    // delivers only the codes on it; anything else is dropped with a warning
    // before it can touch the resend cache or reach a handler.
    static bool ProcessMsg(uint8_t* buffer, int32_t channel);

    // The handler registered for a message class T. Every error raised while
    // the message is decoded or processed is caught here: the message is
    // dropped with an error log line (its code and class, never its body) and
    // the receive loop goes on with the next one.
    template <class T>
    static bool DoProcessMsg(uint8_t* buffer, int32_t code);

    // Registers a handler for a code; a code already registered keeps its
    // first handler.
    static void AddProcessMsg(int32_t code, ProcessHandler handler);
    static const DictionaryView<int32_t, ProcessHandler>& ProcessMsgMap();

    // Which codes a channel may deliver; a channel without a list delivers
    // every code.
    static void SetChannelAllowList(int32_t channel, std::set<int32_t> codes);
    static void ClearChannelAllowList(int32_t channel);

    // --- making messages
    // A new message of the code, stamped with its code, as T; null (with the
    // log line "<class>找不到消息") when the factory has none of that class.
    template <class T>
    static std::shared_ptr<T> CreateMsg(int32_t code);
    // The same with the log line "<class>: not find msg".
    template <class T>
    static std::shared_ptr<T> PrepareMsgObj(int32_t code);

    // --- connecting and sending
    static void ConnectServer(const std::string& address, int32_t port, const std::string& backAddress,
                              int32_t backPort, int32_t channel);
    static bool IsConnected(int32_t channel);
    static bool IsClosed(int32_t channel);
    static void Close(int32_t channel);

    // How a send ended: sent; refused before anything left (the message does
    // not fit the send buffer, or a bad channel); or handed to the plug-in
    // and failed there (the connection is gone, the message may be sent again).
    enum class SendResult { Sent, NotWritten, Failed };
    // Writes the message into its send buffer and sends it. Channel 1 and
    // binary channel-0 messages: the body, then the header again with the
    // length written; JSON channel-0 messages: WriteMsg, then header and text.
    static SendResult TrySendMessage(MsgBase* msg, int32_t channel);
    static bool SendMessage(MsgBase* msg, int32_t channel) { return TrySendMessage(msg, channel) == SendResult::Sent; }
    static bool SendMessage(int32_t code, MsgBase* msg, int32_t channel) {
        (void)code;
        return SendMessage(msg, channel);
    }
    // Sends the message in the buffer, whose length is the int32 at its start;
    // a refused send logs the code and " Msg Send Failed".
    static bool SendMsg(uint8_t* buffer, int32_t channel);
    // Sends what is already in the channel's send buffer (true, sending
    // nothing, for any other channel).
    static bool SendMsg(int32_t channel);

    // The code of the last received message that was dropped because its
    // body could not be read (not JSON, refused by the reader, an error while
    // it was converted), 0 while none was: a caller waiting for an answer
    // learns that it came and will not be acted on, instead of waiting out
    // its bound.
    static int32_t UnreadableAnswer();
    static void NoteUnreadableAnswer(int32_t code);

    // Registry, allow-lists and the unreadable answer forgotten (registered
    // with the process state).
    static void Reset();

private:
    template <class T>
    static bool DecodeAndProcess(uint8_t* buffer, int32_t code);
    template <class T>
    static std::shared_ptr<T> MakeAs(int32_t code, const char* notFound);
    static void LogDropped(const std::string& className, int32_t code, const char* what);
};

template <class T>
bool NetworkUtility::DoProcessMsg(uint8_t* buffer, int32_t code) {
    try {
        return DecodeAndProcess<T>(buffer, code);
    } catch (const std::exception& e) {
        LogDropped(MsgClassName<T>(), code, e.what());
    } catch (...) {
        LogDropped(MsgClassName<T>(), code, "unknown error");
    }
    return true;
}

template <class T>
bool NetworkUtility::DecodeAndProcess(uint8_t* buffer, int32_t code) {
    if (const auto& canDo = CanDoProcessMsg()) {
        const bool accepted = canDo(code);
        if (code == 4) return true;  // asking measured the ping; the answer carries nothing else
        if (!accepted) return true;
    }
    NativeCursor cursor(buffer, NetworkBuffer::BufferLength);
    const auto& isJson = JsonMsgCcallback();
    if (!isJson || isJson(code)) {
        if constexpr (std::is_base_of_v<MsgJason, T>) {
            // The body is decoded where it lies in the frame: a received
            // message keeps no copy of it.
            MsgJason carrier;
            std::string_view body;
            std::size_t readableAfter = 0;
            if (!carrier.InitHeader(cursor, body, readableAfter)) {
                DebugCustom::LogError(MsgClassName<T>() +
                                      " the message's header or text could not be read,Type = " + IntToString(code));
                NoteUnreadableAnswer(code);
                return true;
            }
            return carrier.template ProcessJsonMsg<T>(code, body, readableAfter);
        } else {
            DebugCustom::LogError(MsgClassName<T>() + " has no JSON form,Type = " + IntToString(code));
            return true;
        }
    }
    std::shared_ptr<MsgBase> m = NetworkBuffer::GetMsg(code, MsgClassName<T>(), true);
    if (!m) return true;
    if (!m->Init(cursor)) {
        // Processed as far as it was read, as the game has always done.
        DebugCustom::LogError(MsgClassName<T>() + " body could not be read whole,Type = " + IntToString(code));
    }
    return m->ProcessMsg();
}

template <class T>
std::shared_ptr<T> NetworkUtility::MakeAs(int32_t code, const char* notFound) {
    std::shared_ptr<T> made = std::dynamic_pointer_cast<T>(NetworkBuffer::GetMsg(code, MsgClassName<T>(), true));
    if (!made) DebugCustom::LogError(MsgClassName<T>() + notFound);
    return made;
}

template <class T>
std::shared_ptr<T> NetworkUtility::CreateMsg(int32_t code) {
    return MakeAs<T>(code, "找不到消息");
}

template <class T>
std::shared_ptr<T> NetworkUtility::PrepareMsgObj(int32_t code) {
    return MakeAs<T>(code, ": not find msg");
}

// Defined here, where the factory callback is known.
template <class T>
bool MsgJason::ProcessJsonMsg(int32_t code, std::string_view body, std::size_t readableAfter) {
    if (m_sMsgHead.m_nlength > MsgHeader::Size) {
        if (body.data() != m_szJason.data() &&
            !StringHelper::IsWellFormedUtf8({reinterpret_cast<const uint8_t*>(body.data()), body.size()})) {
            m_szJason = StringHelper::BytesToString({reinterpret_cast<const uint8_t*>(body.data()), body.size()},
                                                    platform::JsonReader::kPadding);
            body = m_szJason;
            readableAfter = m_szJason.capacity() - m_szJason.size();
        }
        if (JsonHelper::IsJson(body)) {
            std::string error;
            // shared (the router may hold it), with its control block in the same allocation
            auto obj = std::make_shared<T>();
            // the bytes readable past the body spare the parser a copy
            if (!JSON::parse(body, *obj, &error, readableAfter)) obj.reset();
            if (!obj) {
                // The parser's message may quote the text it stopped at.
                DebugCustom::LogError(MsgClassName<T>() + " " + std::string(LoggableMsgBody(code, error)) +
                                      ",Type = " + IntToString(code));
                NetworkUtility::NoteUnreadableAnswer(code);
                return false;
            }
            obj->m_sMsgHead = m_sMsgHead;
            obj->InitJson();
            obj->ProcessMsg();
            return true;
        }
        DebugCustom::LogError("Msg No Json,Type = " + IntToString(code));
        return ProcessUnreadBodyMsg(code);
    }
    return ProcessBodylessMsg(code);
}

}  // namespace tolvane
