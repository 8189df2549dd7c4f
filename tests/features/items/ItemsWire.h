#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/UnManagedHelper.h"
#include "frame/GameData.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "testsupport/FakeClock.h"
#include "testsupport/LoopbackGameServer.h"

namespace tolvane::test {

// The client's network road to a loopback game server standing for the
// chosen server: requests leave through the message manager, answers come
// back through the receive pump and the router to the installed hubs.
class ItemsWire {
public:
    ItemsWire() {
        clock->Set(100.0);
        UnManagedHelper::SetSteadyClock(clock);
        NetworkUtility::Reset();
        GameData::GetInstance().InitNetWork();
        const uint16_t port = server.Port();
        NetworkHooks& hooks = NetworkHooks::Get();
        hooks.GetGameState = [] { return eGameState::eGame; };
        hooks.GetSelectServerInfo = [port] { return ServerEntry{3, "127.0.0.1", port, "127.0.0.1", port, "", 0}; };
        MsgMgr::GetInstance().SetCanSendMsg(true);
    }

    // One client frame: the manager sends, the pump and the router deliver.
    void Frame() {
        clock->Advance(0.02);
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
        NetworkUtility::RecvMessage(0);
        for (int i = 0; i < 4; ++i) JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
    }
    bool FramesUntil(const std::function<bool()>& done) {
        return PollUntil([&] {
            Frame();
            return done();
        });
    }
    // The bodies the server received under that code, in order.
    std::vector<std::string> Bodies(int16_t code) const {
        std::vector<std::string> bodies;
        for (const auto& frame : server.Frames())
            if (frame.code == code) bodies.emplace_back(frame.BodyText());
        return bodies;
    }
    // Frames until the server holds n requests of that code.
    bool SentUntil(int16_t code, std::size_t n) {
        return FramesUntil([&] { return Bodies(code).size() >= n; });
    }
    void Answer(int16_t code, const std::string& body) { server.Send(MakeTextFrame(code, body)); }
    // A few frames, for what must not happen.
    void Settle(int n = 10) {
        for (int i = 0; i < n; ++i) Frame();
    }

    LoopbackGameServer server;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
};

}  // namespace tolvane::test
