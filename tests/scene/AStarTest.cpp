/*
 * Checks movement on a grid of half-unit cells: conversions, line traces, sliding, route search
 * and block layers, plus a separate search over linked graph nodes. The grid is static state that
 * Grid rebuilds, so the fixture resets the process state around each test. The three finders try
 * the straight line first and differ in what they do when it is blocked: one may slide along an
 * axis, one reports the block, and one searches for a way round. The result code and the path have
 * to be read together, since eFR_Curve also comes with an empty path or one that stops short.
 */
#include "scene/AStar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/ProcessState.h"
#include "scene/SceneManager.h"
#include "scene/TerrainBlocks.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Drops the world positions, which can differ from the cell of the node that carries them and are
// therefore checked separately.
Cells CellsOf(const SearchPath& path) {
    Cells cells;
    for (const PathNode& n : path) cells.emplace_back(n.x, n.y);
    return cells;
}

// World coordinate of a cell's centre.
float W(int cell) { return cell * 0.5f + 0.25f; }

class AStarTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    // A grid of the given size in cells (even numbers) with the given cells
    // blocked.
    static void Grid(int cellsW, int cellsH, const Cells& blocked) {
        // The block data is sized in units of two cells, so 20 cells become 10 units and an odd
        // count would lose a cell. The blocks themselves are set by cell.
        TerrainBlockData block(nullptr, cellsW / 2, cellsH / 2);
        for (const auto& [x, y] : blocked) block.SetTerrainBlock(x, y, 1);
        AStar::Init(block);
    }
    // A wall down column 10 of a 20 x 20 grid, open at row `gap`.
    static Cells Wall(int gap) {
        // A gap outside rows 0 to 19, such as -1, matches no row and gives a wall without an
        // opening.
        Cells wall;
        for (int y = 0; y < 20; ++y)
            if (y != gap) wall.emplace_back(10, y);
        return wall;
    }
    static void ExpectConnectedRoute(const SearchPath& path) {
        // Starts at 1 because each node is compared with the one before it; an empty path or a
        // single node passes. Diagonal steps are allowed.
        for (size_t i = 1; i < path.size(); ++i) {
            EXPECT_LE(std::abs(path[i].x - path[i - 1].x), 1) << i;
            EXPECT_LE(std::abs(path[i].y - path[i - 1].y), 1) << i;
        }
    }
};

TEST_F(AStarTest, BlockSpaceConversions) {
    int32_t x = -1, y = -1;
    // 1.26 / 0.5 = 2.52 gives cell 2. -0.3 / 0.5 = -0.6 gives cell 0, not the -1 that rounding
    // down would give.
    EXPECT_TRUE(SceneManager::WorldSpaceToBlock({1.26f, -0.3f}, x, y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    const platform::Vector2 centre = SceneManager::BlockToWorldSpace(2, 0);
    EXPECT_EQ(centre.x, 1.25f);
    EXPECT_EQ(centre.y, 0.25f);
}

TEST_F(AStarTest, StraightLineOverFreeCellsFromAllThreeFinders) {
    Grid(20, 20, {});
    using Finder = eFindResult (*)(float, float, float, float, SearchPath&);
    for (Finder finder : {&AStar::TryLineTest, &AStar::TryLineTestNoNull, &AStar::FindPath}) {
        SearchPath path;
        EXPECT_EQ(finder(W(0), W(0), 2.7f, W(0), path), eFR_Straight);
        // The head and the traced cells; the end cell itself is not appended.
        EXPECT_EQ(CellsOf(path), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
        // 2.7 lies in cell 5, but the last node is cell 4. It carries the exact target as its
        // position, so a walker has to follow positions, not cell centres.
        EXPECT_EQ(path.back().position.x, 2.7f);
        EXPECT_EQ(path.back().position.z, W(0));
    }
}

TEST_F(AStarTest, LineTraces) {
    Grid(20, 20, {});
    SearchPath diagonal;
    EXPECT_EQ(AStar::LineTest(W(0), W(0), W(5), W(5), diagonal, false), eSucess);
    EXPECT_EQ(CellsOf(diagonal), (Cells{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));

    SearchPath shallow;
    // The deltas are 4 and 2, so the error grows by 2 per column. At column 1 twice 2 reaches 4, y
    // moves and the error drops to -2; column 2 brings it to 0 without a move; column 3 moves y
    // again.
    AStar::LineTest(W(0), W(0), W(4), W(2), shallow, false);
    // The minor coordinate moves once twice its error reaches the major delta.
    EXPECT_EQ(CellsOf(shallow), (Cells{{0, 0}, {1, 1}, {2, 1}, {3, 2}}));

    SearchPath next;
    EXPECT_EQ(AStar::LineTest(W(3), W(3), W(4), W(3), next, false), eSucess);
    ASSERT_EQ(next.size(), 1u);  // the head alone carries the target
    EXPECT_EQ(next[0].position.x, W(4));

    SearchPath same;
    // Both points lie in cell 0, so there is no line to trace.
    EXPECT_EQ(AStar::LineTest(0.3f, 0.3f, 0.4f, 0.4f, same, false), eFailed);
}

TEST_F(AStarTest, BlockedLineReportsItsMajorAxis) {
    Grid(20, 20, {{3, 1}, {0, 3}});
    SearchPath alongX, alongY;
    // With deltas 6 and 1 the row changes at column 3, where twice 3 reaches 6. The trace thus
    // enters the blocked cell (3, 1) and keeps the three cells before it.
    EXPECT_EQ(AStar::LineTest(W(0), W(0), W(6), W(1), alongX, false), eTryX);
    EXPECT_EQ(CellsOf(alongX), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(AStar::LineTest(W(0), W(0), W(0), W(6), alongY, false), eTryY);
}

TEST_F(AStarTest, CrossingTestLeavesABlockedStartButRefusesLaterBlocks) {
    Cells area;
    for (int x = 0; x <= 5; ++x)
        for (int y = 8; y <= 12; ++y) area.emplace_back(x, y);
    Grid(20, 20, area);
    SearchPath path;
    // The start cell (2, 10) and the cells 3 to 5 of its row are blocked: the
    // first three half-unit samples pass through them.
    EXPECT_EQ(AStar::FindPath(1.25f, W(10), W(18), W(10), path), eFR_Straight);
    EXPECT_EQ(path.front().x, 2);
    EXPECT_EQ(path[1].x, 3);

    // Blocks column 6 too. The fourth sample, 1.25 + 4 * 0.5 = 3.25, now falls into a blocked
    // cell, one sample later than the test tolerates.
    for (int y = 8; y <= 12; ++y) area.emplace_back(6, y);
    Grid(20, 20, area);
    SearchPath refused;
    EXPECT_EQ(AStar::TryLineTest(1.25f, W(10), W(18), W(10), refused), eFR_Block);
}

TEST_F(AStarTest, FindPathGoesThroughTheGapInAWall) {
    Grid(20, 20, Wall(15));
    SearchPath path;
    EXPECT_EQ(AStar::FindPath(W(4), W(10), W(16), W(10), path), eFR_Curve);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(CellsOf(path).front(), (std::pair<int, int>{4, 10}));
    EXPECT_EQ(CellsOf(path).back(), (std::pair<int, int>{16, 10}));
    EXPECT_EQ(path.back().position.x, W(16));
    ExpectConnectedRoute(path);
    bool throughGap = false;
    for (const PathNode& n : path) {
        EXPECT_FALSE(AStar::IsBlock(n.x, n.y)) << n.x << "," << n.y;
        throughGap = throughGap || (n.x == 10 && n.y == 15);
    }
    EXPECT_TRUE(throughGap);

    // The same search again (the bookkeeping of the last one is reset).
    SearchPath again;
    EXPECT_EQ(AStar::FindPath(W(4), W(10), W(16), W(10), again), eFR_Curve);
    EXPECT_EQ(CellsOf(again), CellsOf(path));
}

TEST_F(AStarTest, WithoutRouteBudgetFindPathGivesTheLineUpToTheWall) {
    Grid(20, 20, Wall(15));
    // With no budget the search gives up and the path falls back to the free part of the straight
    // line, ending before the wall at column 10. The code is still eFR_Curve, so only the last
    // cell shows that the target was not reached.
    AStar::maxRoute = 0;
    SearchPath path;
    EXPECT_EQ(AStar::FindPath(W(4), W(10), W(16), W(10), path), eFR_Curve);
    EXPECT_EQ(CellsOf(path), (Cells{{4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}}));
}

TEST_F(AStarTest, TargetInABlockedCellIsReachedAsTheLastCell) {
    Cells blocked = Wall(15);
    // Blocks the target cell itself. The search must make an exception for it, as blocked cells
    // are otherwise not entered.
    blocked.emplace_back(16, 10);
    Grid(20, 20, blocked);
    SearchPath path;
    EXPECT_EQ(AStar::FindPath(W(4), W(10), W(16), W(10), path), eFR_Curve);
    EXPECT_EQ(CellsOf(path).back(), (std::pair<int, int>{16, 10}));
    ExpectConnectedRoute(path);
}

TEST_F(AStarTest, KeyboardMoveSlidesAlongTheFreeAxis) {
    // The deltas are 10 and 2, so the line climbs to row 3 at column 5 and meets the block at (8,
    // 3). The slide starts afresh from the first cell and keeps row 2, which is free all the way
    // to column 12.
    Grid(20, 20, {{8, 3}, {8, 4}});
    SearchPath path;
    EXPECT_EQ(AStar::TryLineTest(W(2), W(2), W(12), W(4), path), eFR_Slide);
    for (const PathNode& n : path) EXPECT_EQ(n.y, 2);
    EXPECT_EQ(path.back().position.x, W(12));
    EXPECT_EQ(path.back().position.z, W(2));
}

TEST_F(AStarTest, BlockedLineWithoutSlide) {
    Grid(20, 20, Wall(-1));
    SearchPath keyboard;
    EXPECT_EQ(AStar::TryLineTest(W(4), W(10), W(16), W(10), keyboard), eFR_Curve);
    // An empty path here means that there is no move at all, so callers must not take the front or
    // back of it unchecked.
    EXPECT_TRUE(keyboard.empty());
    SearchPath dodge;
    EXPECT_EQ(AStar::TryLineTestNoNull(W(4), W(10), W(16), W(10), dodge), eFR_Block);
    // Only the start cell is kept, although the line is free up to column 9. FindPath below
    // returns that free part.
    EXPECT_EQ(CellsOf(dodge), (Cells{{4, 10}}));
    SearchPath search;
    EXPECT_EQ(AStar::FindPath(W(4), W(10), W(16), W(10), search), eFR_Curve);
    EXPECT_EQ(CellsOf(search).back(), (std::pair<int, int>{9, 10}));
    SearchPath outside;
    // 30.0 is cell 60, outside the 20 columns of the grid.
    EXPECT_EQ(AStar::FindPath(W(4), W(10), 30.0f, W(10), outside), eFR_Curve);
}

TEST_F(AStarTest, WithoutAGridNothingIsBlocked) {
    // The first pass runs before a grid exists and the second after one was released, so both
    // states go through the same checks.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_FALSE(AStar::IsBlock(3, 3));
        EXPECT_FALSE(AStar::IsBlock(-5, 100));
        using Finder = eFindResult (*)(float, float, float, float, SearchPath&);
        for (Finder finder : {&AStar::TryLineTest, &AStar::TryLineTestNoNull, &AStar::FindPath}) {
            SearchPath path;
            EXPECT_EQ(finder(1.0f, 1.0f, 40.0f, -7.0f, path), eFR_Straight);
        }
        // After a grid has been released, the same.
        Grid(20, 20, Wall(-1));
        EXPECT_TRUE(AStar::IsBlock(10, 3));
        AStar::Release();
        // The width survives the release, so a width above zero does not prove that a grid is
        // present.
        EXPECT_EQ(AStar::GetWidth(), 20);
    }
}

TEST_F(AStarTest, NeighbourMasksStayInsideTheGrid) {
    Grid(4, 4, {{2, 2}});
    // Cell (0, 1) lies on the left edge, so its three links toward x = -1 have to be off.
    const SearchNode* left = AStar::GetNode(0, 1);
    ASSERT_TRUE(left && left->inNeighbors);
    for (int dy = -1; dy <= 1; ++dy) EXPECT_FALSE((*left->inNeighbors)[SearchNode::NeighborIndex(-1, dy)]);
    EXPECT_TRUE((*left->inNeighbors)[SearchNode::NeighborIndex(1, 0)]);
    const SearchNode* right = AStar::GetNode(3, 0);
    EXPECT_FALSE((*right->inNeighbors)[SearchNode::NeighborIndex(1, 1)]);
    EXPECT_FALSE((*AStar::GetNode(1, 1)->inNeighbors)[SearchNode::NeighborIndex(1, 1)]);  // toward the block
    // A blocked cell has no mask at all, so has_value must be checked before the mask is read.
    EXPECT_FALSE(AStar::GetNode(2, 2)->inNeighbors.has_value());
    // With a grid present, cells outside it count as blocked; without a grid they count as free.
    EXPECT_TRUE(AStar::IsBlock(4, 0));
    EXPECT_TRUE(AStar::IsBlock(0, -1));
}

TEST_F(AStarTest, BlockCounterNeedsOneRemovalPerBlock) {
    SearchNode node;
    node.UnSetBlock();
    EXPECT_FALSE(node.IsBlock());
    node.SetBlock();
    node.SetBlock();
    node.UnSetBlock();
    // Two blocks less one removal leave one. Had the early removal on the free node counted as -1,
    // the sum would be 0 and the node free.
    EXPECT_TRUE(node.IsBlock());
    node.UnSetBlock();
    EXPECT_FALSE(node.IsBlock());
}

TEST_F(AStarTest, BoundGridAddsAndRemovesBlockLayers) {
    Grid(8, 8, {{5, 5}});
    // The arguments are the lower and upper corners in world units. 1.0 to 2.0 covers cells 2 and
    // 3 on each axis; cell 4, where the upper edge lies, is left out.
    AStar::GenBoundGrid(1.0f, 1.0f, 2.0f, 2.0f, true);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(AStar::IsBlock(x, y), (x >= 2 && x < 4 && y >= 2 && y < 4) || (x == 5 && y == 5)) << x << y;
    SearchPath path;
    EXPECT_EQ(AStar::LineTest(W(0), W(3), W(7), W(3), path, false), eTryX);

    // Removing a layer frees the rectangle, and a terrain block taken away
    // gets its neighbour links.
    AStar::GenBoundGrid(1.0f, 1.0f, 2.0f, 2.0f, false);
    // Covers just cell (5, 5). Its terrain block counts as one layer, so a single removal frees
    // it.
    AStar::GenBoundGrid(2.5f, 2.5f, 3.0f, 3.0f, false);
    EXPECT_FALSE(AStar::IsBlock(2, 2));
    EXPECT_FALSE(AStar::IsBlock(5, 5));
    ASSERT_TRUE(AStar::GetNode(5, 5)->inNeighbors.has_value());
    EXPECT_TRUE((*AStar::GetNode(4, 4)->inNeighbors)[SearchNode::NeighborIndex(1, 1)]);
    SearchPath free;
    EXPECT_EQ(AStar::LineTest(W(0), W(3), W(7), W(3), free, false), eSucess);

    // Clipped to the grid.
    AStar::GenBoundGrid(-10.0f, -10.0f, 100.0f, 0.5f, true);
    EXPECT_TRUE(AStar::IsBlock(7, 0));
}

TEST_F(AStarTest, TurnPenalties) {
    const auto node = [](int x, int y) {
        SearchNode n;
        n.x = static_cast<int16_t>(x);
        n.y = static_cast<int16_t>(y);
        return n;
    };
    // The cells p, a and b are the previous, current and next one. The step is the Manhattan
    // distance from a to b, so a diagonal counts 2.
    struct Case {
        const char* what;
        std::pair<int, int> p, a, b;
        int step, total;
    };
    // In all six cases the total is the step plus the Manhattan difference of the two moves. For
    // 135 degrees the moves are (1, 0) and (-1, 1), which differ by 2 + 1 = 3, so 2 + 3 = 5.
    const Case cases[] = {
        {"straight on", {0, 0}, {1, 0}, {2, 0}, 1, 1}, {"45 degrees", {0, 0}, {1, 0}, {2, 1}, 2, 3},
        {"90 degrees", {0, 0}, {1, 0}, {1, 1}, 1, 3},  {"back straight", {0, 0}, {1, 0}, {0, 0}, 1, 3},
        {"135 degrees", {0, 0}, {1, 0}, {0, 1}, 2, 5}, {"back diagonal", {0, 0}, {1, 1}, {0, 0}, 2, 6},
    };
    for (const Case& c : cases) {
        const SearchNode p = node(c.p.first, c.p.second), a = node(c.a.first, c.a.second),
                         b = node(c.b.first, c.b.second);
        EXPECT_EQ(AStar::ManhattanDistance(a, b), c.step) << c.what;
        EXPECT_EQ(AStar::ManhattanDistancePenalty(p, a, b), c.total) << c.what;
    }
}

TEST_F(AStarTest, FarPointsAreRefusedInsteadOfTracedWithoutEnd) {
    // Without a grid nothing stops a trace; a point far beyond any map must
    // not turn into billions of path cells.
    test::CapturedLog log;
    SearchPath path;
    EXPECT_EQ(AStar::LineTest(0.0f, 0.0f, 1e9f, 0.0f, path, false), eFailed);
    // 3e4 / 0.5 is cell 60000, more than the int16_t coordinates of a search node can hold.
    EXPECT_EQ(AStar::LineTest(0.0f, 0.0f, 3e4f, -3e4f, path, true), eFailed);
    EXPECT_LE(path.size(), 1u);
    EXPECT_EQ(AStar::FindPath(0.0f, 0.0f, -1e9f, 5.0f, path), eFR_Curve);
    EXPECT_TRUE(log.Contains("outside the addressable cells"));
}

TEST_F(AStarTest, GraphSearchTakesTheFewestHops) {
    std::vector<GraphNode> maps(6);
    for (uint32_t i = 0; i < maps.size(); ++i) maps[i].index = 100 + i;
    const auto link = [&](int a, int b) {
        // Links are raw pointers into the vector, so it must not grow after the first one is made.
        maps[a].inNeighbors.push_back(&maps[b]);
        maps[b].inNeighbors.push_back(&maps[a]);
    };
    // The longer route 1-4-5-3 is linked before the shorter 1-2-3, so a search that just followed
    // the first links would return three hops instead of two.
    link(1, 4);
    link(4, 5);
    link(5, 3);
    link(1, 2);
    link(2, 3);
    std::vector<uint32_t> path;
    AStar::FindGraphPath(&maps[1], &maps[3], path);
    // The path lists the nodes' index values, 100 + i, with both ends included.
    EXPECT_EQ(path, (std::vector<uint32_t>{101, 102, 103}));
    for (const GraphNode& n : maps) {
        // The search keeps its bookkeeping in the nodes themselves, so it must be cleared for the
        // next search to start clean.
        EXPECT_EQ(n.parent, nullptr);
        EXPECT_EQ(n.f, 0);
    }
    AStar::FindGraphPath(&maps[1], &maps[0], path);  // unreachable: unchanged
    EXPECT_EQ(path, (std::vector<uint32_t>{101, 102, 103}));
    // Start and target are the same node, and the old path is left in place here too. A caller
    // that reuses a vector cannot tell this from a new result unless it clears it first.
    AStar::FindGraphPath(&maps[2], &maps[2], path);
    EXPECT_EQ(path.size(), 3u);
}

}  // namespace
}  // namespace tolvane
