#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "messages/MessageRegistry.h"
#include "messages/MsgRouteHook.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkUtility.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"

// Receiving catalogue messages the way the game does: a whole frame through
// the transport's registry (filled from the factory), the class's decode, its
// ProcessMsg and the real router, with a recording handler on every route.
namespace tolvane::test {

// What became of one received frame.
struct Arrival {
    std::shared_ptr<MsgJason> message;  // as it reached the router; null when it never did
    std::string handler;                // the route's handler that took it; "" for none
    std::vector<std::string> log;       // every log line of the receive
};

class CatalogueReceiver {
public:
    CatalogueReceiver() {
        NetworkUtility::Reset();
        NetworkMsg::Clear();
        RegisterAllMessages();
        NetworkHelper::RegisterProcessMsg();
        JasonMsgProcess::Instance().RemoveAllHandlers();
        for (const auto& route : JasonMsgProcess::Routes()) {
            const std::string name = route.handler;
            JasonMsgProcess::Instance().InstallHandler(name, [this, name](MsgBase&) {
                m_handler = name;
                return true;
            });
        }
        SetMsgRouter([this](MsgBase& msg) {
            if (auto* json = dynamic_cast<MsgJason*>(&msg)) m_message = json->shared_from_this();
            return JasonMsgProcess::Instance().ProcessJasonMsg(msg);
        });
    }
    ~CatalogueReceiver() {
        SetMsgRouter(nullptr);
        JasonMsgProcess::Instance().RemoveAllHandlers();
        NetworkUtility::Reset();
        NetworkMsg::Clear();
    }
    CatalogueReceiver(const CatalogueReceiver&) = delete;
    CatalogueReceiver& operator=(const CatalogueReceiver&) = delete;

    Arrival Receive(int32_t code, std::string_view body) {
        m_message.reset();
        m_handler.clear();
        CapturedLog log;
        const std::vector<uint8_t> frame = MakeTextFrame(static_cast<int16_t>(code), body);
        std::memcpy(NetworkBuffer::RecvBuffer(), frame.data(), frame.size());
        NetworkUtility::ProcessMsg(NetworkBuffer::RecvBuffer());
        return Arrival{std::move(m_message), std::move(m_handler), log.Texts()};
    }

private:
    std::shared_ptr<MsgJason> m_message;
    std::string m_handler;
};

// Where the router sends a code.
inline constexpr std::string_view kDropped = "(dropped)";      // taken and dropped, no log line
inline constexpr std::string_view kUnhandled = "(unhandled)";  // logged as unhandled

// One received fixture: its code, its body, where it goes and what its typed
// fields must hold.
struct DecodeCase {
    int32_t code;
    std::string body;
    std::string route;  // a handler name, kDropped or kUnhandled
    std::function<void(MsgJason&)> check;
};

// A case for class T; `check` sees the decoded message as T.
template <class T, class Check>
DecodeCase Expect(std::string body, std::string_view route, Check check) {
    return DecodeCase{T::kCode, std::move(body), std::string(route), [check](MsgJason& m) {
                          auto* typed = dynamic_cast<T*>(&m);
                          ASSERT_NE(typed, nullptr) << "the factory made another class";
                          check(*typed);
                      }};
}

// Receives every case: it must decode, reach the router with its code, end
// where its route says, and hold the expected fields.
inline void ReceiveAll(const std::vector<DecodeCase>& cases) {
    CatalogueReceiver receiver;
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE("code " + IntToString(c.code) + " body " + c.body);
        const Arrival a = receiver.Receive(c.code, c.body);
        ASSERT_TRUE(a.message) << "not decoded or not handed to the router";
        EXPECT_EQ(a.message->m_sMsgHead.m_stMsgType, c.code);
        if (c.route == kDropped) {
            EXPECT_EQ(a.handler, "");
            EXPECT_TRUE(a.log.empty());
        } else if (c.route == kUnhandled) {
            EXPECT_EQ(a.handler, "");
            EXPECT_EQ(a.log, (std::vector<std::string>{"未处理的消息：" + IntToString(c.code)}));
        } else {
            EXPECT_EQ(a.handler, c.route);
            EXPECT_TRUE(a.log.empty());
        }
        c.check(*a.message);
    }
}

// A body that breaks a rule: the message is decoded, logged and goes nowhere.
inline void ExpectRefused(CatalogueReceiver& receiver, int32_t code, std::string_view body,
                          std::string_view errorKey) {
    SCOPED_TRACE("code " + IntToString(code) + " body " + std::string(body));
    const Arrival a = receiver.Receive(code, body);
    EXPECT_FALSE(a.message) << "routed";
    EXPECT_EQ(a.handler, "");
    ASSERT_EQ(a.log.size(), 1u);
    EXPECT_EQ(a.log[0].rfind("Msg Decode Error,Type = " + IntToString(code) + ",Key = " + std::string(errorKey) + ",",
                             0),
              0u)
        << a.log[0];
}

// One request: its fields as a sender sets them and the exact body they give.
struct RequestCase {
    int32_t code;
    std::function<void(MsgJason&)> fill;
    std::string json;
};

template <class T, class Fill>
RequestCase Written(Fill fill, std::string json) {
    return RequestCase{T::kCode, [fill](MsgJason& m) {
                           auto* typed = dynamic_cast<T*>(&m);
                           ASSERT_NE(typed, nullptr) << "the factory made another class";
                           fill(*typed);
                       },
                       std::move(json)};
}

// Each request is made by the factory for its code, stamped, filled and
// written; ProcessMsg of a request does nothing and answers true.
inline void WriteAll(const std::vector<RequestCase>& cases) {
    NetworkMsg::Clear();
    RegisterAllMessages();
    for (const RequestCase& c : cases) {
        SCOPED_TRACE("code " + IntToString(c.code));
        const NetworkMsg::Entry* entry = NetworkMsg::Find(c.code);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->process, nullptr) << "a request is not registered for receiving";
        std::unique_ptr<MsgBase> made = NetworkMsg::GetMsgByType(c.code);
        auto* m = dynamic_cast<MsgJason*>(made.get());
        ASSERT_NE(m, nullptr);
        m->Init(0);
        EXPECT_EQ(m->m_sMsgHead.m_stMsgType, c.code);
        c.fill(*m);
        m->WriteMsg();
        EXPECT_EQ(m->m_szJason, c.json);
        EXPECT_TRUE(m->ProcessMsg());
    }
    NetworkMsg::Clear();
}

}  // namespace tolvane::test
