#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/FCMData.h"
#include "core/UnManagedHelper.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/PlayerPrefs.h"
#include "testsupport/FakeClock.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/LoopbackLoginScript.h"

namespace tolvane::test {

// A role snapshot as the server sends it: the base record names the role.
inline std::string Snapshot(const std::string& account, int64_t onlyId, const std::string& name) {
    return R"({"1BO":{"4OD":")" + std::to_string(onlyId) + R"(","6AE":")" + account + R"(","8CE":")" + name +
           R"("},"2IO":{},"3HO":{},"4OO":{},"5WO":{}})";
}

// The login over real sockets: the loopback game server answers from the
// script, the client runs its frames (message manager, receive pump, router,
// then the UI driver's frame).
class LoginRoadTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        clock = std::make_shared<FakeClock>();
        clock->Set(100.0);
        UnManagedHelper::SetSteadyClock(clock);
        SetServers({Server(1, "其他服", false, false, LoopbackGameServer::ClosedPort()),
                    Server(7, "回环服", false, true, server.Port())});
        server.SetResponder(script.Responder());
        NetworkHooks::Get().GetGameState = [] { return GameMain::GetInstance().GetGameState(); };
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        LoginNet::InstallMsgHandlers();
        MsgMgr::GetInstance();
    }

    void Frame(double seconds = 0.02) {
        clock->Advance(seconds);
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
        NetworkUtility::RecvMessage(0);
        for (int i = 0; i < 8; ++i) JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
        driver.Frame(static_cast<float>(seconds));
    }
    bool FramesUntil(const std::function<bool()>& done, double seconds = 0.02) {
        return PollUntil([&] {
            Frame(seconds);
            return done();
        });
    }
    // The login state as the launch leaves it, with the login window shown.
    void EnterLoginState() {
        StartUI();
        GameMain::GetInstance().SwitchGameState(eGameState::eLogin);
    }
    std::vector<WireFrame> Sent(int16_t code) const {
        std::vector<WireFrame> frames;
        for (auto& f : server.Frames())
            if (f.code == code) frames.push_back(f);
        return frames;
    }
    // Picks the loopback server in the list, ticks consent (unless already
    // ticked) and presses Enter.
    void PickServerAndEnter() {
        ASSERT_TRUE(driver.Click("Login/Button_LastServerInfo"));
        ASSERT_TRUE(driver.Click("SelectServer/Grid_Serverlist/7"));
        ASSERT_TRUE(driver.Click("SelectServer/Button_OKSelServer"));
        if (!Login().m_bAgree) {
            ASSERT_TRUE(driver.Click("Login/Button_Agree"));
        }
        ASSERT_TRUE(driver.Click("Login/Button_Enter"));
    }
    // A form-mode login screen past the agreement and the minors' tip.
    void ToTheForm() {
        FCMData::GetInstance().OpenFCM(false);
        platform::PlayerPrefs::SetString("fcmtishi", std::to_string(today));
        EnterLoginState();
        ASSERT_TRUE(Login().IsUseNewAccount());
    }

    LoopbackGameServer server;
    LoopbackLoginScript script;
    std::shared_ptr<FakeClock> clock;
};

}  // namespace tolvane::test
