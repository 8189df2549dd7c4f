#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "creatures/EntityRef.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/NamedTweens.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "scene/DynamicEntity.h"

namespace tolvane {

// The controller of the game's main camera: every frame it places the camera
// around the target point (the main role's entity, or a follow transform) in
// one of five view modes. Distance changes run as a named value tween whose
// steps also widen or narrow the field of view; a nudge along the role's
// facing and a vertical shake can be layered on the target. The followed
// entity is held by handle and the follow transform weakly; a controller
// that goes away stops its tweens.
class GameMainCamera : public platform::Behaviour {
public:
    enum class RoamMode : int32_t { NormalReal = 0, Normal = 1, HalfRoam = 2, FullRoam = 3, PathMove = 4 };
    using OnPathMoveCompleted = std::function<void()>;

    static inline const std::string CAMERA_ROLL = "CAMERA_ROLL";
    static inline const std::string CAMERA_SHAKE = "CAMERA_SHAKE";
    static inline const std::string CAMERA_PATHMOVE = "CAMERA_PATHMOVE";

    GameMainCamera();
    ~GameMainCamera() override;

    // The registered controller; without one, a detached controller on an
    // object "GameMainCamera" of its own.
    static GameMainCamera* getSingleton();

    // Set-up when the controller's object is made: its camera and transform,
    // the distances, the saved locked-view settings.
    void SetUp();
    // The per-frame step.
    void Update() override;

    // Stores the old mode; HalfRoam also turns the view about its right axis
    // to a 45 degree pitch around the look-at point and looks at it.
    void SetThisRoamMode(RoamMode mode);
    RoamMode ThisRoamMode() const { return thisRoamMode; }
    // In radians.
    float viewAngle() const;
    float viewAngleY() const;

    void StartPathMove(const std::string& strPathName, platform::Vector3 vlookTarget, OnPathMoveCompleted callback,
                       bool bReverse, float fTime, platform::EaseType easyType);
    void PathMoveComplete();
    void PathMoveCompleteReverse();
    platform::Vector3 PlayerPos() const;
    platform::Vector3 GetPlayerPosition();
    void LockView(bool bLocked);
    bool IsLockView() const { return isLockView; }
    void SetEditorReferenceTransform();
    static void SetFightCamera(bool bFight) { FightCamera = bFight; }
    void SetView(float value);
    void ValueToUpdate(float value);
    void UpdateScrollWheelView();
    void CompetionView();
    void FightView();
    void FreezePlayerPos(bool bFreeze, float fSpeed, float fDistance);
    void CameraShakerUpdate(platform::Vector3 value) { m_vShakePos = value; }
    void CameraShakerComplete() {}
    void MoveTo(platform::Vector3 vDestPos, platform::Quaternion q, float moveSpeed);
    void SaveInitSet();
    void ResetCameraSet();
    void ResetLoginCameraPosAndAngle();
    void ResetSelectCameraPosAndAngle();

    // ---- settings (scene data may override them) ----
    float shakeAmount = 1.7f;
    float decreaseFactor = 1.0f;
    bool bForEditor = false;
    bool vAutoMove = false;
    std::weak_ptr<platform::GameObject> player;
    float m_FreeDistMax = 12.0f;
    float m_FreeDistMin = 4.0f;
    float m_LockDistMin = 4.0f;
    float m_LockDistMax = 12.0f;
    float _ViewAngleYLock = 45.0f;
    float _ViewAngleXLock = 45.0f;
    float _CurDistance = 12.0f;
    float roleCentreOffsetYLock = 0.8f;
    float roleCentreOffsetY = 0.8f;
    float ViewAngle = 43.0f;
    float tempFar = 45.0f;
    float _targetDistance = 12.0f;
    float _distcHorizontal = 0.0f;
    float _distcVertical = 0.0f;
    float _angleY = 15.40001f;
    float rollFactor = 1.0f;
    float viewMin = 40.0f;
    float viewMax = 60.0f;
    float Full_MoveRate = 10.0f;
    platform::Vector3 v_Dest;
    platform::Quaternion q_forward = platform::Quaternion::identity;
    platform::Vector3 m_vecCameraLogin;
    platform::Vector3 m_vecCameraAngle;
    platform::Vector3 m_vecCameraSelect;
    platform::Vector3 m_vecCameraSelectAngle;
    bool bAdjustRad = false;
    float fAjustDegree = -180.0f;
    RoamMode thisRoamMode = RoamMode::NormalReal;
    RoamMode SavedRoamMode = RoamMode::NormalReal;
    // The roaming tools' name of the saved mode.
    RoamMode& lastRoamMode = SavedRoamMode;
    platform::Vector3 m_vLookTarget;
    OnPathMoveCompleted m_OnPathMoveCompleted;
    bool isLockView = true;
    platform::Vector3 m_vShakePos;
    platform::EaseType m_ShakeCameraEaseType = platform::EaseType::easeInOutElastic;
    platform::Vector3 vLastPos;
    bool m_bLerpLastTime = false;
    float m_fResetViewAngleYLock = 45.0f;
    float m_fResetViewAngleXLock = 45.0f;
    float m_fResetCurDistance = 0.0f;
    float m_fResetroleCentreOffsetYLock = 0.8f;

    // ---- class-wide ----
    static float shake;
    static float shakeDis;
    static bool bblood;
    static EntityRef<DynamicEntity> ent;
    static bool FightCamera;
    static float fSmooth;
    static float fSmoothChange;
    static bool bUse;

    platform::SceneCamera* refCamera() const { return m_refCamera; }
    platform::Transform* refTransform() const { return m_refTransform; }

    static void Reset();

private:
    void NormalReal();
    void Normal();
    void HalfRoam();
    void FullRoam();
    void PathMove();
    // The locked and free follow views share their placement.
    void PlaceFollowing(float yawRadians);
    void WheelDistance(float wheel, float low, float high);
    void RestartDistanceTween();
    void Shake();
    // The stand-in camera keeps its own placement: it follows the transform.
    void SyncCamera();

    platform::SceneCamera* m_refCamera = nullptr;
    platform::Transform* m_refTransform = nullptr;
};

}  // namespace tolvane
