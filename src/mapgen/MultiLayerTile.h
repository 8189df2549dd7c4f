#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "mapgen/IndexIterator.h"
#include "platform/Mesh.h"
#include "platform/Prefetch.h"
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

// Quads in the order they were added, kept in blocks of kBlockQuads that
// never move: a list grown by doubling holds up to as much again as its quads
// in room no quad takes (and both blocks at once while it moves), and a large
// map's overlays hold a hundred thousand quads each.
class QuadList {
public:
    static constexpr size_t kBlockQuads = 1024;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const MultiLayerTile& operator[](size_t i) const { return m_blocks[i / kBlockQuads][i % kBlockQuads]; }
    MultiLayerTile& operator[](size_t i) { return m_blocks[i / kBlockQuads][i % kBlockQuads]; }
    const MultiLayerTile& front() const { return (*this)[0]; }
    void push_back(const MultiLayerTile& quad) {
        if (m_size == m_blocks.size() * kBlockQuads)
            m_blocks.push_back(std::make_unique_for_overwrite<MultiLayerTile[]>(kBlockQuads));
        (*this)[m_size++] = quad;
    }
    // Empties it and keeps its blocks.
    void clear() { m_size = 0; }

    using const_iterator = IndexIterator<QuadList, MultiLayerTile, const MultiLayerTile&>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

private:
    std::vector<std::unique_ptr<MultiLayerTile[]>> m_blocks;
    size_t m_size = 0;
};

// The raised copies of ground quads on which one texture layer shows, by the
// small tile's start vertex, in the order they were added.
class MultiLayerTileMeshMgr {
public:
    int32_t Count() const { return static_cast<int32_t>(m_quads.size()); }
    // Room in the index by tile for the small tiles of a ground of n tiles,
    // made once instead of grown as the quads come.
    void SizeFor(int32_t n);
    bool Contains(int32_t iStartVertexIndex) const { return Index(iStartVertexIndex) >= 0; }
    // Asks for where the quad of a start vertex is looked up, ahead of it.
    void Prefetch(int32_t iStartVertexIndex) const {
        if (iStartVertexIndex >= 0 && static_cast<size_t>(iStartVertexIndex / 4) < m_byTile.size())
            platform::PrefetchBytes(&m_byTile[static_cast<size_t>(iStartVertexIndex / 4)]);
    }
    // Null when absent.
    MultiLayerTile* Find(int32_t iStartVertexIndex);
    const MultiLayerTile* Find(int32_t iStartVertexIndex) const;
    // Adds unless present; false (and the first quad kept) when present.
    bool Add(int32_t iStartVertexIndex, const MultiLayerTile& quad);
    // The quads in insertion order.
    const QuadList& Quads() const { return m_quads; }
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

    QuadList m_quads;
    // Quad indices by start vertex: a small tile's (a non-negative multiple
    // of 4) by its tile number, any other start apart.
    std::vector<int32_t> m_byTile;
    std::unordered_map<int32_t, int32_t> m_otherStarts;
};

// A quad whose corners lie level and square to the axes, bit for bit:
// upper left (x0, y, z1), upper right (x1, y, z1), lower left (x0, y, z0),
// lower right (x1, y, z0), kept as x0, x1, z0, z1, y. Nearly every ground
// quad is one; five numbers instead of twelve.
using LevelQuad = std::array<float, 5>;
// The quad's five numbers when its corners are level and square (false otherwise).
bool ToLevelQuad(const std::array<platform::Vector3, 4>& corners, LevelQuad& level);
inline platform::Vector3 LevelQuadCorner(const LevelQuad& q, size_t k) {
    return {(k & 1u) == 0 ? q[0] : q[1], q[4], k < 2 ? q[3] : q[2]};
}

// The corners of consecutive quads (quad q is vertices 4q to 4q + 3), a
// level quad as its five numbers (its bit set), any other as its four
// corners apart.
struct QuadCorners {
    size_t size = 0;  // vertices
    std::vector<LevelQuad> level;
    std::vector<uint64_t> levelBits;
    std::unordered_map<size_t, std::array<platform::Vector3, 4>> apart;

    bool Level(size_t q) const { return ((levelBits[q >> 6] >> (q & 63)) & 1u) != 0; }
    std::array<platform::Vector3, 4> Quad(size_t q) const;
};

// Where a map lies, for its map coordinates ((x − startX) / width,
// (z − startY) / height).
struct MapArea {
    float width = 0.0f;
    float height = 0.0f;
    float startX = 0.0f;
    float startY = 0.0f;
};

// Builds a mesh of independent quads (quad q takes vertices 4q..4q+3, its
// corners in order, and the triangles (a, a+3, a+2, a, a+1, a+3), a = 4q)
// whose arrays are worked out when it is first read: its box is set when it
// is built, and until it is read it keeps its quads compactly. A quad whose
// corners lie level and square to the axes (upper left (x0, z1), upper right
// (x1, z1), lower left (x0, z0), lower right (x1, z0), bit for bit), as
// nearly every ground tile's do, is five numbers; coordinates equal to the
// given pattern (nearly every ground tile shows the whole texture) are a
// bit; other quads keep their corners and coordinates as given. When read,
// the mesh has those vertices and coordinates, the triangles, the normals (as
// RecalculateNormals gives them) and, with an area, the map coordinates of
// every vertex as its second set; a map coordinate outside the open unit
// square logs "uv Error" as its quad is added, once a vertex, and is used all
// the same.
class QuadMeshBuilder {
public:
    QuadMeshBuilder(const std::array<platform::Vector2, 4>& uvPattern, const MapArea* area);
    void Reserve(size_t quads);
    void Add(const std::array<platform::Vector3, 4>& corners, const std::array<platform::Vector2, 4>& uvs);
    // The quads to come are those of `corners`, in order from its first: the
    // mesh reads their corners there instead of keeping a copy. The holder
    // of the corners copies them before it changes them while they are shared.
    void ShareCorners(std::shared_ptr<const QuadCorners> corners);
    // The mesh of the quads added; the builder is left empty.
    std::shared_ptr<platform::Mesh> Build();

    // What the mesh keeps of its quads until it is read.
    struct Quads : platform::MeshSource {
        size_t count = 0;
        std::vector<uint64_t> level;      // a bit a quad: its corners are in levelCorners
        std::vector<uint64_t> patterned;  // a bit a quad: its coordinates are the pattern
        std::vector<LevelQuad> levelCorners;
        std::vector<std::array<platform::Vector3, 4>> otherCorners;
        std::vector<std::array<platform::Vector2, 4>> otherUvs;
        std::shared_ptr<const QuadCorners> shared;  // the corners of every quad, when given
        std::array<platform::Vector2, 4> pattern{};
        std::optional<MapArea> area;
        void Fill(platform::Mesh& mesh) const override;
    };

private:
    Quads m_quads;
    platform::Vector3 m_lo;
    platform::Vector3 m_hi;
};

// True (and "uv Error" logged) when a map coordinate is not strictly inside
// the unit square; the coordinate is used all the same.
bool CheckMapUV(platform::Vector2 uv);

}  // namespace tolvane
