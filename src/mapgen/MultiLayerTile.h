#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Mesh.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "scene/GeneratedMapGrid.h"

namespace tolvane {

// One ground quad: corners upper left, upper right, lower left, lower right,
// their texture coordinates, and (for a small tile's own copy) the centre.
struct MultiLayerTile {
    std::array<platform::Vector3, 4> vertices{};
    std::array<platform::Vector2, 4> uvs{};
    platform::Vector3 vCenter;
};

// A quad split into n × n smaller quads; m_Splits is indexed [z step, x step].
class TilesDetail {
public:
    Grid2D<MultiLayerTile> m_Splits;
    // The tile's ground texture coordinates as they were when they were
    // first changed after the split (m_bKeptBaseUvs): the ground's change,
    // the tile's record does not follow.
    bool m_bKeptBaseUvs = false;
    std::array<platform::Vector2, 4> m_keptBaseUvs{};

    // Replaces the split grid (nothing more for n ≤ 0). Every split corner
    // takes the height of the upper-left corner.
    void Split(const std::array<platform::Vector3, 4>& vertices, const std::array<platform::Vector2, 4>& uvs,
               int32_t iSplits);
};

// The raised copies of ground quads on which one texture layer shows, by the
// small tile's start vertex, in the order they were added.
class MultiLayerTileMeshMgr {
public:
    int32_t Count() const { return static_cast<int32_t>(m_quads.size()); }
    bool Contains(int32_t iStartVertexIndex) const { return Index(iStartVertexIndex) >= 0; }
    // Null when absent.
    MultiLayerTile* Find(int32_t iStartVertexIndex);
    const MultiLayerTile* Find(int32_t iStartVertexIndex) const;
    // Adds unless present; false (and the first quad kept) when present.
    bool Add(int32_t iStartVertexIndex, const MultiLayerTile& quad);
    // The quads in insertion order.
    const std::vector<MultiLayerTile>& Quads() const { return m_quads; }
    // Empties it and keeps its memory, for the overlay of another ground.
    void Clear() {
        m_quads.clear();
        m_byTile.clear();
        m_otherStarts.clear();
    }

    std::shared_ptr<platform::Mesh> CreateMesh() const;
    // Also gives every vertex the map coordinates ((x − fMapStartX) / fMapWidth,
    // (z − fMapStartY) / fMapHeight) as its second texture coordinates.
    std::shared_ptr<platform::Mesh> CreateMeshWithUV2(float fMapWidth, float fMapHeight, float fMapStartX,
                                                      float fMapStartY) const;

private:
    // The quad of a start vertex, or −1.
    int32_t Index(int32_t iStartVertexIndex) const;

    std::vector<MultiLayerTile> m_quads;
    // Quad indices by start vertex: a small tile's (a non-negative multiple
    // of 4) by its tile number, any other start apart.
    std::vector<int32_t> m_byTile;
    std::unordered_map<int32_t, int32_t> m_otherStarts;
};

// Lays quads out as independent vertices: quad q takes vertices 4q..4q+3 and
// the triangles (a, a+3, a+2, a, a+1, a+3).
void AppendQuad(platform::Mesh& mesh, const MultiLayerTile& quad);

// The texture coordinates of a run of quads, in order: a bit a quad for
// those that show the pattern (the same four coordinates, bit for bit), and
// the coordinates of every other quad. Nearly every ground tile shows the
// whole texture; a mesh's array of them is eight bytes a vertex.
class QuadUvs {
public:
    explicit QuadUvs(const std::array<platform::Vector2, 4>& pattern) : m_pattern(pattern) {}
    size_t Quads() const { return m_quads; }
    void Reserve(size_t quads) { m_patterned.reserve((quads + 63) / 64); }
    void Add(const std::array<platform::Vector2, 4>& uvs);
    // Appends the coordinates of every quad, four a quad.
    void AppendTo(std::vector<platform::Vector2>& out) const;

private:
    std::array<platform::Vector2, 4> m_pattern;
    size_t m_quads = 0;
    std::vector<uint64_t> m_patterned;
    std::vector<std::array<platform::Vector2, 4>> m_other;
};

// Where a map lies, for its map coordinates ((x − startX) / width,
// (z − startY) / height).
struct MapArea {
    float width = 0.0f;
    float height = 0.0f;
    float startX = 0.0f;
    float startY = 0.0f;
};

// A mesh of independent quads laid out as AppendQuad lays them (four
// vertices a quad, in order), its box set now and its arrays when it is first
// read: the vertices and coordinates as given, the triangles, the normals
// (as RecalculateNormals gives them) and, with an area, the map coordinates
// of every vertex as the second set; a map coordinate outside the open unit
// square logs "uv Error" now, once a vertex, and is used all the same.
std::shared_ptr<platform::Mesh> DeferredQuadMesh(std::vector<platform::Vector3> vertices, QuadUvs uvs,
                                                 const MapArea* area = nullptr);

// True (and "uv Error" logged) when a map coordinate is not strictly inside
// the unit square; the coordinate is used all the same.
bool CheckMapUV(platform::Vector2 uv);

}  // namespace tolvane
