#pragma once

#include "platform/Vector3.h"

namespace tolvane::platform {

// The plane of points p with Dot(normal, p) + distance = 0; `normal` is a
// unit vector and points to the plane's positive side.
class Plane {
public:
    Vector3 normal;
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
};

}  // namespace tolvane::platform
