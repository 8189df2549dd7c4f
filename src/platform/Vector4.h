/*
 * Implements a four-float value type whose arithmetic works component by component and mostly
 * returns new values. Length-based work goes through the magnitude functions, while interpolation
 * and projection build on Dot and the arithmetic operators. The mutating members assign the result
 * of their value-returning counterparts or write the fields directly. Two comparisons coexist, one
 * tolerant and one exact, so callers have to choose between them.
 */
#pragma once

#include "platform/Mathf.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// A four-component value (shader parameters, tangents, colours as numbers).
// `Vector4{1, 2, 3, 4}`; omitted components are 0.
//
// == is approximate, as in the engine: true when the squared distance between
// the two is below kEpsilon² (about 1e-10). Equals compares exactly.
// Narrowing to Vector3/Vector2 is an explicit conversion; widening is written
// out (`Vector4{v.x, v.y, v.z}`).
struct Vector4 {
    // The declaration order is the brace-initialisation order, which the operators and functions
    // below rely on when they return {x, y, z, w}.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.00001f;

    // Declared only as const here because the type is still incomplete inside its own body; the
    // constexpr definitions follow the struct.
    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    // There is no range check: an index other than 0, 1 or 2, negative ones included, reaches w.
    float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }
    float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }

    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z + w * w); }
    Vector4 normalized() const { return Normalize(*this); }
    // Resolves to the static overload taking a Vector4, so a vector too short to normalise becomes
    // zero here as well.
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    void Scale(Vector4 scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
        w *= scale.w;
    }
    bool Equals(const Vector4& other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }

    // Zero when the magnitude is kEpsilon or less.
    static Vector4 Normalize(Vector4 v) {
        const float mag = v.magnitude();
        // The test also fails for a NaN magnitude, so that input yields zero too. It keeps the
        // divisions below away from a zero length.
        if (mag > kEpsilon) return {v.x / mag, v.y / mag, v.z / mag, v.w / mag};
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static float Magnitude(Vector4 v) { return v.magnitude(); }
    static float SqrMagnitude(Vector4 v) { return v.sqrMagnitude(); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Chosen per component, so the result can equal neither input: (1, 5, 0, 0) and (3, 2, 0, 0)
    // give (1, 2, 0, 0).
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // t clamped to [0, 1].
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        t = Mathf::Clamp01(t);
        return LerpUnclamped(a, b, t);
    }
    // A t outside [0, 1] extrapolates: from 2 to 6 with t = 1.5 gives 8.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Moves at most maxDistanceDelta toward target, never past it.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const float toX = target.x - current.x;
        const float toY = target.y - current.y;
        const float toZ = target.z - current.z;
        const float toW = target.w - current.w;
        const float sqDist = toX * toX + toY * toY + toZ * toZ + toW * toW;
        // The zero test prevents a division by zero below. The sign test matters because squaring
        // would hide a negative step: -5 at distance 5 would otherwise jump to the target instead
        // of moving away from it.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        const float dist = Mathf::Sqrt(sqDist);
        // From the origin toward (3, 4, 0, 0) with a step of 2, dist is 5 and the result is (1.2,
        // 1.6, 0, 0).
        return {current.x + toX / dist * maxDistanceDelta, current.y + toY / dist * maxDistanceDelta,
                current.z + toZ / dist * maxDistanceDelta, current.w + toW / dist * maxDistanceDelta};
    }
    // The length of b cancels out: (2, 3, 0, 0) onto (4, 0, 0, 0) scales b by 8 / 16 and gives (2,
    // 0, 0, 0). A zero b makes the ratio 0 / 0, so the components become NaN.
    static constexpr Vector4 Project(Vector4 a, Vector4 b) { return b * (Dot(a, b) / Dot(b, b)); }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // Differences add up across components: one component off by 0.000006 still compares equal,
    // but four such offsets sum to 1.44e-10 and do not. The relation is therefore not transitive,
    // which makes it unsuitable for hashing or ordered keys.
    friend constexpr bool operator==(Vector4 lhs, Vector4 rhs) {
        const float dx = lhs.x - rhs.x;
        const float dy = lhs.y - rhs.y;
        const float dz = lhs.z - rhs.z;
        const float dw = lhs.w - rhs.w;
        return dx * dx + dy * dy + dz * dz + dw * dw < kEpsilon * kEpsilon;
    }
};

// Being inline lets several source files include these definitions without duplicate symbols.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

}  // namespace tolvane::platform
