#pragma once

#include <cstdint>
#include <limits>

namespace tolvane {

// Number conversions with the results the server, the tables and the fight
// checks were made with on the game's target hardware, where a float-to-int
// conversion saturates: NaN gives 0, values beyond the range give the nearest
// bound, everything else truncates toward zero.
//
// The compiler's built-ins stand for <cmath>'s isnan and nearbyint, so that
// this header does not bring <cmath> into every file that converts a number.

inline int32_t SaturatingFloatToInt32(double v) {
    if (__builtin_isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

inline int64_t SaturatingFloatToInt64(double v) {
    if (__builtin_isnan(v)) return 0;
    if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Banker's rounding, as the runtime's Round and the engine's RoundToInt do.
inline float RoundHalfEven(float v) { return __builtin_nearbyintf(v); }
inline double RoundHalfEven(double v) { return __builtin_nearbyint(v); }
inline int32_t RoundHalfEvenToInt32(float v) { return SaturatingFloatToInt32(__builtin_nearbyintf(v)); }

// (int)(v + 0.5f): the half-up rounding some helpers use; -2.5 gives -2.
inline int32_t RoundToIntPlusHalf(float v) { return SaturatingFloatToInt32(static_cast<double>(v + 0.5f)); }

// Signed integer arithmetic that wraps in two's complement, as the values the
// server sends and checks do.
inline int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int64_t WrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
inline int64_t WrapMul(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

}  // namespace tolvane
