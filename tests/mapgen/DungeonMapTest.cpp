#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MapGenTestSupport.h"
#include "mapgen/DungeonMap.h"
#include "mapgen/Generator2D.h"
#include "platform/Random.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

using platform::Vector3;

class DungeonMapTest : public MapGenTest {};

// Templates around one tile of side 2 centred on its origin.
DungeonMap::MapCfg SquareCfg() {
    DungeonMap::MapCfg cfg;
    const char* names[8] = {"WallLeft",  "WallLeftUp",      "WallUp",     "WallUpRight",
                            "WallRight", "WallRightBottom", "WallBottom", "WallBottomLeft"};
    const Vector3 at[8] = {{-1, 0, 0}, {-1, 0, 1}, {0, 0, 1},  {1, 0, 1},
                           {1, 0, 0},  {1, 0, -1}, {0, 0, -1}, {-1, 0, -1}};
    for (size_t d = 0; d < 8; ++d)
        cfg.walls[d] = {names[d], at[d] + Vector3{0, 0.5f, 0}, platform::Bounds({0, 0, 0}, {0.2f, 1, 0.2f})};
    const char* corners[4] = {"CornerLeftUp", "CornerUpRight", "CornerRightBottom", "CornerBottomLeft"};
    for (size_t c = 0; c < 4; ++c)
        cfg.corners[c] = {corners[c], {0, 0.5f, 0}, platform::Bounds({0, 0, 0}, {0.2f, 1, 0.2f})};
    return cfg;
}

struct MapObject {
    std::shared_ptr<platform::GameObject> object = platform::GameObject::Create("MapGenerator2D");
    Generator2D& gen = object->AddComponent<Generator2D>();
    DungeonMap& map = object->AddComponent<DungeonMap>();

    explicit MapObject(std::initializer_list<Vector2Int> tiles, Vector2Int size = {8, 8}) {
        map.MapCfgs = {SquareCfg()};
        map.Generator = &gen;
        gen.WallObjs = platform::GameObject::Create("WallObjs");
        gen.AllTiles = dungeon::Grid2D<Generator2D::RoomPtr>(size, {0, 0});
        for (const Vector2Int t : tiles) gen.AllTiles[t] = std::make_shared<Generator2D::Room>(t, Vector2Int{1, 1});
        map.Generate();
    }

    std::vector<std::string> Pieces() const {
        std::vector<std::string> names;
        for (const auto& p : map.PlacedTiles) names.push_back(p->name);
        return names;
    }
    size_t Segments() const {
        size_t n = 0;
        for (const auto& [dir, points] : map.linePoints) n += points.size() / 2;
        return n;
    }
};

TEST_F(DungeonMapTest, IsolatedTileGetsEveryOuterWallAndFourSegments) {
    MapObject m({{3, 3}});
    EXPECT_EQ(m.Pieces(), (std::vector<std::string>{"WallLeft", "WallLeftUp", "WallUp", "WallUpRight", "WallRight",
                                                    "WallRightBottom", "WallBottom", "WallBottomLeft"}));
    EXPECT_EQ(m.Segments(), 4u);
    EXPECT_EQ(m.map.BorderLinePoints.size(), 8u);
    ASSERT_NE(m.map.WallMesh, nullptr);
    EXPECT_EQ(m.map.WallMesh->vertices.size(), 4u * 4);
    EXPECT_EQ(m.map.WallMesh->triangles.size(), 12u * 4);
    // Pieces are grouped by the side words of their names.
    EXPECT_EQ(m.gen.WallObjs->transform().childCount(), 4);
    EXPECT_EQ(m.map.UsedTile, (std::vector<int32_t>{3 * 8 + 3}));
}

TEST_F(DungeonMapTest, TilesSideBySideLeaveTheSharedSideOpen) {
    MapObject m({{2, 3}, {3, 3}});  // A at (2, 3) left of B at (3, 3)
    // A: left, left-up, up, bottom, bottom-left; nothing at its points 3, 4, 5.
    // B: the up template at its point 1, the bottom one at its point 7.
    EXPECT_EQ(m.Pieces(), (std::vector<std::string>{"WallLeft", "WallLeftUp", "WallUp", "WallBottom", "WallBottomLeft",
                                                    "WallUp", "WallUp", "WallUpRight", "WallRight", "WallRightBottom",
                                                    "WallBottom", "WallBottom"}));
    EXPECT_EQ(m.Segments(), 6u);  // left and right, and top and bottom of each
    EXPECT_EQ(m.map.WallMesh->vertices.size(), 4u * 6);
    EXPECT_EQ(m.map.WallMesh->triangles.size(), 12u * 6);
}

TEST_F(DungeonMapTest, InnerCornerGetsACornerPieceAndSegment) {
    // An L: (3, 3), (4, 3) and (4, 4); (3, 3) sees the up-right diagonal with
    // its right neighbour present and up absent.
    MapObject m({{3, 3}, {4, 3}, {4, 4}});
    const auto pieces = m.Pieces();
    EXPECT_NE(std::find(pieces.begin(), pieces.end(), "CornerRightBottom"), pieces.end());
    bool cornerList = false;
    for (const auto& [dir, points] : m.map.linePoints)
        if (dir == DungeonMap::eMapDirUpRight) cornerList = !points.empty();
    EXPECT_TRUE(cornerList);
}

TEST_F(DungeonMapTest, MapBoundHoldsTheOriginAndRecentres) {
    MapObject m({{6, 6}});
    EXPECT_TRUE(m.map.MapBound.Contains(Vector3::zero));
    EXPECT_NEAR(m.map.MapMovedToCenter.x, -m.map.MapBound.center.x, 1e-6f);
    EXPECT_NEAR(m.object->transform().position.x, m.map.MapMovedToCenter.x, 1e-6f);
    int32_t w = 0;
    int32_t h = 0;
    m.map.CalcTerrainSize(w, h, 2.0f);
    EXPECT_EQ(w, static_cast<int32_t>(m.map.MapBound.size().x / 2.0f));
}

TEST_F(DungeonMapTest, EmptyPoolFallsBackToPointsBetweenTiles) {
    MapObject m({{2, 3}, {3, 3}});
    ASSERT_EQ(m.map.CanUseTiles.size(), 2u);
    std::vector<int32_t> taken;
    for (int i = 0; i < 2; ++i) {
        const auto spot = m.map.RandomGetWalkableTile(true);
        ASSERT_TRUE(spot.has_value());
        taken.push_back(spot->tileIdx);
    }
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int32_t>{(3 * 8 + 2) * 5, (3 * 8 + 3) * 5}));
    // Then each tile hands out k × 100000 + n.
    std::map<int32_t, int32_t> perTile;
    for (int i = 0; i < 6; ++i) {
        const auto spot = m.map.RandomGetWalkableTile(true);
        ASSERT_TRUE(spot.has_value());
        const int32_t k = spot->tileIdx / 100000;
        EXPECT_TRUE(k == 3 * 8 + 2 || k == 3 * 8 + 3);
        EXPECT_EQ(spot->tileIdx % 100000, perTile[k]++);
    }
}

TEST_F(DungeonMapTest, NoSpotWithoutTilesOrNeighbours) {
    MapObject none({});
    CapturedLog log;
    EXPECT_FALSE(none.map.RandomGetWalkableTile(true).has_value());
    MapObject alone({{4, 4}});
    ASSERT_TRUE(alone.map.RandomGetWalkableTile(true).has_value());
    EXPECT_FALSE(alone.map.RandomGetWalkableTile(true).has_value());
    EXPECT_TRUE(log.Contains("has no neighbour for a spot"));
    std::vector<int32_t> empty;
    EXPECT_EQ(DungeonMap::RandomGetWalkableTile(true, empty), -1);
}

TEST_F(DungeonMapTest, BorderPointsSplitSegmentsAndEndOnTheirLastPoint) {
    MapObject m({{3, 3}});
    // Every segment is 2 long: a length of 3 gives only its end point.
    EXPECT_EQ(m.map.GetBorderPoints(3.0f).size(), 4u);
    EXPECT_EQ(m.map.GetBorderPoints(1.0f).size(), 4u * 3);
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(DungeonMapTest, MaskPaintsASquarePerTileAndScalesThePlane) {
    auto plane = platform::GameObject::Create("PlaneMask");
    auto& renderer = plane->AddComponent<platform::MeshRenderer>();
    renderer.bounds = platform::Bounds({0, 0, 0}, {10, 0, 10});
    renderer.setSharedMaterial(std::make_shared<platform::Material>());
    auto object = platform::GameObject::Create("MapGenerator2D");
    auto& gen = object->AddComponent<Generator2D>();
    auto& map = object->AddComponent<DungeonMap>();
    map.MapCfgs = {SquareCfg()};
    map.Generator = &gen;
    map.PlaneMask = plane;
    gen.AllTiles = dungeon::Grid2D<Generator2D::RoomPtr>({8, 8}, {0, 0});
    gen.AllTiles[Vector2Int{3, 3}] = std::make_shared<Generator2D::Room>(Vector2Int{3, 3}, Vector2Int{1, 1});
    map.Generate();
    ASSERT_NE(map.MaskTexture, nullptr);
    EXPECT_EQ(map.MaskTexture->width(), 512);
    EXPECT_FALSE(map.MaskTexture->mipChain());
    size_t opaque = 0;
    for (const auto& c : map.MaskTexture->GetPixels32()) opaque += c.a == 255 ? 1 : 0;
    EXPECT_EQ(opaque, 20u * 20u);
    EXPECT_EQ(plane->transform().localScale.x, 51.2f);
    EXPECT_EQ(renderer.sharedMaterial()->GetTexture("_MainTex"), map.MaskTexture);
}

}  // namespace
}  // namespace tolvane::test
