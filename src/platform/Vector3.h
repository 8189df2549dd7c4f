/*
 * Supplies the three-float value type for positions, directions and sizes, built on the same
 * pattern as Vector2 and converting down to it on request. Static functions and binary operators
 * return new vectors; the member Set, Scale and Normalize and the compound operators change the
 * object in place. Dot is the base for the angle, projection and reflection functions, and the
 * handedness of the space shows in Cross and SignedAngle, which must keep the same order of terms.
 * Lengths and angles go through Mathf, with early returns ahead of divisions by a tiny length.
 */
#pragma once

#include "platform/Mathf.h"
#include "platform/Vector2.h"

namespace tolvane::platform {

// A 3D point or direction in the engine's left-handed space: x right, y up,
// z forward. `Vector3{1, 2, 3}`; `Vector3{1, 2}` leaves z at 0.
// Cross(right, up) = forward, Cross(up, forward) = right.
//
// == is approximate, as in the engine: true when the squared distance between
// the two is below kEpsilon² (about 1e-10). Equals compares exactly.
// Narrowing to Vector2 is an explicit conversion (drops z); widening from
// Vector2 is written out.
struct Vector3 {
    // Aggregate members, filled in this order by the brace lists below; the default on z is what
    // lets a two-value list leave it at 0.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Used as a length in Normalize and squared in ==, so both treat about the same distance from
    // zero as nothing.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // Unchecked index: anything other than 0 or 1, negative values included, reaches z.
    float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
    float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

    // `explicit` makes the loss of z visible at the call, as in `Vector2(v)`; without it a Vector3
    // could slip unnoticed into a function taking a Vector2.
    explicit constexpr operator Vector2() const { return {x, y}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const { return Normalize(*this); }
    // Calls the static overload, which takes an argument; a vector too short to normalise is
    // therefore overwritten with zero rather than left as it was.
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    void Scale(Vector3 scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }
    bool Equals(const Vector3& other) const { return x == other.x && y == other.y && z == other.z; }

    // Zero when the magnitude is kEpsilon or less.
    static Vector3 Normalize(Vector3 v) {
        const float mag = v.magnitude();
        if (mag > kEpsilon) return {v.x / mag, v.y / mag, v.z / mag};
        return {0.0f, 0.0f, 0.0f};
    }
    static constexpr float Dot(Vector3 lhs, Vector3 rhs) { return lhs.x * rhs.x + lhs.y * rhs.y + lhs.z * rhs.z; }
    static constexpr Vector3 Cross(Vector3 lhs, Vector3 rhs) {
        // Order matters: swapping the arguments negates the result. right × up has only its z
        // term, 1 * 1 - 0 * 0 = 1, which is forward. Parallel vectors give zero, so the result is
        // no usable normal for them.
        return {lhs.y * rhs.z - lhs.z * rhs.y, lhs.z * rhs.x - lhs.x * rhs.z, lhs.x * rhs.y - lhs.y * rhs.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        return Mathf::Sqrt(dx * dx + dy * dy + dz * dz);
    }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static float SqrMagnitude(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
    // Component-wise product; unlike Vector2, this type has no operator* for two vectors, so it
    // has to be asked for by name.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // t clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = Mathf::Clamp01(t);
        // The form a + (b - a) * t returns a exactly at t = 0 for finite values, but at t = 1
        // rounding may leave it a hair off b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves at most maxDistanceDelta toward target, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const float toX = target.x - current.x;
        const float toY = target.y - current.y;
        const float toZ = target.z - current.z;
        const float sqDist = toX * toX + toY * toY + toZ * toZ;
        // Returning the target itself makes arrival exact, so a caller stepping every frame can
        // end on it. From the origin to (0, 3, 4), a delta of 5 or more returns the target; 2.5
        // gives (0, 1.5, 2).
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        const float dist = Mathf::Sqrt(sqDist);
        return {current.x + toX / dist * maxDistanceDelta, current.y + toY / dist * maxDistanceDelta,
                current.z + toZ / dist * maxDistanceDelta};
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        // One root of the product replaces two separate roots and equals the product of the two
        // lengths, which turns the dot product into a cosine.
        const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // Positive when the turn from `from` to `to` is clockwise looking along
    // `axis` (left-handed): SignedAngle(forward, right, up) = 90.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        const float unsignedAngle = Angle(from, to);
        // The same terms as Cross(from, to), written out. For forward to right only crossY is
        // non-zero, 1 * 1 - 0 * 0 = 1, which agrees with an axis of up and gives +90.
        const float crossX = from.y * to.z - from.z * to.y;
        const float crossY = from.z * to.x - from.x * to.z;
        const float crossZ = from.x * to.y - from.y * to.x;
        // Only the side of the axis counts, not its length, and the angle stays the full one
        // between the vectors, not one measured in the plane across the axis. A cross product at
        // right angles to the axis gives 0, leaving the sign to Mathf::Sign(0).
        const float sign = Mathf::Sign(axis.x * crossX + axis.y * crossY + axis.z * crossZ);
        return unsignedAngle * sign;
    }
    // Zero for a (nearly) zero normal.
    static constexpr Vector3 Project(Vector3 vector, Vector3 onNormal) {
        const float sqrMag = Dot(onNormal, onNormal);
        // Guards the division by sqrMag; the bound is Mathf::Epsilon on the squared length, not
        // this struct's kEpsilon.
        if (sqrMag < Mathf::Epsilon) return {0.0f, 0.0f, 0.0f};
        const float dot = Dot(vector, onNormal);
        // Dividing by the squared length means onNormal need not have length 1: (3, 4, 0) onto (2,
        // 0, 0) has dot 6 and sqrMag 4, so x is 2 * 6 / 4 = 3.
        return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
    }
    // The vector itself for a (nearly) zero normal.
    static constexpr Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
        const float sqrMag = Dot(planeNormal, planeNormal);
        // Agrees with Project returning zero here, so the two results still add up to the vector.
        if (sqrMag < Mathf::Epsilon) return vector;
        const float dot = Dot(vector, planeNormal);
        // Takes away the part along the normal: (3, 4, 0) on the plane of (0, 2, 0) has dot 8 and
        // sqrMag 4, so y is 4 - 2 * 8 / 4 = 0 and (3, 0, 0) is left.
        return {vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
                vector.z - planeNormal.z * dot / sqrMag};
    }
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
        // Unlike the projections, this does not divide by the normal's squared length, so inNormal
        // must come in with length 1.
        const float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
                factor * inNormal.z + inDirection.z};
    }
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength) {
        const float sqrMag = vector.sqrMagnitude();
        // The strict test also covers a zero vector with maxLength 0: it is returned as it is,
        // without a division by 0.
        if (sqrMag > maxLength * maxLength) {
            const float mag = Mathf::Sqrt(sqrMag);
            return {vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength};
        }
        return vector;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    // The operand is a copy, so `v += v` reads the old value throughout and doubles v.
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector3 lhs, Vector3 rhs) {
        const float dx = lhs.x - rhs.x;
        const float dy = lhs.y - rhs.y;
        const float dz = lhs.z - rhs.z;
        // The tolerance is absolute, not scaled to the values, so it suits neither hashing nor
        // ordering; use Equals where the components must match exactly.
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
};

// Defined after the struct is complete, and constexpr so that they can be used in constant
// expressions.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

}  // namespace tolvane::platform
