#pragma once

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The engine's placement operations on a transform, in world space (the
// stand-in keeps world values only).
struct TransformOps {
    static Vector3 Right(const Transform& t) { return t.rotation * Vector3::right; }
    static Vector3 Up(const Transform& t) { return t.rotation * Vector3::up; }
    static Vector3 Forward(const Transform& t) { return t.forward(); }
    // Turns the transform `angle` degrees about `axis` through `point`: its
    // position goes round the point and its rotation turns with it.
    static void RotateAround(Transform& t, Vector3 point, Vector3 axis, float angle) {
        const Quaternion q = Quaternion::AngleAxis(angle, axis);
        t.position = point + q * (t.position - point);
        t.rotation = Quaternion::Normalize(q * t.rotation);
    }
    // Points the forward axis at the target with the world up as up; nothing
    // when the target is where the transform stands.
    static void LookAt(Transform& t, Vector3 target) {
        const Vector3 dir = target - t.position;
        if (Vector3::SqrMagnitude(dir) < Vector3::kEpsilonNormalSqrt) return;
        t.rotation = Quaternion::LookRotation(dir, Vector3::up);
    }
    // Moves along the transform's own axes.
    static void TranslateSelf(Transform& t, Vector3 offset) { t.position += t.rotation * offset; }
    // A point of the transform's own space in world space: scaled, turned
    // and moved by the transform.
    static Vector3 TransformPoint(const Transform& t, Vector3 local) {
        return t.position + t.rotation * Vector3::Scale(local, t.localScale);
    }
};

}  // namespace tolvane::platform
