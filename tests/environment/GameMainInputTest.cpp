/*
 * Feeds keys, mouse buttons and cursor positions through the input managers and checks what the
 * game singleton makes of them. The fixture registers the real bindings against a camera and a
 * role that records its walk requests. Frame sets the movement keys and pumps the managers once,
 * after which tests read the last recorded walk and the role's movement bits. Other tests call the
 * handlers directly, to check refusals, target clearing and pick filtering.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "InputTestKit.h"
#include "environment/HotKeyManager.h"
#include "environment/InputMgr.h"
#include "environment/MouseStateManager.h"
#include "frame/GameData.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/UIInputState.h"
#include "scene/SoundManager.h"
#include "world/GamePointMgr.h"

namespace tolvane::test {
namespace {

using platform::Vector3;

class GameMainInputTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        cameraObject = platform::GameObject::Create("GameMainCamera");
        camera = &cameraObject->AddComponent<platform::SceneCamera>();
        GameData::GetInstance().SetGameMainCamera(camera);
        GameMain::GetInstance().RegisterAllInput();
        // The position is away from the origin and differs in x and z, so a walk destination
        // computed without the role's position, or with the axes swapped, fails.
        role->SetPos(Vector3{10.0f, 0.0f, 20.0f});
    }
    void Pump() { InputMgr::Update(Now(), 0.1f); }
    // Holds the keys for one frame (pressing the ones not yet held).
    void Frame(std::initializer_list<int32_t> held) {
        NextFrame();
        for (const int32_t code : {KeyCodes::W, KeyCodes::A, KeyCodes::S, KeyCodes::D}) {
            bool hold = false;
            for (const int32_t h : held) hold = hold || h == code;
            Key(code, hold);
        }
        Pump();
    }

    std::shared_ptr<platform::GameObject> cameraObject;
    platform::SceneCamera* camera = nullptr;
};

TEST_F(GameMainInputTest, TheTableHoldsFourMouseBindingsFirstAndFiftyFourKeys) {
    GameMain& game = GameMain::GetInstance();
    // The ids count up from 1 in the order left up, left hold, left down, right down. Registering
    // another mouse binding ahead of these would shift them.
    EXPECT_EQ(game.m_uLeftUp, 1u);
    EXPECT_EQ(game.m_uLeftHold, 2u);
    EXPECT_EQ(game.m_uLeftDown, 3u);
    EXPECT_EQ(game.m_uRightDown, 4u);
    EXPECT_EQ(HotKeyManager::GetInstance().Count(), 54);
}

TEST_F(GameMainInputTest, EachKeyCombinationWalksItsDirectionWithAStepOfOneAndAHalf) {
    // Diagonal steps have the same length as straight ones: 1.5 / 1.414 is about 1.06 on each
    // axis, and the two together give 1.5 again.
    const float d = 1.5f / std::sqrt(2.0f);
    struct Case {
        std::initializer_list<int32_t> keys;
        int32_t dir;
        float dx;
        float dz;
    };
    const Case cases[] = {
        {{KeyCodes::W}, 0, 0.0f, 1.5f},         {{KeyCodes::S}, 1, 0.0f, -1.5f},
        {{KeyCodes::A}, 2, -1.5f, 0.0f},        {{KeyCodes::D}, 3, 1.5f, 0.0f},
        {{KeyCodes::W, KeyCodes::A}, 4, -d, d}, {{KeyCodes::A, KeyCodes::S}, 5, -d, -d},
        {{KeyCodes::D, KeyCodes::S}, 6, d, -d}, {{KeyCodes::W, KeyCodes::D}, 7, d, d},
    };
    for (const Case& c : cases) {
        // Old walks are dropped so that back() can only come from this case. With two keys it is
        // the last request that counts, since that one has to carry the combined direction.
        role->walks.clear();
        role->move_state = 0;
        Frame(c.keys);
        ASSERT_FALSE(role->walks.empty());
        const WalkingRole::Walk walk = role->walks.back();
        EXPECT_EQ(walk.dir, c.dir);
        EXPECT_EQ(walk.mode, eCM_keyboard);
        EXPECT_NEAR(walk.x, 10.0f + c.dx, 1e-4f) << c.dir;
        EXPECT_NEAR(walk.z, 20.0f + c.dz, 1e-4f) << c.dir;
        // Releases the keys, so the next combination starts with none held.
        Frame({});
    }
}

TEST_F(GameMainInputTest, OppositeKeysEndEveryFrameStillWhileTheRoleKeepsWalkingRight) {
    for (int frame = 0; frame < 3; ++frame) {
        Frame({KeyCodes::A, KeyCodes::D});
        EXPECT_EQ(role->move_state, 0) << frame;
        ASSERT_FALSE(role->walks.empty());
        // Direction 3 is the one D gives alone in the table above. The role is still told to walk
        // right although its movement bits are zero at the end of the frame, and the loop checks
        // that this holds beyond the first frame.
        EXPECT_EQ(role->walks.back().dir, 3) << frame;
    }
}

TEST_F(GameMainInputTest, ACameraLookingStraightDownGivesForwardStepsOfLengthZero) {
    // Pitched down by 90 degrees, the camera's forward vector has no horizontal part, so W and S
    // must ask for a walk to the role's own spot (10, 20). The right vector stays level, and D
    // still moves 1.5. Normalizing the zero vector by plain division would give NaN, which
    // EXPECT_NEAR rejects.
    camera->rotation = platform::Quaternion::Euler(90.0f, 0.0f, 0.0f);
    struct Case {
        int32_t key;
        float dx;
    };
    for (const Case c : {Case{KeyCodes::W, 0.0f}, Case{KeyCodes::S, 0.0f}, Case{KeyCodes::D, 1.5f}}) {
        role->walks.clear();
        Frame({c.key});
        ASSERT_FALSE(role->walks.empty());
        EXPECT_NEAR(role->walks.back().x, 10.0f + c.dx, 1e-4f) << c.key;
        EXPECT_NEAR(role->walks.back().z, 20.0f, 1e-4f) << c.key;
        Frame({});
    }
}

TEST_F(GameMainInputTest, TypingRefusesDownAndHoldButTheReleaseStillClearsTheBit) {
    Frame({KeyCodes::W});
    ASSERT_EQ(role->move_state, eMST_Up);
    role->walks.clear();
    platform::UIInputState::SetInputHasFocus(true);
    // W is now a hold and D a new press, and both are refused while a text field has focus. The
    // bit from the earlier W stays set because no release has come yet.
    Frame({KeyCodes::W, KeyCodes::D});
    EXPECT_TRUE(role->walks.empty());
    EXPECT_EQ(role->move_state, eMST_Up);
    // The release has to get through in spite of the focus, or the role would keep its forward bit
    // after the key is up.
    Frame({});
    EXPECT_EQ(role->move_state, 0);
}

TEST_F(GameMainInputTest, AHeldLeftButtonGivesHoldEventsAboutEveryHalfSecondAfterTheFirst) {
    GameMain::GetInstance().m_curPickResult = std::make_shared<GameMain::PickResult>();
    std::vector<float> holds;
    NextFrame(0.1f);
    Button(0, true);
    Pump();
    const float pressed = Now();
    // Read after the press has been pumped, so a change made by the press itself is not counted as
    // a hold. From here on, each change of this time marks one hold event.
    float next = GameMain::m_fNextInptuTime;
    for (int frame = 0; frame < 20; ++frame) {
        NextFrame(0.1f);
        Pump();
        if (GameMain::m_fNextInptuTime != next) holds.push_back(Now() - pressed);
        next = GameMain::m_fNextInptuTime;
    }
    ASSERT_GE(holds.size(), 3u);
    EXPECT_GT(holds.front(), 0.5f);
    // Frames last 0.1 second, so a wait that must exceed 0.5 ends on the sixth one. Holds are
    // expected near 0.6, 1.2 and 1.8 seconds, three within the 20 frames, and the tolerance allows
    // a shift of one frame.
    for (size_t i = 1; i < holds.size(); ++i) EXPECT_NEAR(holds[i] - holds[i - 1], 0.6f, 0.11f);
}

TEST_F(GameMainInputTest, EscapeClearsBothTargetsAndF10SwitchesTheSound) {
    auto other = std::make_shared<WalkingRole>(7);
    GamePointMgr::GetInstance().s_TargetBiology(other);
    // Setting the pointer manager's target also sets the role's, so Escape has two places to
    // clear.
    ASSERT_EQ(role->GetTarget(), other);
    HotKey esc(false, false, false, KeyCodes::Escape, eKS_Down);
    EXPECT_TRUE(GameMain::ProcessKeyboardDown(esc, 0.0f, 0.0f));
    EXPECT_EQ(role->GetTarget(), nullptr);
    EXPECT_EQ(GamePointMgr::GetInstance().s_TargetBiology(), nullptr);
    const bool closed = SoundManager::GetInstance().IsCloseMusic();
    EXPECT_TRUE(GameMain::JoystickModel_Down(KeyCodes::F10, 0.0f, 0.0f));
    // Compared with the value read before the key, so the test does not depend on whether sound
    // starts on or off.
    EXPECT_NE(SoundManager::GetInstance().IsCloseMusic(), closed);
}

TEST_F(GameMainInputTest, EveryHandlerRefusesWithoutAMainRole) {
    GameMain::m_GameMainPlayer.reset();
    HotKey w(false, false, false, KeyCodes::W, eKS_Down);
    EXPECT_FALSE(GameMain::ProcessKeyboardDown(w, 0.0f, 0.0f));
    EXPECT_FALSE(GameMain::ProcessKeyboardHold(w, 0.0f, 0.0f));
    EXPECT_FALSE(GameMain::ProcessKeyboardUp(w, 0.0f, 0.0f));
    MouseState mouse(true, false, false, eMS_Down);
    // The event carries a registered id, so the refusal comes from the missing role and not from
    // an unknown binding.
    mouse.m_uData = GameMain::GetInstance().m_uLeftDown;
    EXPECT_FALSE(GameMain::GetInstance().ProcessMouseInput(mouse, {}, 0.0f, 0.0f, 0.0f));
}

TEST_F(GameMainInputTest, TheFilteredPickKeepsOnlyTheWalkableAndCreatureLayers) {
    GameMain& game = GameMain::GetInstance();
    game.m_curPickResult.reset();
    EXPECT_EQ(game.GetRayCheckResult(), nullptr);
    game.m_curPickResult = std::make_shared<GameMain::PickResult>();
    // Covers all 32 layer numbers and also -1, which lies outside them and must be filtered out as
    // well.
    for (int32_t layer = -1; layer < 32; ++layer) {
        game.m_curPickResult->m_nHitLayer = layer;
        const bool kept = layer == 9 || layer == 14 || layer == 15 || layer == 30 || layer == 31;
        EXPECT_EQ(game.GetRayCheckResult() != nullptr, kept) << layer;
    }
}

TEST_F(GameMainInputTest, TheCursorOutsideTheScreenCountsAsOutOfScreen) {
    struct Case {
        Vector3 cursor;
        bool out;
    };
    // Valid pixels run from 0 to 799 and from 0 to 599. The size itself is already outside, hence
    // 800 and 600 count as out while 799 and 599 do not.
    platform::Screen::width = 800;
    platform::Screen::height = 600;
    for (const Case c :
         {Case{{0.0f, 0.0f, 0.0f}, false}, Case{{799.0f, 599.0f, 0.0f}, false}, Case{{-1.0f, 10.0f, 0.0f}, true},
          Case{{800.0f, 10.0f, 0.0f}, true}, Case{{10.0f, 600.0f, 0.0f}, true}}) {
        platform::Input::SetMousePosition(c.cursor);
        EXPECT_EQ(GameMain::GetInstance().IsOutOfScreen(), c.out) << c.cursor.x << "," << c.cursor.y;
    }
    EXPECT_FALSE(GameMain::GetInstance().IsFocusInUI());
}

}  // namespace
}  // namespace tolvane::test
