#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "messages/MessageRegistry.h"
#include "messages/MsgRouteHook.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgJason.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "testsupport/LoopbackGameServer.h"

// Receives catalogue messages the way the game does: a frame of the code and
// body goes through the transport's registry (filled from every registered
// class), the JSON decode of the class the factory names, the class's
// ProcessMsg and the router's table, where every route records what reaches it.
namespace tolvane::test {

class ReceiveKit {
public:
    struct Arrival {
        std::string handler;  // the route's name, "NpcAskNet.ProcessMsg"
        int32_t code = 0;     // the header code the router saw
    };

    ReceiveKit() {
        Reset();
        NetworkHooks::Get().GetGameState = [] { return eGameState::eGame; };
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        for (const auto& route : JasonMsgProcess::Routes()) {
            const std::string name = route.handler;
            JasonMsgProcess::Instance().InstallHandler(name, [this, name](MsgBase& m) {
                arrivals.push_back({name, m.m_sMsgHead.m_stMsgType});
                // A body-less message lives only while it is routed: look at it now.
                if (inspect) inspect(m);
                return true;
            });
        }
    }
    ~ReceiveKit() { Reset(); }
    ReceiveKit(const ReceiveKit&) = delete;
    ReceiveKit& operator=(const ReceiveKit&) = delete;

    // One frame of the code; an empty body sends the header alone.
    void Receive(int32_t code, std::string_view body) {
        const std::vector<uint8_t> frame = MakeTextFrame(static_cast<int16_t>(code), body);
        std::memcpy(NetworkBuffer::RecvBuffer(), frame.data(), frame.size());
        NetworkUtility::ProcessMsg(NetworkBuffer::RecvBuffer());
    }

    // Receives and returns the one message that reached the router as T, or
    // null when nothing (or something else) arrived.
    template <class T>
    std::shared_ptr<T> ReceiveAs(int32_t code, std::string_view body) {
        std::shared_ptr<T> copy;
        inspect = [&copy](MsgBase& m) {
            if (auto* typed = dynamic_cast<T*>(&m)) copy = std::make_shared<T>(*typed);
        };
        arrivals.clear();
        Receive(code, body);
        inspect = nullptr;
        if (arrivals.size() != 1) return nullptr;
        return copy;
    }

    std::vector<Arrival> arrivals;
    // Called with each message that reaches the router, while it is routed.
    std::function<void(MsgBase&)> inspect;

    // One row of a decode table: a body received under a code reaches the
    // named route as the class T, whose typed fields `check` looks at.
    struct DecodeCase {
        int32_t code = 0;
        std::string body;
        std::string handler;
        std::function<void(MsgJason*)> check;
    };
    template <class T, class Check>
    static DecodeCase Decodes(int32_t code, std::string body, std::string handler, Check check) {
        return {code, std::move(body), std::move(handler), [check](MsgJason* m) {
                    auto* typed = dynamic_cast<T*>(m);
                    ASSERT_NE(typed, nullptr) << "decoded as another class";
                    EXPECT_FALSE(typed->DecodeFailed());
                    check(*typed);
                }};
    }
    void Run(const std::vector<DecodeCase>& cases) {
        for (const DecodeCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "code " << c.code << " body " << c.body);
            int32_t checked = 0;
            inspect = [&](MsgBase& m) {
                ++checked;
                c.check(dynamic_cast<MsgJason*>(&m));
            };
            arrivals.clear();
            Receive(c.code, c.body);
            inspect = nullptr;
            ASSERT_EQ(arrivals.size(), 1u);
            EXPECT_EQ(arrivals[0].handler, c.handler);
            EXPECT_EQ(arrivals[0].code, c.code);
            EXPECT_EQ(checked, 1);
        }
    }

private:
    static void Reset() {
        SetMsgRouter(nullptr);
        JasonMsgProcess::ResetInstance();
        NetworkUtility::Reset();
        NetworkMsg::Clear();
        NetworkHooks::Reset();
    }
};

}  // namespace tolvane::test
