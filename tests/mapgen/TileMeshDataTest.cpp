/*
 * Drives the ground's tile data the way a builder would and checks what comes back. A TileMeshData
 * is built for a fixed number of tiles; tile t then owns the four vertices from 4t on, and that
 * start number is the key for its record, texture coordinates and overlay quads. The tests
 * register tiles through the two helpers below, then query them by position or big tile, draw
 * random walkable ones, and build meshes. Several tests go on writing after a mesh, copy or split
 * was made, because those must keep the state of that moment. Expected log lines are captured by
 * an object that must exist before the call that logs.
 */
#include "mapgen/TileMeshData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "MapGenTestSupport.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane::test {
namespace {

using platform::Vector2;
using platform::Vector3;
using TilePtr = TileMeshData::TilePtr;

class TileMeshDataTest : public MapGenTest {};

// The corners of small tile (sx, sy) of big tile (bx, by) with s = 2 on a
// len0 × len1 configuration grid, upper left, upper right, lower left, lower right.
std::array<Vector3, 4> SmallTileCorners(int32_t len0, int32_t len1, int32_t bx, int32_t by, int32_t sx, int32_t sy) {
    // The map is centred on the origin, a big tile is two units wide and a small one is one unit.
    // On a 2 × 2 grid, small tile (0, 1) of big tile (1, 0) gets x0 = −2 + 2 + 0 = 0 and z0 = −2 +
    // 0 + 1 = −1, so it covers x 0 to 1 and z −1 to 0.
    const float x0 = -static_cast<float>(len0) + 2.0f * static_cast<float>(bx) + static_cast<float>(sx);
    const float z0 = -static_cast<float>(len1) + 2.0f * static_cast<float>(by) + static_cast<float>(sy);
    return {Vector3{x0, 0, z0 + 1}, Vector3{x0 + 1, 0, z0 + 1}, Vector3{x0, 0, z0}, Vector3{x0 + 1, 0, z0}};
}

// Registers the four small tiles of big tile (bx, by) in the builder's order
// (upper left, upper right, lower left, lower right) starting at tile t.
void RegisterBigTile(TileMeshData& data, int32_t t, int32_t bx, int32_t by, std::array<bool, 4> walkable) {
    // Triangles are appended without a position, while vertices and records are addressed by tile
    // number. Calls must therefore come with t rising in steps of four from 0 if a tile's six
    // indices are to lie at 6 × its number; tests that look at neither triangles nor meshes may
    // start elsewhere.
    const int32_t len0 = data.m_tileConfiguration->GetLength(0);
    const int32_t len1 = data.m_tileConfiguration->GetLength(1);
    // Pairs of (sx, sy). z grows with sy, so sy = 1 is the upper row and comes first. This order
    // also fixes what the walkable flags mean: {false, true, false, false} leaves just the upper
    // right tile walkable.
    static constexpr std::array<std::array<int32_t, 2>, 4> kOrder = {{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    for (int32_t k = 0; k < 4; ++k) {
        const auto [sx, sy] = kOrder[static_cast<size_t>(k)];
        const auto corners = SmallTileCorners(len0, len1, bx, by, sx, sy);
        const int32_t s = 4 * (t + k);
        for (int c = 0; c < 4; ++c) data.vertices[static_cast<size_t>(s + c)] = corners[static_cast<size_t>(c)];
        // With the corners ordered upper left, upper right, lower left, lower right, this winding
        // makes the quad face up; the mesh tests rely on it when they expect a normal with y = 1.
        data.AddTriangle(s, s + 3, s + 2);
        data.AddTriangle(s, s + 1, s + 3);
        data.UpdateTileInfo(t + k, s, bx, by, corners, walkable[static_cast<size_t>(k)], sx, sy);
    }
}

// The tile count is a capacity, not derived from the grid: a 3 × 3 grid may be given room for 8
// tiles. Registrations beyond it are ignored, so a test must ask for as many tiles as it means to
// register. Big tiles are 2 units wide and split tiles are meant to have 3 steps a side.
std::shared_ptr<TileMeshData> MakeData(int32_t len0, int32_t len1, int32_t tiles) {
    auto config = std::make_shared<IntGrid>(len0, len1, 15);
    return std::make_shared<TileMeshData>(tiles, config, 2.0f, 3);
}

// Eight tiles need 8 × 4 = 32 vertices, as many coordinates in each texture layer, and 8 × 6 = 48
// triangle indices.
TEST_F(TileMeshDataTest, ConstructionSizesEveryArrayFromTheTileCount) {
    const auto data = MakeData(3, 3, 8);
    EXPECT_EQ(data->TileCount(), 8);
    EXPECT_EQ(data->vertices.size(), 32u);
    EXPECT_EQ(data->triangles.size(), 48u);
    for (const auto& layer : data->uvs) EXPECT_EQ(layer.size(), 32u);
    EXPECT_EQ(data->m_iSplitCount, 3);
}

// The triangle indices read back as written, the quads' usual ones and any
// others, and zero where none was written.
TEST_F(TileMeshDataTest, TriangleIndicesReadBackAsWritten) {
    struct Case {
        const char* name;
        std::vector<std::array<int32_t, 3>> written;
    };
    // The cases mix indices that follow the quad pattern 4t + {0, 3, 2, 0, 1, 3} with ones that
    // break it, including a negative and a large one, so storage that assumes the pattern must
    // still return what was written.
    const Case cases[] = {
        {"none", {}},
        {"the quads' own", {{0, 3, 2}, {0, 1, 3}, {4, 7, 6}, {4, 5, 7}}},
        {"turned and foreign", {{0, 3, 2}, {0, 1, 3}, {4, 6, 7}, {-1, 70000, 5}}},
        {"a zero where a quad's would be", {{0, 0, 0}, {0, 1, 3}}},
        {"past the end, ignored",
         {{0, 3, 2}, {0, 1, 3}, {4, 7, 6}, {4, 5, 7}, {8, 11, 10}, {8, 9, 11}, {12, 15, 14}, {12, 13, 15}, {9, 9, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileMeshData data(4, std::make_shared<IntGrid>(2, 2, 15), 2.0f, 3);
        // Four tiles have 4 × 6 = 24 indices. The last case writes nine triangles, 27 indices, and
        // the ninth must leave the first 24 as they are.
        std::vector<int32_t> expected(24, 0);
        size_t at = 0;
        for (const auto& triangle : c.written) {
            data.AddTriangle(triangle[0], triangle[1], triangle[2]);
            for (const int32_t index : triangle)
                if (at < expected.size()) expected[at++] = index;
        }
        // Read once through the iterators and once by index, since the two ways of reading must
        // agree.
        EXPECT_EQ(std::vector<int32_t>(data.triangles.begin(), data.triangles.end()), expected);
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(data.triangles[i], expected[i]) << i;
    }
}

TEST_F(TileMeshDataTest, BigTileIsFullyWalkableOnlyOnceItsFourthTileRegisters) {
    const auto data = MakeData(3, 2, 8);
    const int32_t len0 = 3;
    // k runs through upper left, upper right and lower left: (0, 1), (1, 1), (0, 0). The list must
    // stay empty until the fourth tile, because a big tile offered earlier could have a missing or
    // blocked part.
    for (int32_t k = 0; k < 3; ++k) {
        const auto corners = SmallTileCorners(3, 2, 1, 1, k % 2, 1 - k / 2);
        data->UpdateTileInfo(k, 4 * k, 1, 1, corners, true, k % 2, 1 - k / 2);
        EXPECT_TRUE(data->m_allBigTileWalkable.empty()) << "after tile " << k;
    }
    data->UpdateTileInfo(3, 12, 1, 1, SmallTileCorners(3, 2, 1, 1, 1, 0), true, 1, 0);
    // Big tiles are listed as one number, x + y × the grid's first length. Big tile (1, 1) on a
    // grid 3 wide is 1 + 1 × 3 = 4.
    EXPECT_EQ(data->m_allBigTileWalkable, (std::vector<int32_t>{1 + 1 * len0}));

    // One non-walkable small tile keeps the big tile off the list; its
    // walkable tiles are still spawn candidates.
    RegisterBigTile(*data, 4, 2, 0, {true, false, true, true});
    EXPECT_EQ(data->m_allBigTileWalkable.size(), 1u);
    // Four tiles of the first big tile and three of the second.
    EXPECT_EQ(data->AllWalkableTiles().size(), 7u);
    // GetTileInfo takes positions on the small grid, where big tile (2, 0) covers x 4 to 5 and y 0
    // to 1. It answers for walkable tiles: the blocked tile at (5, 1) was registered too but reads
    // as null.
    EXPECT_EQ(data->GetTileInfo(4, 1), data->m_tileInfos[4]);  // upper left of big tile (2, 0)
    EXPECT_EQ(data->GetTileInfo(5, 1), nullptr);               // its upper right is not walkable
    EXPECT_EQ(data->GetTileInfo(5, 0), data->m_tileInfos[7]);
}

TEST_F(TileMeshDataTest, TileRecordsFollowTheSmallGridConventions) {
    const auto data = MakeData(2, 2, 4);
    RegisterBigTile(*data, 0, 1, 0, {true, true, true, true});
    // The last two arguments of GetTileByIndex are not the small offsets sx and sy. They count
    // registrations within the big tile as i + 2j, so (0, 0) is the first registered tile, here
    // the upper left one whose offset is (0, 1), and (1, 1) is the fourth.
    const TilePtr ul = data->GetTileByIndex(1, 0, 0, 0);
    ASSERT_NE(ul, nullptr);
    EXPECT_EQ(ul, data->m_tileInfos[0]);
    EXPECT_EQ(ul->m_SmallGridX, 2);
    EXPECT_EQ(ul->m_SmallGridY, 1);  // odd: the upper row
    EXPECT_EQ(data->GetTileByIndex(1, 0, 1, 0), data->m_tileInfos[1]);
    EXPECT_EQ(data->GetTileByIndex(1, 0, 0, 1), data->m_tileInfos[2]);
    EXPECT_EQ(data->GetTileByIndex(1, 0, 1, 1)->m_SmallGridY, 0);
    EXPECT_EQ(data->GetTileByIndex(0, 0, 0, 0), nullptr);
    // 2 + 2 × 1 asks for a fifth registration, and this big tile has had four.
    EXPECT_EQ(data->GetTileByIndex(1, 0, 2, 1), nullptr);
    EXPECT_EQ(ul->m_iTileStartVertexIndex, 0);
    EXPECT_EQ(data->m_tileInfos[3]->m_iTileStartVertexIndex, 12);
    EXPECT_EQ(ul->m_bPlantedObj, -1);
    // The tile covers x 0 to 1 and z −1 to 0, which puts its centre at (0.5, −0.5).
    EXPECT_EQ(data->TileCentre(*ul).x, 0.5f);
    EXPECT_EQ(data->TileCentre(*ul).z, -0.5f);

    // Out of range registrations are ignored.
    data->UpdateTileInfo(4, 16, 0, 0, SmallTileCorners(2, 2, 0, 0, 0, 1), true, 0, 1);
    data->UpdateTileInfo(-1, 0, 0, 0, SmallTileCorners(2, 2, 0, 0, 0, 1), true, 0, 1);
    EXPECT_EQ(data->GetTileByIndex(0, 0, 0, 0), nullptr);
}

TEST_F(TileMeshDataTest, TilesBeyondTheGridAndAFifthTileOfABigTileAreFound) {
    const auto data = MakeData(2, 2, 9);
    RegisterBigTile(*data, 0, 1, 0, {true, true, true, true});
    // Big tile (5, 0) lies off the 2 × 2 configuration grid, as does its
    // small tile (11, 1).
    data->UpdateTileInfo(4, 16, 5, 0, SmallTileCorners(2, 2, 5, 0, 1, 1), true, 1, 1);
    // The first registration of its big tile, so it is found under (0, 0) although its small
    // offset is (1, 1).
    EXPECT_EQ(data->GetTileByIndex(5, 0, 0, 0), data->m_tileInfos[4]);
    EXPECT_EQ(data->GetTileInfo(11, 1), data->m_tileInfos[4]);
    EXPECT_EQ(data->GetTileInfo(11, 0), nullptr);
    // A fifth registration for big tile (1, 0) comes after its four.
    data->UpdateTileInfo(5, 20, 1, 0, SmallTileCorners(2, 2, 1, 0, 0, 1), false, 0, 1);
    EXPECT_EQ(data->GetTileByIndex(1, 0, 0, 2), data->m_tileInfos[5]);
    EXPECT_EQ(data->GetTileByIndex(1, 0, 1, 2), nullptr);
    EXPECT_EQ(data->GetTileByIndex(1, 0, 1, 1), data->m_tileInfos[3]);
}

TEST_F(TileMeshDataTest, AGroundWhoseMemoryWentToANewOneIsLeftEmpty) {
    TileMeshData old(9, std::make_shared<IntGrid>(2, 2, 15), 2.0f, 3);
    RegisterBigTile(old, 0, 1, 0, {true, true, true, true});
    old.UpdateTileInfo(4, 16, 5, 0, SmallTileCorners(2, 2, 5, 0, 1, 1), true, 1, 1);
    // The constructor takes over the old ground's memory. The new ground must not find the old
    // records in it, and the old one, still a live object, must answer its queries with null or
    // nothing instead of reaching into what it gave away.
    const TileMeshData fresh(8, std::make_shared<IntGrid>(2, 2, 15), 2.0f, 3, std::move(old));
    EXPECT_EQ(fresh.TileCount(), 8);
    EXPECT_EQ(fresh.GetTileInfo(2, 1), nullptr);
    // Positions on the old grid and off it, and a big tile of each.
    EXPECT_EQ(old.TileCount(), 0);
    EXPECT_EQ(old.GetTileInfo(2, 1), nullptr);
    EXPECT_EQ(old.GetTileInfo(11, 1), nullptr);
    EXPECT_EQ(old.GetTileByIndex(1, 0, 0, 0), nullptr);
    EXPECT_EQ(old.GetTileByIndex(5, 0, 0, 0), nullptr);
    EXPECT_TRUE(old.WalkablePositions().empty());
    EXPECT_EQ(old.RandomGetWalkableTile(false), nullptr);
}

TEST_F(TileMeshDataTest, PosToTileTruncatesWithoutClamping) {
    const auto data = MakeData(4, 4, 4);  // s = 2: the map spans −4 .. 4
    int32_t x = 0;
    int32_t y = 0;
    // A position is shifted by half the map and divided by the tile width, then cut towards zero.
    // With the first flag true the width is that of a big tile: (1.9 + 4) / 2 = 2.95 gives 2. With
    // false it is a small tile's: 5.9 gives 5.
    data->PosToTile({-4.0f, 0, -4.0f}, true, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    data->PosToTile({1.9f, 0, 3.99f}, true, x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);
    data->PosToTile({1.9f, 0, 3.99f}, false, x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 7);
    // Callers have to check the range themselves. x = −5 lies off the map and yet gives 0, since
    // −0.5 is cut towards zero, while z = 9 gives 6 where the last big tile is 3.
    data->PosToTile({-5.0f, 0, 9.0f}, true, x, y);  // (−0.5 → 0, 6.5 → 6)
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 6);
}

TEST_F(TileMeshDataTest, DrawingWithRemovalHandsOutEachFullBigTileOnceThenSmallTiles) {
    const auto data = MakeData(3, 3, 16);
    RegisterBigTile(*data, 0, 0, 0, {true, true, true, true});
    RegisterBigTile(*data, 4, 2, 1, {true, true, true, true});
    RegisterBigTile(*data, 8, 1, 2, {true, true, true, true});
    // One walkable tile of four: this big tile stays off the list of full ones but adds a
    // candidate for the later draws.
    RegisterBigTile(*data, 12, 1, 1, {false, true, false, false});
    ASSERT_EQ(data->m_allBigTileWalkable.size(), 3u);

    std::set<TileMeshData::TileInfo*> handedOut;
    for (int i = 0; i < 3; ++i) {
        const TilePtr tile = data->RandomGetWalkableTile(true);
        ASSERT_NE(tile, nullptr);
        // The big tiles were registered from tiles 0, 4 and 8, so a multiple of four is the first,
        // upper left tile of its group.
        EXPECT_EQ(tile->m_iTileIndex % 4, 0);  // upper left of its big tile
        EXPECT_EQ(tile->m_SmallGridY % 2, 1);
        EXPECT_TRUE(handedOut.insert(tile.get()).second);
    }
    EXPECT_TRUE(data->m_allBigTileWalkable.empty());
    // With the list of full big tiles used up, draws fall back to single walkable tiles. There are
    // 12 + 1 = 13 of them, so twenty successful draws show that the fallback does not use tiles
    // up, even with removal asked for.
    for (int i = 0; i < 20; ++i) {
        const TilePtr tile = data->RandomGetWalkableTile(true);
        ASSERT_NE(tile, nullptr);
        EXPECT_NE(std::find(data->AllWalkableTiles().begin(), data->AllWalkableTiles().end(), tile),
                  data->AllWalkableTiles().end());
    }
}

TEST_F(TileMeshDataTest, DrawingWithoutRemovalKeepsTheListAndScriptedDrawsPickTheEntry) {
    const auto data = MakeData(3, 3, 8);
    RegisterBigTile(*data, 0, 0, 0, {true, true, true, true});
    RegisterBigTile(*data, 4, 2, 2, {true, true, true, true});
    auto script = std::make_shared<ScriptedRandom>();
    // Each draw takes one scripted number as its index into the list of full big tiles, which is
    // in the order they were completed. 1 picks big tile (2, 2), whose upper left tile is number
    // 4, and 0 picks big tile (0, 0) with tile 0.
    script->ints = {1, 0};
    platform::SetRandomSource(script);
    EXPECT_EQ(data->RandomGetWalkableTile(false), data->m_tileInfos[4]);
    EXPECT_EQ(data->RandomGetWalkableTile(false), data->m_tileInfos[0]);
    EXPECT_EQ(data->m_allBigTileWalkable.size(), 2u);
}

TEST_F(TileMeshDataTest, NoWalkableTileGivesNone) {
    const auto data = MakeData(2, 2, 4);
    RegisterBigTile(*data, 0, 0, 0, {false, false, false, false});
    // Two ways to have nothing to draw from: four registered tiles that are blocked, and a ground
    // with room for no tile. Both must give null, so callers have to check the result.
    EXPECT_EQ(data->RandomGetWalkableTile(true), nullptr);
    const auto empty = MakeData(2, 2, 0);
    EXPECT_EQ(empty->RandomGetWalkableTile(false), nullptr);
}

TEST_F(TileMeshDataTest, LayerQuadIsRaisedPerLayerAndAddedOnce) {
    const auto data = MakeData(2, 2, 4);
    RegisterBigTile(*data, 0, 0, 0, {true, true, true, true});
    // The overlay quad takes its texture coordinates from the layer's array at the moment it is
    // added. They are overwritten before the second call to show that adding the same tile again
    // neither adds a quad nor refreshes the first: corner 3 still reads 0.25 × 3 = 0.75.
    for (int k = 0; k < 4; ++k) data->uvs[2][static_cast<size_t>(4 + k)] = Vector2{0.25f * static_cast<float>(k), 1};
    data->AddMultiLayerTileMesh(2, 4);
    for (int k = 0; k < 4; ++k) data->uvs[2][static_cast<size_t>(4 + k)] = Vector2{9, 9};
    data->AddMultiLayerTileMesh(2, 4);

    MultiLayerTileMeshMgr* layer = data->GetMultiLayerMesh(2);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->Count(), 1);
    const MultiLayerTile& quad = *layer->Find(4);
    // The quad is lifted above the ground's own height of 0, by 0.006 on layer 2, while x stays
    // that of the ground vertex.
    EXPECT_FLOAT_EQ(quad.vertices[1].y, 0.006f);
    EXPECT_EQ(quad.vertices[1].x, data->vertices[5].x);
    EXPECT_EQ(quad.uvs[3].x, 0.75f);
    EXPECT_EQ(quad.vCenter.x, 0.0f);

    // Changes the overlay's own copy of the coordinate, so a quad already added can be repainted
    // this way, which a second add does not do.
    data->UpdateMultiLayerTileMeshUV(2, 4, 0, {0.5f, 0.5f});
    EXPECT_EQ(layer->Find(4)->uvs[0].x, 0.5f);
    data->UpdateMultiLayerTileMeshUV(3, 4, 0, {0.5f, 0.5f});  // no such layer: nothing
    EXPECT_EQ(data->GetMultiLayerMesh(3), nullptr);
    data->AddMultiLayerTileMesh(5, 4);  // beyond the five layers: ignored
    // An overlay comes into being with the first quad added to its layer. Neither the update on
    // layer 3 nor the add on layer 5 made one.
    EXPECT_EQ(data->m_AllMultiLayerMesh.size(), 1u);
}

// An overlay of more quads than one of its blocks holds finds each quad by
// its tile, lists them in the order they came and lays them out so in its
// mesh; emptied for another ground, it starts again from none.
TEST_F(TileMeshDataTest, AnOverlayOfThousandsOfQuadsKeepsEachInOrder) {
    MultiLayerTileMeshMgr overlay;
    overlay.SizeFor(3000);
    // The quad carries its number in the x of its first corner and first texture coordinate, so a
    // quad found under the wrong key or out of order shows at once. The numbers go up to 11996,
    // which a float holds exactly.
    const auto quadOf = [](int32_t t) {
        MultiLayerTile quad;
        const auto x = static_cast<float>(t);
        quad.vertices = {Vector3{x, 0, 1}, Vector3{x + 1, 0, 1}, Vector3{x, 0, 0}, Vector3{x + 1, 0, 0}};
        quad.uvs = {Vector2{x, 1}, Vector2{1, 1}, Vector2{0, 0}, Vector2{1, 0}};
        return quad;
    };
    // Tiles from the last down, and one start that is not a tile's.
    std::vector<int32_t> starts;
    // Coming in falling order, the quads have an insertion order that differs from the order of
    // their keys. The start 7 is no multiple of four, so it cannot be turned into a tile number
    // without loss, yet it must be found as well.
    for (int32_t t = 2999; t >= 0; t -= 1) starts.push_back(4 * t);
    starts.push_back(7);
    for (const int32_t start : starts) EXPECT_TRUE(overlay.Add(start, quadOf(start)));
    // Start 6000 is already present. The add must report false and keep the first quad; the loop
    // below would read 0 in place of 6000 if it had been replaced.
    EXPECT_FALSE(overlay.Add(4 * 1500, quadOf(0)));
    ASSERT_EQ(overlay.Count(), 3001);
    for (const int32_t start : starts) {
        const MultiLayerTile* found = overlay.Find(start);
        ASSERT_NE(found, nullptr) << start;
        EXPECT_EQ(found->vertices[0].x, static_cast<float>(start)) << start;
    }
    size_t i = 0;
    for (const MultiLayerTile& quad : overlay.Quads()) EXPECT_EQ(quad.uvs[0].x, static_cast<float>(starts[i++]));
    const auto mesh = overlay.CreateMesh();
    ASSERT_EQ(mesh->vertices.size(), 4u * starts.size());
    // The mesh lays quads out as they came, four vertices each. Quad 2048 is the one with start 4
    // × (2999 − 2048) = 3804, and quad 3000 is the last one added, with start 7.
    EXPECT_EQ(mesh->vertices[4 * 2048].x, static_cast<float>(starts[2048]));
    EXPECT_EQ(mesh->uv[4 * 3000].x, 7.0f);

    overlay.Clear();
    EXPECT_EQ(overlay.Count(), 0);
    EXPECT_EQ(overlay.Find(4 * 1500), nullptr);
    EXPECT_TRUE(overlay.Quads().empty());
    // After clearing, a start that was present before counts as new, and adding works without
    // sizing the overlay again.
    EXPECT_TRUE(overlay.Add(8, quadOf(8)));
    EXPECT_EQ(overlay.Find(8)->vertices[0].x, 8.0f);
}

TEST_F(TileMeshDataTest, GroundMeshLaysOutQuadsAndSplitTilesGiveNineEach) {
    const auto data = MakeData(2, 2, 4);
    RegisterBigTile(*data, 0, 0, 0, {true, true, true, true});
    data->m_tileInfos[1]->m_detail = std::make_unique<TilesDetail>();
    // The detail copies the corners and coordinates given here, so from now on this tile's quads
    // come from its detail and not from the ground's arrays.
    data->m_tileInfos[1]->m_detail->Split(data->TileCorners(*data->m_tileInfos[1]),
                                          {Vector2{0, 1}, Vector2{1, 1}, Vector2{0, 0}, Vector2{1, 0}}, 3);
    // A split tile keeps its ground texture coordinates when the base layer is repainted.
    data->UpdateBaseTileMeshUV(4, 0, {7, 7});
    EXPECT_EQ(data->TileBaseUvs(*data->m_tileInfos[1])[0].x, 0.0f);
    data->UpdateBaseTileMeshUV(8, 2, {0.5f, 0.25f});
    EXPECT_EQ(data->TileBaseUvs(*data->m_tileInfos[2])[2].y, 0.25f);

    const auto mesh = data->CreateMesh(false);
    // Three plain tiles give one quad each and the split one gives 3 × 3 = 9, so 12 quads with 4
    // vertices and 6 indices apiece: 48 and 72.
    ASSERT_EQ(mesh->vertices.size(), (3u + 9u) * 4u);
    ASSERT_EQ(mesh->triangles.size(), (3u + 9u) * 6u);
    // The second quad of the mesh: 4 + {0, 3, 2, 0, 1, 3}. Indices are counted afresh over the
    // quads of the mesh, because a split tile shifts those after it away from their ground
    // numbers.
    EXPECT_EQ(std::vector<int32_t>(mesh->triangles.begin() + 6, mesh->triangles.begin() + 12),
              (std::vector<int32_t>{4, 7, 6, 4, 5, 7}));
    EXPECT_TRUE(mesh->uv2.empty());
    // The first split quad of tile 1 is its upper-left ninth.
    const Vector3 corner = mesh->vertices[4];
    EXPECT_EQ(corner.x, data->TileCorners(*data->m_tileInfos[1])[0].x);
    // The tile is one unit wide and split in three.
    EXPECT_FLOAT_EQ(mesh->vertices[5].x - corner.x, 1.0f / 3.0f);
    // Tile 0 takes 4 vertices and tile 1 takes 9 × 4 = 36, so tile 2 starts at 40 and its corner
    // 2, painted above, is number 42.
    EXPECT_EQ(mesh->uv[42].y, 0.25f);  // tile 2 follows tile 0's quad and tile 1's nine
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    EXPECT_FLOAT_EQ(mesh->normals[0].y, 1.0f);
}

// The ground's mesh reads, array by array, what the ground showed when it
// was made: tiles showing the whole texture beside painted and unset ones, a
// split tile, the normals and box of those quads; painting the ground or
// moving its corners afterwards changes a later mesh only. A copy of the mesh
// and a mesh cleared before it is read read the same as any other.
TEST_F(TileMeshDataTest, GroundMeshReadsTheGroundAsItWasWhenMade) {
    const auto data = MakeData(2, 2, 4);
    RegisterBigTile(*data, 0, 0, 0, {true, true, true, true});
    // The four tiles differ on purpose: tile 0 shows the whole texture, tile 1 is painted and gets
    // a raised corner, tile 2 is mostly unset, and tile 3 is split. A short form for ordinary
    // tiles must not swallow the odd ones.
    data->UpdateTileUVs(0, 0, TileMeshData::kWholeTexture);
    data->UpdateTileUVs(0, 4, {Vector2{0.5f, 1}, Vector2{1, 1}, Vector2{0.5f, 0}, Vector2{1, 0}});
    data->UpdateBaseTileMeshUV(8, 1, {-0.0f, 1});  // the same number, not the same bits
    data->vertices[5].y = 0.5f;                    // a raised corner
    data->m_tileInfos[3]->m_detail = std::make_unique<TilesDetail>();
    data->m_tileInfos[3]->m_detail->Split(data->TileCorners(*data->m_tileInfos[3]), TileMeshData::kWholeTexture, 2);

    // What each array must read: the quads in tile order, built by hand.
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    for (int32_t t = 0; t < 3; ++t) {
        const MultiLayerTile quad = data->TileQuad(*data->m_tileInfos[static_cast<size_t>(t)]);
        vertices.insert(vertices.end(), quad.vertices.begin(), quad.vertices.end());
        uvs.insert(uvs.end(), quad.uvs.begin(), quad.uvs.end());
    }
    for (const MultiLayerTile& q : data->m_tileInfos[3]->m_detail->m_Splits.Cells()) {
        vertices.insert(vertices.end(), q.vertices.begin(), q.vertices.end());
        uvs.insert(uvs.end(), q.uvs.begin(), q.uvs.end());
    }
    platform::Mesh eager;
    eager.vertices = vertices;
    // Three plain quads and the 2 × 2 = 4 of the split tile.
    for (int32_t q = 0; q < 7; ++q)
        for (const int32_t corner : {0, 3, 2, 0, 1, 3}) eager.triangles.push_back(4 * q + corner);
    eager.RecalculateNormals();
    eager.RecalculateBounds();
    ASSERT_EQ(uvs[8].y, 0.0f);  // the unset corners of tile 2 read zero
    ASSERT_TRUE(std::signbit(uvs[9].x));

    // The order of the next steps is the point of the test. These meshes are made first, then the
    // ground is painted and moved, and their arrays are compared only after that, so a mesh that
    // still looked at the live ground would show the new values. The copy is likewise taken after
    // the changes.
    const auto mesh = data->CreateMesh(false);
    const auto later = data->CreateMesh(false);
    EXPECT_TRUE(mesh->bounds.center.Equals(eager.bounds.center));
    EXPECT_TRUE(mesh->bounds.extents.Equals(eager.bounds.extents));
    data->UpdateTileUVs(0, 0, {Vector2{7, 7}, Vector2{7, 7}, Vector2{7, 7}, Vector2{7, 7}});
    data->vertices[0].y = 3.0f;
    const auto painted = data->CreateMesh(false);
    const platform::Mesh copy = *later;
    const auto cleared = data->CreateMesh(false);
    cleared->Clear();

    // −0.0 and 0.0 compare equal as floats, so the coordinates are compared by their bits to catch
    // a lost sign.
    const auto bits = [](const std::vector<Vector2>& v) {
        std::vector<std::array<uint32_t, 2>> out;
        for (const Vector2 p : v) out.push_back({std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y)});
        return out;
    };
    for (const platform::Mesh* read : std::array<const platform::Mesh*, 2>{mesh.get(), &copy}) {
        EXPECT_EQ(read->vertices, vertices);
        EXPECT_EQ(bits(read->uv), bits(uvs));
        EXPECT_EQ(read->triangles, eager.triangles);
        EXPECT_EQ(read->normals, eager.normals);
        EXPECT_TRUE(read->uv2.empty());
    }
    EXPECT_EQ(painted->uv[0].x, 7.0f);
    EXPECT_EQ(painted->vertices[0].y, 3.0f);
    EXPECT_TRUE(cleared->vertices.empty());
    EXPECT_TRUE(cleared->triangles.empty());
}

// The ground's vertices read back bit for bit however they were written: a
// level quad, a raised or turned one, a −0.0, a vertex written alone, a quad
// made level again; and a mesh made from a ground of plain tiles keeps showing
// the ground as it was when made, whatever is written after, as does a copy
// of the ground.
TEST_F(TileMeshDataTest, GroundVerticesReadBackAsWrittenAndAMeshKeepsThemAsMade) {
    using Quad = std::array<Vector3, 4>;
    // These corners belong to the upper left small tile but are registered below for tile 1. The
    // vertices must come back as given, not as worked out from the tile's position.
    const Quad level = SmallTileCorners(2, 2, 0, 0, 0, 1);
    Quad raised = level;
    raised[2].y = 0.25f;
    Quad negativeZero = level;
    for (Vector3& v : negativeZero) v.y = -0.0f;
    Quad turned = level;
    // Exchanges upper right and lower left, so the corners no longer follow the usual layout and
    // cannot be rebuilt from one corner and a width.
    std::swap(turned[1], turned[2]);
    struct Case {
        const char* name;
        Quad before;                                 // registered with the tile
        std::vector<std::pair<int, Vector3>> alone;  // vertices then written one by one
        bool quadAgain;                              // then the quad registered again as `before`
    };
    const Case cases[] = {
        {"level", level, {}, false},
        {"a raised corner", raised, {}, false},
        {"-0.0 heights", negativeZero, {}, false},
        {"corners not square to the axes", turned, {}, false},
        {"a vertex written alone", level, {{1, Vector3{9, -0.0f, 8}}}, false},
        {"written alone, then level again", level, {{3, Vector3{1, 2, 3}}}, true},
    };
    // Compares bits, since an ordinary comparison would accept 0.0 where −0.0 was written.
    const auto same = [](Vector3 a, Vector3 b) {
        return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
               std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
               std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = MakeData(2, 2, 4);
        RegisterBigTile(*data, 0, 0, 0, {true, true, true, true});
        // Registering tile 1 again writes the case's quad over the four vertices it had. The other
        // three tiles keep level ones, so plain and unusual quads lie side by side.
        data->UpdateTileInfo(1, 4, 0, 0, c.before, true, 1, 1);
        std::vector<Vector3> expected;
        // The expected values start as a reading of the ground itself; the later steps are then
        // applied to both. Reading goes through the const access, apart from the writable one used
        // for assignments.
        for (const Vector3 v : std::as_const(data->vertices)) expected.push_back(v);
        for (const auto& [at, v] : c.alone) {
            data->vertices.Set(static_cast<size_t>(4 + at), v);
            expected[static_cast<size_t>(4 + at)] = v;
        }
        if (c.quadAgain) {
            data->UpdateTileInfo(1, 4, 0, 0, c.before, true, 1, 1);
            std::copy(c.before.begin(), c.before.end(), expected.begin() + 4);
        }
        ASSERT_EQ(data->vertices.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(same(std::as_const(data->vertices)[i], expected[i])) << "vertex " << i;
        const std::array<Vector3, 4> corners = data->TileCorners(*data->m_tileInfos[1]);
        for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(same(corners[k], expected[4 + k])) << "corner " << k;

        const auto mesh = data->CreateMesh(false);
        const GroundVertices kept = data->vertices;
        // Three ways of writing, each on a different tile: by index into tile 1, a whole quad for
        // tile 0, and a single Set on tile 3. Neither the mesh nor the copied vertices may follow
        // any of them.
        data->vertices[6] = Vector3{5, 5, 5};
        data->UpdateTileInfo(0, 0, 0, 0, raised, true, 0, 1);
        data->vertices.Set(13, Vector3{-1, -1, -1});
        EXPECT_TRUE(same(std::as_const(data->vertices)[6], Vector3{5, 5, 5}));
        ASSERT_EQ(mesh->vertices.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(same(mesh->vertices[i], expected[i])) << "mesh vertex " << i;
            EXPECT_TRUE(same(kept[i], expected[i])) << "copied vertex " << i;
        }
    }
}

// A tile's quad reads the ground's coordinates set for it; once split, it
// keeps what it had while the ground's base layer is painted on.
TEST_F(TileMeshDataTest, TileQuadFollowsTheGroundUntilTheTileIsSplit) {
    const auto data = MakeData(2, 2, 4);
    RegisterBigTile(*data, 0, 0, 0, {true, true, true, true});
    const TileMeshData::TileInfo& tile = *data->m_tileInfos[1];
    EXPECT_EQ(data->TileQuad(tile).vertices, SmallTileCorners(2, 2, 0, 0, 1, 1));
    // Small tile (1, 1) of big tile (0, 0) covers −1 to 0 in both x and z.
    EXPECT_TRUE(data->TileQuad(tile).vCenter.Equals(Vector3{-0.5f, 0.0f, -0.5f}));
    const std::array<Vector2, 4> first = {Vector2{0, 1}, Vector2{1, 1}, Vector2{0, 0}, Vector2{1, 0}};
    const std::array<Vector2, 4> second = {Vector2{0.5f, 1}, Vector2{1, 1}, Vector2{0.5f, 0}, Vector2{1, 0}};
    EXPECT_EQ(data->TileQuad(tile).uvs, (std::array<Vector2, 4>{}));
    data->UpdateTileUVs(0, 4, first);
    EXPECT_EQ(data->TileQuad(tile).uvs, first);

    data->m_tileInfos[1]->m_detail = std::make_unique<TilesDetail>();
    data->m_tileInfos[1]->m_detail->Split(data->TileCorners(tile), first, 3);
    // The ground's array still takes the new values for a split tile; it is the tile's own reading
    // that stays with the coordinates given to Split. Code that wants what a tile shows must
    // therefore ask TileBaseUvs or TileQuad, not the array.
    data->UpdateTileUVs(0, 4, second);
    EXPECT_EQ(data->TileQuad(tile).uvs, first);
    EXPECT_TRUE(std::as_const(data->uvs[0])[4].Equals(second[0]));
    // Its neighbour, not split, follows.
    data->UpdateTileUVs(0, 8, second);
    EXPECT_EQ(data->TileBaseUvs(*data->m_tileInfos[2]), second);
}

TEST_F(TileMeshDataTest, MapCoordinateOnTheBorderLogsUvErrorOncePerVertexAndIsUsed) {
    auto config = std::make_shared<IntGrid>(4, 4, 15);
    TileMeshData data(1, config, 1.0f, 0);  // the map spans −2 .. 2
    // The map is 4 units wide, so a coordinate is (position + 2) / 4. The first corner gives x =
    // 0, exactly on the border, and logs; the third gives 0.1 / 4 = 0.025 and does not. Hence one
    // message for the four vertices.
    const std::array<Vector3, 4> corners{Vector3{-2.0f, 0, 0.5f}, Vector3{-1.5f, 0, 0.5f}, Vector3{-1.9f, 0, 0.0f},
                                         Vector3{-1.5f, 0, 0.0f}};
    for (int c = 0; c < 4; ++c) data.vertices[static_cast<size_t>(c)] = corners[static_cast<size_t>(c)];
    data.UpdateTileInfo(0, 0, 0, 2, corners, true, 0, 0);
    CapturedLog log;
    const auto mesh = data.CreateMesh(true);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"uv Error"}));
    ASSERT_EQ(mesh->uv2.size(), 4u);
    // The border value is kept as it is after the message. For the other axis, (0.5 + 2) / 4 =
    // 0.625. The same map coordinates go to uv2, uv3 and uv4.
    EXPECT_EQ(mesh->uv2[0].x, 0.0f);
    EXPECT_EQ(mesh->uv2[0].y, 0.625f);
    EXPECT_EQ(mesh->uv3[1].x, mesh->uv2[1].x);
    EXPECT_EQ(mesh->uv4[2].y, 0.5f);
}

TEST_F(TileMeshDataTest, LayerMeshWithMapCoordinatesChecksTheBorderToo) {
    const auto data = MakeData(2, 2, 4);
    RegisterBigTile(*data, 0, 0, 0, {true, true, true, true});
    data->AddMultiLayerTileMesh(1, 0);
    CapturedLog log;
    // The arguments are the map's width and height, then its lower corner. The tile covers x −2 to
    // −1, so its two left corners give 0 and log, while corner 3 gives (−1 + 2) / 4 = 0.25.
    const auto mesh = data->GetMultiLayerMesh(1)->CreateMeshWithUV2(4.0f, 4.0f, -2.0f, -2.0f);
    // The upper-left small tile of big tile (0, 0) touches the map's left edge twice.
    EXPECT_EQ(log.Texts().size(), 2u);
    ASSERT_EQ(mesh->uv2.size(), 4u);
    EXPECT_EQ(mesh->uv2[3].x, 0.25f);
}

TEST_F(TileMeshDataTest, PlaneCoversTheMapAndRepeatsPerBigTile) {
    auto config = std::make_shared<IntGrid>(3, 5, 15);
    // No tiles are needed: the plane comes from the grid and the tile width alone. 3 × 5 big tiles
    // of 2 units span x −3 to 3 and z −5 to 5.
    TileMeshData data(0, config, 2.0f, 0);
    const auto plane = data.CreatePlaneMesh();
    ASSERT_EQ(plane->vertices.size(), 4u);
    EXPECT_EQ(plane->vertices[0].x, -3.0f);
    EXPECT_EQ(plane->vertices[0].z, 5.0f);
    EXPECT_EQ(plane->vertices[3].x, 3.0f);
    // The first coordinates run to the number of big tiles, so a repeating texture shows once per
    // big tile; uv2 runs from 0 to 1 across the whole map.
    EXPECT_EQ(plane->uv[1].x, 3.0f);
    EXPECT_EQ(plane->uv[1].y, 5.0f);
    EXPECT_EQ(plane->uv2[1].x, 1.0f);
    EXPECT_EQ(plane->triangles, (std::vector<int32_t>{0, 3, 2, 0, 1, 3}));
    EXPECT_FLOAT_EQ(plane->normals[0].y, 1.0f);
}

TEST_F(TileMeshDataTest, SplitDividesTheQuadAtTheUpperLeftHeight) {
    TilesDetail detail;
    // The corners have four different heights, yet a cell's lower right corner reads 1: the
    // heights are not interpolated, and the split quads are level at that of the upper left
    // corner.
    detail.Split({Vector3{0, 1, 3}, Vector3{3, 2, 3}, Vector3{0, 3, 0}, Vector3{3, 4, 0}},
                 {Vector2{0, 1}, Vector2{1, 1}, Vector2{0, 0}, Vector2{1, 0}}, 3);
    ASSERT_EQ(detail.m_Splits.GetLength(0), 3);
    // The first index steps down from the upper edge and the second steps right. With cells one
    // unit wide, (1, 2) covers x 2 to 3 and z 2 down to 1, and its texture starts at 2/3 across
    // and ends at 1 − 2/3 up.
    const MultiLayerTile& q = detail.m_Splits(1, 2);  // z step 1, x step 2
    EXPECT_EQ(q.vertices[0].x, 2.0f);
    EXPECT_EQ(q.vertices[0].z, 2.0f);
    EXPECT_EQ(q.vertices[3].x, 3.0f);
    EXPECT_EQ(q.vertices[3].z, 1.0f);
    EXPECT_EQ(q.vertices[3].y, 1.0f);
    EXPECT_FLOAT_EQ(q.uvs[0].x, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(q.uvs[3].y, 1.0f - 2.0f / 3.0f);
    // Zero steps discard the earlier cells instead of keeping them.
    detail.Split({}, {}, 0);
    EXPECT_EQ(detail.m_Splits.GetLength(0), 0);
}

TEST_F(TileMeshDataTest, SmoothPlaceholdersChangeNothing) {
    const auto data = MakeData(2, 2, 4);
    RegisterBigTile(*data, 0, 0, 0, {true, true, true, true});
    const auto before = data->vertices;
    CapturedLog log;
    data->Smooth({0, 0, 0}, 2, 3);
    // The tile was never split, so it has no detail to smooth. Exactly one message is expected
    // from the two calls together.
    data->m_tileInfos[0]->Smooth({0, 0, 0}, 2, 3);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"TilesDetail is null"}));
    for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(data->vertices[i].Equals(before[i]));
}

TEST_F(TileMeshDataTest, MeshDataAllocatesPerGridCellAndBuildsItsMesh) {
    MeshData mesh(3, 4);
    // 24 vertices and 36 indices are enough for six quads, which is (3 − 1) × (4 − 1): the sizes
    // count grid points, and the cells lie between them.
    EXPECT_EQ(mesh.vertices.size(), 24u);
    EXPECT_EQ(mesh.triangles.size(), 36u);
    mesh.AddTriangle(0, 1, 2);
    // The running index moves on by three with each triangle.
    EXPECT_EQ(mesh.triangleIndex, 3);
    mesh.SetGridInfo(2, 3, 1.5f);
    EXPECT_EQ(mesh.m_iGridCols, 3);
    // Layer 1 of the coordinates ends up as uv2 of the built mesh, so layers count from 0 and the
    // mesh's names from one higher.
    mesh.uvs[1][0] = Vector2{0.5f, 0.5f};
    const auto built = mesh.CreateMesh();
    EXPECT_EQ(built->uv2[0].x, 0.5f);
    EXPECT_EQ(built->vertices.size(), 24u);
}

}  // namespace
}  // namespace tolvane::test
