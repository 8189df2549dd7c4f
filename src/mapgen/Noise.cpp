/*
 * Produces noise grids, noise textures and forked lightning paths. GenerateNoiseMap, CalcNoise and
 * CalcNoiseRGB sample platform::PerlinNoise, and the first two can mask samples by a tile
 * configuration read through ConfigAt. CreatePerlinNoise instead uses the noise built here:
 * PerlinNoise2D sums octaves of InterpolateNoise2D, which blends four smoothed lattice values that
 * come down to the integer hash in RandomNoise2D. GetFractcalLightning stands apart and splits a
 * segment recursively, drawing from the platform's random source.
 */
#include "mapgen/Noise.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/DebugCustom.h"
#include "core/Rounding.h"
#include "mapgen/SubtractiveRandom.h"
#include "platform/Mathf.h"
#include "platform/PerlinNoise.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace tolvane {

using platform::Color;
using platform::Mathf;
using platform::Vector2;
using platform::Vector3;

namespace {

// Runs from 0 to 1 with zero slope at both ends, so blends meet at lattice points without a
// crease. Fade(0.25) is about 0.10 and Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f); }

int32_t ConfigAt(const IntGrid* grid, int32_t x, int32_t y) {
    // A null grid and a cell outside it both read as 0, which neither mask below accepts, so such
    // samples get no noise.
    if (grid == nullptr || !grid->Contains(x, y)) return 0;
    return (*grid)(x, y);
}

}  // namespace

FloatGrid Noise::GenerateNoiseMap(int32_t mapWidth, int32_t mapHeight, int32_t /*seed*/, float scale, int32_t octaves,
                                  float persistance, float lacunarity, Vector2 offset,
                                  const IntGrid* tileConfiguration) {
    // The offsets move each octave to its own part of the noise field. The seed is the frame
    // count, so two calls in one frame draw the same numbers.
    SubtractiveRandom prng(platform::Time::GetInstance().frameCount);
    std::vector<Vector2> octaveOffsets;
    for (int32_t i = 0; i < octaves; ++i) {
        const float ox = static_cast<float>(prng.Next(-100000, 100000)) + offset.x;
        const float oy = static_cast<float>(prng.Next(-100000, 100000)) + offset.y;
        octaveOffsets.push_back({ox, oy});
    }
    // scale is a divisor below, so zero or less becomes a tiny positive number.
    if (scale <= 0.0f) scale = 0.0001f;

    FloatGrid noiseMap(mapWidth, mapHeight);
    float maxNoiseHeight = std::numeric_limits<float>::lowest();
    float minNoiseHeight = std::numeric_limits<float>::max();
    const float halfWidth = static_cast<float>(mapWidth) / 2.0f;
    const float halfHeight = static_cast<float>(mapHeight) / 2.0f;

    for (int32_t y = 0; y < noiseMap.GetLength(1); ++y) {
        for (int32_t x = 0; x < noiseMap.GetLength(0); ++x) {
            float noiseHeight = 0.0f;
            // One configuration cell covers 2 × 2 samples: sample (5, 3) reads cell (2, 1).
            // Samples in cells other than 15 keep height 0.
            if (ConfigAt(tileConfiguration, x / 2, y / 2) == 15) {
                float amplitude = 1.0f;
                float frequency = 1.0f;
                for (const Vector2 o : octaveOffsets) {
                    // Measured from the map's centre, so changing scale zooms about the middle:
                    // width 100, scale 20 and x = 70 give (70 - 50) / 20 = 1 before frequency and
                    // offset.
                    const float sampleX = (static_cast<float>(x) - halfWidth) / scale * frequency + o.x;
                    const float sampleY = (static_cast<float>(y) - halfHeight) / scale * frequency + o.y;
                    const float perlinValue = platform::PerlinNoise(sampleX, sampleY) * 2.0f - 1.0f;
                    noiseHeight += perlinValue * amplitude;
                    amplitude *= persistance;
                    frequency *= lacunarity;
                }
            }
            if (noiseHeight > maxNoiseHeight) {
                maxNoiseHeight = noiseHeight;
            } else if (noiseHeight < minNoiseHeight) {
                minNoiseHeight = noiseHeight;
            }
            noiseMap(x, y) = noiseHeight;
        }
    }

    // Needs its own pass, since the range is known only once the whole map is sampled. With a
    // range of -0.5 to 1.5, height 1 becomes 1.5 / 2 = 0.75.
    for (int32_t y = 0; y < noiseMap.GetLength(1); ++y) {
        for (int32_t x = 0; x < noiseMap.GetLength(0); ++x) {
            if (ConfigAt(tileConfiguration, x / 2, y / 2) != 15) continue;
            float& v = noiseMap(x, y);
            v = minNoiseHeight == maxNoiseHeight
                    ? 0.0f
                    : Mathf::Clamp01((v - minNoiseHeight) / (maxNoiseHeight - minNoiseHeight));
        }
    }
    return noiseMap;
}

FloatGrid Noise::CalcNoise(int32_t iWidth, int32_t iHeight, float xOffset, float yOffset, float scale,
                           const IntGrid* tileConfiguration, bool bFilte) {
    FloatGrid noise(iWidth, iHeight);
    for (int32_t y = 0; y < noise.GetLength(1); ++y) {
        for (int32_t x = 0; x < noise.GetLength(0); ++x) {
            // Accepts patterns 1 to 15, where GenerateNoiseMap wants 15 alone. Without bFilte the
            // configuration is not read and may be null.
            if (bFilte) {
                const int32_t pattern = ConfigAt(tileConfiguration, x / 2, y / 2);
                if (pattern < 1 || pattern > 15) continue;
            }
            // The casts come before the division, as integer division would give 0 for every x
            // below iWidth. x = 32 of 64 with scale 5 and offset 1 samples at 3.5.
            const float xCoord = static_cast<float>(x) / static_cast<float>(iWidth) * scale + xOffset;
            const float yCoord = static_cast<float>(y) / static_cast<float>(iHeight) * scale + yOffset;
            noise(x, y) = platform::PerlinNoise(xCoord, yCoord);
        }
    }
    return noise;
}

void Noise::CalcNoiseRGB(int32_t iRGBA, platform::Texture2D& texture, float xOffset, float yOffset, float scale) {
    std::vector<Color> pixels = texture.GetPixels();
    const int32_t w = texture.width();
    const int32_t h = texture.height();
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // iRGBA picks the channel to overwrite; the other three keep what GetPixels returned.
            // An index outside 0 to 3 must not reach the colour's subscript, so the pixels then go
            // back as read.
            if (iRGBA < 0 || iRGBA > 3) {
                DebugCustom::LogError("iRGB out bound ");
                continue;
            }
            const float xCoord = static_cast<float>(x) / static_cast<float>(w) * scale + xOffset;
            const float yCoord = static_cast<float>(y) / static_cast<float>(h) * scale + yOffset;
            pixels[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(w)][iRGBA] =
                platform::PerlinNoise(xCoord, yCoord);
        }
    }
    texture.SetPixels(pixels);
    texture.Apply();
}

std::shared_ptr<platform::Texture2D> Noise::SaveAsTexture(const FloatGrid& samples, const char* /*saveName*/) {
    auto texture = std::make_shared<platform::Texture2D>(samples.GetLength(0), samples.GetLength(1),
                                                         platform::TextureFormat::RGBA32, false);
    for (int32_t y = 0; y < samples.GetLength(1); ++y) {
        for (int32_t x = 0; x < samples.GetLength(0); ++x) {
            const float v = samples(x, y);
            texture->SetPixel(x, y, Color{v, v, v, v});
        }
    }
    texture->Apply();
    return texture;
}

void Noise::CreatePerlinNoise(platform::Texture2D& texture, float frequency, Vector2 seed) {
    const int32_t w = texture.width();
    const int32_t h = texture.height();
    std::vector<Color> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int32_t i = 0; i < w; ++i) {
        for (int32_t j = 0; j < h; ++j) {
            // The row index drives x and the column index y.
            const float n = PerlinNoise2D(4, 0.0f, seed.x + frequency * static_cast<float>(j) / static_cast<float>(w),
                                          seed.y + frequency * static_cast<float>(i) / static_cast<float>(h));
            // Four octaves reach at most 1 + 0.5 + 0.25 + 0.125 = 1.875 either way, so v can run
            // from about -0.44 to 1.44 and is not clamped here.
            const float v = n * 0.5f + 0.5f;
            pixels[static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(w)] = Color{v, 0.0f, 0.0f, v};
        }
    }
    texture.SetPixels(pixels);
    texture.Apply();
}

void Noise::GetFractcalLightning(LightningSegment& segment, int32_t fractalTime, int32_t maxFractalTime,
                                 float baseAttenuation, Vector2 offsetRange, Vector3 direction, Vector3 forward,
                                 Vector3 right, float branchChance) {
    // A segment that already has children is left as it is. Starting at 0 with maxFractalTime 2,
    // levels 0, 1 and 2 split, giving 8 pieces along the main path; each further level at least
    // doubles the work.
    if (segment.LeftChild || segment.RightChild || fractalTime > maxFractalTime) return;
    platform::IRandomSource& random = platform::GetRandomSource();
    // Shrinks the displacement with depth: at baseAttenuation 0.5, level 0 keeps the full offset
    // and level 2 about 0.37 of it.
    const auto a =
        static_cast<float>(std::exp(-static_cast<double>(static_cast<float>(fractalTime) * baseAttenuation)));
    const float r1 = random.Range(offsetRange.x, offsetRange.y);
    const float r2 = random.Range(offsetRange.x, offsetRange.y);
    const Vector3 p = segment.Middle() + forward * a * r1 + right * a * r2;
    segment.LeftChild = std::make_shared<LightningSegment>(segment.start, p);
    segment.RightChild = std::make_shared<LightningSegment>(p, segment.end);
    const int32_t next = fractalTime + 1;
    GetFractcalLightning(*segment.LeftChild, next, maxFractalTime, baseAttenuation, offsetRange, direction, forward,
                         right, branchChance);
    GetFractcalLightning(*segment.RightChild, next, maxFractalTime, baseAttenuation, offsetRange, direction, forward,
                         right, branchChance);
    // Rolled after both halves have recursed; moving it would change which random numbers each
    // part receives. The branch starts at the displaced p, but its end is offset from the
    // segment's middle.
    if (random.Value() < branchChance) {
        const float r3 = random.Range(offsetRange.x, offsetRange.y);
        const float r4 = random.Range(offsetRange.x, offsetRange.y);
        const float r5 = random.Range(offsetRange.x, offsetRange.y);
        const Vector3 branchEnd = segment.Middle() + right * a * r4 + forward * a * r3 + direction * a * r5;
        segment.Branch = std::make_shared<LightningSegment>(p, branchEnd);
        GetFractcalLightning(*segment.Branch, next, maxFractalTime, baseAttenuation, offsetRange, direction, forward,
                             right, branchChance);
    }
}

float Noise::PerlinNoise2D(int32_t octaves, float /*amp*/, float x, float y) {
    float total = 0.0f;
    for (int32_t p = 0; p < octaves; ++p) {
        const float frequency = std::ldexp(1.0f, p);
        const float amplitude = std::ldexp(1.0f, -p);
        total += amplitude * InterpolateNoise2D(x * frequency, y * frequency);
    }
    return total;
}

float Noise::InterpolateNoise2D(float x, float y) {
    const int32_t ix = SaturatingFloatToInt32(x);
    const int32_t iy = SaturatingFloatToInt32(y);
    const float fx = Fade(x - static_cast<float>(ix));
    const float fy = Fade(y - static_cast<float>(iy));
    // ix may sit at the int32 limit after saturation, where a plain signed + 1 would be undefined
    // behaviour.
    const int32_t ix1 = WrapAdd(ix, 1);
    const int32_t iy1 = WrapAdd(iy, 1);
    const float i1 = Mathf::Lerp(SmoothRandomNoise2D(ix, iy), SmoothRandomNoise2D(ix1, iy), fx);
    const float i2 = Mathf::Lerp(SmoothRandomNoise2D(ix, iy1), SmoothRandomNoise2D(ix1, iy1), fx);
    return Mathf::Lerp(i1, i2, fy);
}

float Noise::SmoothRandomNoise2D(int32_t x, int32_t y) {
    const int32_t xm = WrapSub(x, 1);
    const int32_t xp = WrapAdd(x, 1);
    const int32_t ym = WrapSub(y, 1);
    const int32_t yp = WrapAdd(y, 1);
    // The weights add up to 1 (4/16 + 4/8 + 1/4), so the result keeps to the range of
    // RandomNoise2D, -1 to 1.
    const float corners =
        (RandomNoise2D(xm, ym) + RandomNoise2D(xp, ym) + RandomNoise2D(xm, yp) + RandomNoise2D(xp, yp)) / 16.0f;
    const float sides =
        (RandomNoise2D(xm, y) + RandomNoise2D(xp, y) + RandomNoise2D(x, ym) + RandomNoise2D(x, yp)) / 8.0f;
    const float center = RandomNoise2D(x, y) / 4.0f;
    return corners + sides + center;
}

float Noise::RandomNoise2D(int32_t x, int32_t y) {
    // Unsigned, because the products below overflow and only unsigned arithmetic is defined to
    // wrap.
    uint32_t n = static_cast<uint32_t>(x) + 57u * static_cast<uint32_t>(y);
    n = (n << 13) ^ n;
    const uint32_t hashed = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
    // The mask leaves 0 to 2147483647, which this maps to 1 down to -1. At (0, 0) n is 0 and
    // hashed is 1376312589, giving about -0.28.
    return 1.0f - static_cast<float>(static_cast<int32_t>(hashed)) / 1073741824.0f;
}

float Noise::Interpolate(float a, float b, float t) {
    // t = 0 gives a and t = 1 gives b; t is not clamped to that range.
    const float f = Fade(t);
    return f * b + (1.0f - f) * a;
}

}  // namespace tolvane
