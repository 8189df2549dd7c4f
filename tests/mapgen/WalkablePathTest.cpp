#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MapGenTestSupport.h"
#include "mapgen/MeshGenerator.h"
#include "mapgen/TileMeshData.h"

namespace tolvane::test {
namespace {

using Pos = std::pair<int32_t, int32_t>;

class WalkablePathTest : public MapGenTest {};

// Tile data holding one walkable small tile at each position, in the order
// given, on a map of `side` big tiles a side.
std::shared_ptr<TileMeshData> WalkableTiles(const std::vector<Pos>& positions, int32_t side = 40) {
    auto config = std::make_shared<IntGrid>(side, side, 15);
    auto data = std::make_shared<TileMeshData>(static_cast<int32_t>(positions.size()), config, 2.0f, 3);
    for (size_t i = 0; i < positions.size(); ++i) {
        const auto [x, y] = positions[i];
        const auto t = static_cast<int32_t>(i);
        data->UpdateTileInfo(t, 4 * t, x / 2, y / 2, {}, true, x % 2, y % 2);
    }
    return data;
}

std::vector<Pos> RowRun(int32_t from, int32_t to, int32_t row) {
    std::vector<Pos> run;
    for (int32_t x = from; x <= to; ++x) run.emplace_back(x, row);
    return run;
}

std::vector<Pos> Join(std::initializer_list<std::vector<Pos>> parts) {
    std::vector<Pos> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<Pos> Path(const TileMeshData& data) {
    MeshGenerator::TileList path;
    MeshGenerator::WalkableFilter(data, path, 5, true);
    std::vector<Pos> positions;
    for (const auto& tile : path) positions.emplace_back(tile->m_SmallGridX, tile->m_SmallGridY);
    return positions;
}

struct RunCase {
    const char* name;
    std::vector<Pos> tiles;
    std::vector<Pos> path;
};

class RunSelectionTest : public WalkablePathTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunSelectionTest, KeepsTwoTilesLeftOfEachRunsMiddle) {
    const RunCase& c = GetParam();
    EXPECT_EQ(Path(*WalkableTiles(c.tiles)), c.path) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunSelectionTest,
    ::testing::Values(
        // m = 20 − 2 + 9 div 2 = 22.
        RunCase{"ten tiles", RowRun(20, 29, 5), {{22, 5}, {23, 5}}},
        // m = 18: neither 18 nor 19 is in the run.
        RunCase{"two tiles", RowRun(20, 21, 5), {}}, RunCase{"one tile", RowRun(20, 20, 5), {}},
        RunCase{"three tiles", RowRun(20, 22, 5), {{20, 5}}},
        RunCase{"five tiles", RowRun(20, 24, 5), {{20, 5}, {21, 5}}},
        // A run from position 0 is never started, so it gives nothing.
        RunCase{"run from zero", RowRun(0, 9, 5), {}},
        RunCase{"run from zero then another", Join({RowRun(0, 9, 5), RowRun(20, 29, 5)}), {{22, 5}, {23, 5}}},
        // Unordered input rows are sorted by position before the runs are cut.
        RunCase{"unsorted row", {{24, 5}, {20, 5}, {23, 5}, {21, 5}, {22, 5}}, {{20, 5}, {21, 5}}},
        // The grid is 80 positions a side: runs up to its last column, in its
        // last rows, and a run that goes on past its edge.
        RunCase{"runs at the edges",
                Join({RowRun(70, 79, 78), RowRun(70, 79, 79)}),
                {{72, 78}, {73, 78}, {72, 79}, {73, 79}}},
        RunCase{"run past the edge", RowRun(75, 84, 5), {{77, 5}, {78, 5}}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(WalkablePathTest, NoWalkableTileGivesAnEmptyPath) { EXPECT_TRUE(Path(*WalkableTiles({})).empty()); }

TEST_F(WalkablePathTest, OnePieceIsThePathInSelectionOrder) {
    // Rows 3 and 4 (listed upper row first) give touching strips: one piece,
    // rows in ascending order.
    const auto data = WalkableTiles(Join({RowRun(10, 19, 4), RowRun(10, 19, 3)}));
    EXPECT_EQ(Path(*data), (std::vector<Pos>{{12, 3}, {13, 3}, {12, 4}, {13, 4}}));
}

TEST_F(WalkablePathTest, PiecesTwoApartAreJoinedThroughTheWalkableTileBetween) {
    // Rows 10 and 12 give two strips two positions apart; row 11 holds a
    // single tile (a run of one, which selects nothing) under the strips.
    const auto data = WalkableTiles(Join({RowRun(20, 29, 10), {{22, 11}}, RowRun(20, 29, 12)}));
    // The main piece (the first of two equal ones), then the joined piece,
    // then the bridge from (22, 10) towards (22, 12): its steps 1 and 2, the
    // second being the joined piece's own tile, which is listed twice.
    EXPECT_EQ(Path(*data), (std::vector<Pos>{{22, 10}, {23, 10}, {22, 12}, {23, 12}, {22, 11}, {22, 12}}));
}

TEST_F(WalkablePathTest, PiecesOffTheGridAreJoinedThroughTheWalkableTileBetween) {
    // As above, beyond the 80 positions of the grid: the tile between them
    // still opens the line.
    const auto data = WalkableTiles(Join({RowRun(90, 99, 10), {{92, 11}}, RowRun(90, 99, 12)}));
    EXPECT_EQ(Path(*data), (std::vector<Pos>{{92, 10}, {93, 10}, {92, 12}, {93, 12}, {92, 11}, {92, 12}}));
}

TEST_F(WalkablePathTest, PieceWithoutAClearLineStaysOut) {
    // Nothing walkable between the strips: the second piece is not joined.
    const auto data = WalkableTiles(Join({RowRun(20, 29, 10), RowRun(20, 29, 12)}));
    EXPECT_EQ(Path(*data), (std::vector<Pos>{{22, 10}, {23, 10}}));
}

TEST_F(WalkablePathTest, LargestPieceLeadsAndNearestPieceJoinsFirst) {
    // Three strips: rows 10-11 (one piece of four), row 13 and row 20. The
    // piece of row 13 is nearer; the column under x = 22 is walkable through.
    std::vector<Pos> column;
    for (int32_t y = 14; y <= 19; ++y) column.emplace_back(22, y);
    const auto data = WalkableTiles(
        Join({RowRun(20, 29, 20), RowRun(20, 29, 13), {{22, 12}}, RowRun(20, 29, 10), RowRun(20, 29, 11), column}));
    const std::vector<Pos> path = Path(*data);
    ASSERT_GE(path.size(), 4u);
    // The main piece first: rows 10 and 11.
    EXPECT_EQ(std::vector<Pos>(path.begin(), path.begin() + 4),
              (std::vector<Pos>{{22, 10}, {23, 10}, {22, 11}, {23, 11}}));
    // Row 13's piece joins next (over (22, 12)), row 20's after it over the column.
    EXPECT_EQ(path[4], (Pos{22, 13}));
    EXPECT_EQ(path[5], (Pos{23, 13}));
    const auto at20 = std::find(path.begin(), path.end(), Pos{22, 20});
    EXPECT_NE(at20, path.end());
    EXPECT_GT(at20 - path.begin(), 5);
}

TEST_F(WalkablePathTest, PiecesNoClearLineReachesStayOutWhileAFarPieceJoins) {
    // The main piece: rows 10 to 209, each selecting (32, y) and (33, y).
    std::vector<std::vector<Pos>> parts;
    for (int32_t y = 10; y <= 209; ++y) parts.push_back(RowRun(20, 49, y));
    // A column of single tiles under x = 33 down to row 218, whose run of
    // ten selects (32, 218) and (33, 218): 81 away, with a clear line.
    for (int32_t y = 210; y <= 217; ++y) parts.push_back({{33, y}});
    parts.push_back(RowRun(30, 39, 218));
    // Ten pieces of one row each, every third row from 10 on, 69 positions
    // beside the main piece across ground no line crosses: never joined.
    for (int32_t y = 10; y < 40; y += 3) parts.push_back(RowRun(100, 109, y));
    std::vector<Pos> tiles;
    for (const auto& part : parts) tiles.insert(tiles.end(), part.begin(), part.end());

    std::vector<Pos> expected;
    for (int32_t y = 10; y <= 209; ++y) {
        expected.emplace_back(32, y);
        expected.emplace_back(33, y);
    }
    expected.emplace_back(32, 218);
    expected.emplace_back(33, 218);
    // The bridge from (33, 209) straight down, ending on the joined tile.
    for (int32_t y = 210; y <= 218; ++y) expected.emplace_back(33, y);
    EXPECT_EQ(Path(*WalkableTiles(tiles, 200)), expected);
}

TEST_F(WalkablePathTest, TileRegisteredAgainIsTakenWhereItNowLies) {
    // Row 5 holds 20 to 29; the record of (20, 5) is then registered again
    // at (20, 7), so the row's run is 21 to 29 (m = 21 − 2 + 4 = 23) and row
    // 7 holds that record twice, a run of one.
    const auto data = WalkableTiles(RowRun(20, 29, 5));
    data->UpdateTileInfo(0, 0, 10, 3, {}, true, 0, 1);
    EXPECT_EQ(Path(*data), (std::vector<Pos>{{23, 5}, {24, 5}}));
    EXPECT_EQ(data->GetTileInfo(20, 7), data->m_tileInfos[0]);
}

TEST_F(WalkablePathTest, EmptiedEntriesOfTheWalkableListAreLeftOut) {
    // Row 9 comes first and all of its entries are emptied, so the first
    // tile the rows see is the second row's; emptying (20, 5) makes its run
    // 21 to 29 (m = 21 − 2 + 4 = 23).
    const auto data = WalkableTiles(Join({RowRun(20, 29, 9), RowRun(20, 29, 5)}));
    for (size_t i = 0; i <= 10; ++i) data->EmptyWalkableEntry(i);
    EXPECT_EQ(Path(*data), (std::vector<Pos>{{23, 5}, {24, 5}}));
}

// A tile joins the first piece, in creation order, holding a tile within
// one position of it, whatever order the tiles come in: line by line along
// either axis or scattered. The tiles form a V, its point at (12, 12), and a
// tile (30, 30) nothing reaches; only (10, 10) and (11, 11) have a clear line
// between them. The path is that of the tiles in the order given.
class ClusterOrderTest : public WalkablePathTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ClusterOrderTest, TilesJoinTheFirstPieceBesideThem) {
    const RunCase& c = GetParam();
    const auto data = WalkableTiles(c.tiles);
    MeshGenerator::TileList tiles;
    for (const auto& [x, y] : c.tiles) tiles.push_back(data->GetTileInfo(x, y));
    MeshGenerator::FormSegments(*data, tiles);
    std::vector<Pos> path;
    for (const auto& tile : tiles) path.emplace_back(tile->m_SmallGridX, tile->m_SmallGridY);
    EXPECT_EQ(path, c.path);
}

INSTANTIATE_TEST_SUITE_P(Orders, ClusterOrderTest,
                         ::testing::Values(
                             // Row by row the right arm starts a piece of its own, and the point
                             // joins the left arm's, the first: the main piece is the left arm and
                             // the point; the right arm and (30, 30) stay out.
                             RunCase{"RowByRow",
                                     {{10, 10}, {14, 10}, {11, 11}, {13, 11}, {12, 12}, {30, 30}},
                                     {{10, 10}, {11, 11}, {12, 12}}},
                             // Column by column each tile touches the one before: one piece.
                             RunCase{"ColumnByColumn",
                                     {{10, 10}, {11, 11}, {12, 12}, {13, 11}, {14, 10}, {30, 30}},
                                     {{10, 10}, {11, 11}, {12, 12}, {13, 11}, {14, 10}}},
                             // Point first, then the arms' ends, then their middles, which join
                             // the point's piece: (10, 10) joins it over its line from (11, 11),
                             // which ends on it, and (14, 10) stays out.
                             RunCase{"Scattered",
                                     {{12, 12}, {10, 10}, {14, 10}, {11, 11}, {13, 11}, {30, 30}},
                                     {{12, 12}, {11, 11}, {13, 11}, {10, 10}, {10, 10}}}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST_F(WalkablePathTest, ColumnsWhenNotFilteringRows) {
    // With FilterY off a row is a column of equal x and the position is y.
    std::vector<Pos> column;
    for (int32_t y = 20; y <= 29; ++y) column.emplace_back(7, y);
    const auto columns = WalkableTiles(column);
    MeshGenerator::TileList path;
    MeshGenerator::WalkableFilter(*columns, path, 5, false);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0]->m_SmallGridY, 22);
    EXPECT_EQ(path[1]->m_SmallGridY, 23);
}

}  // namespace
}  // namespace tolvane::test
