#pragma once

#include "platform/Mathf.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// A rotation in the engine's left-handed, y-up space. Angles are degrees.
//
// Euler(x, y, z) rotates about z first, then about x, then about y (each
// about the fixed world axes), i.e. Euler(x, y, z) = Y * X * Z. Positive
// angles turn clockwise when looking along the axis: Euler(0, 90, 0) takes
// forward to right, Euler(90, 0, 0) takes forward to down.
//
// `a * b` applies b first, then a; `q * v` rotates v.
// == is approximate, as in the engine: true when Dot(a, b) > 1 - kEpsilon
// (so q and -q, the same rotation, compare unequal). Equals compares exactly.
//
// A default `Quaternion{}` is all zero, as the engine's default value; use
// Quaternion::identity for "no rotation". Rotations assume unit quaternions.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.000001f;

    static const Quaternion identity;

    float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }
    float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    bool Equals(const Quaternion& other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }

    // The rotation as Euler angles, each in [0, 360). At x = ±90 degrees
    // (gimbal lock) z is reported as 0 and the whole turn goes into y.
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Angle in degrees and unit axis; axis right for (nearly) no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // `angle` degrees about `axis` (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // The rotation whose forward is `forward` and whose up is as close to
    // `upwards` as possible. Identity for a zero forward; when forward is
    // parallel to upwards, the shortest turn from the world forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    // The shortest turn taking the direction `from` to the direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns `from` toward `to` by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // The conjugate, which is the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Identity when the magnitude is below Mathf::Epsilon.
    static Quaternion Normalize(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    friend constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    // Rotates point by the rotation matrix of the quaternion.
    friend constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
        const float x2 = rotation.x * 2.0f;
        const float y2 = rotation.y * 2.0f;
        const float z2 = rotation.z * 2.0f;
        const float xx = rotation.x * x2;
        const float yy = rotation.y * y2;
        const float zz = rotation.z * z2;
        const float xy = rotation.x * y2;
        const float xz = rotation.x * z2;
        const float yz = rotation.y * z2;
        const float wx = rotation.w * x2;
        const float wy = rotation.w * y2;
        const float wz = rotation.w * z2;
        return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
                (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
                (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
    }
    Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
    friend constexpr bool operator==(Quaternion lhs, Quaternion rhs) { return Dot(lhs, rhs) > 1.0f - kEpsilon; }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace tolvane::platform
