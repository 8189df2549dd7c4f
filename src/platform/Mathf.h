#pragma once

#include <limits>

namespace tolvane::platform {

// The engine's single-precision number helpers. Trigonometry, roots and
// powers are evaluated in double and rounded once to float, as the engine's
// managed layer did, so results do not depend on the float libm.
//
// The bodies call the compiler's built-ins, which are the C library's own
// functions (what std::sin and the rest call), so that this header, which
// every file doing vector math includes, does not bring <cmath> and its
// special functions with it.
//
// Float-to-int conversions (RoundToInt, FloorToInt, CeilToInt) are not here:
// use the saturating helpers of core/Rounding.h, which say how each rounds.
struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), as the engine's Epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Sin(float f) { return static_cast<float>(__builtin_sin(static_cast<double>(f))); }
    static float Cos(float f) { return static_cast<float>(__builtin_cos(static_cast<double>(f))); }
    static float Tan(float f) { return static_cast<float>(__builtin_tan(static_cast<double>(f))); }
    static float Asin(float f) { return static_cast<float>(__builtin_asin(static_cast<double>(f))); }
    static float Acos(float f) { return static_cast<float>(__builtin_acos(static_cast<double>(f))); }
    static float Atan(float f) { return static_cast<float>(__builtin_atan(static_cast<double>(f))); }
    static float Atan2(float y, float x) {
        return static_cast<float>(__builtin_atan2(static_cast<double>(y), static_cast<double>(x)));
    }
    static float Sqrt(float f) { return static_cast<float>(__builtin_sqrt(static_cast<double>(f))); }
    static float Pow(float f, float p) {
        return static_cast<float>(__builtin_pow(static_cast<double>(f), static_cast<double>(p)));
    }
    static float Abs(float f) { return __builtin_fabsf(f); }
    static float Floor(float f) { return static_cast<float>(__builtin_floor(static_cast<double>(f))); }
    static float Ceil(float f) { return static_cast<float>(__builtin_ceil(static_cast<double>(f))); }
    // Ties to even.
    static float Round(float f) { return static_cast<float>(__builtin_nearbyint(static_cast<double>(f))); }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    // 1 for zero and positive values.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) {
        if (value < 0.0f) return 0.0f;
        if (value > 1.0f) return 1.0f;
        return value;
    }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // t - floor(t / length) * length, kept within [0, length].
    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    // The shortest signed difference between two angles in degrees.
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * Clamp01(t);
    }
    // Relative comparison with a floor of 8 * Epsilon for values near zero.
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
};

}  // namespace tolvane::platform
