/*
 * Steps a roaming camera controller through single frames and checks where the camera ends up,
 * which mode it is in and what its zoom, flight and shake state holds. The fixture puts a scene
 * camera and the controller on one object and gives the controller a second object, the role, to
 * follow. Tests set keys, axes or controller fields, then call Frame, or advance the tweens alone
 * to watch a zoom without the controller running. Time, input, tweens and the random source belong
 * to the process, so the fixture resets them before and after its tests.
 */
#include "tools/AloneRoamCameraCtrl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Input.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane::test {
namespace {

using platform::Input;
using platform::KeyCode;
using platform::Quaternion;
using platform::Vector3;
using Mode = AloneRoamCameraCtrl::RoamMode;

class AloneRoamCameraCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        role = platform::GameObject::Create("role");
        role->transform().position = Vector3{10.0f, 0.0f, 20.0f};
        cameraObject = platform::GameObject::Create("camera");
        camera = &cameraObject->AddComponent<platform::SceneCamera>();
        ctrl = &cameraObject->AddComponent<AloneRoamCameraCtrl>();
        // Awake is called by hand, after the scene camera and the controller are both on the
        // object. The role is handed over only afterwards, so Awake has to cope without one.
        ctrl->Awake();
        ctrl->SetEditorReferenceTransform(role);
    }
    void TearDown() override { platform::ResetProcessState(); }

    // One frame: time, the controller, the transitions, the input frame.
    void Frame(float dt = 0.1f) {
        // Time comes first so that LateUpdate works with this frame's dt. The tweens follow the
        // controller, so a zoom begun in this frame already advances by dt in it; Frame(0.0f)
        // starts one without moving it. Input is closed last, once the controller has read it.
        platform::Time::GetInstance().BeginFrame(dt);
        ctrl->LateUpdate();
        platform::Tweens::Update(dt);
        Input::EndFrame();
    }

    // Worked out anew on each call, so a test that changes roleCentreOffsetY or moves the role
    // gets the new point.
    Vector3 Centre() const { return role->transform().position + Vector3{0.0f, ctrl->roleCentreOffsetY, 0.0f}; }

    // The camera ten units from the look-at point with that pitch (yaw 0).
    void PlaceAtPitch(float pitch) {
        auto& t = cameraObject->transform();
        // The rotation has to be set before the position, which is derived from the new forward
        // vector. At pitch 60 forward drops by 0.866 and advances by 0.5, so the camera sits 8.66
        // above the centre and 5 behind it.
        t.rotation = Quaternion::Euler(pitch, 0.0f, 0.0f);
        t.position = Centre() - t.forward() * 10.0f;
    }

    // Upward pitches read back as 360 minus the angle, which is why the upper limit appears as 286
    // and not as -74.
    float Pitch() const { return cameraObject->transform().rotation.eulerAngles().x; }

    std::shared_ptr<platform::GameObject> role;
    std::shared_ptr<platform::GameObject> cameraObject;
    // These two are plain pointers to components of cameraObject, so they are good only while the
    // fixture holds that object.
    platform::SceneCamera* camera = nullptr;
    AloneRoamCameraCtrl* ctrl = nullptr;
};

TEST(AloneRoamPitchLimitTest, SteepPitchesTurnBackToTheLimits) {
    struct Case {
        float pitch;
        float limited;
    };
    // The function returns the turn to add, not the limited pitch: 80 gives -6, 200 gives +86, 179
    // gives -105 and 181 gives +105. Below 180 the way back is to 74, above it to 286. Exactly 180
    // belongs to neither side and gets a turn of 0, as do the limits themselves.
    const Case cases[] = {{80.0f, 74.0f}, {200.0f, 286.0f}, {179.0f, 74.0f}, {181.0f, 286.0f}, {180.0f, 180.0f},
                          {74.0f, 74.0f}, {286.0f, 286.0f}, {60.0f, 60.0f},  {300.0f, 300.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        EXPECT_FLOAT_EQ(c.pitch + AloneRoamCameraCtrl::HalfRoamPitchTurn(c.pitch), c.limited);
    }
}

TEST_F(AloneRoamCameraCtrlTest, TheCameraIsTurnedRoundTheLookAtPointToTheLimit) {
    struct Case {
        float pitch;  // 280: looking up at 80 degrees
        float expected;
    };
    const Case cases[] = {{80.0f, 74.0f}, {280.0f, 286.0f}, {60.0f, 60.0f}, {300.0f, 300.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        PlaceAtPitch(c.pitch);
        // Called directly, without a frame, so no mode or key handling takes part in the result.
        ctrl->ClampHalfRoamPitch(Centre());
        EXPECT_NEAR(Pitch(), c.expected, 0.05f);
        // Still looking at the point, from the same distance.
        EXPECT_NEAR(Vector3::Distance(cameraObject->transform().position, Centre()), 10.0f, 0.001f);
        // Distance alone would hold for a camera anywhere on the sphere round the centre. The dot
        // product of the two unit vectors is 1 only when the camera faces the centre; the
        // tolerance allows about 0.8 degrees.
        EXPECT_NEAR(Vector3::Dot(cameraObject->transform().forward(),
                                 (Centre() - cameraObject->transform().position).normalized()),
                    1.0f, 0.0001f);
    }
}

TEST_F(AloneRoamCameraCtrlTest, AHalfRoamFrameLimitsThePitchAndKeepsTheDistance) {
    ctrl->thisRoamMode = Mode::HalfRoam;
    // Looking at the role itself, so the distance kept is the one to the
    // point looked at.
    ctrl->roleCentreOffsetY = 0.0f;
    PlaceAtPitch(80.0f);
    // PlaceAtPitch leaves the camera ten units away, but the frame puts it at the controller's own
    // _distance, so that field and not 10 is the expected value below.
    Frame();
    EXPECT_NEAR(Pitch(), 74.0f, 0.05f);
    EXPECT_NEAR(Vector3::Distance(cameraObject->transform().position, role->transform().position), ctrl->_distance,
                0.001f);
}

TEST_F(AloneRoamCameraCtrlTest, LockingRestoresTheFarDistanceOfBeforeTheUnlock) {
    // 300 differs from both the 150 set by the unlock and the default of 45, so the final check
    // can only pass if the old value was really kept.
    camera->farClipPlane = 300.0f;
    ctrl->LockView(false);
    EXPECT_EQ(ctrl->ThisRoamMode(), Mode::Normal);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 150.0f);
    EXPECT_FLOAT_EQ(ctrl->_distance, ctrl->distcMin);
    EXPECT_FLOAT_EQ(ctrl->_angleY, 12.26001f);
    EXPECT_FLOAT_EQ(ctrl->ViewAngle, 25.25f);
    EXPECT_FALSE(ctrl->IsLockView());

    ctrl->LockView(true);
    EXPECT_EQ(ctrl->ThisRoamMode(), Mode::NormalReal);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 300.0f);
    EXPECT_FLOAT_EQ(ctrl->_distance, ctrl->distcMax);
    EXPECT_TRUE(ctrl->IsLockView());
}

TEST_F(AloneRoamCameraCtrlTest, LockingWithoutAnUnlockBeforeSetsTheSavedDefault) {
    camera->farClipPlane = 300.0f;
    // No unlock has stored the 300, and locking does not read it from the camera: it writes the
    // saved value, which is still 45.
    ctrl->LockView(true);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 45.0f);
}

TEST_F(AloneRoamCameraCtrlTest, HoldingF1KeepsTheLockViewAndTakesTheCurrentYaw) {
    // The yaw is in radians, as the cosine and sine below take it unconverted. Three held frames
    // show that taking the yaw over again does not make it drift.
    ctrl->_angleY = 2.0f;
    for (int frame = 0; frame < 3; ++frame) {
        Input::SetKey(KeyCode::F1, true);
        Frame();
        EXPECT_EQ(ctrl->ThisRoamMode(), Mode::NormalReal);
        EXPECT_FLOAT_EQ(ctrl->_angleYLock, 2.0f);
        EXPECT_FLOAT_EQ(ctrl->_angleY, 2.0f);
    }
    // Placed by the lock view at that yaw round the role.
    const Vector3 r = role->transform().position;
    const Vector3 at = cameraObject->transform().position;
    // The lock view looks from 43 degrees above the role: h is the level part of the distance and
    // the sine gives the height. For a distance of 15, h is about 10.97 and the height 10.23; yaw
    // 2 then puts the camera about 4.56 below the role in x and 9.97 beyond it in z.
    const float h = ctrl->_distance * std::cos(43.0f * 3.14159274f / 180.0f);
    EXPECT_NEAR(at.x, r.x + h * std::cos(2.0f), 0.001f);
    EXPECT_NEAR(at.z, r.z + h * std::sin(2.0f), 0.001f);
    EXPECT_NEAR(at.y, r.y + ctrl->_distance * std::sin(43.0f * 3.14159274f / 180.0f), 0.001f);
}

TEST_F(AloneRoamCameraCtrlTest, TheModeKeysChooseTheModeInKeyOrder) {
    struct Case {
        std::vector<KeyCode> held;
        Mode expected;
    };
    const Case cases[] = {{{KeyCode::F2}, Mode::Normal},
                          {{KeyCode::F3}, Mode::HalfRoam},
                          {{KeyCode::F4}, Mode::FullRoam},
                          {{KeyCode::F1, KeyCode::F4}, Mode::NormalReal},
                          {{KeyCode::F2, KeyCode::F3}, Mode::Normal}};
    for (const Case& c : cases) {
        // Puts the mode back, so that a case expecting another mode cannot pass on what the case
        // before it left behind.
        ctrl->thisRoamMode = Mode::FullRoam;
        for (KeyCode k : c.held) Input::SetKey(k, true);
        Frame();
        EXPECT_EQ(ctrl->ThisRoamMode(), c.expected);
        for (KeyCode k : c.held) Input::SetKey(k, false);
        // Closes the releases in an input frame of their own, before the next case presses its
        // keys.
        Input::EndFrame();
    }
}

TEST_F(AloneRoamCameraCtrlTest, ZoomChangesTheFieldOfViewOnlyOverAZoomRange) {
    struct Case {
        const char* name;
        void (*view)(AloneRoamCameraCtrl&);
        float distance;
        bool fovChanges;
    };
    const Case cases[] = {{"contest", [](AloneRoamCameraCtrl& c) { c.CompetionView(); }, 8.0f, false},
                          {"fight", [](AloneRoamCameraCtrl& c) { c.FightView(); }, 13.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl->Awake();
        // 33 lies outside the 40 to 60 that the zoom works with, so a field of view left alone
        // cannot be mistaken for a computed one.
        camera->fieldOfView = 33.0f;
        c.view(*ctrl);
        EXPECT_TRUE(platform::Tweens::IsRunning(cameraObject.get(), AloneRoamCameraCtrl::CAMERA_ROLL));
        // Two seconds of tween time with no controller frame between, so the distance and field of
        // view change through the running tween alone.
        for (int i = 0; i < 20; ++i) platform::Tweens::Update(0.1f);
        EXPECT_FALSE(platform::Tweens::IsRunning(cameraObject.get(), AloneRoamCameraCtrl::CAMERA_ROLL));
        EXPECT_FLOAT_EQ(ctrl->_distance, c.distance);
        if (c.fovChanges) EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);  // the far end of 8..13
        else EXPECT_FLOAT_EQ(camera->fieldOfView, 33.0f);
        // The views narrow the zoom range, so the range of 4 to 15 is put back by hand for the
        // next case.
        ctrl->distcMax = 15.0f;
        ctrl->distcMin = 4.0f;
    }
}

TEST_F(AloneRoamCameraCtrlTest, TheWheelZoomsWithinTheRangeAndEasesOut) {
    Input::SetAxis("Mouse ScrollWheel", 0.3f);
    // With no time passing, the wheel sets the target and starts the tween but the distance stays
    // put. The distance starts at 15 and 0.3 on the axis is worth 3 units, hence 12.
    Frame(0.0f);
    EXPECT_FLOAT_EQ(ctrl->_targetDistance, 12.0f);
    // 3 units at 10 per second: 0.3 s, eased, so the first half of the time
    // covers more than half of the way.
    platform::Tweens::Update(0.15f);
    // At a constant speed the distance would be exactly 13.5 after half the time; less than that
    // shows the easing, more than 12 that the zoom is still under way.
    EXPECT_LT(ctrl->_distance, 13.5f);
    EXPECT_GT(ctrl->_distance, 12.0f);
    platform::Tweens::Update(0.2f);
    EXPECT_FLOAT_EQ(ctrl->_distance, 12.0f);
    // The field of view runs from 40 at the near end to 60 at the far end: 8 of the 11 units give
    // about 54.5.
    EXPECT_NEAR(camera->fieldOfView, 40.0f + (12.0f - 4.0f) / 11.0f * 20.0f, 0.001f);

    Input::SetAxis("Mouse ScrollWheel", -5.0f);
    Frame(0.0f);
    EXPECT_FLOAT_EQ(ctrl->_targetDistance, 15.0f);  // held at distcMax
}

TEST_F(AloneRoamCameraCtrlTest, AFlightShorterThanOneStepEndsAtOnceInTheOrbitMode) {
    const Vector3 start{1.0f, 2.0f, 3.0f};
    cameraObject->transform().position = start;
    ctrl->MoveTo(start + Vector3{0.5f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), 10.0f);
    EXPECT_EQ(ctrl->ThisRoamMode(), Mode::FullRoam);
    // Only 0.5 remains, less than the step, so the flight ends without a move: the camera stays at
    // the start and is not set on the destination.
    Frame(0.1f);  // a step of 1
    EXPECT_FALSE(ctrl->vAutoMove);
    EXPECT_EQ(ctrl->ThisRoamMode(), Mode::Normal);
    EXPECT_EQ(ctrl->v_Dest, Vector3::zero);
    EXPECT_EQ(cameraObject->transform().position, start);
}

TEST_F(AloneRoamCameraCtrlTest, ALongerFlightStepsTowardsTheDestinationFacingItsOrientation) {
    const Vector3 start{0.0f, 5.0f, 0.0f};
    cameraObject->transform().position = start;
    const Quaternion facing = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    ctrl->MoveTo(Vector3{10.0f, 5.0f, 0.0f}, facing, 20.0f);
    // Ten units remain, more than the step, so the camera advances 2 along x and the flight goes
    // on. The orientation is taken over in the first frame, not turned to gradually.
    Frame(0.1f);  // a step of 2
    EXPECT_TRUE(ctrl->vAutoMove);
    EXPECT_NEAR(cameraObject->transform().position.x, 2.0f, 0.0001f);
    EXPECT_TRUE(cameraObject->transform().rotation == facing);
}

TEST_F(AloneRoamCameraCtrlTest, FreeFlightKeysMoveAlongTheCameraAndTheWorldVertical) {
    ctrl->thisRoamMode = Mode::FullRoam;
    cameraObject->transform().rotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);  // facing +x
    cameraObject->transform().position = Vector3::zero;
    Input::SetKey(KeyCode::W, true);
    Input::SetKey(KeyCode::E, true);
    // The two steps are added without being normalised, so the camera covers about 1.41 units
    // along the diagonal.
    Frame(0.1f);  // 10 per second: steps of 1
    const Vector3 at = cameraObject->transform().position;
    EXPECT_NEAR(at.x, 1.0f, 0.0001f);
    EXPECT_NEAR(at.y, 1.0f, 0.0001f);
    EXPECT_NEAR(at.z, 0.0f, 0.0001f);
}

TEST_F(AloneRoamCameraCtrlTest, AShakeRaisesTheCameraAndDecaysToZero) {
    auto random = std::make_shared<ScriptedRandom>();
    random->floats = {0.5f};
    platform::SetRandomSource(random);
    ctrl->thisRoamMode = Mode::NormalReal;
    // An unshaken frame first lets the lock view place the camera, which gives the resting height
    // to compare with.
    Frame(0.1f);
    const float restY = cameraObject->transform().position.y;

    // The shake values are static, so they are set on the class and not on this controller.
    AloneRoamCameraCtrl::shake = 0.15f;
    AloneRoamCameraCtrl::shakeDis = 2.0f;
    Frame(0.1f);
    // 0.5 x 1.7 x 0.15 x 2 above the resting height; then 0.1 s of decay.
    EXPECT_NEAR(cameraObject->transform().position.y, restY + 0.255f, 0.0001f);
    EXPECT_NEAR(AloneRoamCameraCtrl::shake, 0.05f, 0.0001f);

    random->floats = {0.5f};
    // The remaining 0.05 less 0.1 s gives -0.05. The value is left negative until the next frame,
    // which sets it to zero and places the camera at the resting height, so jolts do not add up.
    Frame(0.1f);  // one more jolt takes it below zero
    EXPECT_LT(AloneRoamCameraCtrl::shake, 0.0f);
    Frame(0.1f);  // and the next frame settles it at zero, unshaken
    EXPECT_EQ(AloneRoamCameraCtrl::shake, 0.0f);
    EXPECT_NEAR(cameraObject->transform().position.y, restY, 0.0001f);
}

TEST_F(AloneRoamCameraCtrlTest, NothingMovesWithoutARoleToFollow) {
    ctrl->SetEditorReferenceTransform(nullptr);
    cameraObject->transform().position = Vector3{1.0f, 1.0f, 1.0f};
    Input::SetKey(KeyCode::F1, true);
    Frame();
    // With a role present F1 would have switched to NormalReal; without one the frame does not act
    // on the mode keys either.
    EXPECT_EQ(ctrl->ThisRoamMode(), Mode::Normal);
    EXPECT_EQ(cameraObject->transform().position, (Vector3{1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace tolvane::test
