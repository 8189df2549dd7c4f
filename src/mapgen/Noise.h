#pragma once

#include <cstdint>
#include <memory>

#include "platform/Texture2D.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "scene/GeneratedMapGrid.h"

namespace tolvane {

// Stateless noise for the cave terrain. Grids index x first; noise cell
// (x, y) lies on big tile (x div 2, y div 2) of a tile configuration grid
// (0 no ground, 1 to 15 a corner pattern, 15 all floor, 1000 added ground).
class Noise {
public:
    // A lightning bolt segment; children and branch are grown by GetFractcalLightning.
    struct LightningSegment {
        LightningSegment(platform::Vector3 startPt, platform::Vector3 endPt) : start(startPt), end(endPt) {}
        platform::Vector3 start;
        platform::Vector3 end;
        std::shared_ptr<LightningSegment> LeftChild;
        std::shared_ptr<LightningSegment> RightChild;
        std::shared_ptr<LightningSegment> Branch;

        bool isLeaf() const { return !LeftChild && !RightChild; }
        // The vector from start to end (not the midpoint).
        platform::Vector3 Middle() const { return end - start; }
    };

    // Fractal Perlin noise over the cells of fully floored big tiles (pattern
    // 15), normalised over those cells to 0..1; every other cell is 0. The
    // octave offsets come from a generator seeded with the engine's frame
    // count; `seed` is not used.
    static FloatGrid GenerateNoiseMap(int32_t mapWidth, int32_t mapHeight, int32_t seed, float scale, int32_t octaves,
                                      float persistance, float lacunarity, platform::Vector2 offset,
                                      const IntGrid* tileConfiguration);

    // Perlin(x / iWidth × scale + xOffset, y / iHeight × scale + yOffset) per
    // cell; with bFilte only over big tiles inside the configuration grid with
    // a pattern of 1 to 15, the rest 0.
    static FloatGrid CalcNoise(int32_t iWidth, int32_t iHeight, float xOffset, float yOffset, float scale,
                               const IntGrid* tileConfiguration, bool bFilte);

    // Writes Perlin noise into channel iRGBA (0 red .. 3 alpha) of every pixel
    // and applies the texture. Another channel logs "iRGB out bound " per
    // pixel and leaves the pixels as they were.
    static void CalcNoiseRGB(int32_t iRGBA, platform::Texture2D& texture, float xOffset, float yOffset, float scale);

    // A new grey RGBA texture (no mipmaps) of the grid's lengths, every
    // channel of pixel (x, y) the cell's value; applied. saveName is not used.
    static std::shared_ptr<platform::Texture2D> SaveAsTexture(const FloatGrid& samples, const char* saveName);

    // Fills the texture with four-octave value noise in red and alpha.
    static void CreatePerlinNoise(platform::Texture2D& texture, float frequency, platform::Vector2 seed);

    // Grows a lightning tree under the segment (engine random draws).
    static void GetFractcalLightning(LightningSegment& lightningSegment, int32_t fractalTime, int32_t maxFractalTime,
                                     float baseAttenuation, platform::Vector2 offsetRange, platform::Vector3 direction,
                                     platform::Vector3 forward, platform::Vector3 right, float branchChance);

    // Value noise. RandomNoise2D is the integer hash in wrapping 32-bit
    // arithmetic, in (−1, 1].
    static float PerlinNoise2D(int32_t octaves, float amp, float x, float y);
    static float InterpolateNoise2D(float x, float y);
    static float SmoothRandomNoise2D(int32_t x, int32_t y);
    static float RandomNoise2D(int32_t x, int32_t y);
    static float Interpolate(float a, float b, float t);
};

}  // namespace tolvane
