/*
 * Places a camera around a followed role once per frame, by the method that belongs to the current
 * mode. LateUpdate reads the mode keys first and then runs one update: the lock and orbit modes
 * turn a distance and two angles into a position through Place, while the half-free and free modes
 * turn or move the transform itself. Zooming runs beside this: a tween writes _distance through
 * ValueToUpdate, and the next update uses it. Awake must run first, since it sets the starting
 * distance and registers the instance that getSingleton returns.
 */
#include "tools/AloneRoamCameraCtrl.h"

#include <cmath>

#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/TransformOps.h"
#include "platform/Tween.h"
#include "scene/Entity.h"

namespace tolvane {

using platform::Input;
using platform::KeyCode;
using platform::Mathf;
using platform::TransformOps;
using platform::Vector3;

float AloneRoamCameraCtrl::shake = 0.0f;
float AloneRoamCameraCtrl::shakeDis = 1.0f;
bool AloneRoamCameraCtrl::bblood = false;
std::weak_ptr<Entity> AloneRoamCameraCtrl::ent;

namespace {

constexpr int32_t kRightButton = 1;
constexpr float kZoomSpeed = 10.0f;  // distance units per second of the transition

// Holds the registered instance without owning it; null until an Awake has run and again after
// Reset.
AloneRoamCameraCtrl*& TheCamera() {
    static AloneRoamCameraCtrl* instance = nullptr;
    return instance;
}

// Initialising this constant registers Reset; the value itself is not read here.
const bool kResetAloneRoamCameraCtrl = platform::RegisterProcessReset(&AloneRoamCameraCtrl::Reset);

float WheelValue() { return Input::GetAxisRaw("Mouse ScrollWheel"); }

float Deg2Rad(float degrees) { return degrees * Mathf::Deg2Rad; }

}  // namespace

AloneRoamCameraCtrl::~AloneRoamCameraCtrl() {
    // Only the registered camera clears the pointer, so destroying an older one leaves a newer one
    // registered.
    if (TheCamera() == this) TheCamera() = nullptr;
}

// Returns the class-wide state to its initial values; the fields of existing cameras are not
// touched.
void AloneRoamCameraCtrl::Reset() {
    shake = 0.0f;
    shakeDis = 1.0f;
    bblood = false;
    ent.reset();
    TheCamera() = nullptr;
}

AloneRoamCameraCtrl* AloneRoamCameraCtrl::getSingleton() { return TheCamera(); }

platform::SceneCamera* AloneRoamCameraCtrl::refCamera() const {
    return hasGameObject() ? gameObject().GetComponent<platform::SceneCamera>() : nullptr;
}

void AloneRoamCameraCtrl::Awake() {
    // Both distances start equal, so the first wheel turn zooms from the far end and not from 0.
    _targetDistance = _distance = distcMax;
    TheCamera() = this;
}

void AloneRoamCameraCtrl::SetThisRoamMode(RoamMode mode) {
    thisRoamMode = mode;
    if (mode != RoamMode::HalfRoam || !hasGameObject()) return;
    platform::Transform& self = refTransform();
    const Vector3 centre = RolePosition() + Vector3{0.0f, roleCentreOffsetY, 0.0f};
    // The turn is the difference to 45 degrees: a pitch of 30 turns by 15. A pitch of 350, which
    // is 10 degrees upward, gives -305, the same rotation as 55.
    TransformOps::RotateAround(self, centre, TransformOps::Right(self), 45.0f - self.rotation.eulerAngles().x);
    TransformOps::LookAt(self, centre);
}

// Locking goes to the far distance and puts back the far clip plane that unlocking saved in
// tempFar. Unlocking shortens that plane to 150 and starts the orbit from a fixed direction at the
// near distance. Both set _distance directly, without the zoom transition.
void AloneRoamCameraCtrl::LockView(bool bLocked) {
    isLockView = bLocked;
    platform::SceneCamera* camera = refCamera();
    if (bLocked) {
        SetThisRoamMode(RoamMode::NormalReal);
        if (camera) camera->farClipPlane = tempFar;
        _distance = distcMax;
    } else {
        SetThisRoamMode(RoamMode::Normal);
        if (camera) {
            tempFar = camera->farClipPlane;
            camera->farClipPlane = 150.0f;
        }
        _angleY = 12.26001f;
        ViewAngle = 25.25f;
        _distance = distcMin;
    }
}

// The speed goes into Full_MoveRate, the same field that free flight uses, so it stays in force
// after the flight ends. UpdateFullRoam carries the flight out.
void AloneRoamCameraCtrl::MoveTo(Vector3 vDestPos, platform::Quaternion q, float moveSpeed) {
    SetThisRoamMode(RoamMode::FullRoam);
    Full_MoveRate = moveSpeed;
    v_Dest = vDestPos;
    q_forward = q;
    vAutoMove = true;
}

void AloneRoamCameraCtrl::SetView(float value) {
    if (platform::SceneCamera* camera = refCamera()) camera->fieldOfView = value;
}

void AloneRoamCameraCtrl::ValueToUpdate(float value) {
    _distance = value;
    // Avoids dividing by a zero or tiny range; the distance is already stored by then, and the
    // field of view keeps its value.
    if (distcMax - distcMin < 0.1f) return;
    // With the default ranges, a distance of 9.5 lies halfway between 4 and 15, so the field of
    // view becomes 50, halfway between 40 and 60.
    const float t = Mathf::Clamp((value - distcMin) / (distcMax - distcMin), 0.0f, 1.0f);
    SetView(viewMin + t * (viewMax - viewMin));
}

void AloneRoamCameraCtrl::UpdateScrollWheelView() {
    _targetDistance = distcMax;
    StartZoom();
}

// The two distance limits are equal, so the wheel cannot move the target from 8 and the transition
// leaves the field of view alone. The angle and offset written here take effect in the lock mode,
// through UpdateLockView.
void AloneRoamCameraCtrl::CompetionView() {
    roleCentreOffsetYLock = 2.5f;
    distcMax = 8.0f;
    distcMin = 8.0f;
    _angleYLock = 15.7f;
    _ViewAngleLock = 50.0f;
    UpdateScrollWheelView();
}

void AloneRoamCameraCtrl::FightView() {
    roleCentreOffsetYLock = 0.8f;
    distcMax = 13.0f;
    distcMin = 8.0f;
    _angleYLock = 15.5f;
    _ViewAngleLock = 45.0f;
    UpdateScrollWheelView();
}

void AloneRoamCameraCtrl::StartZoom() {
    if (!hasGameObject()) return;
    platform::GameObject* object = &gameObject();
    // The running transition is stopped first, because two of them would both write _distance.
    platform::Tweens::Stop(object, CAMERA_ROLL);
    const float from = _distance;
    const float to = _targetDistance;
    // Timed by speed: the transition covers the distance at kZoomSpeed, eased
    // out along a quarter sine.
    const float time = Mathf::Abs(to - from) / kZoomSpeed;
    // The callback can outlive this call, so it holds the object weakly and looks the controller
    // up again on each step.
    std::weak_ptr<platform::GameObject> weak = object->weak_from_this();
    platform::Tweens::ValueTo(object, CAMERA_ROLL, 0.0f, 1.0f, time, [weak, from, to](float t) {
        const auto held = weak.lock();
        auto* self = held ? held->GetComponent<AloneRoamCameraCtrl>() : nullptr;
        if (!self) return;
        // Going from 15 to 4 takes 1.1 seconds; at t = 0.5 the sine is about 0.71, so the distance
        // is already near 7.2.
        const float eased = t >= 1.0f ? 1.0f : Mathf::Sin(t * (Mathf::PI * 0.5f));
        self->ValueToUpdate(from + (to - from) * eased);
    });
}

void AloneRoamCameraCtrl::WheelZoom() {
    const float w = WheelValue();
    if (Mathf::Approximately(w, 0.0f)) return;
    // Steps add up on the target, not on the current distance, so turning the wheel during a
    // transition extends it. An axis value of 0.1 brings the target 1 unit nearer.
    _targetDistance = Mathf::Clamp(_targetDistance - 10.0f * w * rollFactor, distcMin, distcMax);
    StartZoom();
}

Vector3 AloneRoamCameraCtrl::RolePosition() const {
    // With bForEditor set the entity is passed over even if it is alive, and the transform
    // decides.
    if (!bForEditor) {
        if (const auto followed = ent.lock()) return followed->GetPos();
    }
    const auto role = player.lock();
    return role ? role->transform().position : Vector3::zero;
}

void AloneRoamCameraCtrl::LateUpdate() {
    // The overlay effect (bblood) has no stand-in: no camera behaviour here
    // carries it.
    if (!hasGameObject()) return;
    // The free flight needs a live role too: with neither the transform nor the entity, no mode
    // runs.
    if (player.expired() && ent.expired()) return;

    // These test for a held key, so holding F3 brings the pitch back to 45 degrees every frame.
    if (Input::GetKey(KeyCode::F1)) {
        SetThisRoamMode(RoamMode::NormalReal);
        // UpdateLockView overwrites _angleY with the locked angle; copying it here keeps the
        // camera on its present side of the role.
        _angleYLock = _angleY;
    } else if (Input::GetKey(KeyCode::F2)) {
        SetThisRoamMode(RoamMode::Normal);
    } else if (Input::GetKey(KeyCode::F3)) {
        SetThisRoamMode(RoamMode::HalfRoam);
    } else if (Input::GetKey(KeyCode::F4)) {
        SetThisRoamMode(RoamMode::FullRoam);
    }

    switch (thisRoamMode) {
        case RoamMode::NormalReal: UpdateLockView(); break;
        case RoamMode::Normal: UpdateNormal(); break;
        case RoamMode::HalfRoam: UpdateHalfRoam(); break;
        case RoamMode::FullRoam: UpdateFullRoam(); break;
    }
}

void AloneRoamCameraCtrl::UpdateLockView() {
    WheelZoom();
    // The locked values are copied before the distances are split, since the split uses ViewAngle.
    // At 43 degrees a distance of 15 becomes about 10.97 across and 10.23 up.
    ViewAngle = _ViewAngleLock;
    _angleY = _angleYLock;
    roleCentreOffsetY = roleCentreOffsetYLock;
    _distcHorizontal = _distance * Mathf::Cos(Deg2Rad(ViewAngle));
    _distcVertical = _distance * Mathf::Sin(Deg2Rad(ViewAngle));
    Place();
}

void AloneRoamCameraCtrl::UpdateNormal() {
    WheelZoom();
    if (Input::GetMouseButton(kRightButton)) {
        // The two angles differ in unit: _angleY is in radians and ViewAngle in degrees, which is
        // why their factors differ so much.
        _angleY -= Input::GetAxisRaw("Mouse X") * rotationFactor;
        ViewAngle -= Input::GetAxisRaw("Mouse Y") * pushFactor;
    }
    _distcHorizontal = _distance * Mathf::Cos(Deg2Rad(ViewAngle));
    _distcVertical = _distance * Mathf::Sin(Deg2Rad(ViewAngle));
    Place();
}

// Pitches run from 0 to 360, so 286 stands for 74 degrees upward. A pitch of 80 gives -6, one of
// 280 gives 6, and 300 is within the limits and gives 0.
float AloneRoamCameraCtrl::HalfRoamPitchTurn(float p) {
    if (p > 180.0f && p < 286.0f) return 286.0f - p;
    if (p > 74.0f && p < 180.0f) return 74.0f - p;
    return 0.0f;
}

void AloneRoamCameraCtrl::ClampHalfRoamPitch(Vector3 centre) {
    platform::Transform& self = refTransform();
    const float turn = HalfRoamPitchTurn(self.rotation.eulerAngles().x);
    if (turn == 0.0f) return;
    TransformOps::RotateAround(self, centre, TransformOps::Right(self), turn);
    TransformOps::LookAt(self, centre);
}

void AloneRoamCameraCtrl::UpdateHalfRoam() {
    half_RotationRate = Mathf::Clamp(half_RotationRate, 0.0f, 15.0f);
    WheelZoom();
    platform::Transform& self = refTransform();
    // The orbit centre is the transform's; with only an entity followed it is
    // the entity's position.
    const auto role = player.lock();
    const Vector3 rolePos = role ? role->transform().position : RolePosition();
    const Vector3 centre = rolePos + Vector3{0.0f, roleCentreOffsetY, 0.0f};
    if (Input::GetMouseButton(kRightButton)) {
        TransformOps::RotateAround(self, centre, Vector3::up, Input::GetAxis("Mouse X") * half_RotationRate);
        // The right axis is read after the horizontal turn, so the vertical turn follows the
        // camera's new heading.
        TransformOps::RotateAround(self, centre, TransformOps::Right(self),
                                   -Mathf::Clamp(Input::GetAxis("Mouse Y"), -1.0f, 1.0f) * half_RotationRate);
    }
    // The pitch limit reads the angle from the rotation, so the camera must face the centre before
    // it is checked.
    TransformOps::LookAt(self, centre);
    ClampHalfRoamPitch(centre);
    const float d = Vector3::Distance(self.position, RolePosition());
    // A positive difference moves the camera forward: at distance 12 with 10 wanted it advances 2.
    if (d != _distance) TransformOps::TranslateSelf(self, Vector3::forward * (d - _distance));
}

void AloneRoamCameraCtrl::Place() {
    platform::Transform& self = refTransform();
    const Vector3 r = RolePosition();
    // The position is rebuilt from the role every frame, so shake offsets do not add up.
    self.position = Vector3{r.x + _distcHorizontal * Mathf::Cos(_angleY), r.y + _distcVertical,
                            r.z + _distcHorizontal * Mathf::Sin(_angleY)};
    // shake is both strength and remaining time: it fades as it counts down, and a value of 0.5
    // lasts half a second at a decreaseFactor of 1. It is class-wide, so whoever sets it needs no
    // instance.
    if (shake > 0.0f) {
        self.position += Vector3::up * platform::GetRandomSource().Value() * shakeAmount * shake * shakeDis;
        shake -= platform::Time::GetInstance().deltaTime * decreaseFactor;
    } else {
        shake = 0.0f;
    }
    // Aiming comes after the shake offset, so a shaken camera still looks at the role.
    TransformOps::LookAt(self, r + Vector3{0.0f, roleCentreOffsetY, 0.0f});
}

void AloneRoamCameraCtrl::UpdateFullRoam() {
    const float w = WheelValue();
    if (!Mathf::Approximately(w, 0.0f)) Full_MoveRate = Mathf::Clamp(Full_MoveRate + 10.0f * w, 0.0f, 500.0f);
    const float s = Full_MoveRate * platform::Time::GetInstance().deltaTime;
    platform::Transform& self = refTransform();
    if (vAutoMove) {
        // A remaining distance within one step counts as arrival, which hands the camera back to
        // the orbit mode. Until then the movement keys and the mouse turn are ignored, and the
        // given rotation applies from the first step.
        if (Vector3::Distance(self.position, v_Dest) > s) {
            self.position = Vector3::MoveTowards(self.position, v_Dest, s);
            self.rotation = q_forward;
        } else {
            vAutoMove = false;
            SetThisRoamMode(RoamMode::Normal);
            v_Dest = Vector3::zero;
        }
        return;
    }
    if (Input::GetKey(KeyCode::W)) TransformOps::TranslateSelf(self, Vector3::forward * s);
    if (Input::GetKey(KeyCode::S)) TransformOps::TranslateSelf(self, Vector3::back * s);
    if (Input::GetKey(KeyCode::A)) TransformOps::TranslateSelf(self, Vector3::left * s);
    if (Input::GetKey(KeyCode::D)) TransformOps::TranslateSelf(self, Vector3::right * s);
    // Q and E change the position directly, so they move along the world's vertical however the
    // camera is tilted.
    if (Input::GetKey(KeyCode::Q)) self.position += Vector3::down * s;
    if (Input::GetKey(KeyCode::E)) self.position += Vector3::up * s;
    if (Input::GetMouseButton(kRightButton)) {
        const Vector3 e = self.rotation.eulerAngles();
        self.rotation = platform::Quaternion::Euler(e.x - Input::GetAxis("Mouse Y") * Full_RotateRate,
                                                    e.y + Input::GetAxis("Mouse X") * Full_RotateRate, e.z);
    }
}

}  // namespace tolvane
