/*
 * Checks how decorations are measured, laid out along walls and over the ground, and saved and
 * restored. FakeDecorationScene plays the scene's part: it measures models, sorts the groups and
 * asks the builder for a layout, in that order. Decorated supplies a builder with chosen wall
 * lines and walkable tiles, and Script fixes the random draws so that positions and resources can
 * be predicted. Resource sizes live outside the builder and are looked up by ID, so a second
 * layout finds them already known. The later tests pass records through the save format and into
 * GenerateMesh, which takes them in place of a new layout.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "MapGenTestSupport.h"
#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "platform/MeshComponents.h"
#include "scene/GeneratedMapDecorations.h"
#include "scene/SavedMapGrid.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane::test {
namespace {

using platform::Bounds;
using platform::Vector3;

class BorderDecorationsTest : public MapGenTest {};

// The scene's side of the decorations: loads a model for every resource not
// yet measured (a box of the given width along x, starting at the origin),
// records its size, sorts the groups and has the builder lay out.
struct FakeDecorationScene {
    // Model width by resource ID. An ID without an entry gets the width 1.
    std::map<int32_t, float> widths;
    int32_t loaded = 0;

    void LoadAndLayOut(AutoSceneCfgInfo& cfg, ICaveMapDecorations& builder) {
        // All sizes must be known before the sort, because a group leaves out resources that are
        // not measured, and its largest piece decides which lines it fits.
        for (const int32_t id : CollectDecorationResIDs(cfg)) {
            Bounds known;
            if (MapGenerator::GetResBounds(id, known)) continue;
            auto model = platform::GameObject::Create("model");
            auto part = platform::GameObject::Create("part");
            part->transform().SetParent(&model->transform());
            const float w = widths.contains(id) ? widths[id] : 1.0f;
            // The centre at w / 2 makes the box run from 0 to w. Measuring includes the origin, so
            // the size comes out as exactly w: a width of 6 gives 0 to 6.
            part->AddComponent<platform::MeshRenderer>().setBounds(Bounds({w / 2, 0, 0}, {w, 1, 1}));
            MapGenerator::SetResBounds(model->transform(), id);
            ++loaded;
        }
        cfg.SortBorderRes();
        builder.LayOutBorderGameObjects(cfg);
    }
};

// A builder on its object with square size 4 (half a square h = 2), the given
// wall lines and a ground of `walkableBigTiles` fully walkable big tiles.
struct Decorated {
    // The object must be declared before the reference, since members are initialised in this
    // order and the component lives on the object.
    std::shared_ptr<platform::GameObject> object = platform::GameObject::Create("ProducalMapGenerator");
    MeshGenerator& mesh = object->AddComponent<MeshGenerator>();

    explicit Decorated(std::vector<MeshGenerator::WallLine> lines, int32_t walkableBigTiles = 0) {
        mesh.squareSize = 4.0f;
        mesh.m_lstSimpledWallLines = std::move(lines);
        auto config = std::make_shared<IntGrid>(10, 10, 15);
        mesh.meshdata = std::make_shared<TileMeshData>(4 * walkableBigTiles, config, 4.0f, 3);
        for (int32_t b = 0; b < walkableBigTiles; ++b)
            for (int32_t k = 0; k < 4; ++k) {
                // Four small tiles make up one big tile, and big tiles fill rows of ten. For b =
                // 13 and k = 2 this is tile 54 in big tile (3, 1), at the small position (0, 0).
                const int32_t t = 4 * b + k;
                // All four corners get this one point, so the centre of each small tile is exactly
                // the big tile's coordinates and can be compared without rounding.
                const Vector3 c{static_cast<float>(b % 10), 0.0f, static_cast<float>(b / 10)};
                mesh.meshdata->UpdateTileInfo(t, 4 * t, b % 10, b / 10, {c, c, c, c}, true, k % 2, 1 - k / 2);
            }
    }

    // Distances are in record order, not sorted, and are taken from the first line's start, so
    // they describe a layout of one line.
    std::vector<float> DistancesFromStart() const {
        std::vector<float> d;
        for (const auto& r : *mesh.m_lstBorderGameObjects)
            d.push_back(Vector3::Distance(r->m_vPos, mesh.m_lstSimpledWallLines.front().vStart));
        return d;
    }
    std::vector<int32_t> Resources() const {
        std::vector<int32_t> ids;
        for (const auto& r : *mesh.m_lstBorderGameObjects) ids.push_back(r->m_iResID);
        return ids;
    }
};

// The line starts at the origin and runs along x, so a distance from its start is also an x
// coordinate.
MeshGenerator::WallLine Line(float length) { return {{0, 0, 0}, {length, 0, 0}, -1}; }

std::shared_ptr<ScriptedRandom> Script(std::initializer_list<int32_t> ints) {
    auto random = std::make_shared<ScriptedRandom>();
    // The numbers are used up from this list as the layout draws. Tests keep the returned pointer
    // and check that the list is empty, which shows that no fewer draws were made than scripted.
    random->ints = ints;
    platform::SetRandomSource(random);
    return random;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A size mismatch leaves this helper before the loop can index past the end, but the calling
    // test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << i;
}

TEST_F(BorderDecorationsTest, GroupedLineHasTheLargestInTheMiddleAndSmallOnesFromBothEnds) {
    Decorated d({Line(10)});
    AutoSceneCfgInfo cfg;
    cfg.m_lstResIDs = {201};
    cfg.BorderGroupResIDs = {BorderRes{{102, 101, 103}, {}, 0.0f, 0}};
    // The largest piece, 6 wide, goes in the middle of the line of 10. The small picks choose
    // among the others in list order, 102 and 103, so 0 gives 102 and 1 gives 103.
    FakeDecorationScene scene{{{101, 6.0f}, {102, 1.0f}, {103, 2.0f}}};
    // Count 1; the group's pick of its only line; four small picks.
    const auto random = Script({1, 0, 0, 1, 1, 0});
    scene.LoadAndLayOut(cfg, d.mesh);
    EXPECT_TRUE(random->ints.empty());
    // The index is a place in the group's own list {102, 101, 103}, where 101 is second.
    EXPECT_EQ(cfg.BorderGroupResIDs[0].MaxBorderResIndx, 1);
    EXPECT_EQ(d.mesh.m_lstSimpledWallLines[0].SelectedRes, 0);
    // The middle piece is recorded first, then the small ones by rising distance. Indices follow
    // this order and not the position along the line.
    ExpectNear(d.DistancesFromStart(), {5, 1, 3, 8, 10});
    EXPECT_EQ(d.Resources(), (std::vector<int32_t>{101, 102, 103, 103, 102}));
    const auto& records = *d.mesh.m_lstBorderGameObjects;
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]->m_iIndex, static_cast<int32_t>(i));
        EXPECT_EQ(records[i]->m_GameObjType, BorderObjType::BorderObjType_Wall);
        EXPECT_EQ(records[i]->m_fScale, 1.0f);
        // The rotation comes from the line's direction alone, so all pieces on one line share it.
        EXPECT_TRUE(records[i]->m_Rot.Equals(MeshGenerator::CalDirection({0, 0, 0}, {10, 0, 0})));
        EXPECT_EQ(records[i]->parent.lock()->name, "BorderObjectsFolder");
    }
    // Facing from the line's end towards its start.
    const Vector3 facing = records[0]->m_Rot * Vector3::forward;
    EXPECT_NEAR(facing.x, -1.0f, 1e-5f);
}

TEST_F(BorderDecorationsTest, LineWithoutGroupGetsAGeneralResourceEveryHalfSquare) {
    Decorated d({Line(10)});
    AutoSceneCfgInfo cfg;
    cfg.m_lstResIDs = {201, 202};
    FakeDecorationScene scene;
    // Count 1; a group pick among none; six general picks.
    const auto random = Script({1, 0, 0, 1, 0, 1, 0, 1});
    scene.LoadAndLayOut(cfg, d.mesh);
    EXPECT_TRUE(random->ints.empty());
    ExpectNear(d.DistancesFromStart(), {0, 2, 4, 6, 8, 10});
    EXPECT_EQ(d.Resources(), (std::vector<int32_t>{201, 202, 201, 202, 201, 202}));
}

TEST_F(BorderDecorationsTest, LineOfOneSquareNeverUsesTheGroupLayout) {
    Decorated d({Line(4)});
    AutoSceneCfgInfo cfg;
    cfg.m_lstResIDs = {201};
    cfg.BorderGroupResIDs = {BorderRes{{101}, {}, 0.0f, 0}};
    // The piece of 3 fits the line of 4, so the group does take the line. The length of one square
    // still leads to the general layout, with 4 / 2 + 1 = 3 pieces.
    FakeDecorationScene scene{{{101, 3.0f}}};
    const auto random = Script({1, 0, 0, 0, 0});
    scene.LoadAndLayOut(cfg, d.mesh);
    EXPECT_TRUE(random->ints.empty());
    EXPECT_EQ(d.mesh.m_lstSimpledWallLines[0].SelectedRes, 0);  // it has the group all the same
    ExpectNear(d.DistancesFromStart(), {0, 2, 4});
    EXPECT_EQ(d.Resources(), (std::vector<int32_t>{201, 201, 201}));
}

TEST_F(BorderDecorationsTest, GroupOfOneResourceUsesItInTheMiddleAndAsTheSmallOnes) {
    Decorated d({Line(10)});
    AutoSceneCfgInfo cfg;
    cfg.BorderGroupResIDs = {BorderRes{{101}, {}, 0.0f, 0}};
    FakeDecorationScene scene{{{101, 6.0f}}};
    // The draws are as many as for a larger group: the count, the line and four small picks. With
    // one resource to choose from, each pick is 0.
    Script({1, 0, 0, 0, 0, 0});
    scene.LoadAndLayOut(cfg, d.mesh);
    ExpectNear(d.DistancesFromStart(), {5, 1, 3, 8, 10});
    EXPECT_EQ(d.Resources(), (std::vector<int32_t>{101, 101, 101, 101, 101}));
}

TEST_F(BorderDecorationsTest, GroupsTooLargeForEveryLineGetNoLine) {
    Decorated d({Line(10), Line(12)});
    AutoSceneCfgInfo cfg;
    cfg.m_lstResIDs = {201};
    cfg.BorderGroupResIDs = {BorderRes{{101}, {}, 0.0f, 0}, BorderRes{{102}, {}, 0.0f, 0}};
    // A width of 11 rules out the line of 10 and leaves the line of 12, while 20 fits neither.
    FakeDecorationScene scene{{{101, 11.0f}, {102, 20.0f}}};
    // Count 3: the group (whose only candidate is the 12 line) takes it in
    // the first pass; two random picks of that group then find it taken
    // ten times each. Then the general layout of the 10 line (6 draws) and
    // the group layout of the 12 line (3 + 3 draws).
    CapturedLog log;
    const auto random = Script({3});
    // The zeros number 1 + 22 + 6 + 6 = 35. A change in the number of tries or in either layout's
    // draws has to be matched here.
    random->ints.insert(random->ints.end(), 1 + 2 * (1 + 10) + 6 + 6, 0);
    scene.LoadAndLayOut(cfg, d.mesh);
    EXPECT_TRUE(random->ints.empty());
    // The value -1 marks a line that no group has taken; it still gets decorations from the
    // general list.
    EXPECT_EQ(d.mesh.m_lstSimpledWallLines[0].SelectedRes, -1);
    EXPECT_EQ(d.mesh.m_lstSimpledWallLines[1].SelectedRes, 0);
    EXPECT_TRUE(log.Contains("SelectedRes!=null"));
}

// A number of walkable big tiles and the number of ground records expected for it.
struct GroundCase {
    int32_t walkable;
    size_t records;
};

class GroundDecorationTest : public BorderDecorationsTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundDecorationTest, OneGroundModelPerTenWalkableBigTilesBeyondTheFirstTen) {
    const GroundCase c = GetParam();
    Decorated d({}, c.walkable);
    AutoSceneCfgInfo cfg;
    cfg.GroundResIDs = {301, 302};
    FakeDecorationScene scene;
    // The draws are not scripted, so the checks below must hold whichever resource and tile come
    // up.
    scene.LoadAndLayOut(cfg, d.mesh);
    ASSERT_EQ(d.mesh.m_lstBorderGameObjects->size(), c.records);
    for (const auto& r : *d.mesh.m_lstBorderGameObjects) {
        EXPECT_EQ(r->m_GameObjType, BorderObjType::BorderObjType_Ground);
        EXPECT_TRUE(r->m_iResID == 301 || r->m_iResID == 302);
        // A unit quaternion with w = 0 is a half turn, and x = 0 means that its axis has no x
        // part.
        EXPECT_EQ(r->m_Rot.x, 0.0f);
        EXPECT_EQ(r->m_Rot.w, 0.0f);
        // The centre of one of the walkable tiles.
        EXPECT_EQ(r->m_vPos.y, 0.0f);
        // Big tiles lie in rows of ten, so a tile's x coordinate is at most 9.
        EXPECT_LT(r->m_vPos.x, 10.0f);
    }
}

// The values sit on the edges of the rule: 19 gives 19 / 10 - 1 = 0, and both 20 and 29 give 1.
// With no tiles the result is 0 and not negative.
INSTANTIATE_TEST_SUITE_P(Counts, GroundDecorationTest,
                         ::testing::Values(GroundCase{0, 0}, GroundCase{19, 0}, GroundCase{20, 1}, GroundCase{29, 1}));

TEST_F(BorderDecorationsTest, TwentyWalkableBigTilesDrawTheCountThenResourceThenTile) {
    Decorated d({}, 20);
    AutoSceneCfgInfo cfg;
    cfg.GroundResIDs = {301, 302};
    FakeDecorationScene scene;
    // Count 1, a group pick among none, the ground count (1), resource 1,
    // then the tile draw of the walkable tiles.
    const auto random = Script({1, 0, 1, 1, 7});
    scene.LoadAndLayOut(cfg, d.mesh);
    EXPECT_TRUE(random->ints.empty());
    ASSERT_EQ(d.mesh.m_lstBorderGameObjects->size(), 1u);
    const auto& record = *d.mesh.m_lstBorderGameObjects->front();
    EXPECT_EQ(record.m_iResID, 302);
    // Draw 7 means the eighth walkable big tile, at (7, 0), and not small tile 7, which belongs to
    // big tile 1. Its centre is the point (7, 0, 0).
    EXPECT_TRUE(record.m_vPos.Equals(d.mesh.meshdata->TileCentre(*d.mesh.meshdata->GetTileByIndex(7, 0, 0, 0))));
}

TEST_F(BorderDecorationsTest, NoGroundResourcesMeansNoGroundDecorationEvenOnALargeMap) {
    // With ground resources, 35 tiles would call for 35 / 10 - 1 = 2 models, so the empty result
    // comes from the missing resources and not from the size of the map.
    Decorated d({}, 35);
    AutoSceneCfgInfo cfg;
    FakeDecorationScene scene;
    const auto random = Script({1, 0});  // count and an empty group pick: no ground draws
    scene.LoadAndLayOut(cfg, d.mesh);
    EXPECT_TRUE(random->ints.empty());
    EXPECT_TRUE(d.mesh.m_lstBorderGameObjects->empty());
}

TEST_F(BorderDecorationsTest, LayoutHappensOncePerMapAndNotForARoomDungeon) {
    Decorated d({Line(10)});
    AutoSceneCfgInfo cfg;
    cfg.m_lstResIDs = {201};
    FakeDecorationScene scene;
    scene.LoadAndLayOut(cfg, d.mesh);
    // The copy holds pointers to the records, so the comparison below shows that the very same
    // records are kept, not equal ones made anew.
    const auto first = *d.mesh.m_lstBorderGameObjects;
    ASSERT_EQ(first.size(), 6u);
    scene.LoadAndLayOut(cfg, d.mesh);
    EXPECT_EQ(*d.mesh.m_lstBorderGameObjects, first);
    EXPECT_EQ(scene.loaded, 1);  // the size of 201 is measured once

    Decorated dungeon({Line(10)});
    cfg.Is2DDungeon = true;
    scene.LoadAndLayOut(cfg, dungeon.mesh);
    EXPECT_TRUE(dungeon.mesh.m_lstBorderGameObjects->empty());
    // The room dungeon gets no folder for decorations either, not just an empty one.
    EXPECT_EQ(dungeon.object->transform().childCount(), 0);
}

TEST_F(BorderDecorationsTest, SizesAreMeasuredOnceAndIncludeTheOrigin) {
    auto model = platform::GameObject::Create("model");
    // The box covers 4 to 6 in x and -1 to 1 in y and z. Taking in the origin stretches x to 0 to
    // 6, which gives the size 6 where the box alone is 2 wide.
    model->AddComponent<platform::MeshRenderer>().setBounds(Bounds({5, 0, 0}, {2, 2, 2}));
    MapGenerator::SetResBounds(model->transform(), 7);
    Bounds bound;
    ASSERT_TRUE(MapGenerator::GetResBounds(7, bound));
    EXPECT_TRUE(bound.min().Equals(Vector3{0, -1, -1}));
    EXPECT_EQ(DecorationResBounds::Find(7)->Size, 6.0f);
    EXPECT_EQ(MapGenerator::GetBoundSize(bound), 6.0f);

    CapturedLog log;
    // The first measurement stands: the width of 50 is logged and ignored, since the ID already
    // has a size.
    model->GetComponent<platform::MeshRenderer>()->setBounds(Bounds({0, 0, 0}, {50, 1, 1}));
    MapGenerator::SetResBounds(model->transform(), 7);
    EXPECT_TRUE(log.Contains("7 already has bound"));
    EXPECT_EQ(DecorationResBounds::Find(7)->Size, 6.0f);
    // An ID that was never measured returns false, which is how a caller learns that the model
    // still has to be loaded.
    EXPECT_FALSE(MapGenerator::GetResBounds(8, bound));
}

TEST_F(BorderDecorationsTest, GroupSizesAreNotResetBetweenSorts) {
    auto model = platform::GameObject::Create("model");
    auto& renderer = model->AddComponent<platform::MeshRenderer>();
    renderer.setBounds(Bounds({1, 0, 0}, {2, 1, 1}));
    MapGenerator::SetResBounds(model->transform(), 1);  // size 2
    AutoSceneCfgInfo cfg;
    cfg.BorderGroupResIDs = {BorderRes{{5, 1}, {}, 0.0f, 0}};  // 5 is not measured yet
    cfg.SortBorderRes();
    // The entries hold measured resources only, so {5, 1} yields one entry, for resource 1.
    EXPECT_EQ(cfg.BorderGroupResIDs[0].ResBoundInfos.size(), 1u);
    // The index counts positions in ResIDs: it is beyond the one entry.
    EXPECT_EQ(cfg.BorderGroupResIDs[0].MaxBorderResIndx, 1);
    EXPECT_EQ(cfg.BorderGroupResIDs[0].MaxSize, 2.0f);

    // A smaller group list later: the earlier maximum stays.
    cfg.BorderGroupResIDs[0].ResIDs = {1};
    cfg.SortBorderRes();
    // Resource 1 is now at position 0, but its size of 2 does not exceed the stored maximum of 2,
    // so the index stays at 1. The entries are rebuilt on each sort and remain one.
    EXPECT_EQ(cfg.BorderGroupResIDs[0].MaxBorderResIndx, 1);
    EXPECT_EQ(cfg.BorderGroupResIDs[0].ResBoundInfos.size(), 1u);

    // With the index beyond the entries the group layout is not used.
    Decorated d({Line(10)});
    cfg.m_lstResIDs = {201};
    FakeDecorationScene scene;
    scene.LoadAndLayOut(cfg, d.mesh);
    // The stored maximum of 2 fits the line of 10, so the group still takes it. Index 1 with one
    // entry then leads to the general layout, with 10 / 2 + 1 = 6 pieces.
    EXPECT_EQ(d.mesh.m_lstSimpledWallLines[0].SelectedRes, 0);
    EXPECT_EQ(d.mesh.m_lstBorderGameObjects->size(), 6u);
}

// Records as a save file holds them.
std::vector<uint8_t> SavedBytes(const MapGameObjeInfoList& records) {
    MemoryStream stream;
    StreamWrapper writer(&stream);
    WriteSavedDecorations(writer, &records);
    return stream.ToArray();
}

std::shared_ptr<MapGameObjeInfoList> SavedRecords(const MapGameObjeInfoList& records) {
    // The reader works on a view of these bytes, so they are kept in a local that outlives it.
    std::vector<uint8_t> bytes = SavedBytes(records);
    StreamWrapper reader{std::span<uint8_t>(bytes)};
    auto read = std::make_shared<MapGameObjeInfoList>();
    // This uses EXPECT because ASSERT works only in functions that return nothing. After a failed
    // read the caller still gets a list, perhaps an empty one.
    EXPECT_TRUE(ReadSavedDecorations(reader, *read));
    return read;
}

// Scale and rotation get unusual values so that a field lost in saving shows up. The planted flag
// is set because it is not saved: a record that is read back must have it false.
std::shared_ptr<MapGameObjeInfo> Record(int32_t index, int32_t resID, Vector3 pos, BorderObjType kind) {
    auto r = std::make_shared<MapGameObjeInfo>();
    r->m_iIndex = index;
    r->m_iResID = resID;
    r->m_vPos = pos;
    r->m_fScale = 1.5f;
    r->m_Rot = {0.1f, 0.2f, 0.3f, 0.9f};
    r->m_GameObjType = kind;
    r->m_bPlanted = true;
    return r;
}

IntGrid SmallCave() {
    // At the square size of 2 used below, 12 points span 11 squares, which makes the map 22 units
    // wide.
    IntGrid map(12, 12, 1);
    for (int32_t i = 0; i < 12; ++i) map(i, 0) = map(i, 11) = map(0, i) = map(11, i) = 1001;
    FillRect(map, 3, 3, 8, 8, 0);
    return map;
}

TEST_F(BorderDecorationsTest, RestoringASavedListKeepsEveryRecordAndOnlySetsTheParent) {
    const MapGameObjeInfoList original = {Record(0, 201, {1, 0, 2}, BorderObjType::BorderObjType_Wall),
                                          Record(1, 301, {-3, 0, 4}, BorderObjType::BorderObjType_Ground)};
    const auto saved = SavedRecords(original);
    for (const auto& r : *saved) EXPECT_FALSE(r->m_bPlanted);

    Decorated d({});
    AutoSceneCfgInfo cfg;
    cfg.m_lstResIDs = {201};
    cfg.GroundResIDs = {301};
    d.mesh.GenerateMesh(&cfg, 0, SmallCave(), 2.0f, 1, nullptr, nullptr, saved);
    // This compares pointers: the builder takes over the list it is given and does not copy it.
    ASSERT_EQ(d.mesh.m_lstBorderGameObjects, saved);
    ASSERT_EQ(saved->size(), 2u);
    // A record refers to its folder weakly, so the pointer has to be locked; the folder itself
    // hangs under the builder's object.
    const auto folder = (*saved)[0]->parent.lock();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->name, "BorderObjectsFolder");
    EXPECT_EQ(folder->transform().parent(), &d.object->transform());
    for (size_t i = 0; i < 2; ++i) {
        const MapGameObjeInfo& r = *(*saved)[i];
        const MapGameObjeInfo& o = *original[i];
        EXPECT_EQ(r.parent.lock(), folder);
        EXPECT_EQ(r.m_iIndex, o.m_iIndex);
        EXPECT_EQ(r.m_iResID, o.m_iResID);
        EXPECT_EQ(r.m_fScale, o.m_fScale);
        EXPECT_TRUE(r.m_vPos.Equals(o.m_vPos));
        EXPECT_TRUE(r.m_Rot.Equals(o.m_Rot));
        EXPECT_EQ(r.m_GameObjType, o.m_GameObjType);
        EXPECT_FALSE(r.m_bPlanted);
    }
    // A later layout request keeps the restored records and draws nothing.
    Script({});
    FakeDecorationScene scene;
    scene.LoadAndLayOut(cfg, d.mesh);
    EXPECT_EQ(d.mesh.m_lstBorderGameObjects->size(), 2u);
    // A rebuild (which paints, drawing) replaces the folder: one folder under the builder.
    platform::SetRandomSource(nullptr);
    d.mesh.GenerateMesh(&cfg, 0, SmallCave(), 2.0f, 1, nullptr, nullptr, SavedRecords(original));
    EXPECT_EQ(d.object->transform().childCount(), 1);
}

TEST_F(BorderDecorationsTest, SavedRecordsAreKeptUnlessTheyHaveNoPosition) {
    // Unknown resources and positions off the map are the player's saved
    // layout and stay; a position that is no number cannot be placed.
    const MapGameObjeInfoList original = {
        Record(0, 201, {1, 0, 2}, BorderObjType::BorderObjType_Wall),
        Record(1, 999, {1, 0, 2}, BorderObjType::BorderObjType_Wall),    // no such resource
        Record(2, 201, {500, 0, 2}, BorderObjType::BorderObjType_Wall),  // off the 22-unit map
        Record(3, 201, {std::numeric_limits<float>::quiet_NaN(), 0, 0}, BorderObjType::BorderObjType_Wall),
        Record(4, 301, {-2, 0, -2}, BorderObjType::BorderObjType_Ground),
        Record(5, 201, {0, std::numeric_limits<float>::infinity(), 0}, BorderObjType::BorderObjType_Wall)};
    Decorated d({});
    AutoSceneCfgInfo cfg;
    cfg.m_lstResIDs = {201};
    cfg.GroundResIDs = {301};
    CapturedLog log;
    d.mesh.GenerateMesh(&cfg, 0, SmallCave(), 2.0f, 1, nullptr, nullptr, SavedRecords(original));
    std::vector<int32_t> kept;
    for (const auto& r : *d.mesh.m_lstBorderGameObjects) kept.push_back(r->m_iIndex);
    // Kept records hold on to their saved indices; the gap left by record 3 is not closed by
    // renumbering.
    EXPECT_EQ(kept, (std::vector<int32_t>{0, 1, 2, 4}));
    // Records 1 and 2 are unusual but accepted, so they must not be logged as skipped.
    EXPECT_FALSE(log.Contains("decoration 1"));
    EXPECT_FALSE(log.Contains("decoration 2"));
    EXPECT_TRUE(log.Contains("saved decoration 3 has no finite position, skipped"));
    EXPECT_TRUE(log.Contains("saved decoration 5 has no finite position, skipped"));
}

TEST_F(BorderDecorationsTest, SavedRecordListReadIsBoundsChecked) {
    const MapGameObjeInfoList one = {Record(0, 201, {1, 0, 2}, BorderObjType::BorderObjType_Wall)};
    const std::vector<uint8_t> bytes = SavedBytes(one);
    // The list starts with a count of 4 bytes. A record takes 44: index, resource, scale and kind
    // at 4 each, the position at 12 and the rotation at 16. The planted flag has no place in it.
    EXPECT_EQ(bytes.size(), 4u + 44u);

    // A count beyond the bytes left.
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
    {
        CapturedLog log;
        StreamWrapper reader{std::span<uint8_t>(cut)};
        MapGameObjeInfoList read;
        // After the count 43 bytes are left where one record needs 44. The count is refused before
        // anything is read, so the list stays empty.
        EXPECT_FALSE(ReadSavedDecorations(reader, read));
        EXPECT_TRUE(read.empty());
        EXPECT_TRUE(log.Contains("saved map decorations have a bad count 1"));
    }
    // A negative count.
    std::vector<uint8_t> negative = bytes;
    // Four bytes of 0xff read as the signed count -1, which a check against the bytes left alone
    // could miss.
    negative[0] = negative[1] = negative[2] = negative[3] = 0xff;
    {
        StreamWrapper reader{std::span<uint8_t>(negative)};
        MapGameObjeInfoList read;
        EXPECT_FALSE(ReadSavedDecorations(reader, read));
    }
    // An unknown kind is skipped.
    std::vector<uint8_t> oddKind = bytes;
    // The kind is the last field, so its lowest byte is four from the end; with the other three at
    // zero it reads as 7.
    oddKind[bytes.size() - 4] = 7;
    {
        CapturedLog log;
        StreamWrapper reader{std::span<uint8_t>(oddKind)};
        MapGameObjeInfoList read;
        // An unknown kind drops just that record and the read still succeeds, unlike a bad count,
        // which fails the whole list.
        EXPECT_TRUE(ReadSavedDecorations(reader, read));
        EXPECT_TRUE(read.empty());
        EXPECT_TRUE(log.Contains("unknown kind 7"));
    }
}

}  // namespace
}  // namespace tolvane::test
