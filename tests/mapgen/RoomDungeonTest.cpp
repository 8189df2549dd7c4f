/*
 * Builds room dungeons from ordinary or scripted random draws and checks the rooms, hallways,
 * walls, saved record and baked navigation that come out. A DungeonObject carries both halves:
 * DungeonMap takes CreateMap and RecoverMap and keeps the saved record and wall mesh, while
 * Generator2D holds the rooms, grid and edges that the tests compare. Script swaps the random
 * source for the whole process, so a test that first needs ordinary draws has to make its map
 * before calling it. Recovery tests copy or serialise a record, rebuild from it in a second
 * DungeonObject and compare the two by value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "MapGenTestSupport.h"
#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "mapgen/DungeonMap.h"
#include "mapgen/Generator2D.h"
#include "mapgen/MapGenObjects.h"
#include "platform/DebugDraw.h"
#include "platform/NavMesh.h"
#include "platform/NavMeshBuilder.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane::test {
namespace {

using platform::Vector3;
using Rect = Generator2D::RectInt;
using XY = std::pair<float, float>;

class RoomDungeonTest : public MapGenTest {};

struct DungeonObject {
    std::shared_ptr<platform::GameObject> object = platform::GameObject::Create("MapGenerator2D");
    // Both references point into object, so object has to be declared first: members are
    // initialised in declaration order, and the components live on it.
    Generator2D& gen = object->AddComponent<Generator2D>();
    DungeonMap& map = object->AddComponent<DungeonMap>();
};

// Wall templates around one tile of side 2.
DungeonMap::MapCfg SquareCfg() {
    DungeonMap::MapCfg cfg;
    // Offsets go clockwise seen from above, with x to the right and z up, starting at the left
    // side (-1, 0, 0). Even indices are the four sides, odd ones the four corners.
    const platform::Vector3 at[8] = {{-1, 0, 0}, {-1, 0, 1}, {0, 0, 1},  {1, 0, 1},
                                     {1, 0, 0},  {1, 0, -1}, {0, 0, -1}, {-1, 0, -1}};
    for (size_t d = 0; d < 8; ++d)
        cfg.walls[d] = {"Wall", at[d], platform::Bounds({0, 0, 0}, {0.2f, 1, 0.2f}), nullptr};
    return cfg;
}

std::vector<Rect> Rooms(const Generator2D& gen) {
    std::vector<Rect> rects;
    for (const auto& room : gen.rooms) rects.push_back(room->bounds);
    return rects;
}

// Edges refer to their ends by pointer, which can differ between two generators, so they are
// flattened to coordinates. Both the order of the edges and the direction from U to V count in a
// comparison.
std::vector<std::pair<XY, XY>> EdgeList(const std::vector<Prim::Edge>& edges) {
    std::vector<std::pair<XY, XY>> list;
    for (const auto& e : edges)
        list.push_back({{e.U->Position.x, e.U->Position.y}, {e.V->Position.x, e.V->Position.y}});
    return list;
}

// The caller gets the same object that was installed, so it can add floats afterwards and check
// that the ints ran out.
std::shared_ptr<ScriptedRandom> Script(std::initializer_list<int32_t> ints) {
    auto random = std::make_shared<ScriptedRandom>();
    random->ints = ints;
    platform::SetRandomSource(random);
    return random;
}

TEST_F(RoomDungeonTest, DefaultRoomsAreSingleCellsClearOfTheLastRowAndColumn) {
    DungeonObject d;
    ASSERT_TRUE(d.map.CreateMap(0, {10, 10}, 10, 0.125f));
    // Three is the least that can form a triangle, without which generation fails.
    ASSERT_GE(d.gen.rooms.size(), 3u);
    for (const Rect& r : Rooms(d.gen)) {
        EXPECT_EQ(r.width, 1);
        EXPECT_EQ(r.height, 1);
        EXPECT_LE(r.x, 8);
        EXPECT_LE(r.y, 8);
        EXPECT_EQ(d.gen.grid(r.x, r.y), Generator2D::CellType::Room);
        EXPECT_EQ(d.gen.AllTiles(r.x, r.y)->bounds, r);
    }
    EXPECT_EQ(d.map.SavedRecoverData->SavedRooms.size(), d.gen.rooms.size());
}

TEST_F(RoomDungeonTest, RoomsSideBySideAreKeptAndOverlappingOnesAreNot) {
    DungeonObject d;
    d.gen.roomMaxSize = {1, 3};
    // x, y, width, height per attempt: (2,2) 2×1, (4,2) 1×1 beside it, (3,2)
    // 1×1 on its cell, and (9, 0), which would reach the last column.
    const auto random = Script({2, 2, 2, 1, 4, 2, 1, 1, 3, 2, 1, 1, 9, 0, 1, 1});
    EXPECT_FALSE(d.gen.GenerateDungeon(false, {10, 10}, 4, 0.125f));  // two rooms: no triangle
    // Each of the four attempts takes its four numbers even when the room is refused, so all 16
    // are used.
    EXPECT_TRUE(random->ints.empty());
    EXPECT_EQ(Rooms(d.gen), (std::vector<Rect>{{2, 2, 2, 1}, {4, 2, 1, 1}}));
}

TEST_F(RoomDungeonTest, CollinearCentresFailTheTriangulation) {
    DungeonObject d;
    // All three rooms lie in row 1, so their centres share one y and a triangle between them would
    // have no area. The rooms stay in the generator after the failure, but no hallway edge is
    // selected.
    Script({1, 1, 1, 1, 3, 1, 1, 1, 5, 1, 1, 1});
    EXPECT_FALSE(d.gen.GenerateDungeon(false, {10, 10}, 3, 1.0f));
    EXPECT_EQ(d.gen.rooms.size(), 3u);
    EXPECT_TRUE(d.gen.selectedEdges.empty());
}

TEST_F(RoomDungeonTest, RecoverFromACopyGivesTheSameMapWithoutDrawing) {
    DungeonObject made;
    made.gen.roomMaxSize = {1, 3};
    made.map.MapCfgs = {SquareCfg()};
    ASSERT_TRUE(made.map.CreateMap(0, {24, 24}, 20, 0.5f));
    auto copy = std::make_shared<DungeonMap::RecoverData>();
    made.map.SavedRecoverData->CopyTo(copy.get());
    made.map.SavedRecoverData->CopyTo(nullptr);                          // nothing to copy into
    EXPECT_EQ(copy->SavedRooms, made.map.SavedRecoverData->SavedRooms);  // the same room objects

    DungeonObject again;
    again.gen.roomMaxSize = {1, 3};
    again.map.MapCfgs = {SquareCfg()};
    // Has to come after the first map, which needs ordinary draws. From here on the rooms must
    // come from SavedRooms and the hallway decisions from RandomHallRate, or the rebuild would
    // throw.
    const auto random = Script({});  // any draw throws
    ASSERT_TRUE(again.map.RecoverMap(copy, 0, {24, 24}, 20, 0.5f));
    EXPECT_EQ(Rooms(again.gen), Rooms(made.gen));
    EXPECT_EQ(EdgeList(again.gen.mst), EdgeList(made.gen.mst));
    EXPECT_EQ(EdgeList(again.gen.selectedEdges), EdgeList(made.gen.selectedEdges));
    EXPECT_EQ(again.gen.grid.data, made.gen.grid.data);
    // Equal grids alone would also pass with no hallways at all, so at least one hallway cell is
    // required.
    EXPECT_GT(std::count(made.gen.grid.data.begin(), made.gen.grid.data.end(), Generator2D::CellType::Hallway), 0);
    for (size_t i = 0; i < made.gen.AllTiles.data.size(); ++i) {
        const auto& a = made.gen.AllTiles.data[i];
        const auto& b = again.gen.AllTiles.data[i];
        // Stops at the first cell where just one side is null, so testing a below is enough to
        // dereference b as well.
        ASSERT_EQ(a == nullptr, b == nullptr) << i;
        if (a) {
            EXPECT_EQ(a->bounds, b->bounds) << i;
        }
    }
    // The same walls.
    ASSERT_EQ(again.gen.PlacedTiles.size(), made.gen.PlacedTiles.size());
    EXPECT_GT(made.gen.PlacedTiles.size(), 0u);
    EXPECT_EQ(again.map.WallMesh->vertices, made.map.WallMesh->vertices);
    EXPECT_EQ(again.map.BorderLinePoints, made.map.BorderLinePoints);
}

TEST_F(RoomDungeonTest, NewMapIsScaledAndItsNavigationIsBakedOverItsWalls) {
    // The start-up's generator object, with the builder it carries.
    const MapGenObjects objects = RegisterMapGenerators();
    auto parent = platform::GameObject::Create("maps");
    // The scale from MapCfgs shows up on the parent's transform, so the generator object needs a
    // parent before the map is made: 1.5 lands on x, and y stays 1.
    objects.dungeon->transform().SetParent(&parent->transform());
    auto& map = *objects.dungeon->GetComponent<DungeonMap>();
    const auto& nav = *objects.dungeon->GetComponent<platform::LocalNavMeshBuilder>();
    map.MapCfgs = {SquareCfg()};
    map.MapCfgs[0].Scale = 1.5f;
    ASSERT_TRUE(map.CreateMap(0, {12, 12}, 12, 0.125f));
    EXPECT_EQ(parent->transform().localScale.x, 1.5f);
    EXPECT_EQ(parent->transform().localScale.y, 1.0f);
    // The world holds the map's navigation, over the walls' box, for the
    // agents' radius.
    const auto baked = platform::NavMesh::Data(nav.Instance());
    ASSERT_NE(baked, nullptr);
    ASSERT_NE(nav.LastBake(), nullptr);
    // Starts from the first vertex with zero size; a box starting at the origin would take in the
    // origin even when no wall is there.
    platform::Bounds walls(map.WallMesh->vertices.front(), Vector3::zero);
    for (const Vector3& v : map.WallMesh->vertices) walls.Encapsulate(v);
    EXPECT_EQ(nav.LastBake()->center, walls.center + map.gameObject().transform().position);
    EXPECT_EQ(nav.LastBake()->size.x, walls.size().x);
    EXPECT_EQ(nav.LastBake()->size.z, walls.size().z);
    EXPECT_GT(nav.LastBake()->size.y, 0.0f) << "the builder's own height";
    EXPECT_EQ(nav.LastBake()->agentRadius, 0.3f);
    // The next map's bake takes the place of this one's, and the builder
    // gone takes its navigation with it.
    ASSERT_TRUE(map.CreateMap(0, {12, 12}, 12, 0.125f));
    EXPECT_NE(platform::NavMesh::Data(nav.Instance()), baked);
    EXPECT_EQ(platform::NavMesh::Count(), 1u);
    // Taken by value, because nav refers to a component that the next line removes.
    const platform::NavMeshDataInstance last = nav.Instance();
    objects.dungeon->RemoveComponents<platform::LocalNavMeshBuilder>();
    EXPECT_FALSE(platform::NavMesh::IsValid(last));
}

// An extra edge becomes a hallway when its draw is below the rate, and no draw from 0 upward is
// below 0, so just the tree remains. The draws are recorded all the same: with five triangulation
// edges and a tree of three, that is two.
TEST_F(RoomDungeonTest, RateZeroKeepsTheTreeAndStillRecordsADrawPerOtherEdge) {
    DungeonObject d;
    ASSERT_TRUE(d.map.CreateMap(0, {16, 16}, 16, 0.0f));
    ASSERT_TRUE(d.gen.delaunay.has_value());
    EXPECT_EQ(EdgeList(d.gen.selectedEdges), EdgeList(d.gen.mst));
    EXPECT_EQ(d.gen.mst.size(), d.gen.rooms.size() - 1);
    EXPECT_EQ(d.map.SavedRecoverData->RandomHallRate.size(), d.gen.delaunay->Edges.size() - d.gen.mst.size());
}

TEST_F(RoomDungeonTest, ZeroSizeKeepsTheComponentsOwnSettings) {
    DungeonObject d;
    d.gen.size = {12, 12};
    d.gen.roomCount = 14;
    d.gen.HallwaysRate = 0.0f;
    // The zero size makes the count 3 and the rate 1 go unused as well: roomCount stays 14, and a
    // rate of 1 would have let edges beyond the tree through.
    ASSERT_TRUE(d.gen.Generate({0, 0}, 3, 1.0f));
    EXPECT_EQ(d.gen.grid.Size, (Vector2Int{12, 12}));
    EXPECT_EQ(d.gen.roomCount, 14);
    EXPECT_EQ(EdgeList(d.gen.selectedEdges), EdgeList(d.gen.mst));
}

TEST_F(RoomDungeonTest, ImpossibleConfigurationStopsAfterBoundedRuns) {
    DungeonObject d;
    CapturedLog log;
    // On 2 × 2 only the cell (0, 0) can hold a room: never three rooms.
    EXPECT_FALSE(d.map.CreateMap(0, {2, 2}, 5, 0.125f));
    EXPECT_TRUE(log.Contains("no usable dungeon in 100 runs"));
}

TEST_F(RoomDungeonTest, DamagedRecordsAreRefusedAndANewMapIsMade) {
    DungeonObject made;
    ASSERT_TRUE(made.map.CreateMap(0, {16, 16}, 16, 0.5f));
    // The shortened record below drops its last draw, and pop_back on an empty vector is
    // undefined.
    ASSERT_FALSE(made.map.SavedRecoverData->RandomHallRate.empty());

    // A room outside the grid: a save made for a larger map, and rooms whose
    // far edge lies beyond the int range (a damaged or forged save).
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // With a start of 5 and a width of 2147483647 the sum does not fit in int32_t, so a check
    // written as x + width could wrap to a negative number and let the room in. The last case
    // overflows on both axes.
    const std::pair<Vector2Int, Vector2Int> outsideRooms[] = {
        {{40, 3}, {1, 1}},   {{kMax, 3}, {1, 1}}, {{3, kMax}, {1, 1}},
        {{5, 3}, {kMax, 1}}, {{3, 5}, {1, kMax}}, {{kMax - 1, kMax - 1}, {kMax, kMax}},
    };
    for (const auto& [at, size] : outsideRooms) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y << " " << size.x << "x" << size.y);
        auto outside = std::make_shared<DungeonMap::RecoverData>();
        made.map.SavedRecoverData->CopyTo(outside.get());
        outside->SavedRooms.push_back(std::make_shared<Generator2D::Room>(at, size));
        DungeonObject d;
        CapturedLog log;
        // A refused record still ends in true, because a new map is made in its place; the log
        // line and the differing SavedRecoverData are what tell the two outcomes apart.
        EXPECT_TRUE(d.map.RecoverMap(outside, 0, {16, 16}, 16, 0.5f));
        EXPECT_TRUE(log.Contains("saved dungeon refused (a room outside the grid"));
        EXPECT_NE(d.map.SavedRecoverData, outside);
        for (const Rect& r : Rooms(d.gen)) EXPECT_LT(r.x + r.width, 16);
    }
    {
        // Fewer draws than extra edges.
        auto shortDraws = std::make_shared<DungeonMap::RecoverData>();
        made.map.SavedRecoverData->CopyTo(shortDraws.get());
        shortDraws->RandomHallRate.pop_back();
        DungeonObject d;
        CapturedLog log;
        EXPECT_TRUE(d.map.RecoverMap(shortDraws, 0, {16, 16}, 16, 0.5f));
        EXPECT_TRUE(log.Contains("hallway draws for"));
        EXPECT_TRUE(log.Contains("saved dungeon refused (a record that does not rebuild"));
    }
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(RoomDungeonTest, SavedRecordRoundTripsAndBadCountsAreRefused) {
    DungeonObject made;
    ASSERT_TRUE(made.map.CreateMap(0, {16, 16}, 16, 0.5f));
    MemoryStream stream;
    StreamWrapper writer(&stream);
    WriteSavedDungeon(writer, made.map.SavedRecoverData.get());
    std::vector<uint8_t> bytes = stream.ToArray();
    // The record is 8 fixed bytes, 16 per room and 4 per hallway draw. Four rooms and two draws,
    // for example, give 8 + 64 + 8 = 80 bytes.
    EXPECT_EQ(bytes.size(), 8 + 16 * made.map.SavedRecoverData->SavedRooms.size() +
                                4 * made.map.SavedRecoverData->RandomHallRate.size());

    auto read = std::make_shared<DungeonRecoverData>();
    {
        StreamWrapper reader{std::span<uint8_t>(bytes)};
        ASSERT_TRUE(ReadSavedDungeon(reader, *read));
    }
    EXPECT_EQ(read->RandomHallRate, made.map.SavedRecoverData->RandomHallRate);
    DungeonObject again;
    Script({});
    ASSERT_TRUE(again.map.RecoverMap(read, 0, {16, 16}, 16, 0.5f));
    EXPECT_EQ(Rooms(again.gen), Rooms(made.gen));
    EXPECT_EQ(again.gen.grid.data, made.gen.grid.data);

    std::vector<uint8_t> huge = bytes;
    // The room count is at the front, and these bytes raise it to at least 0x7f7f7f, or 8355711
    // rooms, far more than the buffer holds at 16 bytes each. The refusal must leave the output
    // without rooms.
    huge[0] = huge[1] = huge[2] = 0x7f;
    CapturedLog log;
    StreamWrapper reader{std::span<uint8_t>(huge)};
    DungeonRecoverData bad;
    EXPECT_FALSE(ReadSavedDungeon(reader, bad));
    EXPECT_TRUE(bad.SavedRooms.empty());
    EXPECT_TRUE(log.Contains("saved dungeon has a bad room count"));
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// Four single-cell rooms in convex position: five triangulation edges, a
// tree of three, so two extra edges and two hallway draws.
std::shared_ptr<ScriptedRandom> ScriptFourRooms(std::initializer_list<float> hallDraws) {
    auto random = Script({1, 1, 1, 1, 7, 2, 1, 1, 2, 7, 1, 1, 6, 6, 1, 1});
    random->floats = hallDraws;
    return random;
}

TEST_F(RoomDungeonTest, ScriptedMapRebuildsFromItsCopyWithoutADraw) {
    DungeonObject made;
    made.map.MapCfgs = {SquareCfg()};
    const auto random = ScriptFourRooms({0.1f, 0.9f});
    ASSERT_TRUE(made.map.CreateMap(0, {10, 10}, 4, 0.125f));
    // Every scripted draw was taken, in the binding order, and no more.
    EXPECT_TRUE(random->ints.empty());
    EXPECT_TRUE(random->floats.empty());
    EXPECT_EQ(Rooms(made.gen), (std::vector<Rect>{{1, 1, 1, 1}, {7, 2, 1, 1}, {2, 7, 1, 1}, {6, 6, 1, 1}}));
    ASSERT_EQ(made.gen.mst.size(), 3u);
    EXPECT_EQ(made.map.SavedRecoverData->RandomHallRate, (std::vector<float>{0.1f, 0.9f}));
    EXPECT_EQ(made.gen.selectedEdges.size(), 4u);  // the tree and the first extra edge (0.1 < 0.125)

    auto copy = std::make_shared<DungeonMap::RecoverData>();
    made.map.SavedRecoverData->CopyTo(copy.get());
    DungeonObject again;
    again.map.MapCfgs = {SquareCfg()};
    Script({});  // any draw throws
    ASSERT_TRUE(again.map.RecoverMap(copy, 0, {10, 10}, 4, 0.125f));
    EXPECT_EQ(Rooms(again.gen), Rooms(made.gen));
    EXPECT_EQ(EdgeList(again.gen.mst), EdgeList(made.gen.mst));
    EXPECT_EQ(EdgeList(again.gen.selectedEdges), EdgeList(made.gen.selectedEdges));
    EXPECT_EQ(again.gen.grid.data, made.gen.grid.data);
    EXPECT_GT(std::count(again.gen.grid.data.begin(), again.gen.grid.data.end(), Generator2D::CellType::Hallway), 0);
    EXPECT_EQ(again.map.WallMesh->vertices, made.map.WallMesh->vertices);
    EXPECT_EQ(again.map.BorderLinePoints, made.map.BorderLinePoints);
    // The rebuild only read the record it was given.
    EXPECT_EQ(copy->RandomHallRate, (std::vector<float>{0.1f, 0.9f}));

    // Building the walls again from the same grid gives the same walls, in
    // the same place.
    const size_t pieces = again.gen.PlacedTiles.size();
    // Copied before the walls are rebuilt, so a pass that added to the earlier pieces or moved the
    // object once more would be caught.
    const Vector3 placed = again.object->transform().position;
    again.gen.GenerateWalls();
    EXPECT_EQ(again.gen.PlacedTiles.size(), pieces);
    EXPECT_EQ(again.map.WallMesh->vertices, made.map.WallMesh->vertices);
    EXPECT_EQ(again.object->transform().position, placed);
}

TEST_F(RoomDungeonTest, DebugOverlayDrawsTrianglesHallwaysAndTreeOnlyWhenSwitchedOn) {
    DungeonObject d;
    d.gen.DrawDelaunay = d.gen.DrawEdge = d.gen.DrawSpannningTree = true;
    d.gen.DrawDebugOverlay();  // no triangulation yet
    EXPECT_TRUE(platform::DebugDraw::GetInstance().Lines().empty());

    ScriptFourRooms({0.1f, 0.9f});
    ASSERT_TRUE(d.map.CreateMap(0, {10, 10}, 4, 0.125f));
    d.gen.DrawDebugOverlay();
    const auto& lines = platform::DebugDraw::GetInstance().Lines();
    const size_t triangles = d.gen.delaunay->Triangles.size();
    // Three lines per triangle, one per hallway and one per tree edge. Four rooms in convex
    // position give two triangles, so 6 + 4 + 3 = 13 lines.
    ASSERT_EQ(lines.size(), 3 * triangles + d.gen.selectedEdges.size() + d.gen.mst.size());
    const auto& a = d.gen.delaunay->Triangles[0].A->Position;
    EXPECT_EQ(lines[0].start, (Vector3{a.x, 5.0f, a.y}));
    EXPECT_TRUE(lines[0].color.Equals(platform::Color::red));
    // Triangles are drawn first, hallways next and the tree last, so the first hallway line sits
    // right after the 3 * triangles outline lines, and back() is a tree edge.
    const auto& hall = lines[3 * triangles];
    EXPECT_TRUE(hall.color.Equals(platform::Color::blue));
    EXPECT_EQ(hall.start.y, 5.0f);
    const auto& tree = lines.back();
    EXPECT_TRUE(tree.color.Equals(platform::Color::green));
    EXPECT_EQ(tree.end, (Vector3{d.gen.mst.back().V->Position.x, 1.0f, d.gen.mst.back().V->Position.y}));

    platform::DebugDraw::GetInstance().Clear();
    d.gen.DrawDelaunay = d.gen.DrawSpannningTree = false;
    d.gen.DrawDebugOverlay();
    EXPECT_EQ(platform::DebugDraw::GetInstance().Lines().size(), d.gen.selectedEdges.size());
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// A room is kept when x + width and y + height both stay below 10: (7, 3) 2×1 ends at 9 and is
// kept, (8, 3) 2×1 ends at 10 and is refused.
TEST_F(RoomDungeonTest, RoomsReachingTheLastRowOrColumnOrOffTheGridAreRefused) {
    struct Case {
        Rect room;
        bool kept;
    };
    // On 10 × 10; sides drawn from [1, 3).
    const Case cases[] = {
        {{0, 0, 1, 1}, true},  {{8, 8, 1, 1}, true},  {{7, 3, 2, 1}, true},  {{9, 0, 1, 1}, false},
        {{0, 9, 1, 1}, false}, {{8, 3, 2, 1}, false}, {{3, 8, 1, 2}, false}, {{8, 8, 2, 2}, false},
    };
    for (const Case& c : cases) {
        // Script leaves its source installed for the process, so each case resets that state
        // before building its object.
        platform::ResetProcessState();
        DungeonObject d;
        d.gen.roomMaxSize = {1, 3};
        const auto random = Script({c.room.x, c.room.y, c.room.width, c.room.height});
        EXPECT_FALSE(d.gen.GenerateDungeon(false, {10, 10}, 1, 0.125f));  // one room: no triangle
        EXPECT_TRUE(random->ints.empty());
        EXPECT_EQ(d.gen.rooms.size(), c.kept ? 1u : 0u) << c.room.x << "," << c.room.y;
        EXPECT_EQ(d.map.SavedRecoverData->SavedRooms.size(), c.kept ? 1u : 0u);
    }
}

}  // namespace
}  // namespace tolvane::test
