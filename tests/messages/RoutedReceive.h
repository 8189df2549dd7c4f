#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "net/JSON.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/VrelNetPlugin.h"
#include "testsupport/LoopbackGameServer.h"

// Receives catalogue messages the way the game does (a frame in the receive
// buffer, the handler registry, the factory, the router) with a recording
// handler installed under every route name of the router's table.
namespace tolvane::test {

struct RoutedMsg {
    std::string handler;
    int32_t code = 0;
    // The very object the router was given, when it is shared (a message
    // received with a header only is not; look at it in onRouted instead).
    std::shared_ptr<MsgJason> msg;
};

class RoutedReceiveTest : public ::testing::Test {
protected:
    // Adds the classes under test to the factory (called from SetUp).
    virtual void RegisterMessages() = 0;

    void SetUp() override {
        Reset();
        NetworkHooks::Get().GetGameState = [this] { return state; };
        NetworkHooks::Get().HasMainRole = [this] { return hasMainRole; };
        RegisterMessages();
        NetworkHelper::InitNetWork();
        for (const JasonMsgProcess::Route& route : JasonMsgProcess::Routes()) {
            const std::string name = route.handler;
            JasonMsgProcess::Instance().InstallHandler(name, [this, name](MsgBase& m) {
                auto* json = dynamic_cast<MsgJason*>(&m);
                routed.push_back({name, m.m_sMsgHead.m_stMsgType, json ? json->weak_from_this().lock() : nullptr});
                if (onRouted) {
                    if (json) {
                        onRouted(*json);
                    } else {
                        ADD_FAILURE() << "code " << m.m_sMsgHead.m_stMsgType << " is not a JSON message";
                    }
                }
                return true;
            });
        }
    }
    void TearDown() override {
        platform::VrelNetPlugin::Shutdown();
        Reset();
    }
    static void Reset() {
        JasonMsgProcess::ResetInstance();
        NetworkUtility::Reset();
        NetworkMsg::Clear();
        NetworkHooks::Reset();
    }

    // One frame of the code with the body text ("" for a header only).
    void Receive(int16_t code, std::string_view body) {
        const std::vector<uint8_t> frame = MakeTextFrame(code, body);
        std::memcpy(NetworkBuffer::RecvBuffer(), frame.data(), frame.size());
        NetworkUtility::ProcessMsg(NetworkBuffer::RecvBuffer());
    }

    // Sees every routed message while the router holds it.
    template <class T, class F>
    static std::function<void(MsgJason&)> Expect(F check) {
        return [check](MsgJason& m) {
            auto* typed = dynamic_cast<T*>(&m);
            if (!typed) {
                ADD_FAILURE() << "code " << m.m_sMsgHead.m_stMsgType << " was made as another class";
                return;
            }
            check(*typed);
        };
    }

    eGameState state = eGameState::eGame;
    bool hasMainRole = true;
    std::vector<RoutedMsg> routed;
    std::function<void(MsgJason&)> onRouted;
};

// A received body decoded as the receive path does it (JSON parse into a new
// object, InitJson), without routing it.
template <class T>
std::shared_ptr<T> DecodeBody(std::string_view body) {
    std::shared_ptr<T> msg = JSON::parse<T>(body);
    if (!msg) {
        ADD_FAILURE() << "not parsed: " << body;
        return nullptr;
    }
    msg->m_sMsgHead.m_stMsgType = static_cast<int16_t>(T::kCode);
    msg->InitJson();
    return msg;
}

}  // namespace tolvane::test
