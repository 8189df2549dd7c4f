/*
 * Builds a 2D Delaunay triangulation from a list of vertices, and a minimum spanning tree from a
 * list of weighted edges. Triangulate inserts the vertices one at a time into a growing triangle
 * list and derives the edges once the list is final. MinimumSpanningTree moves vertices from an
 * open to a closed set as its tree grows. Two ideas of sameness are at work: the tree compares
 * positions within a tolerance, while the triangulation's final edges compare vertex objects.
 */
#include "mapgen/DungeonGraphs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {

using Graphs::VertexPtr;
using platform::Vector3;

namespace {

// Held against a squared distance, so it corresponds to about 0.00001 units between two positions.
constexpr float kVertexToleranceSqr = 9.99999944e-11f;

// A list of vertices compared by position, in insertion order.
class VertexList {
public:
    bool Contains(const Graphs::Vertex& v) const {
        return std::any_of(m_items.begin(), m_items.end(), [&v](const VertexPtr& p) { return p->Equals(v); });
    }
    void Add(const VertexPtr& v) {
        if (!Contains(*v)) m_items.push_back(v);
    }
    // Removing an absent vertex does nothing; MinimumSpanningTree relies on this, since it removes
    // both ends of an edge although one may have left the list earlier.
    void Remove(const Graphs::Vertex& v) {
        const auto it = std::find_if(m_items.begin(), m_items.end(), [&v](const VertexPtr& p) { return p->Equals(v); });
        if (it != m_items.end()) m_items.erase(it);
    }
    bool Empty() const { return m_items.empty(); }

private:
    std::vector<VertexPtr> m_items;
};

}  // namespace

bool Graphs::Vertex::Equals(const Vertex& other) const {
    return (Position - other.Position).sqrMagnitude() < kVertexToleranceSqr;
}

// Compares squared distances, so no root is needed. Corners (0,0), (2,0), (0,2) give a centre of
// (1,1) and a squared radius of 2. The centre is put at z = 0 while the lengths include z, so the
// vertices are expected to lie in the plane z = 0.
bool Delaunay2D::Triangle::CircumCircleContains(Vector3 v) const {
    const Vector3 a = A->Position;
    const Vector3 b = B->Position;
    const Vector3 c = C->Position;
    const float ab = a.sqrMagnitude();
    const float cd = b.sqrMagnitude();
    const float ef = c.sqrMagnitude();
    const float circumX = (ab * (c.y - b.y) + cd * (a.y - c.y) + ef * (b.y - a.y)) /
                          (a.x * (c.y - b.y) + b.x * (a.y - c.y) + c.x * (b.y - a.y));
    const float circumY = (ab * (c.x - b.x) + cd * (a.x - c.x) + ef * (b.x - a.x)) /
                          (a.y * (c.x - b.x) + b.y * (a.x - c.x) + c.y * (b.x - a.x));
    const Vector3 circum{circumX / 2.0f, circumY / 2.0f, 0.0f};
    const float circumRadius = (a - circum).sqrMagnitude();
    const float dist = (v - circum).sqrMagnitude();
    return dist <= circumRadius;
}

bool Delaunay2D::Triangle::ContainsVertex(Vector3 v) const {
    return Vector3::Distance(v, A->Position) < 0.01f || Vector3::Distance(v, B->Position) < 0.01f ||
           Vector3::Distance(v, C->Position) < 0.01f;
}

bool Delaunay2D::AlmostEqual(float x, float y) {
    return std::fabs(x - y) <= std::numeric_limits<float>::denorm_min() * std::fabs(x + y) * 2.0f;
}

bool Delaunay2D::AlmostEqual(const Graphs::Vertex& left, const Graphs::Vertex& right) {
    return AlmostEqual(left.Position.x, right.Position.x) && AlmostEqual(left.Position.y, right.Position.y);
}

// The crosswise match is needed because two triangles can list their common edge in opposite
// directions.
bool Delaunay2D::Edge::AlmostEqual(const Edge& left, const Edge& right) {
    return (Delaunay2D::AlmostEqual(*left.U, *right.U) && Delaunay2D::AlmostEqual(*left.V, *right.V)) ||
           (Delaunay2D::AlmostEqual(*left.U, *right.V) && Delaunay2D::AlmostEqual(*left.V, *right.U));
}

Delaunay2D Delaunay2D::Triangulate(const std::vector<VertexPtr>& vertices) {
    Delaunay2D d;
    d.Vertices = vertices;
    if (d.Vertices.empty()) return d;

    float minX = d.Vertices[0]->Position.x;
    float minY = d.Vertices[0]->Position.y;
    float maxX = minX;
    float maxY = minY;
    for (const VertexPtr& v : d.Vertices) {
        minX = std::min(minX, v->Position.x);
        maxX = std::max(maxX, v->Position.x);
        minY = std::min(minY, v->Position.y);
        maxY = std::max(maxY, v->Position.y);
    }
    const float dx = maxX - minX;
    const float dy = maxY - minY;
    const float deltaMax = dx > dy ? dx : dy;
    // The three outer corners lie at least 1 beyond the points' bounds in x or y. Points spanning
    // 0 to 10 on both axes give (-1,-1), (-1,30) and (30,-1).
    const auto p1 = std::make_shared<Graphs::Vertex>(Vector3{minX - 1.0f, minY - 1.0f, 0.0f});
    const auto p2 = std::make_shared<Graphs::Vertex>(Vector3{minX - 1.0f, maxY + 2.0f * deltaMax, 0.0f});
    const auto p3 = std::make_shared<Graphs::Vertex>(Vector3{maxX + 2.0f * deltaMax, minY - 1.0f, 0.0f});
    d.Triangles.push_back(Triangle{p1, p2, p3});

    for (const VertexPtr& v : d.Vertices) {
        std::vector<Edge> polygon;
        for (Triangle& t : d.Triangles) {
            if (!t.CircumCircleContains(v->Position)) continue;
            t.IsBad = true;
            polygon.emplace_back(t.A, t.B);
            polygon.emplace_back(t.B, t.C);
            polygon.emplace_back(t.C, t.A);
        }
        std::erase_if(d.Triangles, [](const Triangle& t) { return t.IsBad; });
        // An edge found twice lies between two removed triangles, so both copies go and the
        // outline of the hole remains. Two bad triangles sharing an edge list six edges; four
        // survive and form four new triangles with v.
        for (size_t i = 0; i < polygon.size(); ++i) {
            for (size_t j = i + 1; j < polygon.size(); ++j) {
                if (Edge::AlmostEqual(polygon[i], polygon[j])) {
                    polygon[i].IsBad = true;
                    polygon[j].IsBad = true;
                }
            }
        }
        std::erase_if(polygon, [](const Edge& e) { return e.IsBad; });
        for (const Edge& e : polygon) d.Triangles.push_back(Triangle{e.U, e.V, v});
    }

    // A triangle without an outer corner needs three inserted vertices, so one or two vertices end
    // with no triangles and no edges.
    std::erase_if(d.Triangles, [&](const Triangle& t) {
        return t.ContainsVertex(p1->Position) || t.ContainsVertex(p2->Position) || t.ContainsVertex(p3->Position);
    });

    const auto addEdge = [&d](const VertexPtr& u, const VertexPtr& v) {
        const Edge e(u, v);
        if (std::none_of(d.Edges.begin(), d.Edges.end(), [&e](const Edge& other) { return other.Equals(e); }))
            d.Edges.push_back(e);
    };
    for (const Triangle& t : d.Triangles) {
        addEdge(t.A, t.B);
        addEdge(t.B, t.C);
        addEdge(t.C, t.A);
    }
    return d;
}

// Distance reads the members U and V because the parameters have already been moved from.
Prim::Edge::Edge(VertexPtr u, VertexPtr v)
    : Graphs::Edge(std::move(u), std::move(v)), Distance(Vector3::Distance(U->Position, V->Position)) {}

// With edges AB = 1, BC = 2 and AC = 3 and start A, it takes AB, then BC, and stops as the open
// list is empty.
std::vector<Prim::Edge> Prim::MinimumSpanningTree(const std::vector<Edge>& edges, const VertexPtr& start) {
    VertexList open;
    VertexList closed;
    for (const Edge& e : edges) {
        open.Add(e.U);
        open.Add(e.V);
    }
    closed.Add(start);

    std::vector<Edge> result;
    while (!open.Empty()) {
        const Edge* chosen = nullptr;
        float minWeight = std::numeric_limits<float>::infinity();
        for (const Edge& e : edges) {
            if (closed.Contains(*e.U) == closed.Contains(*e.V)) continue;
            if (e.Distance < minWeight) {
                chosen = &e;
                minWeight = e.Distance;
            }
        }
        // Reached when the remaining vertices are not connected to the tree, or when start is on
        // no edge; the partial tree is returned.
        if (chosen == nullptr) break;
        result.push_back(*chosen);
        open.Remove(*chosen->U);
        open.Remove(*chosen->V);
        closed.Add(chosen->U);
        closed.Add(chosen->V);
    }
    return result;
}

}  // namespace tolvane
