#pragma once

#include <cstdint>
#include <functional>

#include "platform/Behaviour.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace tolvane {

// Moves and turns its object towards targets at set speeds, or freely along
// a direction and about its own axes, and reports arrival: 1 when the
// position is reached, 2 when the rotation is.
class TGrpSliding : public platform::Behaviour {
public:
    using OnArrivalTargetPos = std::function<void(int32_t type)>;

    void SetFunArrivalTarget(OnArrivalTargetPos fn) { FunArrivalTargetPos = std::move(fn); }
    void SetMoveToSpeed(float f) { fMoveToSpeed = f; }
    void SetRotationToSpeed(float f) { fRotationToSpeed = f; }
    // One step of frame time towards the target; on the last step the
    // object is placed exactly on it.
    void MoveTo(platform::Vector3 target);
    // One blend step of fRotationToSpeed (per frame, not per second).
    void RotationTo(platform::Quaternion target);
    void SetMoveSpeed(platform::Vector3 direction);
    void SetRotateSpeed(float x, float y, float z);
    void StopMoveTo() { isMovingToTarget = false; }
    void StopMove() { isMove = false; }
    void StopRotate() { isRotating = false; }

    void Update() override;

    float fMoveToSpeed = 1.0f;
    float fRotationToSpeed = 1.0f;
    float rotationSpeedx = 0.0f;
    float rotationSpeedy = 0.0f;
    float rotationSpeedz = 0.0f;
    platform::Vector3 targetToMoveTo;
    platform::Vector3 directionToMove;
    platform::Quaternion targetToRotation{0.0f, 0.0f, 0.0f, 0.0f};
    bool isMovingToTarget = false;
    bool isRotating = false;
    bool isMove = false;
    bool isRotationToTarget = false;
    float fTempDis = 0.0f;
    platform::Vector3 fTempV3;
    platform::Quaternion fTempQR;
    OnArrivalTargetPos FunArrivalTargetPos;
};

}  // namespace tolvane
