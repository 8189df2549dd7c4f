/*
 * Checks textures, meshes and terrain noise as plain data, with no renderer behind them. Textures
 * take float colours, store them as bytes row by row, and give them back as floats or blended
 * samples. Meshes are filled through their public arrays, from which normals and combined meshes
 * are worked out. The noise is a pure function, pinned by exact values and by its range,
 * smoothness and period.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/Mesh.h"
#include "platform/PerlinNoise.h"
#include "platform/Texture2D.h"

namespace tolvane::platform {
namespace {

TEST(Texture2D, PixelsAreBytesRowsFromTheBottom) {
    Texture2D texture(3, 2, TextureFormat::RGBA32, true);
    EXPECT_EQ(texture.GetPixels().size(), 6u);
    EXPECT_TRUE(texture.mipChain());
    // Lands at index 1 * 3 + 2 = 5. Each channel is clamped to 0..1 and rounded: 0.5 * 255 = 127.5
    // becomes 128, -3 becomes 0 and 2 becomes 255.
    texture.SetPixel(2, 1, Color{1.0f, 0.5f, -3.0f, 2.0f});
    EXPECT_EQ(texture.GetPixels32()[5], (Color32{255, 128, 0, 255}));
    // Reading back gives the stored byte over 255, about 0.502, not the 0.5 that was written.
    EXPECT_EQ(texture.GetPixel(2, 1).g, 128.0f / 255.0f);
    EXPECT_EQ(texture.GetPixel(9, 9).r, 1.0f);  // clamped to the edge
    texture.SetPixel(-1, 0, Color::white);      // ignored
    EXPECT_EQ(texture.GetPixels32()[0], (Color32{0, 0, 0, 0}));

    std::vector<Color> pixels = texture.GetPixels();
    pixels[0] = Color{0.2f, 0.2f, 0.2f, 0.2f};
    EXPECT_TRUE(texture.SetPixels(pixels));
    EXPECT_EQ(texture.GetPixels32()[0].r, 51);
    // Five colours for six pixels: the whole call is refused and the earlier 51, from 0.2 * 255,
    // stays.
    pixels.pop_back();
    EXPECT_FALSE(texture.SetPixels(pixels));
    EXPECT_EQ(texture.GetPixels32()[0].r, 51);

    EXPECT_EQ(texture.applyCount(), 0);
    texture.Apply();
    EXPECT_EQ(texture.applyCount(), 1);
    // A negative width counts as no pixels instead of turning into a huge size.
    EXPECT_EQ(Texture2D(-4, 2).GetPixels().size(), 0u);
}

TEST(Texture2D, BilinearSampleBlendsPixelCentres) {
    Texture2D texture(2, 1);
    texture.SetPixel(0, 0, Color{0, 0, 0, 1});
    texture.SetPixel(1, 0, Color{1, 0, 0, 1});
    // With two pixels the centres lie at 0.25 and 0.75, so 0.5 is halfway between them. Beyond the
    // outer centres the edge pixel holds; wrapping round would give 0.5 at both ends.
    EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0.5f, 0.5f).r, 0.5f);
    EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0.25f, 0.5f).r, 0.0f);
    EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0.0f, 0.0f).r, 0.0f);
    EXPECT_FLOAT_EQ(texture.GetPixelBilinear(1.0f, 1.0f).r, 1.0f);
}

TEST(Mesh, NormalsOfClockwiseFlatQuadsPointUp) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 0}};
    // For 0, 3, 2 the edges (1, 0, -1) and (0, 0, -1) have the cross product (0, 1, 0), which is
    // up. The last triangle names vertex 99 of four and must be passed over without spoiling the
    // normals of vertices 0 and 1.
    mesh.triangles = {0, 3, 2, 0, 1, 3, 0, 1, 99};
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 4u);
    for (const Vector3& n : mesh.normals) EXPECT_TRUE(n.Equals(Vector3{0, 1, 0}));
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
}

// The terrain noise is part of what a restored map recomputes: these values
// freeze it.
TEST(PerlinNoise, GoldenValues) {
    struct Sample {
        float x;
        float y;
        float value;
    };
    const Sample samples[] = {
        {0.0f, 0.0f, 0.5f},          {0.5f, 0.5f, 0.463388354f},    {1.25f, 3.75f, 0.589932024f},
        {-7.3f, 2.2f, 0.643051803f}, {100.1f, -0.9f, 0.493953139f}, {12345.678f, -98765.43f, 0.432655185f},
        {0.1f, 0.9f, 0.405699462f},
    };
    // Compared exactly, not nearly, because a restored map has to come out the same to the last
    // digit.
    for (const Sample& s : samples) EXPECT_EQ(PerlinNoise(s.x, s.y), s.value) << s.x << "," << s.y;
}

TEST(PerlinNoise, StaysWithinZeroAndOneAndIsSmooth) {
    // The bounds start crossed, so the first sample replaces both.
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        const float x = static_cast<float>(i) * 0.173f - 300.0f;
        const float y = static_cast<float>(i) * 0.291f + 100000.0f;
        const float v = PerlinNoise(x, y);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        ASSERT_LE(std::abs(PerlinNoise(x + 0.001f, y) - v), 0.01f);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // A function stuck at 0.5 would pass the two checks above; these ask for a real spread.
    EXPECT_LT(lo, 0.25f);
    EXPECT_GT(hi, 0.75f);
    EXPECT_EQ(PerlinNoise(3.0f, -7.0f), 0.5f);
    // The noise repeats every 256 along x. Both x values are exact as floats, so equality is fair.
    EXPECT_EQ(PerlinNoise(12.25f, 3.5f), PerlinNoise(12.25f + 256.0f, 3.5f));
}

}  // namespace
}  // namespace tolvane::platform

namespace tolvane::platform {
namespace {

// A bundle describes textures by size only; nothing is paid for pixels until
// something paints them, so a huge declared size cannot exhaust memory.
TEST(Texture2D, PixelsAreMadeOnlyWhenFirstWritten) {
    // Ten thousand million pixels, some 40 GB at four bytes each. Reading one gives clear black
    // and must not make the store.
    Texture2D huge(100000, 100000);
    EXPECT_EQ(huge.width(), 100000);
    EXPECT_TRUE(huge.GetPixel(5, 5).Equals(Color{0, 0, 0, 0}));

    Texture2D small(2, 2);
    EXPECT_TRUE(small.GetPixel(1, 1).Equals(Color{0, 0, 0, 0}));
    small.SetPixel(1, 1, Color{1, 0, 0, 1});
    EXPECT_TRUE(small.GetPixel(1, 1).Equals(Color{1, 0, 0, 1}));
    EXPECT_EQ(small.GetPixels32().size(), 4u);
}

}  // namespace
}  // namespace tolvane::platform

namespace tolvane::platform {
namespace {

TEST(Mesh, CombiningKeepsOneSubMeshPerInputInOrder) {
    auto quad = std::make_shared<Mesh>();
    quad->name = "quad";
    quad->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    quad->subMeshCount = 2;
    auto tri = std::make_shared<Mesh>();
    tri->name = "tri";
    tri->vertices = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    tri->triangles = {0, 1, 2};

    Mesh combined;
    // The quad enters once per sub mesh with all its vertices each time, so 4 + 4 + 3 = 11. The
    // null entry is dropped and takes no sub mesh.
    combined.CombineMeshes({{quad, 0}, {quad, 1}, {tri, 0}, {nullptr, 0}}, false);
    EXPECT_EQ(combined.subMeshCount, 3);
    ASSERT_EQ(combined.combinedFrom.size(), 3u);
    EXPECT_EQ(combined.combinedFrom[2].mesh, tri);
    EXPECT_EQ(combined.combinedFrom[1].subMeshIndex, 1);
    EXPECT_EQ(combined.vertexCount(), 11);
    // The last input's indices are moved past the vertices before it.
    EXPECT_EQ(std::vector<int32_t>(combined.triangles.end() - 3, combined.triangles.end()),
              (std::vector<int32_t>{8, 9, 10}));

    // Combining replaces what the mesh held: 3 + 3 = 6 vertices, not 17.
    combined.CombineMeshes({{tri, 0}, {tri, 0}}, true);
    EXPECT_EQ(combined.subMeshCount, 1);
    EXPECT_EQ(combined.vertexCount(), 6);
    combined.Clear();
    EXPECT_TRUE(combined.combinedFrom.empty());
}

}  // namespace
}  // namespace tolvane::platform
