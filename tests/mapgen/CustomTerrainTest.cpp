/*
 * Tests the terrain painter, a single shared instance that records a texture and an atlas cell for
 * the four corners of each small tile and writes matching UVs to the ground mesh. The fixture
 * builds a flat mesh and binds the painter to it; the tests then paint by vertex, tile or world
 * position, or restore and export saved base cells. Results are read from three places that must
 * agree: the corner slots, the mesh's UV layers and the overlay quads. The last tests blend a
 * brush into an alpha texture around a tile's centre.
 */
#include "mapgen/CustomTerrain.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <vector>

#include "MapGenTestSupport.h"
#include "mapgen/MeshGenerator.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane::test {
namespace {

using platform::Color;
using platform::Vector2;
using Tile = CustomTerrain::Tile;

// A flat ground of n × n all-floor squares (s = 2), the painter bound to it
// with a square texture 0 and texture 1 (square or not).
class CustomTerrainTest : public MapGenTest {
protected:
    // Sets up ground and painter in the order the tests rely on: mesh, materials, atlas
    // coordinates, then the base layer. The square grid takes one more node than squares along
    // each side. Each square is split into 2 × 2 small tiles, so Bind(2) gives 16 of them, at
    // small-grid positions 0 to 3 on both axes.
    void Bind(int32_t squares, bool complexTexture1 = false) {
        builder.squareGrid = std::make_unique<MeshGenerator::SquareGrid>(IntGrid(squares + 1, squares + 1, 0), 2.0f);
        auto config = std::make_shared<IntGrid>(squares, squares, 15);
        data = builder.BuildMesh(squares * squares, config, 2.0f);
        painter().setMaterial(0, &square);
        painter().setMaterial(1, complexTexture1 ? &wide : &square);
        painter().InitTexCoord();
        painter().InitTileLayerBase(0, data);
    }
    static CustomTerrain& painter() { return CustomTerrain::GetInstance(); }
    // The painter's tile at small-grid (x, y).
    Tile& At(int32_t x, int32_t y) {
        Tile* tile = painter().GetBySmallTileIndex(Vector2{static_cast<float>(x), static_cast<float>(y)});
        EXPECT_NE(tile, nullptr);
        return *tile;
    }
    // Packs the corners that carry the layer's texture into bits: upper right 1, upper left 2,
    // lower right 4, lower left 8. A tile painted along its left side gives 2 + 8 = 10.
    uint32_t Mask(const Tile& tile, uint32_t layer) {
        uint32_t mask = 0;
        for (int k = 0; k < 4; ++k)
            if (tile.mTexture[layer][static_cast<size_t>(k)].mTextureIndex == layer) mask |= 1u << k;
        return mask;
    }
    // Overlay quads are looked up by the tile's first vertex. Null means that the layer has no
    // mesh yet or that this tile has no quad on it.
    const MultiLayerTile* Overlay(const Tile& tile, int32_t layer) {
        MultiLayerTileMeshMgr* mgr = data->GetMultiLayerMesh(layer);
        return mgr ? mgr->Find(tile.m_iTileStartVertexIndex) : nullptr;
    }

    MeshGenerator builder;
    std::shared_ptr<TileMeshData> data;
    platform::Texture2D square{64, 64};
    // Twice as wide as high, which makes the painter treat it as a complex texture.
    platform::Texture2D wide{128, 64};
};

TEST_F(CustomTerrainTest, AtlasCellsCountColumnsThenRowsFromTheTop) {
    CustomTerrain& p = painter();
    p.InitTexCoord();
    // Numbers run down a column before moving right: 6 = 1 · 4 + 2. Columns and rows are a quarter
    // wide, and v grows upwards, so row 2 spans v from 0.5 down to 0.25.
    const auto& simple6 = p.mTextureCoordSimple[6];  // column 1, row 2 from the top
    EXPECT_EQ(simple6.members[CustomTerrain::TopLeft].x, 0.25f);
    EXPECT_EQ(simple6.members[CustomTerrain::TopLeft].y, 0.5f);
    EXPECT_EQ(simple6.members[CustomTerrain::BottomRight].x, 0.5f);
    EXPECT_EQ(simple6.members[CustomTerrain::BottomRight].y, 0.25f);
    // The complex atlas has eight columns of four rows: 29 = 7 · 4 + 1, with columns an eighth
    // wide, so u runs from 0.875 to 1.
    const auto& complex29 = p.mTextureCoordComplex[29];  // column 7, row 1
    EXPECT_EQ(complex29.members[CustomTerrain::TopRight].x, 1.0f);
    EXPECT_EQ(complex29.members[CustomTerrain::TopRight].y, 0.75f);
    EXPECT_EQ(complex29.members[CustomTerrain::BottomLeft].x, 0.875f);
    EXPECT_EQ(complex29.members[CustomTerrain::BottomLeft].y, 0.5f);
}

TEST_F(CustomTerrainTest, MaterialsCountTexturesAndTellComplexOnes) {
    CustomTerrain& p = painter();
    p.setMaterial(0, &square);
    p.setMaterial(1, &wide);
    p.setMaterial(2, nullptr);
    // The null material in slot 2 is not counted.
    EXPECT_EQ(p.mTextureCount, 2u);
    EXPECT_FALSE(p.isComplexTexture(0));
    EXPECT_TRUE(p.isComplexTexture(1));
    EXPECT_TRUE(CustomTerrain::isFullBlock(0));
    EXPECT_TRUE(CustomTerrain::isFullBlock(15));
    EXPECT_TRUE(CustomTerrain::isFullBlock(31));
    EXPECT_FALSE(CustomTerrain::isFullBlock(14));
}

TEST_F(CustomTerrainTest, BindingMakesOneTilePerSmallTileWithTheWholeBaseTexture) {
    Bind(2);
    CustomTerrain& p = painter();
    ASSERT_EQ(p.mTiles.size(), 16u);
    EXPECT_EQ(p.m_fTileSize, 2.0f);
    for (size_t i = 0; i < p.mTiles.size(); ++i) {
        const Tile& tile = p.mTiles[i];
        EXPECT_EQ(tile.m_iTileStartVertexIndex, static_cast<int32_t>(4 * i));
        EXPECT_EQ(tile.m_iSmallGridIndex, static_cast<int32_t>(i % 4));
        // Either full cell may be picked for a tile, but its four corner slots must share the same
        // one.
        const uint32_t cell = tile.mTexture[0][0].mCalcutedBlock;
        EXPECT_TRUE(cell == 0 || cell == 15);
        for (const auto& slot : tile.mTexture[0]) EXPECT_EQ(slot.mCalcutedBlock, cell);
        // UV order is top left, top right, bottom left, bottom right. The whole texture is
        // expected here whichever cell was picked.
        const auto uv = data->TileBaseUvs(*data->m_tileInfos[i]);
        EXPECT_TRUE(uv[0].Equals(CustomTerrain::vTopLeft));
        EXPECT_TRUE(uv[3].Equals(CustomTerrain::vBottomRight));
        EXPECT_TRUE(data->uvs[0][4 * i + 1].Equals(CustomTerrain::vTopRight));
    }
    // Small grid (x, y) → big tile (x div 2, y div 2), row from the top.
    EXPECT_EQ(&At(3, 0), p.GetTileByIndex(1, 0, 1, 1));
    // Small-grid y grows upwards while the row inside a big tile counts from the top. So y = 3
    // falls in big row 1 as its upper half, row 0, and y = 0 falls in big row 0 as its lower half,
    // row 1.
    EXPECT_EQ(&At(0, 3), p.GetTileByIndex(0, 1, 0, 0));
    // Positions just past either edge give null, as does the index one past the last tile.
    EXPECT_EQ(p.GetBySmallTileIndex({-1, 0}), nullptr);
    EXPECT_EQ(p.GetBySmallTileIndex({4, 0}), nullptr);
    EXPECT_EQ(p.GetTileByIndex(16), nullptr);
}

TEST_F(CustomTerrainTest, PaintingAVertexGivesEachOfItsFourTilesItsOwnCorner) {
    Bind(2);
    // Vertex (x, y) is the lower-left corner of small tile (x, y), so (2, 2) is shared by the
    // tiles with x and y of 1 or 2.
    painter().paintTile(Vector2{2, 2}, 1);
    EXPECT_EQ(Mask(At(2, 2), 1), 8u);  // above right: its lower left
    EXPECT_EQ(Mask(At(1, 2), 1), 4u);  // above left: its lower right
    EXPECT_EQ(Mask(At(2, 1), 1), 2u);  // below right: its upper left
    EXPECT_EQ(Mask(At(1, 1), 1), 1u);  // below left: its upper right
    EXPECT_EQ(Mask(At(0, 0), 1), 0u);

    // Each painted tile shows the partial cell of its mask on layer 1.
    const auto& cells = painter().mTextureCoordSimple;
    for (const auto& [x, y, cell] : {std::tuple{2, 2, 8}, {1, 2, 4}, {2, 1, 2}, {1, 1, 1}}) {
        const Tile& tile = At(x, y);
        // With a single corner painted the cell number has one bit set, and the position of that
        // bit is the slot: cell 8 is slot 3.
        EXPECT_EQ(tile.mTexture[1][static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(cell)))].mCalcutedBlock,
                  static_cast<uint32_t>(cell));
        const MultiLayerTile* quad = Overlay(tile, 1);
        ASSERT_NE(quad, nullptr);
        const auto& c = cells[static_cast<size_t>(cell)].members;
        EXPECT_TRUE(quad->uvs[0].Equals(c[CustomTerrain::TopLeft])) << cell;
        EXPECT_TRUE(quad->uvs[1].Equals(c[CustomTerrain::TopRight])) << cell;
        EXPECT_TRUE(quad->uvs[2].Equals(c[CustomTerrain::BottomLeft])) << cell;
        EXPECT_TRUE(quad->uvs[3].Equals(c[CustomTerrain::BottomRight])) << cell;
        // The mesh's own UV layer must carry the same cell as the overlay quad.
        EXPECT_TRUE(data->uvs[1][static_cast<size_t>(tile.m_iTileStartVertexIndex)].Equals(c[CustomTerrain::TopLeft]));
    }
    // Tiles the vertex does not touch get no quad at all.
    EXPECT_EQ(Overlay(At(0, 0), 1), nullptr);
}

TEST_F(CustomTerrainTest, PaintingAllFourCornersOfATileGivesItFullCells) {
    // These vertices are the four corners of tile (2, 2). Its right neighbour shares two of them,
    // (3, 2) and (3, 3).
    Bind(2);
    for (const auto& [x, y] : {std::pair{2, 2}, {3, 2}, {2, 3}, {3, 3}})
        painter().paintTile(Vector2{static_cast<float>(x), static_cast<float>(y)}, 1);
    const Tile& tile = At(2, 2);
    EXPECT_EQ(Mask(tile, 1), 15u);
    for (const auto& slot : tile.mTexture[1]) EXPECT_TRUE(slot.mCalcutedBlock == 0 || slot.mCalcutedBlock == 15);
    // Its neighbours got partial cells: (3, 2) holds its left side (2 + 8).
    EXPECT_EQ(Mask(At(3, 2), 1), 10u);
}

TEST_F(CustomTerrainTest, SimpleTexturesNeverShowTheExtraFullCells) {
    for (const bool complex : {false, true}) {
        // Both rounds run inside one test, so process state is reset before the painter is bound
        // again.
        platform::ResetProcessState();
        auto script = std::make_shared<ScriptedRandom>();
        script->floats.assign(400, 0.99f);  // r = 9.9: the last row for complex textures
        platform::SetRandomSource(script);
        Bind(2, complex);
        // Four small tiles per side have five vertices per side. Painting all 25 covers every
        // corner of every tile, so no partial cell may remain.
        for (int x = 0; x <= 4; ++x)
            for (int y = 0; y <= 4; ++y) painter().paintTile(Vector2{static_cast<float>(x), static_cast<float>(y)}, 1);
        std::set<uint32_t> cells;
        for (const Tile& tile : painter().mTiles)
            for (const auto& slot : tile.mTexture[1]) cells.insert(slot.mCalcutedBlock);
        // The same random value must lead to cells 28 to 31 on a complex texture, yet to 0 or 15
        // on a simple one.
        for (const uint32_t cell : cells) {
            if (complex) {
                EXPECT_TRUE(cell >= 28 && cell <= 31) << cell;
            } else {
                EXPECT_TRUE(cell == 0 || cell == 15) << cell;
            }
        }
        // The columns come from the painter's own generator: several appear
        // although the engine stream gave the same value every time.
        if (complex) {
            EXPECT_GT(cells.size(), 1u);
        }
        // Takes the script out again so it does not feed the next round or a later test.
        platform::SetRandomSource(nullptr);
    }
}

TEST_F(CustomTerrainTest, WholeTexturePaintCoversOneTile) {
    Bind(1);
    Tile& tile = painter().mTiles[2];
    painter().PaintTile(tile, 3);
    // Painting a whole tile creates its quad on layer 3 directly, although Bind sets materials for
    // textures 0 and 1 alone. The quad lies slightly above the ground.
    const MultiLayerTile* quad = Overlay(tile, 3);
    ASSERT_NE(quad, nullptr);
    EXPECT_TRUE(quad->uvs[0].Equals(CustomTerrain::vTopLeft));
    EXPECT_TRUE(quad->uvs[3].Equals(CustomTerrain::vBottomRight));
    EXPECT_FLOAT_EQ(quad->vertices[0].y, 0.009f);
}

TEST_F(CustomTerrainTest, PaintingByWorldPositionUsesTheSmallTileLowerLeftVertex) {
    Bind(2);                                                    // the map spans −2 .. 2; small tiles are 1 wide
    painter().PaintTile(1, platform::Vector3{0.5f, 0, -0.5f});  // small tile (2, 1): its lower-left vertex (2, 1)
    // The position is shifted by half the map and rounded down: 0.5 + 2 = 2.5 gives 2, and -0.5 +
    // 2 = 1.5 gives 1. Vertex (2, 1) is the lower left of tile (2, 1) and the upper right of tile
    // (1, 0).
    EXPECT_EQ(Mask(At(2, 1), 1), 8u);
    EXPECT_EQ(Mask(At(1, 0), 1), 1u);
    painter().PaintTile(1, platform::Vector3{9.0f, 0, 0});  // off the map: nothing
}

TEST_F(CustomTerrainTest, BaseLayerShowsTheWholeTextureWhateverCellIsSaved) {
    Bind(1);
    // One saved value per corner slot: 4 small tiles × 4 corners.
    auto block = std::make_shared<std::vector<int32_t>>(16, 27);
    painter().RecoverTileLayerBaseBlock(block);
    for (const Tile& tile : painter().mTiles) {
        // The saved cell is kept for the export but does not affect the UVs shown.
        EXPECT_EQ(tile.mTexture[0][2].mCalcutedBlock, 27u);
        EXPECT_TRUE(data->uvs[0][static_cast<size_t>(tile.m_iTileStartVertexIndex)].Equals(CustomTerrain::vTopLeft));
    }
    std::shared_ptr<std::vector<int32_t>> exported;
    // The export goes into an empty pointer, so the painter has to supply the vector itself.
    painter().GetTileLayerBaseBlock(exported);
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(*exported, *block);
}

// A save may hold any base cell: each comes back in the export as it was
// restored, also once other layers are painted over the tiles.
TEST_F(CustomTerrainTest, RestoredBaseCellsOfAnyWidthExportAsTheyCame) {
    Bind(1);
    // Values on both sides of the 8-bit and 16-bit limits, the 32-bit extremes and negatives:
    // storing cells in a narrower type would change some of them in the export.
    const std::vector<int32_t> cells = {0,     15,      31,        32, 255,    256, 65535, 65536,
                                        70000, 1 << 24, INT32_MAX, -1, -70000, 27,  0,     INT32_MIN};
    auto block = std::make_shared<std::vector<int32_t>>(cells);
    painter().RecoverTileLayerBaseBlock(block);
    // Paints layer 1 over the tiles between restore and export; the base slots must not be
    // disturbed by it.
    for (int32_t x = 0; x < 2; ++x)
        for (int32_t y = 0; y < 2; ++y) painter().paintTile(Vector2{static_cast<float>(x), static_cast<float>(y)}, 1);
    std::shared_ptr<std::vector<int32_t>> exported;
    painter().GetTileLayerBaseBlock(exported);
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(*exported, cells);
    for (const Tile& tile : painter().mTiles)
        EXPECT_TRUE(data->uvs[0][static_cast<size_t>(tile.m_iTileStartVertexIndex)].Equals(CustomTerrain::vTopLeft));
}

TEST_F(CustomTerrainTest, ShortBaseBlockLogsAndLeavesTheLastTile) {
    Bind(1);
    // A copy taken before the restore, to compare with afterwards.
    const auto last = painter().mTiles[3].mTexture[0];
    auto block = std::make_shared<std::vector<int32_t>>(12, 21);
    CapturedLog log;
    painter().RecoverTileLayerBaseBlock(block);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"baseblock 12 gridsize 16"}));
    // 12 values fill three tiles of four slots; the fourth tile keeps what it had. A size mismatch
    // is logged, but the values present are still applied.
    for (size_t t = 0; t < 3; ++t) EXPECT_EQ(painter().mTiles[t].mTexture[0][0].mCalcutedBlock, 21u);
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(painter().mTiles[3].mTexture[0][k].mCalcutedBlock, last[k].mCalcutedBlock);

    log.Clear();
    painter().RecoverTileLayerBaseBlock(std::make_shared<std::vector<int32_t>>(18, 5));  // longer: the extra is ignored
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"baseblock 18 gridsize 16"}));
    EXPECT_EQ(painter().mTiles[3].mTexture[0][3].mCalcutedBlock, 5u);
    log.Clear();
    painter().RecoverTileLayerBaseBlock(nullptr);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"baseblock null"}));
}

TEST_F(CustomTerrainTest, CornerOutsideTheFourLogsAndUsesTheStartVertex) {
    Bind(1);
    CapturedLog log;
    // TileCornersCount lies one past the last valid corner. The UV then lands on the tile's first
    // vertex, which is 4 for tile 1.
    painter().UpdateTexUV(painter().mTiles[1], 0, CustomTerrain::TileCornersCount, {0.5f, 0.5f});
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"TileCornersCount"}));
    EXPECT_TRUE(data->uvs[0][4].Equals(Vector2{0.5f, 0.5f}));
}

TEST_F(CustomTerrainTest, BrushNearTheTextureBorderIsCutThere) {
    Bind(2);  // 16 small tiles on a 4 × 4 unit map
    platform::Texture2D alpha(16, 16);
    alpha.SetPixels(std::vector<Color>(256, Color{0, 0, 0, 0}));
    FloatGrid brush(6, 6, 1.0f);
    // The texture has 16 / 4 = 4 pixels per unit, so the centre maps to (-1.5 + 2) · 4 = 2. A
    // brush of size 6 reaches 3 pixels back, from -1 up to 5.
    const Tile& corner = At(0, 0);  // centre (−1.5, −1.5): pixel (2, 2)
    painter().UpdateTextureAlpha(corner, 3, 6, alpha, brush, Color::white, 0.5f);
    // The texture is applied once for the whole brush stroke, not once per pixel.
    EXPECT_EQ(alpha.applyCount(), 1);
    // Rectangle x, y ∈ [0, 5): the part left of and below the texture is cut off.
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t y = 0; y < 16; ++y) {
            const bool brushed = x < 5 && y < 5;
            // White at strength 0.5 over black gives 0.5; the tolerance is one step of an 8-bit
            // channel.
            EXPECT_NEAR(alpha.GetPixel(x, y).r, brushed ? 0.5f : 0.0f, 1.0f / 255.0f) << x << "," << y;
        }
    }
}

TEST_F(CustomTerrainTest, BrushUsesItsCellsByOffsetAndClampsAtItsEdge) {
    Bind(2);
    platform::Texture2D alpha(16, 16);
    FloatGrid brush(4, 4, 0.0f);
    brush(0, 0) = 1.0f;             // only the lower-left brush cell is solid
    const Tile& middle = At(2, 2);  // centre (0.5, 0.5): pixel (10, 10)
    painter().UpdateTextureAlpha(middle, 1, 4, alpha, brush, Color::white, 1.0f);
    // The rectangle starts at 10 - 4 / 2 = 8, so pixel (8, 8) takes brush cell (0, 0) and (9, 8)
    // takes the empty cell beside it.
    EXPECT_NEAR(alpha.GetPixel(8, 8).g, 1.0f, 1e-6f);
    EXPECT_NEAR(alpha.GetPixel(9, 8).g, 0.0f, 1e-6f);
    EXPECT_NEAR(alpha.GetPixel(7, 7).g, 0.0f, 1e-6f);  // outside the rectangle
}

}  // namespace
}  // namespace tolvane::test
