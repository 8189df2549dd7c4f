/*
 * Builds, converts and blends rotation quaternions, with degrees at the interface and radians
 * inside. Euler composes Y * X * Z, and eulerAngles reads the angles back from entries of the same
 * matrix. LookRotation makes an orthonormal basis for FromBasis, or falls back on FromToRotation
 * when the up direction gives no basis. The blends flip one input to take the shorter arc and
 * finish in Normalize; RotateTowards turns the result of Angle into a Slerp fraction.
 */
#include "platform/Quaternion.h"

#include <cmath>

namespace tolvane::platform {
namespace {

// A direction whose squared length is below this counts as none.
constexpr float kZeroDirectionSqr = 1e-12f;

// Brings an angle in degrees into [0, 360).
float MakePositive(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) result += 360.0f;
    // Adding 360 to a tiny negative such as -0.000001 rounds to exactly 360 in float, which must
    // become 0 to stay in range.
    if (result >= 360.0f) result -= 360.0f;
    return result;
}

// The rotation whose basis vectors are the columns right, up, forward (an
// orthonormal, left-handed basis).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The trace is 4w² - 1, so a positive one means w is large enough to divide by. Otherwise the
    // largest diagonal entry picks the largest of x, y and z. In each branch s is four times the
    // chosen component, which keeps the divisor away from zero. A half turn about y has diagonal
    // (-1, 1, -1): s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

// Z is applied first, then X, then Y. Euler(0, 90, 0) uses a half angle of 45 degrees and gives
// about (0, 0.707, 0, 0.707).
Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const float sx = Mathf::Sin(hx), cx = Mathf::Cos(hx);
    const float sy = Mathf::Sin(hy), cy = Mathf::Cos(hy);
    const float sz = Mathf::Sin(hz), cz = Mathf::Cos(hz);
    // Y * X * Z written out.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    // Entries of the rotation matrix Y * X * Z: m12 = -sin(x),
    // (m02, m22) = cos(x) (sin y, cos y), (m10, m11) = cos(x) (sin z, cos z).
    const float m12 = 2.0f * (y * z - w * x);
    // Rounding can push the sine slightly past 1, outside the domain of Asin.
    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near a pitch of ±90 degrees cos(x) vanishes, and y and z turn about the same axis. The other
    // branch then puts the whole turn into y: Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (Mathf::Abs(sinX) < 0.99999f) {
        ex = Mathf::Asin(sinX);
        ey = Mathf::Atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = Mathf::Atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ex = sinX > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        ey = Mathf::Atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    }
    return {MakePositive(ex * Mathf::Rad2Deg), MakePositive(ey * Mathf::Rad2Deg), MakePositive(ez * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = *this;
    if (Mathf::Abs(q.w) > 1.0f) q = Normalize(q);
    angle = 2.0f * Mathf::Acos(q.w) * Mathf::Rad2Deg;
    const float s = Mathf::Sqrt(1.0f - q.w * q.w);
    // s is the sine of the half angle. Near zero the axis is undefined, so a fixed one is returned
    // instead of dividing.
    if (s < 0.001f) {
        axis = Vector3::right;
    } else {
        axis = {q.x / s, q.y / s, q.z / s};
    }
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    // The axis may have any length above about 1e-6; a shorter one has no usable direction.
    if (axis.sqrMagnitude() < kZeroDirectionSqr) return identity;
    const Vector3 n = Vector3::Normalize(axis);
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = Mathf::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    if (forward.sqrMagnitude() < kZeroDirectionSqr) return identity;
    const Vector3 f = Vector3::Normalize(forward);
    Vector3 r = Vector3::Cross(upwards, f);
    // An up direction parallel to forward, or zero, leaves no right vector, so the roll is
    // whatever the direct turn gives.
    if (r.sqrMagnitude() < kZeroDirectionSqr) return FromToRotation(Vector3::forward, f);
    r = Vector3::Normalize(r);
    // f and r are perpendicular unit vectors, so u needs no normalizing.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Vector3::Normalize(from);
    const Vector3 b = Vector3::Normalize(to);
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - kEpsilon) return identity;
    // Here the cross product of a and b vanishes and s below nears zero, so the axis has to be
    // found separately.
    if (d <= -1.0f + kEpsilon) {
        // Opposite directions: half a turn about any axis square to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // Right × a vanishes when a lies along right; up then serves.
        if (axis.sqrMagnitude() < kZeroDirectionSqr) axis = Vector3::Cross(Vector3::up, a);
        axis = Vector3::Normalize(axis);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // s is twice the cosine of the half angle. At 90 degrees d = 0, s is about 1.414 and w about
    // 0.707.
    const float s = Mathf::Sqrt((1.0f + d) * 2.0f);
    return Normalize({c.x / s, c.y / s, c.z / s, s * 0.5f});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosOmega = Dot(a, b);
    // q and -q are the same rotation; negating b makes the blend take the shorter arc.
    if (cosOmega < 0.0f) {
        cosOmega = -cosOmega;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float scaleA, scaleB;
    // For nearly equal rotations sinOmega approaches zero, so linear weights replace the division.
    if (1.0f - cosOmega > kEpsilon) {
        const float omega = Mathf::Acos(cosOmega);
        const float sinOmega = Mathf::Sin(omega);
        scaleA = Mathf::Sin((1.0f - t) * omega) / sinOmega;
        scaleB = Mathf::Sin(t * omega) / sinOmega;
    } else {
        scaleA = 1.0f - t;
        scaleB = t;
    }
    return Normalize({scaleA * a.x + scaleB * b.x, scaleA * a.y + scaleB * b.y, scaleA * a.z + scaleB * b.z,
                      scaleA * a.w + scaleB * b.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    const float s = 1.0f - t;
    return Normalize({a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Angle returns exactly 0 for nearly equal rotations, which would otherwise be a zero divisor
    // below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshooting the
    // target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = Mathf::Sqrt(Dot(q, q));
    // A quaternion of almost no length has no direction to keep, so it becomes identity.
    if (mag < Mathf::Epsilon) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q count as equal, and the minimum keeps rounding from
    // leaving the domain of Acos.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

}  // namespace tolvane::platform
