/*
 * Builds small cell grids by hand and checks how MeshGenerator turns them into squares, triangles,
 * outlines, walls, ground tiles and layer materials. In these grids 0 is floor, 1 is wall and 1001
 * is the border band. Some tests put a SquareGrid into the mesh and call a single step on it;
 * others go through Builder, which runs the whole of GenerateMesh with a walls object attached.
 * The generator keeps its results between runs, so several tests build twice to see what a second
 * build replaces and what it leaves alone.
 */
#include "mapgen/MeshGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "MapGenTestSupport.h"
#include "mapgen/CustomTerrain.h"
#include "platform/MeshComponents.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

using platform::Vector3;
using Square = MeshGenerator::Square;

class MeshGeneratorTest : public MapGenTest {};

// A framed grid of 2 × 2 cells: one square whose floor corners make `configuration`.
IntGrid OneSquare(int32_t configuration) {
    // The grid starts as solid wall and the set bits open corners, so configuration 5 = 4 + 1
    // opens the upper right (1, 1) and the lower left (0, 0). Two cells a side give exactly one
    // square, which is why callers read squares(0, 0).
    IntGrid map(2, 2, 1);
    if (configuration & 8) map(0, 1) = 0;  // upper left
    if (configuration & 4) map(1, 1) = 0;  // upper right
    if (configuration & 2) map(1, 0) = 0;  // lower right
    if (configuration & 1) map(0, 0) = 0;  // lower left
    return map;
}

// `points` counts the vertices the square adds and `triangles` counts whole triangles, so the
// index list is three times as long: configuration 7 expects 5 vertices, 3 triangles and 9
// indices.
struct TriangulationCase {
    int32_t configuration;
    size_t points;
    size_t triangles;
};

class TriangulationTest : public MeshGeneratorTest, public ::testing::WithParamInterface<TriangulationCase> {};

TEST_P(TriangulationTest, ConfigurationSelectsTheFloorPolygon) {
    const TriangulationCase c = GetParam();
    MeshGenerator mesh;
    IntGrid map = OneSquare(c.configuration & 15);
    if (c.configuration == MeshGenerator::eMapBoarderExpand) map(0, 0) = 1001;  // the other corners are floor
    mesh.squareGrid = std::make_unique<MeshGenerator::SquareGrid>(map, 2.0f);
    const Square sq = mesh.squareGrid->squares(0, 0);
    if (c.configuration == MeshGenerator::eWalkableExpand) sq.configuration = MeshGenerator::eWalkableExpand;
    // If the square were classified differently, the counts below would belong to another pattern,
    // so the test stops here instead of going on.
    ASSERT_EQ(sq.configuration, c.configuration);
    mesh.TriangulateSquare(sq);
    EXPECT_EQ(mesh.vertices.size(), c.points);
    EXPECT_EQ(mesh.triangles.size(), 3 * c.triangles);
}

// A polygon of n points takes n − 2 triangles. One floor corner brings itself and two midpoints
// (3, 1); two neighbouring corners bring two midpoints (4, 2); two opposite corners bring all four
// (6, 4); three corners bring two (5, 3). A full square needs its corners only (4, 2).
// Configuration 0 and the two special codes add nothing.
INSTANTIATE_TEST_SUITE_P(
    AllConfigurations, TriangulationTest,
    ::testing::Values(TriangulationCase{0, 0, 0}, TriangulationCase{1, 3, 1}, TriangulationCase{2, 3, 1},
                      TriangulationCase{3, 4, 2}, TriangulationCase{4, 3, 1}, TriangulationCase{5, 6, 4},
                      TriangulationCase{6, 4, 2}, TriangulationCase{7, 5, 3}, TriangulationCase{8, 3, 1},
                      TriangulationCase{9, 4, 2}, TriangulationCase{10, 6, 4}, TriangulationCase{11, 5, 3},
                      TriangulationCase{12, 4, 2}, TriangulationCase{13, 5, 3}, TriangulationCase{14, 5, 3},
                      TriangulationCase{15, 4, 2}, TriangulationCase{1000, 0, 0}, TriangulationCase{1001, 0, 0}));

// Three cells spaced 2 apart and centred on the origin lie at −2, 0 and 2, so square (0, 0) runs
// from −2 to 0 with its centre at −1. The grid's second index becomes z; y stays 0.
TEST_F(MeshGeneratorTest, SquareGridIsCentredAndSharesEdgeMidpoints) {
    const IntGrid map(3, 3, 0);
    MeshGenerator::SquareGrid grid(map, 2.0f);
    const Square a = grid.squares(0, 0);
    const Square b = grid.squares(1, 0);
    EXPECT_TRUE(a.bottomLeft->position.Equals(Vector3{-2, 0, -2}));
    EXPECT_TRUE(a.topRight->position.Equals(Vector3{0, 0, 0}));
    EXPECT_TRUE(a.center.position.Equals(Vector3{-1, 0, -1}));
    EXPECT_TRUE(a.centreTop->position.Equals(Vector3{-1, 0, 0}));
    EXPECT_EQ(a.centreRight, b.centreLeft);  // one node, one vertex
    EXPECT_EQ(a.configuration, 15);
}

TEST_F(MeshGeneratorTest, SingleFloorCornerGivesOneTriangleAtThatCorner) {
    MeshGenerator mesh;
    mesh.squareGrid = std::make_unique<MeshGenerator::SquareGrid>(OneSquare(1), 2.0f);
    const Square sq = mesh.squareGrid->squares(0, 0);
    mesh.TriangulateSquare(sq);
    // The order of the indices fixes the winding, not just the shape. With corners at ±1 the
    // points are (−1, 0, 0), (0, 0, −1) and (−1, 0, −1), and the cross product of the two edges
    // leaving the first is (0, 1, 0), so the face points up.
    ASSERT_EQ(mesh.triangles, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(mesh.vertices[0].Equals(sq.centreLeft->position));
    EXPECT_TRUE(mesh.vertices[1].Equals(sq.centreBottom->position));
    EXPECT_TRUE(mesh.vertices[2].Equals(sq.bottomLeft->position));
}

// An outline edge is one that belongs to a single triangle. This square has no neighbours, so its
// sides qualify, while the diagonal from upper left to lower right is used by both triangles and
// must not. Outlines built from a shared edge would cut across open floor.
TEST_F(MeshGeneratorTest, FullSquareHasNoOutlineEdgeInside) {
    MeshGenerator mesh;
    mesh.squareGrid = std::make_unique<MeshGenerator::SquareGrid>(OneSquare(15), 2.0f);
    const Square sq = mesh.squareGrid->squares(0, 0);
    mesh.TriangulateSquare(sq);
    ASSERT_EQ(mesh.triangles.size(), 6u);
    // The indices can be read only after TriangulateSquare, which gives the nodes their vertex
    // numbers.
    const int32_t tl = sq.topLeft->vertexIndex;
    const int32_t br = sq.bottomRight->vertexIndex;
    EXPECT_FALSE(mesh.IsOutlineEdge(tl, br));  // the diagonal both triangles share
    EXPECT_TRUE(mesh.IsOutlineEdge(tl, sq.topRight->vertexIndex));
    EXPECT_TRUE(mesh.IsOutlineEdge(br, sq.bottomLeft->vertexIndex));
}

// Adds up the triangle areas, each half the length of the cross product of two edges. The length
// has no sign, so winding has no effect, but overlapping triangles count twice. The bound `t + 2 <
// size` reads whole triples only and also holds for an empty list, where `size - 2` would wrap
// round.
float FloorArea(const MeshGenerator& mesh) {
    float area = 0;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const Vector3 a = mesh.vertices[static_cast<size_t>(mesh.triangles[t])];
        const Vector3 b = mesh.vertices[static_cast<size_t>(mesh.triangles[t + 1])];
        const Vector3 c = mesh.vertices[static_cast<size_t>(mesh.triangles[t + 2])];
        area += Vector3::Cross(b - a, c - a).magnitude() / 2;
    }
    return area;
}

// Configurations 5 and 10 have floor at two opposite corners, which could be drawn as two loose
// triangles or as one band. The area tells them apart: loose triangles would cover 2 × 0.5 = 1,
// the band covers 3.
TEST_F(MeshGeneratorTest, SaddlesJoinTheTwoFloorCornersThroughTheMiddle) {
    for (const int32_t configuration : {5, 10}) {
        MeshGenerator mesh;
        mesh.squareGrid = std::make_unique<MeshGenerator::SquareGrid>(OneSquare(configuration), 2.0f);
        const Square sq = mesh.squareGrid->squares(0, 0);
        mesh.TriangulateSquare(sq);
        ASSERT_EQ(mesh.vertices.size(), 6u);
        ASSERT_EQ(mesh.triangles.size(), 12u);
        const bool five = configuration == 5;
        // A vertexIndex of −1 marks a node that no triangle has used. The two floor corners must
        // have an index and the two wall corners must not; which pair is which swaps between 5 and
        // 10.
        EXPECT_NE((five ? sq.topRight : sq.topLeft)->vertexIndex, -1);
        EXPECT_NE((five ? sq.bottomLeft : sq.bottomRight)->vertexIndex, -1);
        EXPECT_EQ((five ? sq.topLeft : sq.topRight)->vertexIndex, -1);
        EXPECT_EQ((five ? sq.bottomRight : sq.bottomLeft)->vertexIndex, -1);
        for (const auto* mid : {sq.centreTop, sq.centreRight, sq.centreBottom, sq.centreLeft})
            EXPECT_NE(mid->vertexIndex, -1);
        // The square (4) less the two wall corners cut off (0.5 each): a band across the middle.
        EXPECT_FLOAT_EQ(FloorArea(mesh), 3.0f);
    }
}

// Only the upper right corner is 1001. The other three are floor and would give 8 + 2 + 1 = 11, so
// the test shows that one border corner overrides the corner pattern.
TEST_F(MeshGeneratorTest, SquareTouchingTheBorderBandIsBorderEvenWithFloorCorners) {
    IntGrid map(2, 2, 0);
    map(1, 1) = 1001;
    MeshGenerator::SquareGrid grid(map, 1.0f);
    EXPECT_EQ(grid.squares(0, 0).configuration, MeshGenerator::eMapBoarderExpand);
}

// A 6 × 6 grid of wall has 5 × 5 squares, all with configuration 0 at first. Of the four diagonal
// neighbours of (2, 2), two stay plain, one is made a border square and one a floor square, so a
// single call shows how all three kinds are treated. (0, 0) and (4, 4) lie two steps away and
// check the width limit.
TEST_F(MeshGeneratorTest, MarginOfWidthOneMarksOnlyTheDiagonalNeighbours) {
    MeshGenerator mesh;
    mesh.squareGrid = std::make_unique<MeshGenerator::SquareGrid>(IntGrid(6, 6, 1), 1.0f);
    // This has to be a reference: the configurations written below must land in the mesh's own
    // grid, where ExpandWalkableGrid looks for them.
    auto& squares = mesh.squareGrid->squares;
    squares(2, 2).configuration = 15;
    squares(3, 3).configuration = 1001;
    squares(1, 3).configuration = 7;
    mesh.WalkableGridExpandWidth = 1;
    mesh.ExpandWalkableGrid(2, 2);
    EXPECT_EQ(squares(1, 1).configuration, 1000);
    EXPECT_EQ(squares(3, 1).configuration, 1000);
    EXPECT_EQ(squares(3, 3).configuration, 1000);  // border squares are taken in too
    EXPECT_EQ(squares(1, 3).configuration, 7);     // floor squares keep their pattern
    for (const auto& [x, y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}, {0, 0}, {4, 4}})
        EXPECT_EQ(squares(x, y).configuration, 0) << x << "," << y;
    EXPECT_EQ(squares(2, 2).configuration, 15);
}

// A framed grid of width w and height h: a 1001 band one cell wide, walls,
// and the floor cells given.
IntGrid Framed(int32_t w, int32_t h, std::initializer_list<std::pair<int32_t, int32_t>> floor) {
    IntGrid map(w, h, 1);
    for (int32_t x = 0; x < w; ++x) map(x, 0) = map(x, h - 1) = 1001;
    for (int32_t y = 0; y < h; ++y) map(0, y) = map(w - 1, y) = 1001;
    // Floor goes in last, so a coordinate on the outer ring would replace its 1001 and open the
    // frame. Callers therefore pass interior cells only, from 1 to w − 2 and 1 to h − 2.
    for (const auto& [x, y] : floor) map(x, y) = 0;
    return map;
}

// Holds a generator together with the scene objects a full build writes to. `mesh` is a reference
// to a component of `object`, so `object` must be declared first, because members are initialised
// in declaration order, and the reference must not be used after the Builder is gone.
struct Builder {
    std::shared_ptr<platform::GameObject> object = platform::GameObject::Create("ProducalMapGenerator");
    MeshGenerator& mesh = object->AddComponent<MeshGenerator>();
    std::shared_ptr<platform::GameObject> walls = platform::GameObject::Create("walls");
    Builder() {
        // The wall tests read the result from these two components, so both are added before any
        // build runs.
        walls->AddComponent<platform::MeshFilter>();
        walls->AddComponent<platform::MeshCollider>();
        mesh.walls = walls;
    }
    // Runs a fresh build with squares of side 2. The last three arguments carry data from an
    // earlier map; the first of them is the saved brush block and the last the decorations, and
    // null means there is nothing to restore.
    void Build(const IntGrid& map, const AutoSceneCfgInfo* cfg = nullptr, int32_t expand = 0) {
        mesh.GenerateMesh(cfg, expand, map, 2.0f, 1, nullptr, nullptr, nullptr);
    }
};

TEST_F(MeshGeneratorTest, OutlinesCloseOnTheirFirstVertexAndWallsFollowThem) {
    Builder b;
    b.Build(Framed(5, 5, {{2, 2}}));  // one floor cell: a diamond of four midpoints
    // The floor cell is a corner of four squares, each of which cuts it off with one edge between
    // two midpoints. The four edges join into a loop of 4 vertices, stored as 5 entries because
    // the first is repeated at the end.
    ASSERT_EQ(b.mesh.outlines.size(), 1u);
    const auto& outline = b.mesh.outlines[0];
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_EQ(outline.front(), outline.back());
    EXPECT_EQ(b.mesh.AllOutlines, b.mesh.outlines);  // no straight run to drop

    // A closed outline of n entries gives n − 1 lines, here 5 − 1 = 4. Each line brings 4 wall
    // vertices and 12 indices, that is two triangles for each of its two sides.
    ASSERT_EQ(b.mesh.GetSimpledWallLines().size(), 4u);
    ASSERT_EQ(b.mesh.GetAllWallLines().size(), 4u);
    const auto& wallMesh = b.walls->GetComponent<platform::MeshFilter>()->mesh;
    ASSERT_NE(wallMesh, nullptr);
    EXPECT_EQ(wallMesh->vertices.size(), 4u * 4u);
    EXPECT_EQ(wallMesh->triangles.size(), 4u * 12u);
    EXPECT_EQ(b.walls->GetComponent<platform::MeshCollider>()->sharedMesh, wallMesh);
    EXPECT_TRUE(b.walls->activeSelf());
    // Each wall hangs 5 below its line and has faces on both sides.
    const auto& line = b.mesh.GetSimpledWallLines()[0];
    EXPECT_TRUE(wallMesh->vertices[0].Equals(line.vStart));
    EXPECT_TRUE(wallMesh->vertices[3].Equals(line.vEnd - Vector3{0, 5, 0}));
    // The second six indices are the first two triangles with their winding turned round: 0, 1, 2
    // becomes 0, 2, 1 and 1, 3, 2 becomes 1, 2, 3. Without them a wall would face one way only.
    EXPECT_EQ(std::vector<int32_t>(wallMesh->triangles.begin(), wallMesh->triangles.begin() + 12),
              (std::vector<int32_t>{0, 1, 2, 1, 3, 2, 0, 2, 1, 1, 2, 3}));
}

TEST_F(MeshGeneratorTest, SimplificationKeepsTheFirstPointOfAStraightRunAndTheClosingEntry) {
    Builder b;
    // The strip is surrounded by ten midpoints, four along each long side and one at each end.
    // Inside a long side the steps are equal, which gives the simplification something to drop.
    b.Build(Framed(8, 5, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}));  // a floor strip four cells long
    ASSERT_EQ(b.mesh.outlines.size(), 1u);
    const auto& full = b.mesh.AllOutlines[0];
    const auto& simple = b.mesh.outlines[0];
    EXPECT_EQ(full.front(), full.back());
    EXPECT_EQ(simple.front(), simple.back());
    EXPECT_LT(simple.size(), full.size());
    // Every retained step changes direction; every dropped entry continues a
    // run of equal steps.
    const auto pos = [&](int32_t v) { return b.mesh.vertices[static_cast<size_t>(v)]; };
    // Directions are normalised because retained points can be different distances apart. The loop
    // does not compare the last step with the first, so a loop that starts in the middle of a
    // straight run is accepted.
    for (size_t i = 0; i + 2 < simple.size(); ++i) {
        const Vector3 d1 = pos(simple[i + 1]) - pos(simple[i]);
        const Vector3 d2 = pos(simple[i + 2]) - pos(simple[i + 1]);
        EXPECT_FALSE(Vector3::Normalize(d1) == Vector3::Normalize(d2)) << i;
    }
    for (size_t i = 1; i + 1 < full.size(); ++i) {
        if (std::find(simple.begin(), simple.end(), full[i]) != simple.end()) continue;
        // Neighbouring points within a run are evenly spaced, so here the raw steps can be
        // compared without normalising.
        EXPECT_TRUE((pos(full[i]) - pos(full[i - 1])) == (pos(full[i + 1]) - pos(full[i]))) << i;
    }
    // The two line lists come from different outlines: the simplified lines follow `outlines`, the
    // complete ones follow `AllOutlines`.
    EXPECT_EQ(b.mesh.GetSimpledWallLines().size(), simple.size() - 1);
    EXPECT_EQ(b.mesh.GetAllWallLines().size(), full.size() - 1);
}

TEST_F(MeshGeneratorTest, TwoDimensionalDungeonHidesTheWallsAndKeepsTheLineLists) {
    Builder b;
    b.Build(Framed(5, 5, {{2, 2}}));
    const auto simple = b.mesh.GetSimpledWallLines().size();
    const auto all = b.mesh.GetAllWallLines().size();
    // Taken by value, like the two sizes above, so the checks after the second build compare with
    // the state of the first and not with whatever the component holds by then.
    const auto wallMesh = b.walls->GetComponent<platform::MeshFilter>()->mesh;
    AutoSceneCfgInfo cfg;
    cfg.Is2DDungeon = true;
    // The second map has a different floor from the first. The line lists and the wall mesh still
    // belong to the first map afterwards, while the outlines are cleared, so after such a build
    // the two no longer describe the same map.
    b.Build(Framed(6, 6, {{2, 2}, {3, 3}}), &cfg);
    EXPECT_FALSE(b.walls->activeSelf());
    EXPECT_EQ(b.mesh.GetSimpledWallLines().size(), simple);
    EXPECT_EQ(b.mesh.GetAllWallLines().size(), all);
    EXPECT_EQ(b.walls->GetComponent<platform::MeshFilter>()->mesh, wallMesh);
    EXPECT_TRUE(b.mesh.outlines.empty());
}

// The `is2D` member is a different switch from `Is2DDungeon` in the configuration: it gives each
// outline an edge collider in place of wall lines. Cells (2, 2) and (5, 5) share no square, so
// there are two separate loops; if the second build only added colliders, four would be found.
TEST_F(MeshGeneratorTest, TwoDimensionalMapsGetEdgeCollidersAlongTheOutlines) {
    Builder b;
    b.mesh.is2D = true;
    b.Build(Framed(8, 8, {{2, 2}, {5, 5}}));
    b.Build(Framed(8, 8, {{2, 2}, {5, 5}}));  // the colliders of the first build are replaced
    const auto colliders = b.object->GetComponentsInChildren<platform::EdgeCollider2D>(true);
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_EQ(colliders[0]->points.size(), 5u);
    const Vector3 first = b.mesh.vertices[static_cast<size_t>(b.mesh.outlines[0][0])];
    // The colliders are flat, so the z of a ground vertex becomes the y of the collider point.
    EXPECT_EQ(colliders[0]->points[0].x, first.x);
    EXPECT_EQ(colliders[0]->points[0].y, first.z);
    EXPECT_TRUE(b.mesh.GetSimpledWallLines().empty());
}

TEST_F(MeshGeneratorTest, GroundTilesOfFullAndMarginSquares) {
    MeshGenerator mesh;
    // Four cells by two make a row of three squares. The first is full floor, the second is
    // emptied and the third becomes margin, so two squares are built, which is the 2 passed to
    // BuildMesh. At four tiles a square that makes 8.
    IntGrid map(4, 2, 1);  // floor at x 0 and 1, wall at x 2 and 3
    map(0, 0) = map(0, 1) = map(1, 0) = map(1, 1) = 0;
    mesh.squareGrid = std::make_unique<MeshGenerator::SquareGrid>(map, 2.0f);
    auto& squares = mesh.squareGrid->squares;
    ASSERT_EQ(squares(0, 0).configuration, 15);
    squares(1, 0).configuration = 0;
    squares(2, 0).configuration = MeshGenerator::eWalkableExpand;
    // Nine different heights, 1 to 9, let a vertex's y tell which of the nine points it was taken
    // from.
    for (int k = 0; k < 9; ++k) mesh.vHeightAdd[static_cast<size_t>(k)] = static_cast<float>(k + 1);
    auto config = std::make_shared<IntGrid>(3, 1);
    (*config)(0, 0) = 15;
    (*config)(2, 0) = 1000;
    const auto data = mesh.BuildMesh(2, config, 2.0f);
    ASSERT_EQ(data->TileCount(), 8);
    for (int t = 0; t < 4; ++t) {
        EXPECT_TRUE(data->m_tileInfos[static_cast<size_t>(t)]->m_bWalkable);
        for (int c = 0; c < 4; ++c) EXPECT_EQ(data->vertices[static_cast<size_t>(4 * t + c)].y, 0.0f);
    }
    // The margin square: all nine points raised; tile k holds the points
    // (0,1,3,4), (1,2,4,5), (3,4,6,7), (4,5,7,8).
    const int points[4][4] = {{0, 1, 3, 4}, {1, 2, 4, 5}, {3, 4, 6, 7}, {4, 5, 7, 8}};
    for (int k = 0; k < 4; ++k) {
        const auto& tile = data->m_tileInfos[static_cast<size_t>(4 + k)];
        EXPECT_FALSE(tile->m_bWalkable);
        EXPECT_EQ(tile->m_iTileStartVertexIndex, 4 * (4 + k));
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(data->vertices[static_cast<size_t>(4 * (4 + k) + c)].y, static_cast<float>(points[k][c] + 1));
    }
    // Six indices a tile put tile 4, the first margin tile, at index 24, and four vertices a tile
    // start it at vertex 16. Relative to that start its corners are joined as 0, 3, 2 and 0, 1, 3.
    EXPECT_EQ(std::vector<int32_t>(data->triangles.begin() + 24, data->triangles.begin() + 30),
              (std::vector<int32_t>{16, 19, 18, 16, 17, 19}));
}

TEST_F(MeshGeneratorTest, PartialPatternsRaiseOnlyThePointsOffTheFloor) {
    MeshGenerator mesh;
    mesh.squareGrid = std::make_unique<MeshGenerator::SquareGrid>(OneSquare(1), 2.0f);
    mesh.vHeightAdd.fill(1.0f);
    mesh.vSquared.fill(Vector3{});
    mesh.ModifyVertexHeight(mesh.squareGrid->squares(0, 0));
    // Floor at the lower left: the corners and midpoints away from it rise.
    const std::vector<float> expected{1, 1, 1, 0, 1, 1, 0, 0, 1};
    for (size_t p = 0; p < 9; ++p) EXPECT_EQ(mesh.vSquared[p].y, expected[p]) << p;
}

TEST_F(MeshGeneratorTest, BuildCountsGroundSquaresAndLaysTilesOutInOrder) {
    Builder b;
    b.Build(Framed(8, 8, {{2, 2}, {3, 2}, {2, 3}, {3, 3}, {5, 5}}), nullptr, 1);
    EXPECT_EQ(b.mesh.meshdata->TileCount(), 4 * b.mesh.iWillToTriangelSqure);
    // Eight cells a side make 7 squares, and each square is split into 2 × 2 tiles, hence 14.
    EXPECT_EQ(b.mesh.iTileRows, 14);
    EXPECT_EQ(b.mesh.iTileCols, 14);
    int32_t ground = 0;
    for (const int32_t c : b.mesh.tileConfiguration->Cells()) ground += c != 0 ? 1 : 0;
    // A square counts as ground when its configuration is not 0, whether floor or margin. The
    // counter has to agree with the grid, because the number of tiles is four times that counter.
    EXPECT_EQ(ground, b.mesh.iWillToTriangelSqure);
    EXPECT_EQ(std::count(b.mesh.tileConfiguration->Cells().begin(), b.mesh.tileConfiguration->Cells().end(), 1001), 0);
    for (int32_t t = 0; t < b.mesh.meshdata->TileCount(); ++t)
        ASSERT_EQ(b.mesh.meshdata->m_tileInfos[static_cast<size_t>(t)]->m_iTileStartVertexIndex, 4 * t);
    // With all offsets 0 the ground is flat.
    for (const Vector3& v : b.mesh.meshdata->vertices) ASSERT_EQ(v.y, 0.0f);
    ASSERT_NE(b.mesh.m_iBaseBrushBlock, nullptr);
    EXPECT_EQ(b.mesh.m_iBaseBrushBlock->size(), static_cast<size_t>(4 * b.mesh.meshdata->TileCount()));
    EXPECT_EQ(b.mesh.m_brushNoiseMap->GetLength(0), 14);
}

// Each entry is a separate object, so comparing pointers shows which texture ended up in which
// slot.
std::vector<std::shared_ptr<platform::Texture2D>> Textures(int count) {
    std::vector<std::shared_ptr<platform::Texture2D>> textures;
    for (int i = 0; i < count; ++i) textures.push_back(std::make_shared<platform::Texture2D>(8, 8));
    return textures;
}

LayerMesh Layer(bool withCollider = false) {
    LayerMesh layer;
    layer.m_mesh = platform::GameObject::Create("layer");
    layer.m_mesh->AddComponent<platform::MeshFilter>();
    // Each layer gets a material of its own, so a property set for one layer cannot show up on
    // another.
    layer.m_mesh->AddComponent<platform::MeshRenderer>().setSharedMaterial(std::make_shared<platform::Material>());
    if (withCollider) layer.m_mesh->AddComponent<platform::MeshCollider>();
    return layer;
}

// Six textures fill the set: the first three go to layers 0 to 2, the next three to the splats of
// layer 3. With two, even layers 0 and 1 get none; their renderers are switched off and their
// compare height is set to 1000.
TEST_F(MeshGeneratorTest, SetLayerDataWithFewerTexturesStillMakesTheAlphaTexture) {
    MeshGenerator mesh;
    mesh.LayerMeshes = {Layer(), Layer(), Layer(), Layer()};
    mesh.LayerMeshes[3].Splattings.resize(3);
    const auto two = Textures(2);
    mesh.SetLayerData(&two, {0.1f, 0.2f, 0.3f, 0.4f});
    for (const LayerMesh& layer : mesh.LayerMeshes) {
        EXPECT_EQ(layer.m_Texture, nullptr);
        EXPECT_EQ(layer.m_heightCompare, 1000.0f);
        EXPECT_FALSE(layer.m_mesh->GetComponent<platform::MeshRenderer>()->enabled);
    }
    const auto& alpha = mesh.LayerMeshes[3].m_AlphaTexture;
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->width(), 512);
    EXPECT_EQ(alpha->height(), 512);
    EXPECT_TRUE(alpha->mipChain());
    for (const SplatSetting& splat : mesh.LayerMeshes[3].Splattings) EXPECT_EQ(splat.SplatText, nullptr);

    const auto six = Textures(6);
    mesh.SetLayerData(&six, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(mesh.LayerMeshes[2].m_Texture, six[2]);
    EXPECT_EQ(mesh.LayerMeshes[1].m_heightCompare, 0.2f);
    EXPECT_TRUE(mesh.LayerMeshes[0].m_mesh->GetComponent<platform::MeshRenderer>()->enabled);
    EXPECT_EQ(mesh.LayerMeshes[3].Splattings[0].SplatText, six[3]);
    EXPECT_EQ(mesh.LayerMeshes[3].Splattings[2].SplatText, six[5]);

    CapturedLog log;
    // Layer 1 holds 0.2 from the call before, so finding 1000 afterwards shows that a failed call
    // also resets old values and does not merely log.
    mesh.SetLayerData(nullptr, {});
    EXPECT_TRUE(log.Contains("SetLayerData Error"));
    EXPECT_EQ(mesh.LayerMeshes[1].m_heightCompare, 1000.0f);
}

TEST_F(MeshGeneratorTest, MaterialsGetTheLayerTexturesAndSplats) {
    Builder b;
    b.mesh.LayerMeshes = {Layer(true), Layer(), Layer(), Layer()};
    b.mesh.LayerMeshes[3].Splattings.resize(3);
    const auto six = Textures(6);
    b.mesh.SetLayerData(&six, {0.1f, 0.2f, 0.3f, 0.4f});
    // SetLayerData only stores the textures in the layers; this call passes them on to the
    // materials, so it has to come second.
    b.mesh.UpdateTerrainMaterial();
    const auto material = [&](size_t i) {
        return b.mesh.LayerMeshes[i].m_mesh->GetComponent<platform::MeshRenderer>()->sharedMaterial();
    };
    EXPECT_EQ(material(1)->mainTexture(), six[1]);
    EXPECT_FALSE(material(1)->HasProperty("_Control"));
    EXPECT_EQ(material(3)->GetTexture("_Control"), b.mesh.LayerMeshes[3].m_AlphaTexture);
    EXPECT_EQ(material(3)->GetTexture("_Splat1"), six[4]);
    EXPECT_EQ(material(3)->GetTexture("_Splat2"), six[5]);
    EXPECT_EQ(CustomTerrain::GetInstance().mTextureCount, 4u);
}

TEST_F(MeshGeneratorTest, AfterABuildTheGroundColliderHoldsThisMapsMesh) {
    Builder b;
    b.mesh.LayerMeshes = {Layer(true), Layer(), Layer(), Layer()};
    b.Build(Framed(6, 6, {{2, 2}, {3, 3}}));
    const auto& holder = b.mesh.LayerMeshes[0].m_mesh;
    // Copied by value, so it still refers to the first build's mesh when the second build has
    // replaced the one in the filter.
    const auto firstGround = holder->GetComponent<platform::MeshFilter>()->mesh;
    b.Build(Framed(8, 8, {{2, 2}, {3, 2}, {4, 4}}));
    const auto ground = holder->GetComponent<platform::MeshFilter>()->mesh;
    ASSERT_NE(ground, nullptr);
    EXPECT_NE(ground, firstGround);
    EXPECT_EQ(holder->GetComponent<platform::MeshCollider>()->sharedMesh, ground);
    EXPECT_EQ(ground->vertices.size(), static_cast<size_t>(4 * b.mesh.meshdata->TileCount()));
    // The other layers show their painted overlays, and nothing without paint.
    for (size_t i = 1; i < 4; ++i) {
        const MultiLayerTileMeshMgr* overlay = b.mesh.meshdata->GetMultiLayerMesh(static_cast<int32_t>(i));
        const auto& shown = b.mesh.LayerMeshes[i].m_mesh->GetComponent<platform::MeshFilter>()->mesh;
        EXPECT_EQ(shown == nullptr, overlay == nullptr) << i;
        // The expectation above does not end the test when it fails, so both pointers are checked
        // again before they are used.
        if (overlay != nullptr && shown != nullptr) {
            EXPECT_EQ(shown->vertices.size(), 4u * overlay->Quads().size());
        }
    }
}

TEST_F(MeshGeneratorTest, RestoredBuildKeepsTheSavedBlockAndDecorations) {
    Builder b;
    const IntGrid map = Framed(7, 7, {{2, 2}, {3, 3}, {4, 4}});
    b.Build(map);
    // `block` is a separate copy of the contents. `saved` is handed to the build, so the pointer
    // check shows that it was adopted, and the comparison with `block` shows that it was not
    // changed in place.
    const std::vector<int32_t> block = *b.mesh.m_iBaseBrushBlock;
    const FloatGrid noise = *b.mesh.m_brushNoiseMap;
    auto saved = std::make_shared<std::vector<int32_t>>(block);
    auto decorations = std::make_shared<MapGameObjeInfoList>(1, std::make_shared<MapGameObjeInfo>());
    b.mesh.GenerateMesh(nullptr, 0, map, 2.0f, 1, saved, nullptr, decorations);
    EXPECT_EQ(b.mesh.m_iBaseBrushBlock, saved);
    EXPECT_EQ(*b.mesh.m_iBaseBrushBlock, block);
    EXPECT_EQ(*b.mesh.m_brushNoiseMap, noise);
    EXPECT_EQ(b.mesh.m_lstBorderGameObjects, decorations);
}

}  // namespace
}  // namespace tolvane::test
