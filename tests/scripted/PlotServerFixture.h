#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "character/LogicCommonNet.h"
#include "core/GameState.h"
#include "frame/GameModules.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/VrelNetPlugin.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/game/LoopbackRoad.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UiDriver.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {

// A main role on an explore map whose requests travel to the loopback game
// server over a real socket and whose answers come back through the message
// manager, the receive pump and the router; the window table is made.
class PlotServerTest : public MainRoleFixture {
protected:
    static constexpr int32_t kMap = 4;

    void SetUp() override {
        MainRoleFixture::SetUp();
        StartMessageQueue();
        InstallGameModules();
        driver.StartUI();
        ASSERT_NO_FATAL_FAILURE(ConnectGameChannel(server));
        LoadMaps({{kMap, false, false}});
        GameLogicManager::GetInstance().SetCurMapID(kMap);
    }
    void TearDown() override {
        NetworkUtility::Close(0);
        MainRoleFixture::TearDown();
    }

    static void Frame() {
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
        NetworkUtility::RecvMessage(0);
        for (int i = 0; i < 8; ++i) JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
    }
    bool ServerGets(int16_t code, std::size_t count = 1) {
        return PollUntil([&] {
            Frame();
            return Received(code).size() >= count;
        });
    }
    std::vector<std::string> Received(int16_t code) const {
        std::vector<std::string> bodies;
        for (auto& frame : server.Frames())
            if (frame.code == code) bodies.emplace_back(frame.BodyText());
        return bodies;
    }
    // A few frames for what must not reach the server.
    static void Settle() {
        for (int i = 0; i < 10; ++i) Frame();
    }
    static bool ReceiveOne() {
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
        const bool bGot = NetworkUtility::RecvMessage(0);
        for (int i = 0; i < 8; ++i) JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
        return bGot;
    }
    void AnswerText(int16_t code, std::string_view json) {
        server.Send(MakeTextFrame(code, json));
        ASSERT_TRUE(PollUntil(&ReceiveOne));
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }

    CapturedLog log;
    UiDriver driver;
    LoopbackGameServer server;
};

}  // namespace tolvane::test
