/*
 * Checks the triangulation, the minimum spanning tree and the grid path finder on inputs small
 * enough to work out by hand. Points makes shared vertices, Delaunay2D or Prim turns them into
 * edges, and At reads them back as coordinates. Several expectations fix the order of results as
 * well as their content, so a change in how ties are broken fails here even when the new result is
 * just as short. The path tests hand the finder a price function with each search.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "MapGenTestSupport.h"
#include "mapgen/DungeonGraphs.h"
#include "mapgen/DungeonPathfinder2D.h"

namespace tolvane::test {
namespace {

using Graphs::VertexPtr;
using platform::Vector3;
using XY = std::pair<float, float>;

class DungeonGraphsTest : public MapGenTest {};

// Each call makes new vertex objects. Edges compare by object, so a test that compares edges must
// take its vertices from one returned vector.
std::vector<VertexPtr> Points(std::initializer_list<XY> points) {
    std::vector<VertexPtr> v;
    for (const auto& [x, y] : points) v.push_back(std::make_shared<Graphs::Vertex>(Vector3{x, y, 0.0f}));
    return v;
}

XY At(const VertexPtr& v) { return {v->Position.x, v->Position.y}; }

TEST_F(DungeonGraphsTest, FourCornersGiveTwoTrianglesAndFiveEdgesInOrder) {
    // Two triangles have six sides, but the diagonal (0, 0)–(1, 1) belongs to both and is listed
    // once, which leaves five edges. They come as AB, BC, CA of the first triangle, then AB and BC
    // of the second, whose CA is the repeated diagonal.
    const Delaunay2D d = Delaunay2D::Triangulate(Points({{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    ASSERT_EQ(d.Triangles.size(), 2u);
    using Tri = std::vector<XY>;
    EXPECT_EQ((Tri{At(d.Triangles[0].A), At(d.Triangles[0].B), At(d.Triangles[0].C)}), (Tri{{1, 0}, {0, 0}, {1, 1}}));
    EXPECT_EQ((Tri{At(d.Triangles[1].A), At(d.Triangles[1].B), At(d.Triangles[1].C)}), (Tri{{0, 0}, {0, 1}, {1, 1}}));
    std::vector<std::pair<XY, XY>> edges;
    for (const auto& e : d.Edges) edges.emplace_back(At(e.U), At(e.V));
    EXPECT_EQ(edges, (std::vector<std::pair<XY, XY>>{
                         {{1, 0}, {0, 0}}, {{0, 0}, {1, 1}}, {{1, 1}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 1}, {1, 1}}}));
}

TEST_F(DungeonGraphsTest, TooFewOrCollinearPointsGiveNoEdges) {
    for (const auto& points : {Points({{3, 4}}), Points({{0, 0}, {2, 1}}), Points({{0, 0}, {1, 1}, {2, 2}}),
                               Points({{1, 5}, {1, 7}, {1, 9}})}) {
        const Delaunay2D d = Delaunay2D::Triangulate(points);
        EXPECT_TRUE(d.Edges.empty()) << points.size();
        // The input points are kept even when no triangle can be made of them.
        EXPECT_EQ(d.Vertices.size(), points.size());
    }
}

TEST_F(DungeonGraphsTest, CircumcircleCountsThePointOnTheCircleAsInside) {
    // The circle through these corners has its centre at (1, 1) and radius √2. So (2, 2) lies on
    // it, while (3, 3) is 2√2 away.
    const auto p = Points({{0, 0}, {2, 0}, {0, 2}});
    const Delaunay2D::Triangle t{p[0], p[1], p[2]};
    EXPECT_TRUE(t.CircumCircleContains({2, 2, 0}));  // on the circle
    EXPECT_TRUE(t.CircumCircleContains({1, 1, 0}));
    EXPECT_FALSE(t.CircumCircleContains({3, 3, 0}));
    EXPECT_TRUE(t.ContainsVertex({0.005f, 0, 0}));
    // This point lies on the side from (0, 0) to (2, 0), so ContainsVertex asks for nearness to a
    // corner, not for a place within the triangle.
    EXPECT_FALSE(t.ContainsVertex({0.02f, 0, 0}));
}

TEST_F(DungeonGraphsTest, VerticesAreEqualWithinTheVectorTolerance) {
    const Graphs::Vertex a(Vector3{1, 1, 0});
    EXPECT_TRUE(a.Equals(Graphs::Vertex(Vector3{1.000005f, 1, 0})));
    EXPECT_FALSE(a.Equals(Graphs::Vertex(Vector3{1.00002f, 1, 0})));
    EXPECT_TRUE(Delaunay2D::AlmostEqual(3.0f, 3.0f));
    // 3.0000002f is read as the next float above 3, so a single step of precision already counts
    // as different.
    EXPECT_FALSE(Delaunay2D::AlmostEqual(3.0f, 3.0000002f));
}

TEST_F(DungeonGraphsTest, SpanningTreeTakesTheFirstOfEqualEdges) {
    // A square of side 1: all four sides are equally long.
    const auto p = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The order of this list settles the ties. Once 0–3 is taken, 0–1 and 2–3 both lead out of the
    // tree at length 1, and 0–1 wins by standing earlier.
    const std::vector<Prim::Edge> edges = {{p[0], p[3]}, {p[0], p[1]}, {p[1], p[2]}, {p[2], p[3]}, {p[0], p[2]}};
    const std::vector<Prim::Edge> tree = Prim::MinimumSpanningTree(edges, p[0]);
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_TRUE(tree[0].Equals(edges[0]));  // 0–3 before 0–1
    EXPECT_TRUE(tree[1].Equals(edges[1]));
    EXPECT_TRUE(tree[2].Equals(edges[2]));  // 1–2 before 2–3
    EXPECT_FLOAT_EQ(edges[4].Distance, std::sqrt(2.0f));
}

TEST_F(DungeonGraphsTest, SpanningTreeStopsShortOfAnUnreachedVertex) {
    const auto p = Points({{0, 0}, {1, 0}, {5, 5}, {6, 5}});
    // No edge joins the two pairs, so the tree grown from p[0] has to end with one edge instead of
    // waiting for all four vertices.
    const std::vector<Prim::Edge> edges = {{p[0], p[1]}, {p[2], p[3]}};
    const auto tree = Prim::MinimumSpanningTree(edges, p[0]);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_TRUE(tree[0].Equals(edges[0]));
}

TEST_F(DungeonGraphsTest, EdgesAreEqualOnTheSameVertexObjectsInEitherOrder) {
    const auto p = Points({{0, 0}, {1, 0}});
    const auto twin = Points({{0, 0}});
    EXPECT_TRUE(Graphs::Edge(p[0], p[1]).Equals(Graphs::Edge(p[1], p[0])));
    EXPECT_FALSE(Graphs::Edge(p[0], p[1]).Equals(Graphs::Edge(twin[0], p[1])));
}

// --- Path finder.

using Path = std::vector<Vector2Int>;

// With each step at the same price, the route depends only on its length and on how the finder
// breaks ties.
DungeonPathfinder2D::PathCost Flat(const DungeonPathfinder2D::Node&, const DungeonPathfinder2D::Node&) {
    return {true, 1.0f};
}

TEST_F(DungeonGraphsTest, PathFromACellToItselfIsThatCell) {
    DungeonPathfinder2D finder({5, 5});
    const auto path = finder.FindPath({2, 3}, {2, 3}, Flat);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, (Path{{2, 3}}));
}

TEST_F(DungeonGraphsTest, EqualCostRoutesFollowTheNeighbourOrderAndRepeat) {
    DungeonPathfinder2D finder({4, 4});
    const auto first = finder.FindPath({0, 0}, {2, 2}, Flat);
    ASSERT_TRUE(first.has_value());
    // (1, 0) is tried first, and of equal priorities the first queued leaves
    // first: along x, then up.
    EXPECT_EQ(*first, (Path{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    // The same finder is searched again: costs or links left over from the first search would show
    // up as a different route.
    EXPECT_EQ(finder.FindPath({0, 0}, {2, 2}, Flat), first);
}

TEST_F(DungeonGraphsTest, OneRowGridIsNeverPricedOffTheGrid) {
    DungeonPathfinder2D finder({6, 1});
    int32_t priced = 0;
    const auto path = finder.FindPath({0, 0}, {5, 0}, [&](const auto&, const DungeonPathfinder2D::Node& to) {
        ++priced;
        EXPECT_EQ(to.Position.y, 0);
        EXPECT_GE(to.Position.x, 0);
        EXPECT_LT(to.Position.x, 6);
        return DungeonPathfinder2D::PathCost{true, 1.0f};
    });
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->size(), 6u);
    // The checks on the cells sit inside the price function, so they would pass unnoticed if it
    // were never called.
    EXPECT_GT(priced, 0);
}

TEST_F(DungeonGraphsTest, UntraversableStepsReachOnlyTheStart) {
    DungeonPathfinder2D finder({3, 3});
    // The price stays at an ordinary 1, so it is the false flag that has to stop the search. A
    // start that is also the goal needs no step and still succeeds.
    const auto blocked = [](const auto&, const auto&) { return DungeonPathfinder2D::PathCost{false, 1.0f}; };
    EXPECT_FALSE(finder.FindPath({0, 0}, {1, 0}, blocked).has_value());
    EXPECT_FALSE(finder.FindPath({0, 0}, {2, 2}, blocked).has_value());
    EXPECT_TRUE(finder.FindPath({1, 1}, {1, 1}, blocked).has_value());
    EXPECT_FALSE(finder.FindPath({0, 0}, {3, 0}, Flat).has_value());  // off the grid
}

TEST_F(DungeonGraphsTest, PricesSteerAroundExpensiveCells) {
    DungeonPathfinder2D finder({3, 3});
    // Straight through (1, 1) costs 10 + 1 = 11. Going round by (0, 2), (1, 2) and (2, 2) takes
    // four steps at 1 each, so the path has five cells.
    const auto path = finder.FindPath({0, 1}, {2, 1}, [](const auto&, const DungeonPathfinder2D::Node& to) {
        return DungeonPathfinder2D::PathCost{true, to.Position == Vector2Int{1, 1} ? 10.0f : 1.0f};
    });
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->size(), 5u);
    EXPECT_EQ((*path)[1], (Vector2Int{0, 2}));  // (0, 2) is queued before (0, 0)
}

}  // namespace
}  // namespace tolvane::test
