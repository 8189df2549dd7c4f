#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Vector3.h"

namespace tolvane {

// The graph types of the room dungeon. Vertices are shared objects: edges and
// triangles compare them by identity, the spanning tree's vertex sets by
// position. Sets are kept as lists so they iterate in insertion order.
namespace Graphs {

struct Vertex {
    Vertex() = default;
    explicit Vertex(platform::Vector3 position) : Position(position) {}
    virtual ~Vertex() = default;

    platform::Vector3 Position;

    // Within the engine's vector tolerance: squared distance below 9.99999944e-11.
    bool Equals(const Vertex& other) const;
};

using VertexPtr = std::shared_ptr<Vertex>;

// A vertex with a payload (the dungeon's rooms).
template <class T>
struct VertexOf : Vertex {
    VertexOf(platform::Vector3 position, T item) : Vertex(position), Item(std::move(item)) {}
    T Item;
};

struct Edge {
    Edge() = default;
    Edge(VertexPtr u, VertexPtr v) : U(std::move(u)), V(std::move(v)) {}

    VertexPtr U;
    VertexPtr V;

    // The same two vertex objects, in either order.
    bool Equals(const Edge& other) const { return (U == other.U || U == other.V) && (V == other.U || V == other.V); }
};

}  // namespace Graphs

class Delaunay2D {
public:
    struct Triangle {
        Graphs::VertexPtr A;
        Graphs::VertexPtr B;
        Graphs::VertexPtr C;
        bool IsBad = false;

        // On the circle counts as inside. Single precision, divisions by zero
        // of degenerate triangles included.
        bool CircumCircleContains(platform::Vector3 v) const;
        // Closer than 0.01 to a corner.
        bool ContainsVertex(platform::Vector3 v) const;
    };

    struct Edge : Graphs::Edge {
        using Graphs::Edge::Edge;
        bool IsBad = false;
        static bool AlmostEqual(const Edge& left, const Edge& right);
    };

    std::vector<Graphs::VertexPtr> Vertices;
    std::vector<Triangle> Triangles;
    std::vector<Edge> Edges;  // each undirected edge once, in triangle order

    // Incremental insertion into a super triangle reaching 2 × the larger
    // extent beyond the points; at least one vertex.
    static Delaunay2D Triangulate(const std::vector<Graphs::VertexPtr>& vertices);

    // |x − y| ≤ 2·|x + y|·ε with ε the smallest positive float: for ordinary
    // coordinates exact equality.
    static bool AlmostEqual(float x, float y);
    static bool AlmostEqual(const Graphs::Vertex& left, const Graphs::Vertex& right);
};

namespace Prim {

struct Edge : Graphs::Edge {
    Edge(Graphs::VertexPtr u, Graphs::VertexPtr v);
    float Distance = 0.0f;
};

// Prim's tree from `start`: each step takes the shortest edge with exactly
// one end in the tree, the first listed of equal ones; stops when none is left.
std::vector<Edge> MinimumSpanningTree(const std::vector<Edge>& edges, const Graphs::VertexPtr& start);

}  // namespace Prim

}  // namespace tolvane
