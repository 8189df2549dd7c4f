#pragma once

#include "platform/Vector3.h"

namespace tolvane::platform {

// A half-line from `origin` along a unit `direction`; the direction is
// normalised whenever it is set, as the engine's ray does.
class Ray {
public:
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : m_origin(origin), m_direction(direction.normalized()) {}

    Vector3 origin() const { return m_origin; }
    Vector3 direction() const { return m_direction; }
    void SetOrigin(Vector3 origin) { m_origin = origin; }
    void SetDirection(Vector3 direction) { m_direction = direction.normalized(); }

    // The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return m_origin + m_direction * distance; }

private:
    Vector3 m_origin;
    Vector3 m_direction;
};

}  // namespace tolvane::platform
