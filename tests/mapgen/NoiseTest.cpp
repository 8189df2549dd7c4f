/*
 * Checks the Noise functions from the integer hash upwards: smoothed and summed value noise, noise
 * grids filtered by tile configuration, textures and branching lightning. Expected values are
 * mostly rebuilt from the next simpler function, so a fault low down shows in several tests. Two
 * things outside the arguments affect results: the frame count for fractal maps and the installed
 * random source for lightning, where the order of the draws matters.
 */
#include "mapgen/Noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "MapGenTestSupport.h"
#include "platform/PerlinNoise.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane::test {
namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

class NoiseTest : public MapGenTest {};

TEST_F(NoiseTest, RandomNoiseIsTheWrappingIntegerHash) {
    EXPECT_EQ(Noise::RandomNoise2D(0, 0), 1.0f - 1376312589.0f / 1073741824.0f);
    EXPECT_NEAR(Noise::RandomNoise2D(0, 0), -0.28179f, 1e-5f);
    // n = 1: 1 − ((8193·(8193²·15731 + 789221) + 1376312589) mod 2³¹) / 2³⁰, wrapping in 32 bits.
    const uint32_t n = (1u << 13) ^ 1u;
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. The mask
    // clears the top bit, leaving 0 to 2³¹ − 1, so dividing by 2³⁰ and subtracting from 1 gives
    // values from 1 down to about −1.
    const uint32_t hashed = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
    EXPECT_EQ(Noise::RandomNoise2D(1, 0), 1.0f - static_cast<float>(hashed) / 1073741824.0f);
    // 57 · y joins x: (−57, 1) hashes like (0, 0).
    EXPECT_EQ(Noise::RandomNoise2D(-57, 1), Noise::RandomNoise2D(0, 0));
    // Large values wrap instead of overflowing.
    const float big = Noise::RandomNoise2D(2147483647, 2147483647);
    EXPECT_GT(big, -1.0f);
    EXPECT_LE(big, 1.0f);
}

TEST_F(NoiseTest, ValueNoiseSmoothsAndInterpolates) {
    const float smooth = Noise::SmoothRandomNoise2D(3, 4);
    float corners = 0;
    float sides = 0;
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        corners += Noise::RandomNoise2D(3 + dx, 4 + dy);
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        sides += Noise::RandomNoise2D(3 + dx, 4 + dy);
    // The weights add up to one, 4/16 + 4/8 + 1/4, so smoothing does not change the overall level.
    EXPECT_FLOAT_EQ(smooth, corners / 16 + sides / 8 + Noise::RandomNoise2D(3, 4) / 4);
    // At lattice points the interpolation gives the smoothed value itself.
    EXPECT_EQ(Noise::InterpolateNoise2D(3.0f, 4.0f), smooth);
    // One octave is the interpolation; amp is ignored.
    EXPECT_EQ(Noise::PerlinNoise2D(1, 123.0f, 3.25f, 4.5f), Noise::InterpolateNoise2D(3.25f, 4.5f));
    // The second octave doubles both coordinates, (3.25, 4.5) to (6.5, 9), and halves the weight.
    // With no octaves the sum is empty and gives 0.
    EXPECT_FLOAT_EQ(Noise::PerlinNoise2D(2, 0.0f, 3.25f, 4.5f),
                    Noise::InterpolateNoise2D(3.25f, 4.5f) + 0.5f * Noise::InterpolateNoise2D(6.5f, 9.0f));
    EXPECT_EQ(Noise::PerlinNoise2D(0, 0.0f, 1.0f, 1.0f), 0.0f);
    EXPECT_EQ(Noise::Interpolate(2.0f, 6.0f, 0.5f), 4.0f);
    EXPECT_EQ(Noise::Interpolate(2.0f, 6.0f, 0.0f), 2.0f);
}

TEST_F(NoiseTest, FractalMapWithoutFullFloorTilesIsAllZero) {
    // Neither 7 nor 1000 is a full floor tile, although both are non-zero; only 15 counts for this
    // map.
    IntGrid config(4, 4, 7);
    config(1, 1) = 1000;
    const FloatGrid map = Noise::GenerateNoiseMap(8, 8, 0, 26.0f, 5, 0.24f, 8.8f, {48, 0}, &config);
    EXPECT_TRUE(std::all_of(map.Cells().begin(), map.Cells().end(), [](float v) { return v == 0.0f; }));
}

TEST_F(NoiseTest, FractalMapNormalisesFullFloorCellsOnly) {
    IntGrid config(4, 3, 15);
    config(0, 0) = 3;
    const FloatGrid map = Noise::GenerateNoiseMap(8, 6, 0, 3.0f, 3, 0.5f, 2.0f, {0, 0}, &config);
    float lo = 1;
    float hi = 0;
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 6; ++y) {
            // One configuration entry covers 2 × 2 noise cells, so entry (0, 0), a partial
            // pattern, leaves cells 0 and 1 in both directions at zero. They are skipped because
            // they would hide the true minimum of the normalised cells.
            if (x < 2 && y < 2) {
                EXPECT_EQ(map(x, y), 0.0f);
                continue;
            }
            lo = std::min(lo, map(x, y));
            hi = std::max(hi, map(x, y));
        }
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi, lo);
}

TEST_F(NoiseTest, WithOneOctavePersistanceAndLacunarityChangeNothing) {
    IntGrid config(5, 5, 15);
    const FloatGrid a = Noise::GenerateNoiseMap(10, 10, 0, 4.0f, 1, 0.24f, 8.8f, {48, 0}, &config);
    // The third argument changes from 0 to 99 as well, so equality shows that it has no effect
    // here either. With two octaves below, only persistance and lacunarity differ, and the maps
    // part.
    const FloatGrid b = Noise::GenerateNoiseMap(10, 10, 99, 4.0f, 1, 0.9f, 1.5f, {48, 0}, &config);
    EXPECT_EQ(a, b);
    const FloatGrid c = Noise::GenerateNoiseMap(10, 10, 0, 4.0f, 2, 0.24f, 8.8f, {48, 0}, &config);
    const FloatGrid d = Noise::GenerateNoiseMap(10, 10, 0, 4.0f, 2, 0.9f, 1.5f, {48, 0}, &config);
    EXPECT_NE(c, d);
}

TEST_F(NoiseTest, FractalOffsetsFollowTheFrameCount) {
    IntGrid config(5, 5, 15);
    const FloatGrid first = Noise::GenerateNoiseMap(10, 10, 0, 4.0f, 2, 0.5f, 2.0f, {0, 0}, &config);
    EXPECT_EQ(Noise::GenerateNoiseMap(10, 10, 0, 4.0f, 2, 0.5f, 2.0f, {0, 0}, &config), first);
    // Time is shared state. Maps that are to match must be made within one frame, since the same
    // arguments give another map after this call.
    platform::Time::GetInstance().BeginFrame(0.016f);
    EXPECT_NE(Noise::GenerateNoiseMap(10, 10, 0, 4.0f, 2, 0.5f, 2.0f, {0, 0}, &config), first);
}

TEST_F(NoiseTest, PlainGridFillsEverythingUnfilteredAndGroundOnlyFiltered) {
    IntGrid config(2, 2, 0);
    config(0, 0) = 15;
    config(1, 0) = 1000;
    config(0, 1) = 4;
    const FloatGrid all = Noise::CalcNoise(8, 6, 1.0f, 1.0f, 4.0f, &config, false);
    // For cell (7, 5) the sample point is (4.5, 4.33…): the cell's share of the size, times the
    // scale, plus the offset. The comparison is exact, so the operations must keep this order.
    EXPECT_EQ(all(7, 5), platform::PerlinNoise(7.0f / 8.0f * 4.0f + 1.0f, 5.0f / 6.0f * 4.0f + 1.0f));
    EXPECT_TRUE(std::all_of(all.Cells().begin(), all.Cells().end(), [](float v) { return v != 0.0f; }));

    const FloatGrid ground = Noise::CalcNoise(8, 6, 1.0f, 1.0f, 4.0f, &config, true);
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 6; ++y) {
            // Entry (0, 0) is full floor and (0, 1) a partial pattern, and both are painted,
            // unlike in the fractal map. Margin entry (1, 0) is not. Cells with x ≥ 4 or y ≥ 4
            // have no entry and stay zero.
            const bool painted = (x < 2 && y < 2) || (x < 2 && y >= 2 && y < 4);
            EXPECT_EQ(ground(x, y), painted ? all(x, y) : 0.0f) << x << "," << y;
        }
    }
    const FloatGrid none = Noise::CalcNoise(4, 4, 0, 0, 1, nullptr, true);
    EXPECT_TRUE(std::all_of(none.Cells().begin(), none.Cells().end(), [](float v) { return v == 0.0f; }));
}

TEST_F(NoiseTest, ChannelWriterFillsOneChannelAndRefusesOthersPerPixel) {
    platform::Texture2D texture(4, 2);
    std::vector<Color> start(8, Color{0.2f, 0.4f, 0.6f, 0.8f});
    ASSERT_TRUE(texture.SetPixels(start));
    const auto before = std::vector<platform::Color32>(texture.GetPixels32().begin(), texture.GetPixels32().end());

    CapturedLog log;
    Noise::CalcNoiseRGB(4, texture, 0.0f, 0.0f, 3.0f);
    // Channels run from 0 to 3, so 4 is refused once for each of the 4 × 2 pixels. The pixels stay
    // as they were, but the texture is still applied once.
    EXPECT_EQ(log.Texts(), std::vector<std::string>(8, "iRGB out bound "));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), texture.GetPixels32().begin()));
    EXPECT_EQ(texture.applyCount(), 1);

    Noise::CalcNoiseRGB(1, texture, 0.5f, 0.25f, 3.0f);
    const Color p = texture.GetPixel(3, 1);
    // Colours are stored as bytes, so a value read back can be off by half a step of 1/255. Pixel
    // (3, 1) is entry 1 · 4 + 3 = 7 in the array.
    EXPECT_NEAR(p.g, platform::PerlinNoise(3.0f / 4.0f * 3.0f + 0.5f, 1.0f / 2.0f * 3.0f + 0.25f), 0.5f / 255.0f);
    EXPECT_EQ(texture.GetPixels32()[7].r, before[7].r);
    EXPECT_EQ(texture.GetPixels32()[7].a, before[7].a);
    EXPECT_EQ(texture.applyCount(), 2);
}

TEST_F(NoiseTest, GreyTextureCopiesTheGrid) {
    FloatGrid samples(3, 2);
    samples(2, 1) = 1.0f;
    samples(1, 0) = 0.5f;
    const auto texture = Noise::SaveAsTexture(samples, "unused");
    ASSERT_EQ(texture->width(), 3);
    ASSERT_EQ(texture->height(), 2);
    EXPECT_FALSE(texture->mipChain());
    EXPECT_EQ(texture->applyCount(), 1);
    // Sample (2, 1) lands at 1 · 3 + 2 = 5. The grey goes into alpha too, and 0.5 · 255 = 127.5 is
    // rounded up to 128.
    EXPECT_EQ(texture->GetPixels32()[5], (platform::Color32{255, 255, 255, 255}));
    EXPECT_EQ(texture->GetPixels32()[1], (platform::Color32{128, 128, 128, 128}));
    EXPECT_EQ(texture->GetPixels32()[0], (platform::Color32{0, 0, 0, 0}));
}

TEST_F(NoiseTest, ValueNoiseTextureUsesRedAndAlpha) {
    platform::Texture2D texture(4, 4);
    Noise::CreatePerlinNoise(texture, 2.0f, {10.0f, 20.0f});
    EXPECT_EQ(texture.applyCount(), 1);
    const Color p = texture.GetPixel(1, 3);
    // The row gives the first noise coordinate and the column the second: pixel (1, 3) samples
    // (11.5, 20.5). The last step moves noise around 0 to around 0.5.
    const float v = Noise::PerlinNoise2D(4, 0, 10.0f + 2.0f * 3.0f / 4.0f, 20.0f + 2.0f * 1.0f / 4.0f) * 0.5f + 0.5f;
    EXPECT_NEAR(p.r, v, 0.5f / 255.0f);
    EXPECT_EQ(p.g, 0.0f);
    EXPECT_EQ(p.a, p.r);
}

TEST_F(NoiseTest, LightningAtDepthZeroWithoutBranchesSplitsOnce) {
    auto script = std::make_shared<ScriptedRandom>();
    // The range −2 to 2 turns the draws 0.5 and 1 into 0 and 2. A branch draw of 0 against a
    // chance of 0 does not branch, so equality is not enough.
    script->floats = {0.5f, 1.0f, 0.0f};  // r1, r2, then the branch test
    platform::SetRandomSource(script);
    Noise::LightningSegment segment({0, 0, 0}, {10, 0, 0});
    Noise::GetFractcalLightning(segment, 0, 0, 1.0f, {-2.0f, 2.0f}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 0.0f);
    ASSERT_TRUE(segment.LeftChild && segment.RightChild);
    EXPECT_FALSE(segment.Branch);
    EXPECT_TRUE(segment.LeftChild->isLeaf());
    EXPECT_TRUE(segment.RightChild->isLeaf());
    EXPECT_TRUE(script->floats.empty());
    // p = Middle + forward·a·r1 + right·a·r2 with a = e⁰ = 1, r1 = 0, r2 = 2.
    const Vector3 p = segment.LeftChild->end;
    EXPECT_EQ(p.x, 12.0f);
    EXPECT_EQ(p.z, 0.0f);
    EXPECT_TRUE(segment.RightChild->start.Equals(p));
    EXPECT_TRUE(segment.RightChild->end.Equals(Vector3{10, 0, 0}));
}

TEST_F(NoiseTest, LightningPastItsDepthOrAlreadyGrownChangesNothing) {
    // The source has no values to give, so returning at all proves that neither call drew one. The
    // chance of 1 would let a branch grow if the second call got past its check for an existing
    // child.
    platform::SetRandomSource(std::make_shared<ScriptedRandom>());  // any draw throws
    Noise::LightningSegment segment({0, 0, 0}, {1, 0, 0});
    Noise::GetFractcalLightning(segment, 3, 2, 1.0f, {0, 1}, {}, {}, {}, 1.0f);
    EXPECT_TRUE(segment.isLeaf());
    segment.LeftChild = std::make_shared<Noise::LightningSegment>(Vector3{}, Vector3{});
    Noise::GetFractcalLightning(segment, 0, 5, 1.0f, {0, 1}, {}, {}, {}, 1.0f);
    EXPECT_FALSE(segment.RightChild);
    EXPECT_TRUE(segment.Middle().Equals(Vector3{1, 0, 0}));
}

TEST_F(NoiseTest, LightningBranchDrawsAfterBothSubtrees) {
    auto script = std::make_shared<ScriptedRandom>();
    // r1, r2; left child stops (depth 1 > 0); right child stops; branch test
    // passes; r3, r4, r5; the branch itself stops at depth 1.
    script->floats = {0.5f, 0.5f, 0.0f, 1.0f, 0.5f, 0.0f};
    platform::SetRandomSource(script);
    Noise::LightningSegment segment({0, 0, 0}, {4, 0, 0});
    Noise::GetFractcalLightning(segment, 0, 0, 1.0f, {-1.0f, 1.0f}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 0.5f);
    ASSERT_TRUE(segment.Branch);
    EXPECT_TRUE(script->floats.empty());
    // From p = Middle = (4, 0, 0) to Middle + right·r4 + forward·r3 + direction·r5 = (4, −1, 1).
    EXPECT_TRUE(segment.Branch->start.Equals(Vector3{4, 0, 0}));
    EXPECT_TRUE(segment.Branch->end.Equals(Vector3{4, -1, 1}));
    EXPECT_TRUE(segment.Branch->isLeaf());
}

}  // namespace
}  // namespace tolvane::test
