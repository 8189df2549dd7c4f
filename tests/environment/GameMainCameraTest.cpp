/*
 * Runs a camera controller in a small hand-built scene and checks the position, view direction,
 * field of view and mode it ends up with. The fixture creates the camera object and a target to
 * follow, and Frame then plays one engine step by hand: clock, controller, tweens, end of input.
 * Input set before a Frame call is what that step reads, and a tweened value needs several calls
 * to reach its end. Process-wide state is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "environment/GameMainCamera.h"
#include "frame/GameMain.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/NamedTweens.h"
#include "platform/ProcessState.h"
#include "platform/ScreenOverlay.h"
#include "platform/Time.h"

namespace tolvane::test {
namespace {

using platform::Vector3;

class GameMainCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        object = platform::GameObject::Create("GameMainCamera");
        cameraComponent = &object->AddComponent<platform::SceneCamera>();
        camera = &object->AddComponent<GameMainCamera>();
        // No engine loop runs here, so SetUp is called by hand, and the target is attached after
        // it. The target keeps its default transform, and the position tests below count on it
        // standing at the origin.
        camera->SetUp();
        target = platform::GameObject::Create("target");
        camera->player = target;
        GameMain::GetInstance();
    }
    void TearDown() override {
        // The raw component pointers belong to this object, so camera and cameraComponent must not
        // be used once it is released.
        object.reset();
        platform::ResetProcessState();
    }
    // One frame: the clock, the camera step, the tweens.
    void Frame(float dt = 0.1f) {
        platform::Time::GetInstance().BeginFrame(dt);
        camera->Update();
        platform::NamedTweens::Update(dt);
        platform::Input::EndFrame();
    }
    Vector3 Position() const { return object->transform().position; }

    std::shared_ptr<platform::GameObject> object;
    std::shared_ptr<platform::GameObject> target;
    platform::SceneCamera* cameraComponent = nullptr;
    GameMainCamera* camera = nullptr;
};

// A camera scene object carrying overlay effects: the controller's set-up
// shows the last one exactly while the switch is on.
TEST_F(GameMainCameraTest, TheSetUpSwitchesTheCamerasLastOverlayEffect) {
    for (const bool bOn : {false, true}) {
        SCOPED_TRACE(bOn);
        GameMainCamera::bblood = bOn;
        auto view = platform::GameObject::Create("ViewCamera");
        view->AddComponent<platform::SceneCamera>();
        auto& first = view->AddComponent<platform::ScreenOverlay>();
        auto& last = view->AddComponent<platform::ScreenOverlay>();
        // Both effects start in the state opposite to the switch. The last one therefore has to
        // change to pass, and the first has to be left alone.
        first.enabled = last.enabled = !bOn;
        view->AddComponent<GameMainCamera>().SetUp();
        EXPECT_EQ(last.enabled, bOn);
        EXPECT_EQ(first.enabled, !bOn) << "only the last is switched";
    }
    // The flag is static and outlives the camera objects, and the last pass of the loop leaves it
    // on.
    GameMainCamera::bblood = false;
}

TEST_F(GameMainCameraTest, NothingMovesInLoginSelectAndCreate) {
    for (const eGameState state : {eGameState::eLogin, eGameState::eSelect, eGameState::eCreate}) {
        GameMain::GetInstance().SwitchGameState(state);
        object->transform().position = {1.0f, 2.0f, 3.0f};
        // F2 would switch to the free view in play, as the view key test below shows. Here both
        // the key and the follow step must have no effect.
        platform::Input::SetKey(platform::KeyCode::F2, true);
        Frame();
        EXPECT_EQ(Position(), (Vector3{1.0f, 2.0f, 3.0f})) << static_cast<int>(state);
        EXPECT_EQ(camera->ThisRoamMode(), GameMainCamera::RoamMode::NormalReal);
        platform::Input::SetKey(platform::KeyCode::F2, false);
    }
}

TEST_F(GameMainCameraTest, TheLockedViewStandsOutAlongItsYawAndLooksAboveTheTarget) {
    Frame();
    // The distance of 12 is split twice. A pitch of 45 degrees leaves 12 * 0.7071 = 8.49 along the
    // ground and the same in height, and a yaw of 45 degrees then splits the ground part into x =
    // z = 6.
    const float out = 12.0f * std::cos(45.0f * platform::Mathf::Deg2Rad);
    EXPECT_NEAR(out, 8.49f, 0.01f);
    EXPECT_NEAR(Position().x, out * std::cos(45.0f * platform::Mathf::Deg2Rad), 1e-3f);
    EXPECT_NEAR(Position().z, out * std::sin(45.0f * platform::Mathf::Deg2Rad), 1e-3f);
    EXPECT_NEAR(Position().y, 8.49f, 0.01f);
    // The camera aims at a point 0.8 above the target's origin. From about (6, 8.49, 6) that gives
    // a direction near (-0.52, -0.67, -0.52).
    const Vector3 look = (Vector3{0.0f, 0.8f, 0.0f} - Position()).normalized();
    const Vector3 forward = object->transform().forward();
    EXPECT_NEAR(forward.x, look.x, 1e-4f);
    EXPECT_NEAR(forward.y, look.y, 1e-4f);
    EXPECT_NEAR(forward.z, look.z, 1e-4f);
    // The stand-in camera follows its transform.
    EXPECT_EQ(cameraComponent->position, Position());
}

TEST_F(GameMainCameraTest, TheFreeViewTakesItsYawAsRadians) {
    camera->SetThisRoamMode(GameMainCamera::RoamMode::Normal);
    Frame();
    // The yaw value goes into cos and sin without a degree conversion. 15.40001 radians is two
    // full turns plus 2.83 radians, which is the 162.4 degrees checked below; read as degrees it
    // would put the camera on another side of the target.
    const float horizontal = 12.0f * std::cos(43.0f * platform::Mathf::Deg2Rad);
    EXPECT_NEAR(Position().x, horizontal * std::cos(15.40001f), 1e-3f);
    EXPECT_NEAR(Position().z, horizontal * std::sin(15.40001f), 1e-3f);
    EXPECT_NEAR(std::atan2(Position().z, Position().x) * platform::Mathf::Rad2Deg, 162.4f, 0.1f);
}

TEST_F(GameMainCameraTest, TheDistanceStepMapsOntoTheFieldOfViewExceptOnFightMapsOrEqualLimits) {
    struct Case {
        float distance;
        float fov;
    };
    // Distances 4 to 12 map linearly onto 40 to 60 degrees, so 8 gives 40 + 20 * 4 / 8 = 50. A
    // distance of 20 is stored as it is, but its field of view stops at 60. That case comes last
    // on purpose of order: the checks after the loop need 60 as the starting value.
    for (const Case c : {Case{4.0f, 40.0f}, Case{12.0f, 60.0f}, Case{8.0f, 50.0f}, Case{20.0f, 60.0f}}) {
        camera->ValueToUpdate(c.distance);
        EXPECT_FLOAT_EQ(camera->_CurDistance, c.distance);
        EXPECT_FLOAT_EQ(cameraComponent->fieldOfView, c.fov) << c.distance;
    }
    GameMainCamera::SetFightCamera(true);
    // A distance of 4 would normally give 40 degrees, so a reading of 60 means the field of view
    // was not written.
    camera->ValueToUpdate(4.0f);
    EXPECT_FLOAT_EQ(cameraComponent->fieldOfView, 60.0f);
    GameMainCamera::SetFightCamera(false);
    camera->CompetionView();
    camera->ValueToUpdate(4.0f);
    EXPECT_FLOAT_EQ(camera->_CurDistance, 4.0f);
    EXPECT_FLOAT_EQ(cameraComponent->fieldOfView, 60.0f);
}

TEST_F(GameMainCameraTest, TheWheelTweensTheDistanceWithinTheLockedLimits) {
    // With equal limits, whatever the wheel asks for is clamped to 9, so the expected target does
    // not depend on wheel speed.
    camera->m_LockDistMin = camera->m_LockDistMax = 9.0f;
    platform::Input::SetAxis("Mouse ScrollWheel", 0.3f);
    Frame();
    EXPECT_FLOAT_EQ(camera->_targetDistance, 9.0f);
    EXPECT_EQ(platform::NamedTweens::Running(camera, GameMainCamera::CAMERA_ROLL), 1u);
    // One tween is still running after the first 0.1 second. Five more frames take it past its
    // end, where it must land on 9 and leave the running list.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(camera->_CurDistance, 9.0f);
    EXPECT_EQ(platform::NamedTweens::Running(camera, GameMainCamera::CAMERA_ROLL), 0u);
    // Two fingers on the screen: the scroll view is left alone.
    platform::Input::SetTouches({{0, {}, platform::TouchPhase::Began}, {1, {}, platform::TouchPhase::Began}});
    camera->UpdateScrollWheelView();
    EXPECT_FLOAT_EQ(camera->_targetDistance, 9.0f);
}

TEST_F(GameMainCameraTest, MoveToStopsWithinOneStepOfTheDestination) {
    const Vector3 start = Position();
    // At speed 10 a 0.1 second frame covers 1 unit. A distance of 5.5 is no whole number of steps,
    // so the move has to stop short of the destination instead of landing on it.
    const Vector3 dest = start + Vector3{5.5f, 0.0f, 0.0f};
    camera->MoveTo(dest, platform::Quaternion::identity, 10.0f);
    EXPECT_EQ(camera->ThisRoamMode(), GameMainCamera::RoamMode::FullRoam);
    // The cap of 10 frames ends the loop even if the move never clears its flag.
    for (int i = 0; i < 10 && camera->vAutoMove; ++i) Frame(0.1f);
    EXPECT_FALSE(camera->vAutoMove);
    EXPECT_EQ(camera->v_Dest, Vector3{});
    const float left = Vector3::Distance(Position(), dest);
    EXPECT_GT(left, 0.0f);
    EXPECT_LE(left, 1.0f + 1e-4f);
}

TEST_F(GameMainCameraTest, AReversedPathMoveBegunInPathMoveRestoresPathMove) {
    platform::NamedTweens::RegisterPath("intro", {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}});
    int forwardDone = 0;
    camera->StartPathMove(
        "intro", {}, [&] { ++forwardDone; }, false, 0.5f, platform::EaseType::linear);
    // Six frames make 0.6 seconds, one frame more than the 0.5 second path, so rounding in the
    // summed time cannot leave it unfinished.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(forwardDone, 1);
    EXPECT_EQ(camera->ThisRoamMode(), GameMainCamera::RoamMode::PathMove);
    EXPECT_NEAR(Position().x, 10.0f, 1e-4f);
    // The first move left the mode at PathMove, so that is what gets saved and later restored. No
    // callback is passed this time, and forwardDone staying at 1 proves that the earlier one is
    // not called again.
    camera->StartPathMove("intro", {}, nullptr, true, 0.5f, platform::EaseType::linear);
    EXPECT_EQ(camera->SavedRoamMode, GameMainCamera::RoamMode::PathMove);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(camera->ThisRoamMode(), GameMainCamera::RoamMode::PathMove);
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    EXPECT_EQ(forwardDone, 1);
}

TEST_F(GameMainCameraTest, ViewKeysSwitchModesAndLockingRestoresTheFarClip) {
    platform::Input::SetKey(platform::KeyCode::F2, true);
    Frame();
    EXPECT_EQ(camera->ThisRoamMode(), GameMainCamera::RoamMode::Normal);
    EXPECT_EQ(camera->SavedRoamMode, GameMainCamera::RoamMode::NormalReal);
    platform::Input::SetKey(platform::KeyCode::F2, false);
    platform::Input::SetKey(platform::KeyCode::F4, true);
    Frame();
    EXPECT_EQ(camera->ThisRoamMode(), GameMainCamera::RoamMode::FullRoam);
    // Going from the free view to full roam keeps the first saved mode. Saving Normal here would
    // lose the locked view to return to.
    EXPECT_EQ(camera->SavedRoamMode, GameMainCamera::RoamMode::NormalReal);
    platform::Input::SetKey(platform::KeyCode::F4, false);
    // 80 differs from the 150 used while unlocked, so the last check can tell a restored value
    // from one left unchanged.
    cameraComponent->farClipPlane = 80.0f;
    camera->LockView(false);
    EXPECT_FLOAT_EQ(cameraComponent->farClipPlane, 150.0f);
    EXPECT_FLOAT_EQ(camera->_CurDistance, 4.0f);
    camera->LockView(true);
    EXPECT_FLOAT_EQ(cameraComponent->farClipPlane, 80.0f);
    EXPECT_EQ(camera->ThisRoamMode(), GameMainCamera::RoamMode::NormalReal);
}

}  // namespace
}  // namespace tolvane::test
