/*
 * Steps an object's position and rotation each frame. MoveTo and RotationTo take one step at once
 * and store their target, and Update repeats them until they clear their flag. A target takes
 * precedence over the free motion of the same kind.
 */
#include "environment/TGrpSliding.h"

#include <algorithm>

#include "platform/Time.h"

namespace tolvane {

using platform::Quaternion;
using platform::Vector3;

void TGrpSliding::SetMoveSpeed(Vector3 direction) {
    directionToMove = Vector3::Normalize(direction);
    isMove = true;
}

void TGrpSliding::SetRotateSpeed(float x, float y, float z) {
    rotationSpeedx = x;
    rotationSpeedy = y;
    rotationSpeedz = z;
    isRotating = true;
}

void TGrpSliding::MoveTo(Vector3 target) {
    targetToMoveTo = target;
    isMovingToTarget = true;
    platform::Transform& t = gameObject().transform();
    fTempDis = Vector3::Distance(t.position, target);
    const float step = fMoveToSpeed * platform::Time::GetInstance().deltaTime;
    // At speed 2 and 0.02 s a step is 0.04, so a distance of 0.03 lands exactly on the target.
    if (fTempDis > step) {
        fTempV3 = Vector3::Normalize(target - t.position);
        t.position += fTempV3 * step;
        return;
    }
    t.position = target;
    // Cleared before the callback, so that the callback can start another move.
    isMovingToTarget = false;
    if (FunArrivalTargetPos) FunArrivalTargetPos(1);
}

void TGrpSliding::RotationTo(Quaternion target) {
    targetToRotation = target;
    isRotationToTarget = true;
    platform::Transform& t = gameObject().transform();
    fTempQR = Quaternion::Lerp(t.rotation, target, std::clamp(fRotationToSpeed, 0.0f, 1.0f));
    // Arrival is judged by how little this step turned. At speed 1 the first step reaches the
    // target and the next one reports it.
    if (Quaternion::Dot(t.rotation, fTempQR) > 0.999999f) {
        isRotationToTarget = false;
        if (FunArrivalTargetPos) FunArrivalTargetPos(2);
    }
    t.rotation = fTempQR;
}

void TGrpSliding::Update() {
    const float dt = platform::Time::GetInstance().deltaTime;
    platform::Transform& t = gameObject().transform();
    if (isMovingToTarget) MoveTo(targetToMoveTo);
    else if (isMove) t.position += t.rotation * (directionToMove * fMoveToSpeed * dt);
    if (isRotationToTarget) RotationTo(targetToRotation);
    else if (isRotating)
        t.rotation = t.rotation * Quaternion::Euler(rotationSpeedx * dt, rotationSpeedy * dt, rotationSpeedz * dt);
}

}  // namespace tolvane
