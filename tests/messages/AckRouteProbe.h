#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "messages/JasonMsgProcessHandlers.h"
#include "messages/MessageRegistry.h"
#include "messages/MsgRouteHook.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "messages/WireMessage.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/VrelNetPlugin.h"
#include "testsupport/LoopbackGameServer.h"

// Helpers for the tests of the message catalogue: decode fixtures checked
// field by field, request texts, and the road of a received message from the
// receive path through the factory to the router's handler of its code.
namespace tolvane::test::ackprobe {

// A received body of one message class and what its typed fields must hold.
struct DecodeCase {
    int32_t code = 0;
    std::function<void()> run;
};

template <class T>
DecodeCase Decodes(std::string body, std::function<void(const T&)> check) {
    return {T::kCode, [body = std::move(body), check = std::move(check)] {
                SCOPED_TRACE("code " + std::to_string(T::kCode) + " body " + body);
                T m;
                m.Init(0);
                DecodeError error;
                ASSERT_TRUE(m.DecodeJson(body, &error)) << error.Text();
                check(m);
            }};
}

inline void RunAll(const std::vector<DecodeCase>& cases) {
    for (const DecodeCase& c : cases) c.run();
}

// A request with its fields set and the exact text it sends.
struct RequestCase {
    int32_t code = 0;
    std::function<std::unique_ptr<MsgJason>()> make;
    std::string json;
};

template <class T>
RequestCase Sends(std::function<void(T&)> fill, std::string json) {
    return {T::kCode,
            [fill = std::move(fill)] {
                auto m = std::make_unique<T>();
                m->Init(0);
                fill(*m);
                return std::unique_ptr<MsgJason>(std::move(m));
            },
            std::move(json)};
}

inline void SendAll(const std::vector<RequestCase>& cases) {
    for (const RequestCase& c : cases) {
        auto m = c.make();
        EXPECT_EQ(m->m_sMsgHead.m_stMsgType, c.code);
        m->WriteMsg();
        EXPECT_EQ(m->m_szJason, c.json) << "code " << c.code;
        EXPECT_EQ(m->GetMsgLength(), 17 + static_cast<int32_t>(c.json.size())) << "code " << c.code;
        EXPECT_TRUE(m->ProcessMsg()) << "a request does nothing when processed, code " << c.code;
    }
}

// How the router treats a code: the name of the handler it reaches, or none.
struct RouteCase {
    int32_t code = 0;
    const char* className = "";
    const char* handler = nullptr;  // null: dropped, unhandled or not routed at all
};

// The whole catalogue registered and the receive path installed, in a playing
// state, with a recording handler under every name of the routing table.
class RouteProbe {
public:
    struct Hit {
        std::string handler;
        int32_t code;
        bool operator==(const Hit&) const = default;
        friend void PrintTo(const Hit& hit, std::ostream* os) { *os << hit.handler << " " << hit.code; }
    };

    RouteProbe() {
        Reset();
        NetworkHooks::Get().GetGameState = [] { return eGameState::eGame; };
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        for (const auto& route : JasonMsgProcess::Routes()) {
            const std::string name = route.handler;
            JasonMsgProcess::Instance().InstallHandler(name, [this, name](MsgBase& m) {
                hits.push_back({name, m.m_sMsgHead.m_stMsgType});
                if (inspect) inspect(m);
                return true;
            });
        }
    }
    ~RouteProbe() {
        platform::VrelNetPlugin::Shutdown();
        Reset();
    }
    RouteProbe(const RouteProbe&) = delete;
    RouteProbe& operator=(const RouteProbe&) = delete;

    // One message of the code with the body, through the whole receive path.
    void Receive(int32_t code, std::string_view body) {
        const std::vector<uint8_t> frame = MakeTextFrame(static_cast<int16_t>(code), body);
        std::memcpy(NetworkBuffer::RecvBuffer(), frame.data(), frame.size());
        NetworkUtility::ProcessMsg(NetworkBuffer::RecvBuffer());
    }

    // Checks the factory's class of each code and where a received message of
    // it ends up.
    void Check(const std::vector<RouteCase>& cases, std::string_view body = "{}") {
        for (const RouteCase& c : cases) {
            SCOPED_TRACE("code " + std::to_string(c.code));
            const NetworkMsg::Entry* entry = NetworkMsg::Find(c.code);
            ASSERT_NE(entry, nullptr);
            EXPECT_STREQ(entry->className, c.className);
            auto made = NetworkMsg::GetMsgByType(c.code);
            ASSERT_TRUE(made);
            made->Init(0);
            EXPECT_EQ(made->m_sMsgHead.m_stMsgType, c.code) << "the class stamps its own code";
            hits.clear();
            Receive(c.code, body);
            if (c.handler) {
                EXPECT_EQ(hits, (std::vector<Hit>{{c.handler, c.code}}));
            } else {
                EXPECT_TRUE(hits.empty());
            }
        }
    }

    std::vector<Hit> hits;
    // Sees every message that reaches a handler.
    std::function<void(MsgBase&)> inspect;

    // The message of type T that the receive path hands to the router for
    // this body (an empty body: a header-only message), or null when none
    // reaches it.
    template <class T>
    std::unique_ptr<T> Routed(std::string_view body) {
        std::unique_ptr<T> copy;
        inspect = [&copy](MsgBase& m) {
            if (auto* t = dynamic_cast<T*>(&m)) copy = std::make_unique<T>(*t);
        };
        Receive(T::kCode, body);
        inspect = nullptr;
        return copy;
    }

private:
    static void Reset() {
        SetMsgRouter(nullptr);
        JasonMsgProcessHandlers::ResetHooks();
        JasonMsgProcess::ResetInstance();
        NetworkUtility::Reset();
        NetworkMsg::Clear();
        NetworkHooks::Reset();
    }
};

}  // namespace tolvane::test::ackprobe
