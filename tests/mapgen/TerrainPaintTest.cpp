#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "MapGenTestSupport.h"
#include "mapgen/CustomTerrain.h"
#include "mapgen/MeshGenerator.h"
#include "platform/Color.h"
#include "platform/Texture2D.h"

namespace tolvane::test {
namespace {

using platform::Vector2;
using platform::Vector3;

class TerrainPaintTest : public MapGenTest {};

// A framed cave: a band of 1001 round walls with a floor rectangle inside.
IntGrid Cave(int32_t size, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    IntGrid map(size, size, 1);
    for (int32_t i = 0; i < size; ++i) map(i, 0) = map(i, size - 1) = map(0, i) = map(size - 1, i) = 1001;
    FillRect(map, x0, y0, x1, y1, 0);
    return map;
}

struct Built {
    std::shared_ptr<platform::GameObject> object = platform::GameObject::Create("ProducalMapGenerator");
    MeshGenerator& mesh = object->AddComponent<MeshGenerator>();
    explicit Built(float noiseThreshold = 1000.0f) {
        mesh.LayerMeshes.resize(4);
        mesh.LayerMeshes[2].m_heightCompare = noiseThreshold;
    }
    void Build(const IntGrid& map, int32_t margin = 0) {
        mesh.GenerateMesh(nullptr, margin, map, 2.0f, 1, nullptr, nullptr, nullptr);
    }
};

// How many corner slots of the painter's tiles carry the layer.
int32_t SlotsOf(uint32_t layer) {
    int32_t n = 0;
    for (const CustomTerrain::Tile& tile : CustomTerrain::GetInstance().mTiles)
        for (const auto& slot : tile.mTexture[layer]) n += slot.mTextureIndex == layer ? 1 : 0;
    return n;
}

// Binds the painter to the build's ground afresh: no layer painted.
void Rebind(MeshGenerator& mesh) {
    mesh.meshdata->m_AllMultiLayerMesh.clear();
    CustomTerrain::GetInstance().InitTileLayerBase(0, mesh.meshdata);
}

std::vector<std::array<Vector3, 4>> OverlayQuads(const TileMeshData& data, int32_t layer) {
    std::vector<std::array<Vector3, 4>> quads;
    const auto* overlay = data.GetMultiLayerMesh(layer);
    if (overlay != nullptr)
        for (const MultiLayerTile& quad : overlay->Quads()) quads.push_back(quad.vertices);
    return quads;
}

TEST_F(TerrainPaintTest, RimPaintsOnlyPartialPatterns) {
    Built b;
    b.Build(Cave(12, 4, 4, 7, 7), 1);
    const auto& cells = b.mesh.tileConfiguration->Cells();
    ASSERT_NE(std::find(cells.begin(), cells.end(), MeshGenerator::eWalkableExpand), cells.end());
    // A real cave has a rim.
    EXPECT_GT(SlotsOf(1), 0);

    // The same ground with every pattern made full: no rim paint.
    Rebind(b.mesh);
    auto config = std::make_shared<IntGrid>(*b.mesh.tileConfiguration);
    for (int32_t& c : config->Cells())
        if (c >= 1 && c <= 14) c = 15;
    b.mesh.tileConfiguration = config;
    b.mesh.PaintWall(2.0f, 1);
    EXPECT_EQ(SlotsOf(1), 0);
    EXPECT_EQ(b.mesh.meshdata->GetMultiLayerMesh(1), nullptr);
}

TEST_F(TerrainPaintTest, NoiseThresholdZeroPaintsEveryPositionOutsideTheGroundToo) {
    Built b(0.0f);
    b.Build(Cave(12, 3, 3, 8, 8));
    const IntGrid& config = *b.mesh.tileConfiguration;
    // Every corner of every ground tile is a grid vertex of the noise grid
    // (the ground never reaches its far edge), so all of them carry layer 2,
    // the corners on squares without ground (noise 0) included.
    bool cornerOffTheGround = false;
    for (const auto& tile : b.mesh.meshdata->m_tileInfos) {
        const int32_t ux = tile->m_SmallGridX + 1;
        const int32_t uy = tile->m_SmallGridY + 1;
        if (config(ux / 2, uy / 2) == 0) {
            cornerOffTheGround = true;
            EXPECT_EQ((*b.mesh.m_brushNoiseMap)(ux, uy), 0.0f);
        }
    }
    EXPECT_TRUE(cornerOffTheGround);
    EXPECT_EQ(SlotsOf(2), 4 * b.mesh.meshdata->TileCount());
}

TEST_F(TerrainPaintTest, NoiseLayerBeyondTheArrayOrAtThreshold1000PaintsNothing) {
    Built b;  // layer 2 at 1000
    b.Build(Cave(12, 3, 3, 8, 8));
    EXPECT_EQ(SlotsOf(2), 0);
    const FloatGrid ones(b.mesh.iTileCols, b.mesh.iTileRows, 1.0f);
    b.mesh.PaintNoiseMap(4, b.mesh.meshdata.get(), ones);  // only layers 0 to 3 exist
    EXPECT_EQ(SlotsOf(4), 0);
    // The several-layer form paints layers 2 up to the second to last: with
    // four layers just layer 2.
    b.mesh.LayerMeshes[2].m_heightCompare = 0.5f;
    b.mesh.LayerMeshes[3].m_heightCompare = 0.5f;
    Rebind(b.mesh);
    b.mesh.PaintNoiseMap(b.mesh.meshdata.get(), 0, 0, nullptr, ones);
    EXPECT_EQ(SlotsOf(2), 4 * b.mesh.meshdata->TileCount());
    EXPECT_EQ(SlotsOf(3), 0);
}

TEST_F(TerrainPaintTest, LayerThreeIsThePathInPathOrder) {
    Built b;
    b.Build(Cave(16, 2, 2, 13, 13));
    MeshGenerator::TileList path;
    MeshGenerator::WalkableFilter(*b.mesh.meshdata, path, 5, true);
    ASSERT_FALSE(path.empty());
    const auto built = OverlayQuads(*b.mesh.meshdata, 3);
    ASSERT_FALSE(built.empty());

    // Painting the path's positions by hand, in order, gives the same quads
    // in the same order.
    Rebind(b.mesh);
    for (const auto& tile : path)
        CustomTerrain::GetInstance().paintTile(
            Vector2{static_cast<float>(tile->m_SmallGridX), static_cast<float>(tile->m_SmallGridY)}, 3);
    EXPECT_EQ(OverlayQuads(*b.mesh.meshdata, 3), built);

    // In reverse order the quads come in another order.
    Rebind(b.mesh);
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        CustomTerrain::GetInstance().paintTile(
            Vector2{static_cast<float>((*it)->m_SmallGridX), static_cast<float>((*it)->m_SmallGridY)}, 3);
    EXPECT_NE(OverlayQuads(*b.mesh.meshdata, 3), built);
}

TEST_F(TerrainPaintTest, AlphaBrushOfA512TextureIs15Wide) {
    Built b;
    b.mesh.LayerMeshes.back().m_AlphaTexture = std::make_shared<platform::Texture2D>(512, 512);
    b.mesh.BrushTexture = std::make_shared<platform::Texture2D>(4, 4);
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 4; ++y) b.mesh.BrushTexture->SetPixel(x, y, platform::Color{1, 1, 1, 1});
    const FloatGrid brush = b.mesh.CreateAlphaBrush(*b.mesh.LayerMeshes.back().m_AlphaTexture);
    EXPECT_EQ(brush.GetLength(0), 15);
    EXPECT_EQ(brush.GetLength(1), 15);
    EXPECT_EQ(brush(7, 7), 1.0f);

    b.Build(Cave(16, 2, 2, 13, 13));
    platform::Texture2D& alpha = *b.mesh.LayerMeshes.back().m_AlphaTexture;
    alpha.SetPixel(0, 0, platform::Color{1, 1, 1, 1});  // cleared by the brush pass
    b.mesh.PaintAlpha(2.0f);
    EXPECT_EQ(alpha.GetPixel(0, 0).a, 0.0f);
    // The path is brushed at half strength (more where brushes overlap).
    float brushed = 0.0f;
    for (const platform::Color& c : alpha.GetPixels()) brushed = std::max(brushed, c.a);
    EXPECT_GE(brushed, 0.49f);
    EXPECT_GT(SlotsOf(3), 0);
}

}  // namespace
}  // namespace tolvane::test
