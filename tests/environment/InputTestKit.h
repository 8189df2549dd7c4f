#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GlobleConfig.h"
#include "environment/HotKey.h"
#include "frame/GameMain.h"
#include "platform/Input.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "world/GameLogicManager.h"
#include "world/GamePlayerMgr.h"

namespace tolvane::test {

// A main role that records the walks it is ordered.
class WalkingRole : public CMainRole {
public:
    struct Walk {
        float x = 0.0f;
        float z = 0.0f;
        eControlMode mode = eCM_keyboard;
        int32_t dir = -1;
    };
    explicit WalkingRole(uint64_t uId) : CMainRole(uId) {}
    void MoveToPos(float fx, float fz, eControlMode mode, int32_t dir, std::function<void()> fun,
                   bool bCheckValidRadius) override {
        (void)fun;
        (void)bCheckValidRadius;
        walks.push_back({fx, fz, mode, dir});
    }
    std::vector<Walk> walks;
};

// Scripted input frame by frame over a main role on an explore map, with the
// tables and resources counted as loaded so the input pump runs.
class InputFixture : public ::testing::Test {
protected:
    static constexpr uint64_t kRoleId = 1001;

    void SetUp() override {
        platform::ResetProcessState();
        GlobleConfig::m_bInitCsvOk = true;
        GlobleConfig::m_bInitResOk = true;
        GameLogicManager::GetInstance().m_eMapShowType = eMapShowType::eMapType_Explore;
        role = std::make_shared<WalkingRole>(kRoleId);
        GamePlayerMgr::GetInstance().PlayerMgr().Add(kRoleId, role);
        GamePlayerMgr::GetInstance().CreateMaster(kRoleId);
        GameMain::m_GameMainPlayer = role;
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        platform::ResetProcessState();
    }

    // Ends the previous frame, applies the change and advances the clock.
    void NextFrame(float dt = 0.1f) {
        platform::Input::EndFrame();
        platform::Time::GetInstance().BeginFrame(dt);
    }
    static void Key(int32_t code, bool held) { platform::Input::SetKey(code, held); }
    static void Button(int32_t button, bool held) { platform::Input::SetMouseButton(button, held); }
    static void Wheel(float value) { platform::Input::SetAxis("Mouse ScrollWheel", value); }
    static float Now() { return platform::Time::GetInstance().time; }

    std::shared_ptr<WalkingRole> role;
};

}  // namespace tolvane::test
