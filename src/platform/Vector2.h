/*
 * Supplies the two-float value type behind 2D points, offsets and sizes, with the arithmetic on
 * it. The static functions and binary operators take copies and return a new vector, while Set,
 * the member Scale and Normalize and the compound operators write back into the object. Square
 * roots, clamping and trigonometry come from Mathf. Functions that divide by a length first test
 * for a tiny, zero or short enough one and return early, so a zero vector does not reach the
 * division.
 */
#pragma once

#include "platform/Mathf.h"

namespace tolvane::platform {

// A 2D point or direction: x to the right, y up. `Vector2{1, 2}`.
//
// == is approximate, as in the engine: true when the squared distance between
// the two is below kEpsilon² (about 1e-10). Equals compares exactly.
// Widening to Vector3 is written out (`Vector3{v.x, v.y}`); the engine did it
// implicitly.
struct Vector2 {
    // No constructor is declared, so the struct is an aggregate: the `{x, y}` lists returned below
    // fill the members in declaration order, and reordering them would swap the axes.
    float x = 0.0f;
    float y = 0.0f;

    static constexpr float kEpsilon = 0.00001f;
    // Bound on the product of two lengths in Angle: two vectors of length 1e-8 give 1e-16 and
    // count as zero, two of length 1e-7 give 1e-14 and are measured.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    // Only declared here, because the struct is still incomplete inside its own body; the values
    // follow after the closing brace.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // The index is not checked: 0 is x and any other value, negative ones included, is y.
    float& operator[](int index) { return index == 0 ? x : y; }
    float operator[](int index) const { return index == 0 ? x : y; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    Vector2 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    void Scale(Vector2 scale) {
        x *= scale.x;
        y *= scale.y;
    }
    // Also matches equal infinite components, whose difference in == would be NaN.
    bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

    // Zero when the magnitude is kEpsilon or less.
    static Vector2 Normalize(Vector2 v) {
        const float mag = v.magnitude();
        // (3, 4) has length 5 and becomes (0.6, 0.8).
        if (mag > kEpsilon) return {v.x / mag, v.y / mag};
        return {0.0f, 0.0f};
    }
    static constexpr float Dot(Vector2 lhs, Vector2 rhs) { return lhs.x * rhs.x + lhs.y * rhs.y; }
    static float Distance(Vector2 a, Vector2 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return Mathf::Sqrt(dx * dx + dy * dy);
    }
    static float SqrMagnitude(Vector2 v) { return v.x * v.x + v.y * v.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // t clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // From x = 2 to x = 6, t = 0.25 gives 3; t = 1.5 is cut to 1 and gives 6, where
        // LerpUnclamped gives 8.
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves at most maxDistanceDelta toward target, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const float toX = target.x - current.x;
        const float toY = target.y - current.y;
        const float sqDist = toX * toX + toY * toY;
        // The zero test keeps the division below from being 0 / 0. A negative delta skips the
        // arrival test, since its square would look like a positive reach, and so moves away from
        // the target: (0, 0) toward (3, 4) by -5 gives (-3, -4).
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        const float dist = Mathf::Sqrt(sqDist);
        return {current.x + toX / dist * maxDistanceDelta, current.y + toY / dist * maxDistanceDelta};
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1 or -1, where the arc cosine
        // is NaN; the clamp prevents that.
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // Positive when `to` is counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to) {
        const float unsignedAngle = Angle(from, to);
        // The z part of the 3D cross product: from (1, 0) to (0, 1) it is 1, so the angle is +90.
        // It is 0 for opposite vectors, so Mathf::Sign(0) decides the sign of their 180.
        const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return unsignedAngle * sign;
    }
    // `direction` turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        // inNormal must have length 1, as nothing normalises it: (1, -1) off (0, 1) gives factor 2
        // and (1, 1), but off (0, 2) it gives (1, 7).
        const float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
    }
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength) {
        const float sqrMag = vector.sqrMagnitude();
        // Comparing squares spares the root for vectors already short enough. (3, 4) cut to 2 has
        // 25 > 4 and becomes (1.2, 1.6).
        if (sqrMag > maxLength * maxLength) {
            const float mag = Mathf::Sqrt(sqrMag);
            return {vector.x / mag * maxLength, vector.y / mag * maxLength};
        }
        return vector;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    // Component-wise, as the engine's Vector2 * Vector2.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector2 lhs, Vector2 rhs) {
        const float dx = lhs.x - rhs.x;
        const float dy = lhs.y - rhs.y;
        // A difference of 0.000005 on one axis squares to 2.5e-11 and counts as equal; 0.00002
        // squares to 4e-10 and does not. Closeness does not chain: a == b and b == c can hold
        // while a == c fails.
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
};

// `inline` lets many source files include these definitions; without it each would define the
// constants again and the link would fail.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

}  // namespace tolvane::platform
