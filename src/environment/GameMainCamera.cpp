/*
 * Moves the main camera by one of five roam modes: two follow the player at a set angle, one
 * orbits, one flies freely and one rides a path. Update picks the mode, lets it place the
 * transform, and then SyncCamera copies the pose to the camera component. Distance, path and shake
 * offset change through named tweens that run beside Update, so a mode reads whatever value the
 * tween has reached. One controller is current at a time; its pointer and the static settings
 * outlive a single camera and go back to their defaults in Reset.
 */
#include "environment/GameMainCamera.h"

#include "core/DebugCustom.h"
#include "creatures/BiologyHUDLogic.h"
#include "environment/HotKeyManager.h"
#include "frame/GameMain.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/SceneObjects.h"
#include "platform/ScreenOverlay.h"
#include "platform/Time.h"
#include "platform/TransformOps.h"
#include "player/CMainRole.h"

namespace tolvane {

using platform::Mathf;
using platform::NamedTweens;
using platform::TransformOps;
using platform::Vector3;

// The starting values of these statics are written out again in Reset; change both together.
float GameMainCamera::shake = 0.0f;
float GameMainCamera::shakeDis = 1.0f;
bool GameMainCamera::bblood = false;
// While set, this entity is followed in preference to the player object, except in editor mode.
EntityRef<DynamicEntity> GameMainCamera::ent;
// In a fight it raises a short far clip plane, and in ValueToUpdate it stops the zoom from
// changing the field of view.
bool GameMainCamera::FightCamera = false;
float GameMainCamera::fSmooth = 8.0f;
float GameMainCamera::fSmoothChange = 30.0f;
// Turns on the smoothed following in GetPlayerPosition.
bool GameMainCamera::bUse = false;

namespace {

struct ControllerState {
    GameMainCamera* current = nullptr;
    // The object made when the controller was asked for before any camera
    // carried one.
    std::shared_ptr<platform::GameObject> made;

    ~ControllerState() {
        // Cleared first, because dropping the made object can run ~GameMainCamera, which reads
        // this state again.
        current = nullptr;
        made.reset();
    }
};

ControllerState& State() {
    // A local static is built on first use, so it is ready even if a camera is constructed during
    // static initialisation.
    static ControllerState state;
    return state;
}

// The value is not read; the initialiser is there to register Reset when the program starts.
const bool kResetGameMainCamera = platform::RegisterProcessReset(&GameMainCamera::Reset);

constexpr float kDistanceTweenSpeed = 10.0f;
// Negative, so a positive wheel value brings the camera closer.
constexpr float kWheelDistanceFactor = -10.0f;
constexpr float kUnlockedFarClip = 150.0f;
constexpr float kFightFarClip = 100.0f;
// Euler pitch runs from 0 to 360 here, so 286 stands for -74 and the two limits are symmetric
// about the horizon.
constexpr float kOrbitPitchMax = 74.0f;
constexpr float kOrbitPitchMin = 286.0f;

float Wheel() { return platform::Input::GetAxisRaw("Mouse ScrollWheel"); }
bool WheelMoved(float wheel) { return !Mathf::Approximately(wheel, 0.0f); }
float FrameTime() { return platform::Time::GetInstance().deltaTime; }

}  // namespace

// The newest controller becomes the current one, which is also how getSingleton gets its result.
GameMainCamera::GameMainCamera() { State().current = this; }

GameMainCamera::~GameMainCamera() {
    // Both tweens call back into this object through a captured pointer, so they must end before
    // it does.
    NamedTweens::Stop(this, CAMERA_ROLL);
    NamedTweens::Stop(this, CAMERA_SHAKE);
    // A newer controller may have taken over by now, and its registration must survive.
    if (State().current == this) State().current = nullptr;
}

GameMainCamera* GameMainCamera::getSingleton() {
    ControllerState& state = State();
    // Adding the component runs the constructor, which sets current. The scene camera is added
    // first because SetUp looks it up.
    if (state.current == nullptr) {
        state.made = platform::GameObject::Create("GameMainCamera");
        state.made->AddComponent<platform::SceneCamera>();
        state.made->AddComponent<GameMainCamera>().SetUp();
    }
    return state.current;
}

void GameMainCamera::SetUp() {
    if (!hasGameObject()) return;
    m_refCamera = gameObject().GetComponent<platform::SceneCamera>();
    m_refTransform = &gameObject().transform();
    // Starts at the far end of the free range, with target and present distance equal so that no
    // tween is needed.
    _targetDistance = _CurDistance = m_FreeDistMax;
    // The camera's overlay effect (the last it carries) shows exactly while
    // the switch is on.
    platform::ScreenOverlay* overlay = nullptr;
    gameObject().ForEachComponent<platform::ScreenOverlay>([&overlay](platform::ScreenOverlay& o) { overlay = &o; });
    if (overlay) overlay->enabled = bblood;
    // Comes last so that the stored set includes the distance assigned above.
    SaveInitSet();
}

void GameMainCamera::SetThisRoamMode(RoamMode mode) {
    // One level of memory: a second change overwrites the mode saved by the first.
    SavedRoamMode = thisRoamMode;
    thisRoamMode = mode;
    if (mode != RoamMode::HalfRoam || !hasGameObject()) return;
    platform::Transform& self = gameObject().transform();
    const Vector3 centre = GetPlayerPosition() + Vector3{0.0f, roleCentreOffsetY, 0.0f};
    // Swings the camera about the player until its pitch is 45 degrees; from 20 it turns by 25.
    // LookAt then points it at the centre again.
    TransformOps::RotateAround(self, centre, TransformOps::Right(self), 45.0f - self.rotation.eulerAngles().x);
    TransformOps::LookAt(self, centre);
    SyncCamera();
}

float GameMainCamera::viewAngle() const { return ViewAngle * Mathf::Deg2Rad; }

// The adjusted angle replaces the normal yaw while bAdjustRad is set. Both are read as degrees
// here.
float GameMainCamera::viewAngleY() const { return (bAdjustRad ? fAjustDegree : _angleY) * Mathf::Deg2Rad; }

void GameMainCamera::Update() {
    if (!GameMain::HasInstance()) return;
    const eGameState state = GameMain::GetInstance().GetGameState();
    // The login, select and create screens keep the pose set by the two Reset...CameraPosAndAngle
    // methods, since no mode runs there.
    if (state == eGameState::eLogin || state == eGameState::eSelect || state == eGameState::eCreate) return;
    if (state == eGameState::eFight && FightCamera && m_refCamera && m_refCamera->farClipPlane < kFightFarClip)
        m_refCamera->farClipPlane = kFightFarClip;
    if (player.expired() && !ent && !m_refTransform) return;
    using platform::Input;
    using platform::KeyCode;
    // F1 and F2 go through SetThisRoamMode and save the old mode. F3 and F4 set the mode directly,
    // so SavedRoamMode stays and F3 skips the swing to 45 degrees.
    if (Input::GetKey(KeyCode::F1)) SetThisRoamMode(RoamMode::NormalReal);
    else if (Input::GetKey(KeyCode::F2)) SetThisRoamMode(RoamMode::Normal);
    else if (Input::GetKey(KeyCode::F3)) thisRoamMode = RoamMode::HalfRoam;
    else if (Input::GetKey(KeyCode::F4)) thisRoamMode = RoamMode::FullRoam;
    if (!m_refTransform) return;
    switch (thisRoamMode) {
        case RoamMode::NormalReal: NormalReal(); break;
        case RoamMode::Normal: Normal(); break;
        case RoamMode::HalfRoam: HalfRoam(); break;
        case RoamMode::FullRoam: FullRoam(); break;
        case RoamMode::PathMove: PathMove(); break;
    }
    // The modes change only the transform, so the camera component would lag behind without this
    // copy.
    SyncCamera();
}

void GameMainCamera::WheelDistance(float wheel, float low, float high) {
    // With a target of 10, a wheel value of 0.1 and a rollFactor of 1 the new target is 9. Steps
    // start from the target and not from the present distance, so quick turns add up.
    float distance = _targetDistance + wheel * kWheelDistanceFactor * rollFactor;
    if (distance < low) distance = low;
    else if (distance > high) distance = high;
    _targetDistance = distance;
    RestartDistanceTween();
}

void GameMainCamera::RestartDistanceTween() {
    // The old tween has to stop first, or two would write _CurDistance. The new one starts from
    // the distance reached so far, which avoids a jump.
    NamedTweens::Stop(this, CAMERA_ROLL);
    NamedTweens::ValueTo(this, CAMERA_ROLL, _CurDistance, _targetDistance,
                         {kDistanceTweenSpeed, true, platform::EaseType::easeOutSine},
                         [this](float value) { ValueToUpdate(value); });
}

void GameMainCamera::ValueToUpdate(float value) {
    _CurDistance = value;
    const float range = m_FreeDistMax - m_FreeDistMin;
    // A range near zero, as CompetionView sets, would divide by zero below. The distance is
    // already stored by then, so only the field of view is left alone.
    if (range < 0.1f || FightCamera) return;
    // With a range of 8 to 13, a distance of 10.5 lies halfway and gives the mean of viewMin and
    // viewMax.
    SetView(viewMin + (viewMax - viewMin) * Mathf::Clamp01((value - m_FreeDistMin) / range));
}

void GameMainCamera::SetView(float value) {
    if (m_refCamera) m_refCamera->fieldOfView = value;
}

void GameMainCamera::PlaceFollowing(float yawRadians) {
    // ViewAngle is the height angle in degrees: at distance 10 and 30 degrees the camera is about
    // 8.66 away on the ground and 5 up. Yaw 0 puts it on the +x side.
    _distcHorizontal = _CurDistance * Mathf::Cos(ViewAngle * Mathf::Deg2Rad);
    _distcVertical = _CurDistance * Mathf::Sin(ViewAngle * Mathf::Deg2Rad);
    const Vector3 T = GetPlayerPosition();
    m_refTransform->position = {T.x + _distcHorizontal * Mathf::Cos(yawRadians), T.y + _distcVertical,
                                T.z + _distcHorizontal * Mathf::Sin(yawRadians)};
    // After the placement and before LookAt, so the shaken camera still aims at the player. The
    // position is set afresh on each call, so shake offsets do not pile up.
    Shake();
    TransformOps::LookAt(*m_refTransform, GetPlayerPosition() + Vector3{0.0f, roleCentreOffsetY, 0.0f});
}

void GameMainCamera::NormalReal() {
    if (const float wheel = Wheel(); WheelMoved(wheel)) WheelDistance(wheel, m_LockDistMin, m_LockDistMax);
    // The locked values overwrite the live ones on each frame, so edits to ViewAngle or _angleY do
    // not last in this mode. Change the lock fields instead.
    ViewAngle = _ViewAngleYLock;
    _angleY = _ViewAngleXLock;
    roleCentreOffsetY = roleCentreOffsetYLock;
    PlaceFollowing((bAdjustRad ? fAjustDegree : _angleY) * Mathf::Deg2Rad);
}

void GameMainCamera::Normal() {
    if (const float wheel = Wheel(); WheelMoved(wheel)) WheelDistance(wheel, m_FreeDistMin, m_FreeDistMax);
    // The free view takes its yaw as radians.
    PlaceFollowing(_angleY);
}

void GameMainCamera::HalfRoam() {
    if (const float wheel = Wheel(); WheelMoved(wheel)) WheelDistance(wheel, m_FreeDistMin, m_FreeDistMax);
    const auto centreObject = player.lock();
    // This mode needs the player object itself; a followed entity alone is not enough.
    if (!centreObject) return;
    const Vector3 C = centreObject->transform().position + Vector3{0.0f, roleCentreOffsetY, 0.0f};
    platform::Transform& self = *m_refTransform;
    TransformOps::LookAt(self, C);
    const float pitch = self.rotation.eulerAngles().x;
    // Two tests because the angle wraps: 300 is -60 and allowed, while 280 is turned by 6 back to
    // 286. On the upper side 80 is turned by -6 to 74.
    if (pitch > 180.0f && pitch < kOrbitPitchMin) {
        TransformOps::RotateAround(self, C, TransformOps::Right(self), kOrbitPitchMin - pitch);
        TransformOps::LookAt(self, C);
    } else if (pitch > kOrbitPitchMax && pitch < 180.0f) {
        TransformOps::RotateAround(self, C, TransformOps::Right(self), kOrbitPitchMax - pitch);
        TransformOps::LookAt(self, C);
    }
    const float d = Vector3::Distance(self.position, GetPlayerPosition());
    // Slides along the view line to restore the distance: at 12 units with 10 wanted the camera
    // moves 2 forward.
    if (d != _CurDistance) TransformOps::TranslateSelf(self, Vector3::forward * (d - _CurDistance));
}

void GameMainCamera::FullRoam() {
    if (const float wheel = Wheel(); WheelMoved(wheel))
        Full_MoveRate = Mathf::Clamp(Full_MoveRate + wheel * 10.0f, 0.0f, 500.0f);
    // Unscaled time, so flying does not depend on the game's time scale.
    const float s = Full_MoveRate * platform::Time::GetInstance().unscaledDeltaTime;
    platform::Transform& self = *m_refTransform;
    if (vAutoMove) {
        // The camera stops within one step of the destination.
        if (Vector3::Distance(self.position, v_Dest) > s) {
            self.position = Vector3::MoveTowards(self.position, v_Dest, s);
            self.rotation = q_forward;
        } else {
            // Arrival does not snap: the camera stays where it is, less than a step or exactly a
            // step away, and keyboard flight takes over on the next frame.
            vAutoMove = false;
            v_Dest = Vector3{};
        }
        return;
    }
    if (HotKeyManager::GetInstance().IsPass()) return;
    using platform::Input;
    using platform::KeyCode;
    if (Input::GetKey(KeyCode::W)) TransformOps::TranslateSelf(self, Vector3::forward * s);
    if (Input::GetKey(KeyCode::S)) TransformOps::TranslateSelf(self, Vector3::back * s);
    if (Input::GetKey(KeyCode::A)) TransformOps::TranslateSelf(self, Vector3::left * s);
    if (Input::GetKey(KeyCode::D)) TransformOps::TranslateSelf(self, Vector3::right * s);
    // Q and E move along the world's vertical, while W, A, S and D follow the camera's own axes.
    if (Input::GetKey(KeyCode::Q)) self.position += Vector3::down * s;
    if (Input::GetKey(KeyCode::E)) self.position += Vector3::up * s;
}

void GameMainCamera::PathMove() {
    // Only the aim is set here; the position comes from the tween begun in StartPathMove.
    TransformOps::LookAt(*m_refTransform, m_vLookTarget + Vector3{0.0f, roleCentreOffsetY, 0.0f});
}

void GameMainCamera::Shake() {
    if (shake > 0.0f) {
        const float r = platform::GetRandomSource().Value();
        // The offset is scaled by what is left of shake, so it fades out. With a decreaseFactor of
        // 1, a shake of 0.5 lasts half a second.
        m_refTransform->position += Vector3::up * (r * shakeAmount * shake * shakeDis);
        shake -= FrameTime() * decreaseFactor;
    } else {
        shake = 0.0f;
    }
}

void GameMainCamera::SyncCamera() {
    if (!m_refCamera || !m_refTransform) return;
    m_refCamera->position = m_refTransform->position;
    m_refCamera->rotation = m_refTransform->rotation;
}

Vector3 GameMainCamera::PlayerPos() const {
    if (!bForEditor) {
        // Order of choice: the entity, then the player object, then the origin. Editor mode skips
        // the entity.
        if (const DynamicEntity* followed = ent.get()) return followed->GetPos();
        if (player.expired()) return {};
    }
    const auto followed = player.lock();
    return followed ? followed->transform().position : Vector3{};
}

// Not a plain getter: while smoothing is on, each call moves vLastPos a step further. An added
// call per frame makes the camera catch up faster.
Vector3 GameMainCamera::GetPlayerPosition() {
    const Vector3 N = m_vShakePos;
    CMainRole* const role = GameMain::MainRole();
    if (bUse && role) {
        const Vector3 target = PlayerPos();
        if (role->IsInState(StateID_Attack)) {
            // The first smoothed call starts at the target itself, so the view does not swing in
            // from an old position.
            if (!m_bLerpLastTime) vLastPos = target;
            m_bLerpLastTime = true;
            // At 0.02 s a frame and fSmooth 8 a call covers 16% of the gap. The offset N is added
            // afterwards, so it is neither smoothed nor stored.
            vLastPos = Vector3::Lerp(vLastPos, target, Mathf::Clamp01(FrameTime() * fSmooth));
            return vLastPos + N;
        }
        if (m_bLerpLastTime) {
            if ((vLastPos - target).sqrMagnitude() >= 1e-10f) {
                // After the attack the catch-up is fSmoothChange times faster. With the defaults
                // at 0.02 s the factor is 4.8, clamped to 1, so the gap closes in one call.
                vLastPos = Vector3::Lerp(vLastPos, target, Mathf::Clamp01(FrameTime() * fSmooth * fSmoothChange));
                return vLastPos + N;
            }
            m_bLerpLastTime = false;
        }
    }
    return PlayerPos() + N;
}

void GameMainCamera::StartPathMove(const std::string& strPathName, Vector3 vlookTarget, OnPathMoveCompleted callback,
                                   bool bReverse, float fTime, platform::EaseType easyType) {
    // Saved for PathMoveCompleteReverse, which goes back to this mode. The forward end does not
    // restore it.
    SavedRoamMode = thisRoamMode;
    thisRoamMode = RoamMode::PathMove;
    if (hasGameObject()) {
        NamedTweens::MoveToPath(gameObject().shared_from_this(), CAMERA_PATHMOVE, strPathName, bReverse,
                                {fTime, false, easyType}, [this, bReverse] {
                                    if (bReverse) PathMoveCompleteReverse();
                                    else PathMoveComplete();
                                });
    }
    m_vLookTarget = vlookTarget;
    m_OnPathMoveCompleted = std::move(callback);
}

void GameMainCamera::PathMoveComplete() {
    DebugCustom::LogWarning("SavedRoamMode=" + std::to_string(static_cast<int32_t>(SavedRoamMode)) +
                            " PathMoveComplete");
    // The mode stays PathMove after a forward run, so the callback or other code has to choose the
    // next one. The reverse run does not call the callback.
    if (m_OnPathMoveCompleted) m_OnPathMoveCompleted();
}

void GameMainCamera::PathMoveCompleteReverse() {
    DebugCustom::LogWarning("SavedRoamMode=" + std::to_string(static_cast<int32_t>(SavedRoamMode)) +
                            " PathMoveCompleteReverse");
    thisRoamMode = SavedRoamMode;
}

void GameMainCamera::LockView(bool bLocked) {
    isLockView = bLocked;
    SavedRoamMode = thisRoamMode;
    if (bLocked) {
        thisRoamMode = RoamMode::NormalReal;
        // Puts back the far plane that the last unlock stored. Unlocks and locks belong in pairs:
        // a second unlock in a row would store 150 instead of the earlier value.
        if (m_refCamera) m_refCamera->farClipPlane = tempFar;
        // Set without the tween, so the view jumps. _targetDistance is not changed, and the next
        // wheel step counts from it.
        _CurDistance = m_FreeDistMax;
        return;
    }
    thisRoamMode = RoamMode::Normal;
    if (m_refCamera) {
        tempFar = m_refCamera->farClipPlane;
        m_refCamera->farClipPlane = kUnlockedFarClip;
    }
    // Normal reads this as radians: 12.26 is just short of two full turns, a yaw of about -17.6
    // degrees. ViewAngle below is in degrees.
    _angleY = 12.26001f;
    ViewAngle = 25.25f;
    _CurDistance = m_FreeDistMin;
}

void GameMainCamera::SetEditorReferenceTransform() {
    if (const auto root = platform::SceneObjects::Find("tree root node")) player = root;
}

void GameMainCamera::UpdateScrollWheelView() {
    // With two or more fingers down the zoom is left alone. Otherwise it eases out to the largest
    // free distance.
    if (platform::Input::touchCount() > 1) return;
    _targetDistance = m_FreeDistMax;
    RestartDistanceTween();
}

void GameMainCamera::CompetionView() {
    // Equal limits fix the free distance at 8 and make ValueToUpdate leave the field of view as it
    // is. They are set before UpdateScrollWheelView, which reads the maximum as its target.
    m_FreeDistMax = m_FreeDistMin = 8.0f;
    _ViewAngleYLock = 40.0f;
    _ViewAngleXLock = 15.7f;
    roleCentreOffsetYLock = 2.5f;
    UpdateScrollWheelView();
}

void GameMainCamera::FightView() {
    // A range of 5 units, so here the zoom can change the field of view unless FightCamera is set.
    m_FreeDistMax = 13.0f;
    m_FreeDistMin = 8.0f;
    _ViewAngleYLock = 40.0f;
    _ViewAngleXLock = 15.5f;
    roleCentreOffsetYLock = 0.8f;
    UpdateScrollWheelView();
}

void GameMainCamera::FreezePlayerPos(bool bFreeze, float fSpeed, float fDistance) {
    CMainRole* const role = GameMain::MainRole();
    if (!role || !role->GetEntity()) return;
    NamedTweens::Stop(this, CAMERA_SHAKE);
    // Freezing eases the offset from zero to fDistance ahead of the role; releasing eases from the
    // present offset back to zero, so a release halfway does not jump.
    const Vector3 from = bFreeze ? Vector3{} : m_vShakePos;
    const Vector3 to = bFreeze ? role->GetForward() * fDistance : Vector3{};
    NamedTweens::ValueTo(
        this, CAMERA_SHAKE, from, to, {fSpeed, true, m_ShakeCameraEaseType},
        [this](Vector3 value) { CameraShakerUpdate(value); }, [this] { CameraShakerComplete(); });
}

void GameMainCamera::MoveTo(Vector3 vDestPos, platform::Quaternion q, float moveSpeed) {
    thisRoamMode = RoamMode::FullRoam;
    // Stays in force after arrival, so it is also the speed of keyboard flight until the wheel
    // changes it.
    Full_MoveRate = moveSpeed;
    v_Dest = vDestPos;
    // Applied with each step of the flight, so a destination already within one step leaves the
    // rotation as it was.
    q_forward = q;
    vAutoMove = true;
}

void GameMainCamera::SaveInitSet() {
    m_fResetViewAngleYLock = _ViewAngleYLock;
    m_fResetViewAngleXLock = _ViewAngleXLock;
    m_fResetCurDistance = _CurDistance;
    m_fResetroleCentreOffsetYLock = roleCentreOffsetYLock;
}

void GameMainCamera::ResetCameraSet() {
    _ViewAngleYLock = m_fResetViewAngleYLock;
    _ViewAngleXLock = m_fResetViewAngleXLock;
    // Sets the present distance only. A running distance tween would write over it, and
    // _targetDistance is not part of the saved set.
    _CurDistance = m_fResetCurDistance;
    roleCentreOffsetYLock = m_fResetroleCentreOffsetYLock;
}

void GameMainCamera::ResetLoginCameraPosAndAngle() {
    if (!m_refCamera || !m_refTransform) return;
    m_refTransform->position = m_vecCameraLogin;
    m_refTransform->rotation = platform::Quaternion::Euler(m_vecCameraAngle);
    // Needed here because Update returns early on the login screen and would not copy the pose.
    SyncCamera();
}

void GameMainCamera::ResetSelectCameraPosAndAngle() {
    if (!m_refCamera || !m_refTransform) return;
    m_refTransform->position = m_vecCameraSelect;
    m_refTransform->rotation = platform::Quaternion::Euler(m_vecCameraSelectAngle);
    SyncCamera();
}

void GameMainCamera::Reset() {
    ControllerState& state = State();
    // Goes before current is cleared, so a camera destroyed here can still take itself off. The
    // line below then also forgets a controller that a scene object carries.
    state.made.reset();
    state.current = nullptr;
    shake = 0.0f;
    shakeDis = 1.0f;
    bblood = false;
    ent.reset();
    FightCamera = false;
    fSmooth = 8.0f;
    fSmoothChange = 30.0f;
    bUse = false;
}

}  // namespace tolvane
