#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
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
#include "tables/CStringTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/game/LoopbackRoad.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "ui/UiDriver.h"

namespace tolvane::test {

// A main role in the world whose requests travel to the loopback game
// server and whose answers come back from it over a real socket, through
// the message manager, the receive pump and the router.
class ServerRoadTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        StartMessageQueue();
        InstallGameModules();
        driver.StartUI();
        ASSERT_NO_FATAL_FAILURE(ConnectGameChannel(server));
    }
    void TearDown() override {
        NetworkUtility::Close(0);
        MainRoleFixture::TearDown();
    }

    // One client frame: queued requests go out, received answers are routed.
    static void Frame() {
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
        NetworkUtility::RecvMessage(0);
        for (int i = 0; i < 8; ++i) JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
    }
    // Frames until the server holds that many requests of the code.
    bool ServerGets(int16_t code, std::size_t count = 1) {
        return PollUntil([&] {
            Frame();
            return Received(code).size() >= count;
        });
    }
    // The requests of the code the server received, oldest first.
    std::vector<WireFrame> Received(int16_t code) const {
        std::vector<WireFrame> frames;
        for (auto& frame : server.Frames())
            if (frame.code == code) frames.push_back(frame);
        return frames;
    }
    // Sends one answer and runs client frames until it has been received
    // and routed.
    static bool ReceiveOne() {
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
        const bool bGot = NetworkUtility::RecvMessage(0);
        for (int i = 0; i < 8; ++i) JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
        return bGot;
    }
    void Answer(std::vector<uint8_t> frame) {
        server.Send(std::move(frame));
        ASSERT_TRUE(PollUntil(&ReceiveOne));
    }
    void AnswerText(int16_t code, std::string_view json) { Answer(MakeTextFrame(code, json)); }

    // The texts of these string-table ids are their ids with a "#" in front.
    static void NumberedStrings(std::initializer_list<int32_t> ids) {
        std::vector<std::pair<int32_t, std::string>> rows;
        for (int32_t id : ids) rows.emplace_back(id, "#" + std::to_string(id));
        WorldQueries::LoadStrings(rows);
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }

    CapturedLog log;
    UiDriver driver;
    LoopbackGameServer server;
};

}  // namespace tolvane::test
