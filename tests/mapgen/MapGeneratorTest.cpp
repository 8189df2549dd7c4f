/*
 * Checks the cave map generator from its single steps, such as filling, smoothing, region
 * filtering and room joining, up to whole maps that are made, saved and restored. The step tests
 * put a small grid in the generator's map and call one method; most whole-map tests use a
 * GeneratorObject, whose mesh builder turns the framed grid into tiles. Cells are 1 for wall and 0
 * for floor, x is the first index, and 1001 marks the border band. Random source, clock and ground
 * painter are shared by the process, so the fixture cleans up around each test.
 */
#include "mapgen/MapGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "MapGenTestSupport.h"
#include "mapgen/CustomTerrain.h"
#include "mapgen/MeshGenerator.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane::test {
namespace {

using Coord = MapGenerator::Coord;
using Room = MapGenerator::Room;

class MapGeneratorTest : public MapGenTest {};

// Settings for a square map: the generator takes its height from m_iWidth too. The border of 4
// goes on each side, so a width of 30 gives a framed grid of 38.
std::shared_ptr<AutoSceneCfgInfo> Settings(int32_t width) {
    auto cfg = std::make_shared<AutoSceneCfgInfo>();
    cfg->m_iWidth = width;
    cfg->m_iBorderWidth = 4;
    cfg->m_fSquareWidth = 4.0f;
    cfg->WalkableGridExpandWidth = 2;
    return cfg;
}

// The record's 80 percent differs from the generator's own 45, so a copied value would show.
TEST_F(MapGeneratorTest, SettingsRecordSetsSizesButNotTheFillPercent) {
    MapGenerator gen;
    auto cfg = Settings(37);
    cfg->m_fRandomFillPercent = 80.0f;
    gen.SetMapMeshCfg(cfg);
    EXPECT_EQ(gen.width, 37);
    EXPECT_EQ(gen.height, 37);
    EXPECT_EQ(gen.SquareSize, 4.0f);
    EXPECT_EQ(gen.borderSize, 4);
    EXPECT_EQ(gen.WalkableGridExpandWidth, 2);
    EXPECT_EQ(gen.randomFillPercent, 45);
    EXPECT_EQ(gen.SceneCfg, cfg);

    // A null record drops the old one but leaves the sizes that one had set.
    gen.SetMapMeshCfg(nullptr);
    EXPECT_EQ(gen.SceneCfg, nullptr);
    EXPECT_EQ(gen.width, 37);
}

TEST_F(MapGeneratorTest, FillWallsEveryEdgeCellAndSmoothingKeepsCornersWall) {
    MapGenerator gen;
    // With a random seed the fill would overwrite the seed text set in the loop.
    gen.useRandomSeed = false;
    gen.width = 31;
    gen.height = 23;
    gen.randomFillPercent = 0;  // every inner cell floor, so only the edge rule makes walls
    for (const char* seedText : {"edge", "另一个", ""}) {
        gen.seed = seedText;
        // 7 is neither wall nor floor, so a cell the fill skipped would fail the check below.
        gen.map = std::make_shared<IntGrid>(gen.width, gen.height, 7);
        gen.RandomFillMap();
        const IntGrid& m = *gen.map;
        for (int32_t x = 0; x < gen.width; ++x) {
            for (int32_t y = 0; y < gen.height; ++y) {
                const bool edge = x == 0 || y == 0 || x == gen.width - 1 || y == gen.height - 1;
                ASSERT_EQ(m(x, y), edge ? 1 : 0) << x << "," << y;
            }
        }
        // m still refers to the same grid, because smoothing writes in place. A corner has five
        // neighbours outside the grid, which count as wall, so it is over the limit of four
        // whatever the inside holds.
        gen.SmoothMap();
        EXPECT_EQ(m(0, 0), 1);
        EXPECT_EQ(m(gen.width - 1, 0), 1);
        EXPECT_EQ(m(0, gen.height - 1), 1);
        EXPECT_EQ(m(gen.width - 1, gen.height - 1), 1);
    }
}

// Of the eight neighbours of (0, 0) five lie outside the 3 by 3 grid, of (1, 0) three, and of the
// middle cell none. Turning (1, 1) to wall then raises the corner's count from 5 to 6.
TEST_F(MapGeneratorTest, CellOutsideTheGridCountsAsWall) {
    MapGenerator gen;
    gen.map = std::make_shared<IntGrid>(3, 3, 0);
    EXPECT_EQ(gen.GetSurroundingWallCount(0, 0), 5);
    EXPECT_EQ(gen.GetSurroundingWallCount(1, 0), 3);
    EXPECT_EQ(gen.GetSurroundingWallCount(1, 1), 0);
    (*gen.map)(1, 1) = 1;
    EXPECT_EQ(gen.GetSurroundingWallCount(0, 0), 6);
}

// The four walls lie after (5, 5) in visiting order, so the pass sees them as
// they were; the cells before it stay floor.
TEST_F(MapGeneratorTest, CellWithExactlyFourWallNeighboursKeepsItsValue) {
    // More than four walls make a cell wall and fewer make it floor. At exactly four both starting
    // values must survive; trying one alone would miss a rule that always settles the tie that
    // way.
    for (const int32_t start : {0, 1}) {
        MapGenerator gen;
        gen.map = std::make_shared<IntGrid>(11, 11, 0);
        IntGrid& m = *gen.map;
        m(5, 5) = start;
        m(5, 6) = m(6, 4) = m(6, 5) = m(6, 6) = 1;
        ASSERT_EQ(gen.GetSurroundingWallCount(5, 5), 4);
        gen.SmoothMap();
        EXPECT_EQ(m(5, 5), start) << "start " << start;
        // When (4, 4) is visited the only wall it can touch is (5, 5), so it stays floor.
        EXPECT_EQ(m(4, 4), 0);
    }
}

TEST_F(MapGeneratorTest, SmoothingWritesInPlace) {
    // The edge cells visited first turn to wall; the inner cells below see
    // those new walls. Judged on the grid as it was, each of them would have
    // fewer than four walls and become floor.
    MapGenerator gen;
    gen.map = GridFromText({
        "...#.",
        ".....",
        ".#...",
        ".....",
        "#.#..",
    });
    IntGrid& m = *gen.map;
    // Take (1, 1): it starts with one wall neighbour, (1, 2). The pass runs down column 0 first,
    // then reaches (1, 0), so by its turn (0, 0), (0, 1), (0, 2) and (1, 0) are wall as well. That
    // makes five, and the cell turns to wall.
    const std::vector<Coord> inner{{1, 1}, {1, 2}, {1, 3}, {2, 1}};
    for (const Coord c : inner) ASSERT_LT(gen.GetSurroundingWallCount(c.tileX, c.tileY), 4);
    gen.SmoothMap();
    for (const Coord c : inner) EXPECT_EQ(m(c.tileX, c.tileY), 1) << c.tileX << "," << c.tileY;
}

// One case of a blob of the opposite value on a uniform background. roomFound is the expected
// result of ProcessMap, which is false when no floor region is left.
struct RegionCase {
    int32_t background;
    int32_t blobCells;
    bool blobSurvives;
    bool roomFound;
};

class RegionThresholdTest : public MapGeneratorTest, public ::testing::WithParamInterface<RegionCase> {};

// A region of 49 cells takes the value around it, one of 50 stays, and the same limit holds for
// wall in floor and floor in wall. Filling the only pocket leaves the map all wall.
TEST_P(RegionThresholdTest, RegionsUnderFiftyCellsAreFilledIn) {
    const RegionCase c = GetParam();
    MapGenerator gen;
    gen.width = gen.height = 24;
    gen.map = std::make_shared<IntGrid>(24, 24, c.background);
    IntGrid& m = *gen.map;
    const int32_t blob = 1 - c.background;
    FillRect(m, 5, 5, 11, 11, blob);  // 49 cells
    // (12, 5) shares a side with (11, 5), so it joins the 7 by 7 blob and brings it to 50 cells.
    if (c.blobCells == 50) m(12, 5) = blob;
    EXPECT_EQ(gen.ProcessMap(), c.roomFound);
    const int32_t expected = c.blobSurvives ? blob : c.background;
    EXPECT_EQ(m(8, 8), expected);
    EXPECT_EQ(m(5, 5), expected);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, RegionThresholdTest,
                         ::testing::Values(RegionCase{0, 49, false, true},   // wall speck filled
                                           RegionCase{0, 50, true, true},    // wall region stays
                                           RegionCase{1, 49, false, false},  // pocket walled, no room
                                           RegionCase{1, 50, true, true}));  // room

// Only side neighbours are entered, in the order (1, 2), (2, 1), (2, 3), (3, 2) from the middle. A
// tile listed twice would push the count past the 25 cells of the grid.
TEST_F(MapGeneratorTest, FloodFillVisitsLeftThenColumnThenRight) {
    MapGenerator gen;
    gen.map = std::make_shared<IntGrid>(5, 5, 0);
    const std::vector<Coord> tiles = gen.GetRegionTiles(2, 2);
    ASSERT_EQ(tiles.size(), 25u);
    const std::vector<Coord> firstFive(tiles.begin(), tiles.begin() + 5);
    EXPECT_EQ(firstFive, (std::vector<Coord>{{2, 2}, {1, 2}, {2, 1}, {2, 3}, {3, 2}}));
}

TEST_F(MapGeneratorTest, RoomListsAnEdgeTileOncePerWallSide) {
    const auto grid = GridFromText({
        "###",
        "#.#",
        "#..",
    });
    // Only side neighbours inside the grid count here. (1, 2) and (2, 2) lie on the last row, yet
    // the outside adds no entry for them, unlike in GetSurroundingWallCount.
    const Room room({{1, 1}, {1, 2}, {2, 2}}, *grid);
    EXPECT_EQ(room.roomSize, 3);
    // (1, 1): walls left, right, up (y 0); (1, 2): wall left; (2, 2): wall at (2, 1).
    EXPECT_EQ(room.edgeTiles, (std::vector<Coord>{{1, 1}, {1, 1}, {1, 1}, {1, 2}, {2, 2}}));
}

// The number of points is the larger of the two coordinate differences: 5 from (2, 2) to (7, 4), 3
// from (4, 4) to (3, 1), none when both ends are equal. ConnectClosestRooms digs a disc at each
// point, so the end tile gets none of its own.
TEST_F(MapGeneratorTest, LineListsTheStartAndExcludesTheEnd) {
    EXPECT_EQ(MapGenerator::GetLine({2, 2}, {7, 4}), (std::vector<Coord>{{2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}));
    EXPECT_EQ(MapGenerator::GetLine({10, 10}, {13, 10}), (std::vector<Coord>{{10, 10}, {11, 10}, {12, 10}}));
    EXPECT_EQ(MapGenerator::GetLine({4, 4}, {3, 1}), (std::vector<Coord>{{4, 4}, {4, 3}, {3, 2}}));
    EXPECT_TRUE(MapGenerator::GetLine({5, 5}, {5, 5}).empty());
}

// Two rooms facing each other whose only closest pair is (10, 10) – (13, 10).
TEST_F(MapGeneratorTest, NearestRoomsGetOnePassageOfDiscs) {
    MapGenerator gen;
    gen.width = 26;
    gen.height = 22;
    gen.map = std::make_shared<IntGrid>(gen.width, gen.height, 1);
    IntGrid& m = *gen.map;
    // The two blocks end at column 9 and begin at column 14. The single tiles at (10, 10) and (13,
    // 10) bring the rooms to 3 apart and fix the row in which the passage runs.
    FillRect(m, 3, 5, 9, 15, 0);
    m(10, 10) = 0;
    FillRect(m, 14, 5, 20, 15, 0);
    m(13, 10) = 0;
    // Wall before the dig, so floor here afterwards can only come from a disc.
    ASSERT_EQ(m(12, 15), 1);

    auto regions = gen.GetRegions(0);
    ASSERT_EQ(regions.size(), 2u);
    Room a(regions[0], m);
    Room b(regions[1], m);
    // ProcessMap is not called here, so the test names the main room itself. Reachability spreads
    // from this room to the ones joined to it.
    a.isMainRoom = a.isAccessibleFromMainRoom = true;
    // Rooms refer to each other by address in connectedRooms, so a and b must not move while the
    // list is in use.
    std::vector<Room*> rooms{&a, &b};
    gen.ConnectClosestRooms(rooms);

    EXPECT_EQ(a.connectedRooms, (std::vector<Room*>{&b}));
    EXPECT_EQ(b.connectedRooms, (std::vector<Room*>{&a}));
    EXPECT_TRUE(b.isAccessibleFromMainRoom);
    // Discs of radius 5 round (10, 10), (11, 10) and (12, 10).
    EXPECT_EQ(m(12, 15), 0);  // 5 from (12, 10)
    // The radius is inclusive: a cell at exactly 5 compares 25 with 25 and is dug.
    EXPECT_EQ(m(11, 5), 0);   // 5 from (11, 10)
    EXPECT_EQ(m(10, 15), 0);  // 5 from (10, 10)
    EXPECT_EQ(m(12, 4), 1);   // 6 from (12, 10)
    // This cell is 5 rows from (13, 10), so it would be floor if the end of the line got a disc
    // too.
    EXPECT_EQ(m(13, 15), 1);  // 1² + 5² from (12, 10)
    EXPECT_EQ(m(13, 4), 1);
}

// A and B face each other, C lies below A and D below B; C and D face each
// other. Rooms in the order A, B, C, D. A joins B; B already has a passage and
// starts none (its nearest free room would be C); C joins D; the forced pass
// then joins the pair {C, D} through its nearest reachable room, A.
TEST_F(MapGeneratorTest, RoomWithAPassageStartsNoOtherInTheUnforcedPass) {
    MapGenerator gen;
    gen.width = 28;
    gen.height = 35;
    gen.map = std::make_shared<IntGrid>(gen.width, gen.height, 1);
    IntGrid& m = *gen.map;
    FillRect(m, 2, 22, 12, 32, 0);   // A
    FillRect(m, 15, 22, 25, 32, 0);  // B: 3 right of A
    FillRect(m, 2, 8, 12, 17, 0);    // C: 5 below A
    FillRect(m, 15, 8, 25, 15, 0);   // D: 3 right of C, 7 below B
    // Each room is flooded from one of its corners while the map is still undug. After a passage
    // is dug, the same flood would run on into the neighbouring room.
    Room a(gen.GetRegionTiles(2, 22), m);
    Room b(gen.GetRegionTiles(15, 22), m);
    Room c(gen.GetRegionTiles(2, 8), m);
    Room d(gen.GetRegionTiles(15, 8), m);
    a.isMainRoom = a.isAccessibleFromMainRoom = true;
    std::vector<Room*> rooms{&a, &b, &c, &d};
    // Between the pairs {A, B} and {C, D} the shortest link is A to C with 5 rows. B to D takes 7
    // rows, and B to C takes 3 columns and 5 rows, about 5.8.
    gen.ConnectClosestRooms(rooms);

    // The lists keep the order in which passages were made: A has B from the unforced pass before
    // C from the forced one, and C has D before A.
    EXPECT_EQ(a.connectedRooms, (std::vector<Room*>{&b, &c}));
    EXPECT_EQ(b.connectedRooms, (std::vector<Room*>{&a}));
    EXPECT_EQ(c.connectedRooms, (std::vector<Room*>{&d, &a}));
    EXPECT_EQ(d.connectedRooms, (std::vector<Room*>{&c}));
    for (const Room* r : rooms) EXPECT_TRUE(r->isAccessibleFromMainRoom);
}

// Makes the generator's map a width × height grid of wall.
IntGrid& WallOnly(MapGenerator& gen, int32_t width, int32_t height) {
    gen.width = width;
    gen.height = height;
    gen.map = std::make_shared<IntGrid>(width, height, 1);
    // The reference points into the grid gen.map holds, so it is good only until the map is
    // replaced. Digging changes this same grid and shows through it.
    return *gen.map;
}

// Four rooms in a row, the main room first, each gap one wider than the one
// before: with only the forced passes, each pass joins the next room through
// the room the pass before reached, not through the main room, and a passage
// crosses each gap.
TEST_F(MapGeneratorTest, ForcedPassesJoinEachRoomThroughTheRoomReachedBefore) {
    MapGenerator gen;
    IntGrid& m = WallOnly(gen, 50, 20);
    // Columns x0..x1 of rows 5..14; gaps of 3, 4 and 5 wall cells.
    const std::vector<std::pair<int32_t, int32_t>> columns{{2, 9}, {13, 20}, {25, 32}, {38, 45}};
    for (const auto& [x0, x1] : columns) FillRect(m, x0, 5, x1, 14, 0);
    // A column counts as open as soon as one of its rows is floor. m is captured by reference, so
    // the same check works before and after the dig.
    const auto gapOpen = [&m](int32_t x) {
        for (int32_t y = 0; y < m.GetLength(1); ++y)
            if (m(x, y) == 0) return true;
        return false;
    };
    // The middles are (9 + 13) / 2 = 11, (20 + 25) / 2 = 22 and (32 + 38) / 2 = 35, all wall
    // before the passes.
    std::vector<int32_t> gapMiddles;
    for (size_t i = 0; i + 1 < columns.size(); ++i)
        gapMiddles.push_back((columns[i].second + columns[i + 1].first) / 2);
    for (const int32_t x : gapMiddles) ASSERT_FALSE(gapOpen(x)) << x;

    // Each room is allocated on its own because rooms store each other's addresses. Held by value,
    // they would move when the vector grows and leave those pointers dangling.
    std::vector<std::unique_ptr<Room>> owned;
    std::vector<Room*> rooms;
    for (const auto& column : columns) {
        owned.push_back(std::make_unique<Room>(gen.GetRegionTiles(column.first, 5), m));
        rooms.push_back(owned.back().get());
    }
    rooms.front()->isMainRoom = rooms.front()->isAccessibleFromMainRoom = true;
    // Passing true starts with the forced passes. At first only room 0 is reachable and room 1 is
    // nearest. Room 2 is then 5 columns from room 1 but 16 from room 0, so it is joined through
    // room 1, and room 3 in turn through room 2.
    gen.ConnectClosestRooms(rooms, true);

    for (size_t i = 0; i < rooms.size(); ++i) {
        // The earlier neighbour comes first, since a room is reached from it before it can pass
        // the connection on. The first and last rooms have one neighbour.
        std::vector<Room*> neighbours;
        if (i > 0) neighbours.push_back(rooms[i - 1]);
        if (i + 1 < rooms.size()) neighbours.push_back(rooms[i + 1]);
        EXPECT_EQ(rooms[i]->connectedRooms, neighbours) << "room " << i;
        EXPECT_TRUE(rooms[i]->isAccessibleFromMainRoom) << "room " << i;
    }
    for (const int32_t x : gapMiddles) EXPECT_TRUE(gapOpen(x)) << x;
}

TEST_F(MapGeneratorTest, TwoDimensionalDungeonSwitchOpensTheWholeGridAsOneRoom) {
    GeneratorObject o;
    auto cfg = Settings(30);
    cfg->Is2DDungeon = true;
    o.gen.SetMapMeshCfg(cfg);
    o.gen.useRandomSeed = false;
    o.gen.seed = "dungeon";
    // A full fill percentage would give only wall, so an all-floor grid must come from the switch.
    o.gen.randomFillPercent = 100;
    ASSERT_TRUE(o.gen.GenerateMap());
    const auto& cells = o.gen.map->Cells();
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](int32_t v) { return v == 0; }));
    // Every square between two map cells is all floor.
    ASSERT_NE(o.gen.GetMeshData(), nullptr);
    // 30 cells in a row have 29 squares between them, which makes 841 big tiles.
    EXPECT_EQ(o.gen.GetAllWalkableBigTileInfo()->size(), static_cast<size_t>(29 * 29));
}

TEST_F(MapGeneratorTest, SameSeedTextGivesTheSameGrid) {
    const auto layout = [](const char* seedText) {
        GeneratorObject o;
        o.gen.SetMapMeshCfg(Settings(40));
        o.gen.useRandomSeed = false;
        o.gen.seed = seedText;
        // EXPECT is needed here: ASSERT returns without a value, which a lambda that returns a
        // grid does not allow.
        EXPECT_TRUE(o.gen.CreateMap(nullptr));
        // Returned by value, since the generator and its hold on the map end with this call.
        return *o.gen.map;
    };
    const IntGrid first = layout("洞穴 7");
    EXPECT_EQ(layout("洞穴 7"), first);
    EXPECT_NE(layout("洞穴 8"), first);
    EXPECT_EQ(first.GetLength(0), 40);
    EXPECT_EQ(first.GetLength(1), 40);
}

// Attempts within one frame read the same time. As equal seed text gives an equal grid, a retry
// without the added number would only repeat the layout that had just failed.
TEST_F(MapGeneratorTest, RandomSeedComesFromTheClockAndDiffersPerAttempt) {
    MapGenerator gen;
    platform::Time::GetInstance().BeginFrame(1.5f);
    gen.map = std::make_shared<IntGrid>(10, 10);
    gen.RandomFillMap();
    EXPECT_EQ(gen.seed, "1.5");
    gen.RandomFillMap();
    EXPECT_EQ(gen.seed, "1.5#1");
    // The clock adds up, 1.5 + 0.25 = 1.75, and a new time drops the attempt number again.
    platform::Time::GetInstance().BeginFrame(0.25f);
    gen.RandomFillMap();
    EXPECT_EQ(gen.seed, "1.75");
}

TEST_F(MapGeneratorTest, MapIsFramedWithTheBorderBand) {
    GeneratorObject o;
    o.gen.SetMapMeshCfg(Settings(30));
    o.gen.useRandomSeed = false;
    o.gen.seed = "frame";
    ASSERT_TRUE(o.gen.CreateMap(nullptr));
    const IntGrid& framed = *o.gen.GetBorderedMap();
    const IntGrid& m = *o.gen.map;
    ASSERT_EQ(framed.GetLength(0), 38);
    ASSERT_EQ(framed.GetLength(1), 38);
    for (int32_t x = 0; x < 38; ++x) {
        for (int32_t y = 0; y < 38; ++y) {
            const bool inside = x >= 4 && y >= 4 && x < 34 && y < 34;
            // Map cell (0, 0) sits at (4, 4) in the frame, and cells 4 to 33 on each axis come
            // from the map.
            ASSERT_EQ(framed(x, y), inside ? m(x - 4, y - 4) : 1001) << x << "," << y;
        }
    }
    // Tile configurations belong to the squares between cells, so 38 framed cells give 37. Each
    // square that is meshed yields four tiles.
    EXPECT_EQ(o.mesh.tileConfiguration->GetLength(0), 37);
    EXPECT_EQ(o.gen.GetMeshData()->TileCount(), 4 * o.mesh.iWillToTriangelSqure);
}

// The painter's only draws on a restore are the base cells it replaces from
// the saved block; any integer draw would be a layout or spawn draw.
class FloatsOnlyRandom final : public platform::IRandomSource {
public:
    explicit FloatsOnlyRandom(float value) : m_value(value) {}
    // Throwing turns an unexpected draw into a test failure at once, where a returned number could
    // slip through unnoticed.
    int32_t Range(int32_t, int32_t) override { throw std::logic_error("integer draw on a restore"); }
    float Range(float minInclusive, float maxInclusive) override {
        // Places the fixed fraction within the range: with 0.99, a range from 0 to 10 gives 9.9.
        return minInclusive + (maxInclusive - minInclusive) * m_value;
    }
    float Value() override { return m_value; }

private:
    float m_value;
};

TEST_F(MapGeneratorTest, RestoreDrawsNothingAndRebuildsTheSameGround) {
    GeneratorObject made;
    made.gen.SetMapMeshCfg(Settings(36));
    made.gen.useRandomSeed = false;
    made.gen.seed = "restore";
    ASSERT_TRUE(made.gen.CreateMap(nullptr));
    const std::shared_ptr<IntGrid> saved = made.gen.GetSavedGrid();
    // A copy is needed because RecoverMap takes over the saved grid itself. Comparing that grid
    // with itself later would hide a change.
    const IntGrid savedCopy = *saved;
    const std::vector<int32_t> savedBlock = *made.mesh.m_iBaseBrushBlock;
    const FloatGrid savedNoise = *made.mesh.m_brushNoiseMap;

    GeneratorObject again;
    again.gen.SetMapMeshCfg(Settings(36));
    again.gen.seed = "something else";
    // Set only after the first map is made, so the restriction applies to the restore alone. The
    // fixture puts the default source back.
    platform::SetRandomSource(std::make_shared<FloatsOnlyRandom>(0.99f));
    auto block = std::make_shared<std::vector<int32_t>>(savedBlock);
    auto decorations = std::make_shared<MapGameObjeInfoList>();
    decorations->push_back(std::make_shared<MapGameObjeInfo>());
    again.gen.SceneCfg->m_lstResIDs = {5};
    decorations->front()->m_iResID = 5;  // a resource of the settings, at the origin
    // The first two arguments are the border width and the walkable expand width. They equal those
    // in Settings, so both generators frame the map alike.
    ASSERT_TRUE(again.gen.RecoverMap(4, 2, saved, block, nullptr, decorations));

    EXPECT_EQ(again.gen.seed, "something else");
    EXPECT_EQ(again.gen.map, saved);  // taken over, not copied
    EXPECT_EQ(*again.gen.map, savedCopy);
    EXPECT_EQ(*again.gen.GetBorderedMap(), *made.gen.GetBorderedMap());
    EXPECT_EQ(again.gen.GetMeshData()->TileCount(), made.gen.GetMeshData()->TileCount());
    EXPECT_EQ(*again.mesh.tileConfiguration, *made.mesh.tileConfiguration);
    EXPECT_EQ(again.mesh.m_iBaseBrushBlock, block);
    EXPECT_EQ(*again.mesh.m_iBaseBrushBlock, savedBlock);
    EXPECT_EQ(*again.mesh.m_brushNoiseMap, savedNoise);  // recomputed, the same
    EXPECT_EQ(again.mesh.m_lstBorderGameObjects, decorations);
    EXPECT_EQ(decorations->size(), 1u);
}

// The ground painter lives for the process; a map whose generator is gone
// must not stay in memory with it. Another generator's ground, the one being
// painted, stays bound.
TEST_F(MapGeneratorTest, GoneGeneratorLeavesNoGroundWithThePainter) {
    auto first = std::make_unique<GeneratorObject>();
    first->gen.SetMapMeshCfg(Settings(36));
    first->gen.useRandomSeed = false;
    first->gen.seed = "left";
    ASSERT_TRUE(first->gen.CreateMap(nullptr));
    std::shared_ptr<IntGrid> saved = first->gen.GetSavedGrid();
    std::shared_ptr<MapGameObjeInfoList> decorations;
    ASSERT_TRUE(first->gen.RecoverMap(4, 2, saved, nullptr, nullptr, decorations));
    // A weak pointer, so that the test itself does not keep the ground alive.
    const std::weak_ptr<TileMeshData> firstGround = first->gen.GetMeshData();
    CustomTerrain& painter = CustomTerrain::GetInstance();
    ASSERT_EQ(painter.m_meshData, firstGround.lock());

    auto second = std::make_unique<GeneratorObject>();
    second->gen.SetMapMeshCfg(Settings(36));
    second->gen.useRandomSeed = false;
    second->gen.seed = "standing";
    ASSERT_TRUE(second->gen.CreateMap(nullptr));
    const std::weak_ptr<TileMeshData> secondGround = second->gen.GetMeshData();
    const size_t tiles = painter.mTiles.size();
    ASSERT_GT(tiles, 0u);

    // The first generator's ground is no longer painted: it goes with it.
    first.reset();
    EXPECT_TRUE(firstGround.expired());
    // A dying generator may release the painter only from its own ground. Clearing it regardless
    // would empty the tiles of the second map, which is still in use.
    EXPECT_EQ(painter.m_meshData, secondGround.lock());
    EXPECT_EQ(painter.mTiles.size(), tiles);
    EXPECT_NE(painter.GetTileByIndex(0), nullptr);

    second.reset();
    EXPECT_TRUE(secondGround.expired());
    EXPECT_EQ(painter.m_meshData, nullptr);
    // Zero capacity shows that the memory is given back; clearing a vector alone leaves its
    // capacity as it was.
    EXPECT_EQ(painter.mTiles.capacity(), 0u);
    EXPECT_EQ(painter.GetTileByIndex(0), nullptr);
    EXPECT_EQ(painter.GetBySmallTileIndex({2.0f, 2.0f}), nullptr);
}

// The frame follows the map, not the save: 20 + 2 × 3 = 26. The 12 by 15 saved cells fill x 3 to
// 14 and y 3 to 17, and the uncovered part of the map becomes border as well.
TEST_F(MapGeneratorTest, SmallerSavedGridIsFramedWithBorderCells) {
    GeneratorObject o;
    o.gen.SetMapMeshCfg(Settings(20));
    auto saved = std::make_shared<IntGrid>(12, 15, 0);
    std::shared_ptr<MapGameObjeInfoList> decorations;
    ASSERT_TRUE(o.gen.RecoverMap(3, 1, saved, nullptr, nullptr, decorations));
    const IntGrid& framed = *o.gen.GetBorderedMap();
    ASSERT_EQ(framed.GetLength(0), 26);
    for (int32_t x = 0; x < 26; ++x) {
        for (int32_t y = 0; y < 26; ++y) {
            const bool saved_cell = x >= 3 && y >= 3 && x < 15 && y < 18;
            ASSERT_EQ(framed(x, y), saved_cell ? 0 : 1001) << x << "," << y;
        }
    }
    // Border and expand width come from the RecoverMap arguments and replace the 4 and 2 of the
    // settings, while the map size stays.
    EXPECT_EQ(o.gen.borderSize, 3);
    EXPECT_EQ(o.gen.WalkableGridExpandWidth, 1);
    EXPECT_EQ(o.gen.width, 20);
}

TEST_F(MapGeneratorTest, LargerSavedGridIsTakenAndCutToTheMap) {
    // A save made for a larger map keeps the player's layout: the cells
    // inside the map are used, the rest are left out of the mesh.
    for (const auto& [len0, len1] : {std::pair{31, 20}, std::pair{10, 31}, std::pair{40, 40}}) {
        // The sizes are too long on the first axis, the second and both. The 10 by 31 grid is also
        // short on the first axis, so map columns 10 to 19 are framed as border.
        GeneratorObject o;
        o.gen.SetMapMeshCfg(Settings(20));
        auto saved = std::make_shared<IntGrid>(len0, len1, 1);
        for (int32_t x = 2; x < std::min(len0, 18); ++x)
            for (int32_t y = 2; y < std::min(len1, 18); ++y) (*saved)(x, y) = 0;
        std::shared_ptr<MapGameObjeInfoList> decorations;
        CapturedLog log;
        ASSERT_TRUE(o.gen.RecoverMap(3, 1, saved, nullptr, nullptr, decorations));
        EXPECT_FALSE(log.Contains("generating a new map")) << len0 << "x" << len1;
        EXPECT_EQ(o.gen.map, saved) << "the saved grid itself is kept";
        const IntGrid& framed = *o.gen.GetBorderedMap();
        ASSERT_EQ(framed.GetLength(0), 26);
        ASSERT_EQ(framed.GetLength(1), 26);
        for (int32_t x = 0; x < 26; ++x) {
            for (int32_t y = 0; y < 26; ++y) {
                const int32_t mx = x - 3;
                const int32_t my = y - 3;
                const bool inside = mx >= 0 && my >= 0 && mx < std::min(len0, 20) && my < std::min(len1, 20);
                ASSERT_EQ(framed(x, y), inside ? (*saved)(mx, my) : 1001) << x << "," << y;
            }
        }
    }
}

// One saved grid that RecoverMap must turn down. A negative len0 stands for no grid at all, while
// 0 gives a grid without cells; both expect the same message.
struct RefusedGridCase {
    const char* name;
    int32_t len0;
    int32_t len1;
    int32_t oddCell;  // value written at (1, 1)
    const char* logFragment;
};

class RefusedSavedGridTest : public MapGeneratorTest, public ::testing::WithParamInterface<RefusedGridCase> {};

TEST_P(RefusedSavedGridTest, IsLoggedAndTheMapGeneratedAnew) {
    const RefusedGridCase c = GetParam();
    GeneratorObject o;
    o.gen.SetMapMeshCfg(Settings(30));
    std::shared_ptr<IntGrid> saved;
    if (c.len0 >= 0) {
        saved = std::make_shared<IntGrid>(c.len0, c.len1, 0);
        // Writing (1, 1) needs at least two cells on each axis, which the empty grid lacks.
        if (c.len0 > 1 && c.len1 > 1) (*saved)(1, 1) = c.oddCell;
    }
    auto decorations = std::make_shared<MapGameObjeInfoList>();
    decorations->push_back(std::make_shared<MapGameObjeInfo>());
    CapturedLog log;
    ASSERT_TRUE(o.gen.RecoverMap(4, 2, saved, nullptr, nullptr, decorations));
    EXPECT_TRUE(log.Contains(c.logFragment)) << c.name;
    EXPECT_TRUE(log.Contains("generating a new map"));
    ASSERT_NE(o.gen.map, saved);
    EXPECT_EQ(o.gen.map->GetLength(0), 30);
    EXPECT_EQ(o.gen.map->GetLength(1), 30);
    // The new map's decorations are laid out afresh, not taken from the refused save.
    EXPECT_TRUE(o.mesh.m_lstBorderGameObjects->empty());
    // The caller's list keeps its one entry, so the new map works on a list of its own.
    EXPECT_EQ(decorations->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedSavedGridTest,
    ::testing::Values(RefusedGridCase{"missing", -1, 0, 0, "no saved grid"},
                      RefusedGridCase{"empty", 0, 0, 0, "no saved grid"},
                      RefusedGridCase{"border cell", 30, 30, 1001, "cells other than floor and wall"},
                      RefusedGridCase{"negative cell", 30, 30, -1, "cells other than floor and wall"}),
    [](const auto& info) {
        // Test names may not contain spaces, so "border cell" becomes "border_cell".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(MapGeneratorTest, CreateMapGivesUpOnASizeWithoutRoomAndBuildsNothing) {
    GeneratorObject o;
    o.gen.SetMapMeshCfg(Settings(30));
    o.gen.useRandomSeed = false;
    o.gen.seed = "first";
    ASSERT_TRUE(o.gen.CreateMap(nullptr));
    const auto standing = o.gen.map;
    const auto standingMesh = o.gen.GetMeshData();

    // The edge is wall, which leaves 4 × 4 = 16 cells for floor, below the 50 a region needs.
    // Every attempt must therefore fail.
    o.gen.width = o.gen.height = 6;  // 16 inner cells: no room of 50 can exist
    // Capturing starts after the first build, so the single message counted below belongs to the
    // failed call and is not repeated for each attempt.
    CapturedLog log;
    EXPECT_FALSE(o.gen.CreateMap(nullptr));
    EXPECT_TRUE(log.Contains("after 64 attempts"));
    EXPECT_EQ(log.Texts().size(), 1u);
    // Comparing pointers shows that failed attempts replace neither the layout nor its mesh, so
    // the two still belong together.
    EXPECT_EQ(o.gen.map, standing);
    EXPECT_EQ(o.gen.GetMeshData(), standingMesh);
}

TEST_F(MapGeneratorTest, WithoutMeshBuilderTheLayoutStandsAndTileQueriesAnswerNone) {
    MapGenerator gen;  // on no object
    gen.useRandomSeed = false;
    gen.seed = "alone";
    CapturedLog log;
    // The result reports the layout alone, so it is true even though no mesh can be built; the log
    // tells of the missing builder.
    EXPECT_TRUE(gen.CreateMap(nullptr));
    EXPECT_TRUE(log.Contains("no mesh builder"));
    EXPECT_EQ(gen.GetMeshData(), nullptr);
    EXPECT_EQ(gen.GetAllWalkableTileInfo(), nullptr);
    EXPECT_EQ(gen.GetAllWalkableBigTileInfo(), nullptr);
    EXPECT_EQ(gen.RandomGetWalkableTile(true), nullptr);
    EXPECT_FALSE(gen.RandomGetSpawnTile(true).has_value());
}

TEST_F(MapGeneratorTest, SpawnTilesComeFromFullyWalkableBigTiles) {
    GeneratorObject o;
    o.gen.SetMapMeshCfg(Settings(30));
    o.gen.useRandomSeed = false;
    o.gen.seed = "spawn";
    ASSERT_TRUE(o.gen.CreateMap(nullptr));
    // The size is taken beforehand because drawing a spawn tile removes one entry from this list.
    const size_t bigTiles = o.gen.GetAllWalkableBigTileInfo()->size();
    ASSERT_GT(bigTiles, 0u);
    const std::optional<GeneratedMapSpawnTile> spawn = o.gen.RandomGetSpawnTile(true);
    ASSERT_TRUE(spawn.has_value());
    EXPECT_EQ(o.gen.GetAllWalkableBigTileInfo()->size(), bigTiles - 1);
    // The spawn's index leads back into the tile list of the mesh, which lets its corner and
    // centre be compared with the tile they came from.
    const auto tile = o.gen.GetMeshData()->m_tileInfos[static_cast<size_t>(spawn->m_iTileIndex)];
    EXPECT_TRUE(tile->m_bWalkable);
    EXPECT_EQ(spawn->m_vLowerRight.x, o.gen.GetMeshData()->TileCorners(*tile)[3].x);
    EXPECT_EQ(spawn->vCenter.z, o.gen.GetMeshData()->TileCentre(*tile).z);
}

// Both 51 / 2 and 50 / 2 give 25, so tile 0 lies at -25 + 0.5 = -24.5 on either axis. Halving 51
// as a float would move x to -25.
TEST_F(MapGeneratorTest, CoordToWorldPointHalvesWithIntegers) {
    MapGenerator gen;
    gen.width = 51;
    gen.height = 50;
    const platform::Vector3 p = gen.CoordToWorldPoint({0, 0});
    EXPECT_EQ(p.x, -24.5f);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_EQ(p.z, -24.5f);
    // The last valid tile is (50, 49), one below the width and height.
    EXPECT_TRUE(gen.IsInMapRange(50, 49));
    EXPECT_FALSE(gen.IsInMapRange(51, 0));
    EXPECT_FALSE(gen.IsInMapRange(0, -1));
}

}  // namespace
}  // namespace tolvane::test
