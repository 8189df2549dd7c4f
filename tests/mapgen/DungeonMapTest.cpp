/*
 * Checks what DungeonMap::Generate makes of a grid of rooms: wall pieces, border segments, the
 * wall mesh, the map's bound, the mask texture and the pool of free spots. It also covers
 * Generator2D's markers, which draw on those spots, and the Rotator component. Generator and map
 * sit on one game object, and the templates, the generator pointer and the tiles must be set
 * before Generate runs. MapObject does this for most layouts; tests that need a mask plane or a
 * wall object build the pair by hand, because those too must be in place first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MapGenTestSupport.h"
#include "mapgen/DungeonMap.h"
#include "mapgen/Generator2D.h"
#include "mapgen/Rotator.h"
#include "platform/MeshComponents.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

using platform::Vector3;

class DungeonMapTest : public MapGenTest {};

// Templates around one tile of side 2 centred on its origin.
DungeonMap::MapCfg SquareCfg() {
    // The eight walls run clockwise from the left, with z pointing up: even indices are sides, odd
    // ones are corners. The entries of names and at belong together by index, so reordering one
    // list alone would put pieces in the wrong places.
    DungeonMap::MapCfg cfg;
    const char* names[8] = {"WallLeft",  "WallLeftUp",      "WallUp",     "WallUpRight",
                            "WallRight", "WallRightBottom", "WallBottom", "WallBottomLeft"};
    const Vector3 at[8] = {{-1, 0, 0}, {-1, 0, 1}, {0, 0, 1},  {1, 0, 1},
                           {1, 0, 0},  {1, 0, -1}, {0, 0, -1}, {-1, 0, -1}};
    for (size_t d = 0; d < 8; ++d)
        cfg.walls[d] = {names[d], at[d] + Vector3{0, 0.5f, 0}, platform::Bounds({0, 0, 0}, {0.2f, 1, 0.2f}), nullptr};
    // The inner corner templates follow the same clockwise order, but all sit over the middle of
    // the tile.
    const char* corners[4] = {"CornerLeftUp", "CornerUpRight", "CornerRightBottom", "CornerBottomLeft"};
    for (size_t c = 0; c < 4; ++c)
        cfg.corners[c] = {corners[c], {0, 0.5f, 0}, platform::Bounds({0, 0, 0}, {0.2f, 1, 0.2f}), nullptr};
    return cfg;
}

// The members are initialised in the order of their declaration, so object has to stay first: gen
// and map are references to components added to it.
struct MapObject {
    std::shared_ptr<platform::GameObject> object = platform::GameObject::Create("MapGenerator2D");
    Generator2D& gen = object->AddComponent<Generator2D>();
    DungeonMap& map = object->AddComponent<DungeonMap>();

    // Builds the whole map at once, so a test sees only the finished result. Each listed cell
    // becomes a room of 1 × 1; cells left out have no room and count as empty ground beside a
    // tile.
    explicit MapObject(std::initializer_list<Vector2Int> tiles, Vector2Int size = {8, 8}) {
        map.MapCfgs = {SquareCfg()};
        map.Generator = &gen;
        gen.WallObjs = platform::GameObject::Create("WallObjs");
        gen.AllTiles = dungeon::Grid2D<Generator2D::RoomPtr>(size, {0, 0});
        for (const Vector2Int t : tiles) gen.AllTiles[t] = std::make_shared<Generator2D::Room>(t, Vector2Int{1, 1});
        map.Generate();
    }

    // Names come in the order of placement, so comparing the whole list pins the order in which
    // tiles and their points are visited.
    std::vector<std::string> Pieces() const {
        std::vector<std::string> names;
        for (const auto& p : gen.PlacedTiles) names.push_back(p->name);
        return names;
    }
    // Points are stored in pairs, start and end, so half their number is the number of segments.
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
    // Four segments with two end points each; corners shared by two sides are stored twice.
    EXPECT_EQ(m.map.BorderLinePoints.size(), 8u);
    ASSERT_NE(m.map.WallMesh, nullptr);
    // Each segment becomes a quad of its own with 4 vertices. Its 12 indices form four triangles,
    // twice what a quad seen from one side needs.
    EXPECT_EQ(m.map.WallMesh->vertices.size(), 4u * 4);
    EXPECT_EQ(m.map.WallMesh->triangles.size(), 12u * 4);
    // Pieces are grouped by the side words of their names.
    EXPECT_EQ(m.gen.WallObjs->transform().childCount(), 4);
    // A tile's index is y × width + x, here 3 × 8 + 3 = 27.
    EXPECT_EQ(m.map.UsedTile, (std::vector<int32_t>{3 * 8 + 3}));
}

TEST_F(DungeonMapTest, TilesSideBySideLeaveTheSharedSideOpen) {
    // Two tiles have eight sides, and the shared one drops out for both, which leaves six
    // segments. At B's points 1 and 7 the wall runs straight on from A, so a straight template
    // stands there instead of a corner one.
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
    // Pieces returns a new vector on each call, so it is kept here: begin and end must come from
    // the same one.
    const auto pieces = m.Pieces();
    EXPECT_NE(std::find(pieces.begin(), pieces.end(), "CornerRightBottom"), pieces.end());
    // Starts as false so that a missing entry for the diagonal fails just like an empty one.
    bool cornerList = false;
    for (const auto& [dir, points] : m.map.linePoints)
        if (dir == DungeonMap::eMapDirUpRight) cornerList = !points.empty();
    EXPECT_TRUE(cornerList);
}

TEST_F(DungeonMapTest, MapBoundHoldsTheOriginAndRecentres) {
    // The tile lies well away from the origin, so a bound drawn round the tile alone would not
    // hold it.
    MapObject m({{6, 6}});
    EXPECT_TRUE(m.map.MapBound.Contains(Vector3::zero));
    EXPECT_NEAR(m.map.MapMovedToCenter.x, -m.map.MapBound.center.x, 1e-6f);
    // The offset is not just stored: the object itself has been moved by it.
    EXPECT_NEAR(m.object->transform().position.x, m.map.MapMovedToCenter.x, 1e-6f);
    int32_t w = 0;
    int32_t h = 0;
    m.map.CalcTerrainSize(w, h, 2.0f);
    // The size is counted in whole cells of 2 units, and the cast drops any remainder.
    EXPECT_EQ(w, static_cast<int32_t>(m.map.MapBound.size().x / 2.0f));
}

TEST_F(DungeonMapTest, EmptyPoolFallsBackToPointsBetweenTiles) {
    MapObject m({{2, 3}, {3, 3}});
    ASSERT_EQ(m.map.CanUseTiles.size(), 2u);
    std::vector<int32_t> taken;
    // Passing true uses a spot up, so two draws empty the pool of two. Which tile comes first is
    // random, hence the sort before comparing. A pooled index is the tile's index times 5: 130 for
    // tile 26 and 135 for tile 27.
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
        // A tile's first use creates its count at 0. Tile 26 must then give 2600000, 2600001 and
        // so on, while tile 27 counts separately from 2700000, whatever order the draws mix them
        // in.
        EXPECT_EQ(spot->tileIdx % 100000, perTile[k]++);
    }
}

TEST_F(DungeonMapTest, NoSpotWithoutTilesOrNeighbours) {
    MapObject none({});
    CapturedLog log;
    EXPECT_FALSE(none.map.RandomGetWalkableTile(true).has_value());
    MapObject alone({{4, 4}});
    // The first draw takes the tile's own spot. The second has to fall back to a point between two
    // tiles, and a lone tile has no neighbour to share one with.
    ASSERT_TRUE(alone.map.RandomGetWalkableTile(true).has_value());
    EXPECT_FALSE(alone.map.RandomGetWalkableTile(true).has_value());
    EXPECT_TRUE(log.Contains("has no neighbour for a spot"));
    std::vector<int32_t> empty;
    // The static form draws from the list it is given and reports an empty one with -1, not with
    // an empty optional.
    EXPECT_EQ(DungeonMap::RandomGetWalkableTile(true, empty), -1);
}

TEST_F(DungeonMapTest, BorderPointsSplitSegmentsAndEndOnTheirLastPoint) {
    MapObject m({{3, 3}});
    // Every segment is 2 long: a length of 3 gives only its end point.
    EXPECT_EQ(m.map.GetBorderPoints(3.0f).size(), 4u);
    // A length of 1 cuts each side of 2 into two parts and so gives three points. The sides are
    // handled one by one, which is why the total is 12 although neighbouring sides meet at a
    // corner.
    EXPECT_EQ(m.map.GetBorderPoints(1.0f).size(), 4u * 3);
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(DungeonMapTest, MaskPaintsASquarePerTileAndScalesThePlane) {
    auto plane = platform::GameObject::Create("PlaneMask");
    auto& renderer = plane->AddComponent<platform::MeshRenderer>();
    renderer.setBounds(platform::Bounds({0, 0, 0}, {10, 0, 10}));
    renderer.setSharedMaterial(std::make_shared<platform::Material>());
    auto object = platform::GameObject::Create("MapGenerator2D");
    auto& gen = object->AddComponent<Generator2D>();
    auto& map = object->AddComponent<DungeonMap>();
    map.MapCfgs = {SquareCfg()};
    map.Generator = &gen;
    // The plane has to be set before Generate, which paints the mask and fits the plane to it in
    // the same run.
    map.PlaneMask = plane;
    gen.AllTiles = dungeon::Grid2D<Generator2D::RoomPtr>({8, 8}, {0, 0});
    gen.AllTiles[Vector2Int{3, 3}] = std::make_shared<Generator2D::Room>(Vector2Int{3, 3}, Vector2Int{1, 1});
    map.Generate();
    ASSERT_NE(map.MaskTexture, nullptr);
    EXPECT_EQ(map.MaskTexture->width(), 512);
    EXPECT_FALSE(map.MaskTexture->mipChain());
    size_t opaque = 0;
    // Only full opacity counts, so a tile painted with soft edges would come out below the 400
    // pixels expected of it.
    for (const auto& c : map.MaskTexture->GetPixels32()) opaque += c.a == 255 ? 1 : 0;
    EXPECT_EQ(opaque, 20u * 20u);
    EXPECT_EQ(plane->transform().localScale.x, 51.2f);
    EXPECT_EQ(renderer.sharedMaterial()->GetTexture("_MainTex"), map.MaskTexture);
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(DungeonMapTest, MaskIsClampedAndBilinear) {
    auto plane = platform::GameObject::Create("PlaneMask");
    // Unlike in the test above, the renderer gets no material, and the mask must still be made.
    auto& renderer = plane->AddComponent<platform::MeshRenderer>();
    renderer.setBounds(platform::Bounds({0, 0, 0}, {10, 0, 10}));
    auto object = platform::GameObject::Create("MapGenerator2D");
    auto& gen = object->AddComponent<Generator2D>();
    auto& map = object->AddComponent<DungeonMap>();
    map.MapCfgs = {SquareCfg()};
    map.Generator = &gen;
    map.PlaneMask = plane;
    gen.AllTiles = dungeon::Grid2D<Generator2D::RoomPtr>({4, 4}, {0, 0});
    gen.AllTiles[Vector2Int{1, 1}] = std::make_shared<Generator2D::Room>(Vector2Int{1, 1}, Vector2Int{1, 1});
    map.Generate();
    ASSERT_NE(map.MaskTexture, nullptr);
    // Clamping keeps the filter from blending one border of the mask with the opposite one.
    EXPECT_EQ(map.MaskTexture->wrapMode, platform::TextureWrapMode::Clamp);
    EXPECT_EQ(map.MaskTexture->filterMode, platform::FilterMode::Bilinear);
    EXPECT_EQ(map.MaskTexture->applyCount(), 1);
}

TEST_F(DungeonMapTest, WallObjectShowsTheMeshAndCollidesWithIt) {
    auto object = platform::GameObject::Create("MapGenerator2D");
    auto& gen = object->AddComponent<Generator2D>();
    auto& map = object->AddComponent<DungeonMap>();
    map.MapCfgs = {SquareCfg()};
    map.Generator = &gen;
    // The filter and the collider are added before Generate so that it can find them. gen.WallObjs
    // stays unset, so pieces have to be placed without a holder as well.
    map.Wall = platform::GameObject::Create("Wall");
    auto& filter = map.Wall->AddComponent<platform::MeshFilter>();
    auto& collider = map.Wall->AddComponent<platform::MeshCollider>();
    gen.AllTiles = dungeon::Grid2D<Generator2D::RoomPtr>({4, 4}, {0, 0});
    gen.AllTiles[Vector2Int{1, 1}] = std::make_shared<Generator2D::Room>(Vector2Int{1, 1}, Vector2Int{1, 1});
    map.Generate();
    ASSERT_NE(map.WallMesh, nullptr);
    // Both components must hold the very same mesh object, so what is seen and what is bumped into
    // cannot drift apart.
    EXPECT_EQ(filter.mesh, map.WallMesh);
    EXPECT_EQ(collider.sharedMesh, map.WallMesh);
    // A wall quad is 15 high: its upper corners stand above its lower ones.
    EXPECT_EQ(map.WallMesh->vertices[2].y - map.WallMesh->vertices[0].y, 15.0f);
}

TEST_F(DungeonMapTest, StretchDirectionsTurnTheXAxisAboutTheVertical) {
    struct Case {
        float angle;
        Vector3 dir;
    };
    // Positive turns go clockwise seen from above: x towards −z.
    for (const Case& c : {Case{0, {1, 0, 0}}, Case{90, {0, 0, -1}}, Case{180, {-1, 0, 0}}, Case{-90, {0, 0, 1}}}) {
        DungeonMap::StretchInfo info;
        info.AngleX = c.angle;
        // UpDir follows AngleX and RightDir follows AngleY. For an angle of 90, UpDir is (0, 0,
        // −1) and RightDir, at 180, is (−1, 0, 0).
        info.AngleY = c.angle + 90.0f;
        info.Calc();
        // A tolerance is needed because the sine and cosine of a quarter turn are not exact in
        // floats.
        EXPECT_LT((info.UpDir - c.dir).magnitude(), 1e-5f) << c.angle;
        // RightDir is a further quarter turn on.
        EXPECT_NEAR(Vector3::Dot(info.UpDir, info.RightDir), 0.0f, 1e-5f) << c.angle;
        EXPECT_NEAR(info.RightDir.y, 0.0f, 1e-6f);
    }
}

// A row of tiles 2 apart: the spots of neighbouring tiles lie about as far
// apart as the markers must stand.
TEST_F(DungeonMapTest, MarkersKeepTheirDistanceAndStopWhenNoSpotIsFree) {
    MapObject m({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}});
    m.gen.GameObjs = platform::GameObject::Create("GameObjs");
    m.gen.MarkerTemplate = platform::GameObject::Create("Marker");
    // The template's scale differs from 1 so that the check on the copies shows it was really
    // reset.
    m.gen.MarkerTemplate->transform().localScale = Vector3{3, 3, 3};
    CapturedLog log;
    // The limit of 20 ends the loop even if no draw is ever refused. Staying below it proves that
    // the generator stopped by itself, and at least two markers are needed for the distance check
    // to compare anything.
    int32_t placed = 0;
    while (placed < 20 && m.gen.RandomFillItem()) ++placed;
    ASSERT_GE(placed, 2);
    ASSERT_LT(placed, 20);
    EXPECT_EQ(static_cast<int32_t>(m.gen.SavedPos.size()), placed);
    // Each pair is compared once, not just neighbours in the list, since a marker may land close
    // to one placed much earlier.
    for (size_t i = 0; i < m.gen.SavedPos.size(); ++i)
        for (size_t j = i + 1; j < m.gen.SavedPos.size(); ++j)
            EXPECT_GE(Vector3::Distance(m.gen.SavedPos[i], m.gen.SavedPos[j]), Generator2D::distCmp) << i << " " << j;
    // One copy of the template per marker, at scale 1 where it was saved.
    platform::Transform& holder = m.gen.GameObjs->transform();
    ASSERT_EQ(holder.childCount(), placed);
    for (int32_t i = 0; i < placed; ++i) {
        const platform::Transform& marker = holder.GetChild(i);
        EXPECT_EQ(marker.gameObject().name, "Marker(Clone)");
        EXPECT_EQ(marker.position, m.gen.SavedPos[static_cast<size_t>(i)]);
        EXPECT_EQ(marker.localScale, (Vector3{1, 1, 1}));
        EXPECT_EQ(marker.position.y, 0.0f);
    }
    // Every spot was consumed, and the fallback points between the tiles
    // crowd the markers until the bounded draws give up.
    EXPECT_TRUE(m.map.CanUseTiles.empty());
    EXPECT_TRUE(log.Contains("no marker spot"));
}

TEST_F(DungeonMapTest, MarkerOnAMapWithoutSpotsIsRefused) {
    MapObject none({});
    CapturedLog log;
    EXPECT_FALSE(none.gen.RandomFillItem());
    // A refused marker must leave no position behind, or later ones would keep their distance from
    // nothing.
    EXPECT_TRUE(none.gen.SavedPos.empty());
    // This generator is on no game object, so it has no map to ask. That is a different refusal
    // from a map that has run out of spots, and it has its own message.
    Generator2D alone;
    EXPECT_FALSE(alone.RandomFillItem());
    EXPECT_TRUE(log.Contains("no dungeon map for a marker"));
}

TEST_F(DungeonMapTest, RotatorTurnsAboutItsOwnUpAxisByFrameTime) {
    auto object = platform::GameObject::Create("Prop");
    // Tilted, so that its own up axis is not the world's.
    object->transform().rotation = platform::Quaternion::Euler(30, 0, 0);
    // The axis is taken before the turn, as the prop's own up direction expressed in the world.
    const Vector3 up = object->transform().rotation * Vector3{0, 1, 0};
    auto& rotator = object->AddComponent<Rotator>();
    rotator.rotateSpeed = 90.0f;
    platform::Time::GetInstance().BeginFrame(0.5f);
    rotator.Update();  // not started: no transform yet
    EXPECT_EQ(object->transform().rotation, platform::Quaternion::Euler(30, 0, 0));

    rotator.Start();
    rotator.Update();
    const platform::Quaternion turned = object->transform().rotation;
    // A turn about the world's vertical would carry the tilted axis round with it, so an unchanged
    // axis shows which one was used.
    EXPECT_LT((turned * Vector3{0, 1, 0} - up).magnitude(), 1e-5f);  // own up axis kept
    // 90 degrees a second over a frame of 0.5 seconds makes 45 degrees.
    EXPECT_NEAR(platform::Quaternion::Angle(platform::Quaternion::Euler(30, 0, 0), turned), 45.0f, 1e-3f);

    // A time scale of 0 turns the next half second into no time at all, so the rotation must stay
    // exactly as it was.
    platform::Time::GetInstance().timeScale = 0.0f;
    platform::Time::GetInstance().BeginFrame(0.5f);
    rotator.Update();
    EXPECT_EQ(object->transform().rotation, turned);
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(DungeonMapTest, PiecesNearerTheFrontDrawWithHeightsNearerOne) {
    MapObject m({{3, 1}, {3, 5}});
    // Both start values lie outside the range expected of the pieces, so the first piece replaces
    // them.
    float frontZ = 1e9f;
    float frontY = -1.0f;
    for (const auto& piece : m.gen.PlacedTiles) {
        const Vector3 p = piece->transform().position;
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.y, 1.0f);
        // The height falls from 1 at the bound's smallest z to 0 at its largest. In a bound from z
        // = −2 to 8, for example, a piece at z = 3 gets (8 − 3) / 10 = 0.5.
        const float expected = (m.map.MapBound.max().z - p.z) / m.map.MapBound.size().z;
        EXPECT_FLOAT_EQ(p.y, expected);
        if (p.z < frontZ) {
            frontZ = p.z;
            frontY = p.y;
        }
    }
    // A second pass is needed because the frontmost piece is known only after all of them have
    // been seen.
    for (const auto& piece : m.gen.PlacedTiles) EXPECT_LE(piece->transform().position.y, frontY);
    m.gen.ClearSortZ();
    EXPECT_TRUE(m.gen.PlacedTiles.empty());
}

TEST_F(DungeonMapTest, PieceWithoutASideWordGoesStraightUnderTheWalls) {
    MapObject m({});
    // The name holds none of the side words, so no group is made for it and the pillar is itself
    // the single child.
    const DungeonWallTemplate pillar{"Pillar", {}, platform::Bounds({0, 1, 0}, {2, 2, 2}), nullptr};
    m.gen.PlaceWallTile({10, 0, 0}, {2, 2, 2}, pillar);
    ASSERT_EQ(m.gen.WallObjs->transform().childCount(), 1);
    EXPECT_EQ(m.gen.WallObjs->transform().GetChild(0).gameObject().name, "Pillar");
    // Its box is scaled with it: 4 wide around x = 10.
    EXPECT_FLOAT_EQ(m.map.MapBound.max().x, 12.0f);
    // The box's centre is scaled too: it rises from 1 to 2, and with half of the doubled height of
    // 4 on top, the box ends at 4.
    EXPECT_FLOAT_EQ(m.map.MapBound.max().y, 4.0f);
}

}  // namespace
}  // namespace tolvane::test
