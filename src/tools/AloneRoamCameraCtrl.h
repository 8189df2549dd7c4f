#pragma once

#include <cstdint>
#include <memory>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace tolvane {

class Entity;

// The camera controller of the stand-alone roaming scene: keeps the camera
// on a role (a transform, or a game entity when one is set) in four modes
// chosen with F1 to F4: a fixed lock view, an orbit turned with the right
// mouse button, a half-free orbit around the role, and free flight with
// W, A, S, D, Q and E, which can also fly the camera to a given pose. The
// wheel zooms with a short eased transition that also changes the field of
// view. Only a scene that carries it on its camera uses it; the host calls
// Awake once and LateUpdate once per frame after everything else moved.
class AloneRoamCameraCtrl : public platform::Component {
public:
    enum class RoamMode : int32_t { NormalReal = 0, Normal = 1, HalfRoam = 2, FullRoam = 3 };

    static constexpr const char* CAMERA_ROLL = "CAMERA_ROLL";

    ~AloneRoamCameraCtrl() override;

    void Awake();
    void LateUpdate();

    static AloneRoamCameraCtrl* getSingleton();

    RoamMode ThisRoamMode() const { return thisRoamMode; }
    // HalfRoam also turns the camera about its right axis round the look-at
    // point to a 45 degree pitch and looks at the point.
    void SetThisRoamMode(RoamMode mode);
    float viewAngle() const { return ViewAngle * 0.017453292f; }

    void LockView(bool bLocked);
    bool IsLockView() const { return isLockView; }
    void SetEditorReferenceTransform(const std::shared_ptr<platform::GameObject>& transform) { player = transform; }
    void MoveTo(platform::Vector3 vDestPos, platform::Quaternion q, float moveSpeed);
    void SetView(float value);
    // One step of the zoom transition: the distance, and the field of view
    // along the zoom range (unless the range is under 0.1 wide).
    void ValueToUpdate(float value);
    void UpdateScrollWheelView();
    void CompetionView();
    void FightView();

    // The half-free mode's pitch limit: a pitch strictly between 74 and 180
    // is pulled back to 74, one strictly between 180 and 286 to 286, turning
    // about the camera's right axis round `centre` and looking at it again.
    void ClampHalfRoamPitch(platform::Vector3 centre);
    // The turn that takes pitch p (0 to 360) to the limit; 0 when within.
    static float HalfRoamPitchTurn(float p);
    // Where the camera looks from: the entity, the transform or zero.
    platform::Vector3 RolePosition() const;

    float shakeAmount = 1.7f;
    float decreaseFactor = 1.0f;
    bool bForEditor = false;
    bool vAutoMove = false;
    std::weak_ptr<platform::GameObject> player;
    float distcMax = 15.0f;
    float distcMin = 4.0f;
    float _angleYLock = 15.40001f;
    float _ViewAngleLock = 43.0f;
    float roleCentreOffsetYLock = 0.8f;
    float _distance = 0.0f;
    float roleCentreOffsetY = 0.8f;
    float ViewAngle = 43.0f;
    float tempFar = 45.0f;
    float _targetDistance = 0.0f;
    float _distcHorizontal = 0.0f;
    float _distcVertical = 0.0f;
    float _angleY = 15.40001f;  // radians
    float rotationFactor = 0.2f;
    float pushFactor = 2.2f;
    float rollFactor = 1.0f;
    float viewMin = 40.0f;
    float viewMax = 60.0f;
    float half_RotationRate = 5.0f;
    float Full_RotateRate = 2.0f;
    float Full_MoveRate = 10.0f;
    float Full_UpDownRate = 3.0f;
    platform::Vector3 v_Dest;
    platform::Quaternion q_forward = platform::Quaternion::identity;
    RoamMode thisRoamMode = RoamMode::Normal;
    bool isLockView = true;

    // Class-wide: the shake, the overlay switch and the entity to follow.
    static float shake;
    static float shakeDis;
    static bool bblood;
    static std::weak_ptr<Entity> ent;

    // The camera on this object, or null.
    platform::SceneCamera* refCamera() const;
    platform::Transform& refTransform() { return gameObject().transform(); }

    static void Reset();

private:
    void WheelZoom();
    void StartZoom();
    void UpdateLockView();
    void UpdateNormal();
    void UpdateHalfRoam();
    void UpdateFullRoam();
    void Place();
};

}  // namespace tolvane
