#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "core/DataBlockFactoryManager.h"
#include "core/SingletonManager.h"
#include "core/UnManagedHelper.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "net/JSON.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "tables/AllTableDefines.h"
#include "testsupport/FakeClock.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/UiFixture.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane::test {

// The exploration windows as a player meets them: the window table made from
// the UI template, every table registered, a main role past its first game,
// and the client connected to a loopback game server that records what it
// gets and sends what a test asks. Frames run through the client's frame
// loop, so requests leave and answers come back as in play.
class ExplorationTest : public UiTest, public WorldQueries {
protected:
    void SetUp() override {
        UiTest::SetUp();
        clock = std::make_shared<FakeClock>();
        clock->Set(100.0);
        UnManagedHelper::SetSteadyClock(clock);
        RegisterWorldTables();
        NetworkUtility::Reset();
        GameData::GetInstance().InitNetWork();
        const uint16_t port = server.Port();
        // The line is open whatever the game state the test puts the
        // client in.
        NetworkHooks::Get().GetGameState = [] { return eGameState::eGame; };
        NetworkHooks::Get().GetSelectServerInfo = [port] {
            return ServerEntry{3, "127.0.0.1", port, "127.0.0.1", port, "", 0};
        };
        StartUI();
        SingletonManager& singletons = SingletonManager::GetInstance();
        singletons.AddSingleton("GameMain", &GameMain::GetInstance());
        singletons.AddSingleton("MsgMgr", &MsgMgr::GetInstance());
        role = HoldMainRole();
        role->GetBaseInfo()->m_bFirstGame = false;
        // The world runs: the frame pumps the received answers.
        Main().SwitchGameState(eGameState::eGame);
        MsgMgr::GetInstance().SetCanSendMsg(true);
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        role.reset();
        UiTest::TearDown();
    }

    static GameMain& Main() { return GameMain::GetInstance(); }

    // One frame of the client, the steady clock moving with it.
    void Frame() {
        clock->Advance(1.0 / 30.0);
        driver.Frame();
    }
    bool FramesUntil(const std::function<bool()>& done) {
        return PollUntil(
            [&] {
                Frame();
                return done();
            },
            std::chrono::seconds(5));
    }
    // Frames until the server has received this many messages of the code.
    bool ServerGets(int16_t code, std::size_t count = 1) {
        return FramesUntil([&] { return Received(code).size() >= count; });
    }
    // The bodies the server got under the code, oldest first.
    std::vector<std::string> Received(int16_t code) const {
        std::vector<std::string> bodies;
        for (const auto& frame : server.Frames())
            if (frame.code == code) bodies.emplace_back(frame.BodyText());
        return bodies;
    }
    // The server sends this message, encoded as the server encodes it.
    template <class T>
    void ServerSends(const T& msg) {
        server.Send(MakeTextFrame(static_cast<int16_t>(T::kCode), JSON::stringify(msg)));
    }
    void ServerSendsText(int16_t code, const std::string& text) { server.Send(MakeTextFrame(code, text)); }
    // Frames until every message the server sent before this call has been
    // handled: a marker clock text sent after them comes in behind them (the
    // text does not parse, so the clock itself stays).
    bool Fence() {
        const std::string marker = "fence " + std::to_string(++m_nFences);
        Msg_S_C_ServerTime time;
        time.strTime = marker;
        ServerSends(time);
        return FramesUntil([&] { return CServerTime::Instance().GetServerTimeText() == marker; });
    }
    // A handful of frames, for what must not happen on any later frame.
    void Settle(int32_t nFrames = 10) {
        for (int32_t i = 0; i < nFrames; ++i) Frame();
    }
    // Frames until the client is connected (a first request opens the line).
    bool Connected() {
        MsgMgr::GetInstance().SendPingMsg(false);
        return FramesUntil([&] { return server.HasClient(); });
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }
    static std::string LastTip() { return MessageTipsLogic::LastTips(); }

    std::shared_ptr<FakeClock> clock;
    LoopbackGameServer server{std::chrono::seconds(60)};
    std::shared_ptr<CMainRole> role;

private:
    int32_t m_nFences = 0;
};

}  // namespace tolvane::test
