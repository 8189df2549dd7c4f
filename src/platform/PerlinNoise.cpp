#include "platform/PerlinNoise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace tolvane::platform {

namespace {

// 0..255 shuffled once by a Fisher-Yates pass over a fixed 32-bit
// xorshift stream, doubled so that lookups of i + 1 need no wrap.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const int j = static_cast<int>(state % static_cast<uint32_t>(i + 1));
        const uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

constexpr double kDiagonal = 0.70710678118654752;
constexpr std::array<double, 8> kGradX = {1.0, kDiagonal, 0.0, -kDiagonal, -1.0, -kDiagonal, 0.0, kDiagonal};
constexpr std::array<double, 8> kGradY = {0.0, kDiagonal, 1.0, kDiagonal, 0.0, -kDiagonal, -1.0, -kDiagonal};

double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double Dot(int hash, double dx, double dy) {
    const int g = hash & 7;
    return kGradX[g] * dx + kGradY[g] * dy;
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const double fx = std::floor(static_cast<double>(x));
    const double fy = std::floor(static_cast<double>(y));
    const double dx = static_cast<double>(x) - fx;
    const double dy = static_cast<double>(y) - fy;
    // The lattice repeats every 256 cells; reducing in double keeps huge
    // coordinates in range of the int conversion.
    const int xi = static_cast<int>(fx - 256.0 * std::floor(fx / 256.0)) & 255;
    const int yi = static_cast<int>(fy - 256.0 * std::floor(fy / 256.0)) & 255;

    const int aa = kPerm[kPerm[xi] + yi];
    const int ab = kPerm[kPerm[xi] + yi + 1];
    const int ba = kPerm[kPerm[xi + 1] + yi];
    const int bb = kPerm[kPerm[xi + 1] + yi + 1];

    const double u = Fade(dx);
    const double v = Fade(dy);
    const double x1 = Dot(aa, dx, dy) + u * (Dot(ba, dx - 1.0, dy) - Dot(aa, dx, dy));
    const double x2 = Dot(ab, dx, dy - 1.0) + u * (Dot(bb, dx - 1.0, dy - 1.0) - Dot(ab, dx, dy - 1.0));
    const double n = x1 + v * (x2 - x1);
    // Unit gradients keep |n| within sqrt(2)/2, so this maps onto 0..1.
    double value = 0.5 + n * kDiagonal;
    if (value < 0.0) value = 0.0;
    if (value > 1.0) value = 1.0;
    return static_cast<float>(value);
}

}  // namespace tolvane::platform
