#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "mapgen/IndexIterator.h"
#include "mapgen/MultiLayerTile.h"
#include "platform/Mesh.h"
#include "platform/Prefetch.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "scene/GeneratedMapGrid.h"

namespace tolvane {

// Room for exactly n elements of an emptied v, in the memory it already has
// when that is enough. A block too small is let go before the larger one is
// made, so the two are never held at once, and no room is added to spare: on
// a large map what is held at the build's peak is what the map needs.
template <class T>
void ReserveExactly(std::vector<T>& v, size_t n) {
    if (n <= v.capacity()) return;
    std::vector<T>().swap(v);
    v.reserve(n);
}

// The texture coordinates of one layer at every vertex of a ground, kept in
// pages of kPageVertices that are made when first written to (zero at
// first, as in a plain array). A layer above the base shows on a few of the
// tiles (the floor's rim, the path), and four coordinates for every tile of
// a large map are tens of megabytes a layer: the unwritten pages cost a
// pointer each. A layer may also have a pattern, the coordinates of the
// four corners of a quad (vertex i takes corner i mod 4): a vertex that
// takes its corner's (the whole texture, on every tile of the base layer)
// is marked by a bit, and its page is made only when some vertex of it takes
// anything else. Indexed like an array of size() coordinates; Set writes
// without making a page that nothing needs.
class LayerCoords {
public:
    static constexpr size_t kPageShift = 6;
    static constexpr size_t kPageVertices = size_t{1} << kPageShift;

    size_t size() const { return m_size; }
    // The pattern of the layer from the next Reset on.
    void SetPattern(const std::array<platform::Vector2, 4>& corners) {
        m_pattern = corners;
        m_hasPattern = true;
    }
    // n coordinates, all zero, with the pages let go.
    void Reset(size_t n) {
        m_size = n;
        m_pages.clear();
        m_pages.shrink_to_fit();
        m_pages.resize((n + kPageVertices - 1) >> kPageShift);
        std::vector<std::unique_ptr<platform::Vector2[]>>().swap(m_blocks);
        m_blockPagesUsed = 0;
        m_patterned.clear();
        m_patterned.shrink_to_fit();
        if (m_hasPattern) m_patterned.resize((n + 63) / 64);
    }
    void Set(size_t i, platform::Vector2 uv) {
        const platform::Vector2* page = m_pages[i >> kPageShift];
        if (!page && m_hasPattern) {
            const uint64_t bit = uint64_t{1} << (i & 63);
            if (Same(uv, m_pattern[i & 3])) {
                m_patterned[i >> 6] |= bit;
                return;
            }
            if (Same(uv, platform::Vector2{})) {
                m_patterned[i >> 6] &= ~bit;
                return;
            }
        }
        Page(i)[i & (kPageVertices - 1)] = uv;
    }
    // Asks for vertex i's coordinate where its page is made, ahead of using it.
    void Prefetch(size_t i) const {
        if (i < m_size)
            if (const platform::Vector2* page = m_pages[i >> kPageShift])
                platform::PrefetchBytes(page + (i & (kPageVertices - 1)));
    }
    // The coordinate of vertex i (i < size()); its page is made if it has none.
    platform::Vector2& operator[](size_t i) { return Page(i)[i & (kPageVertices - 1)]; }
    platform::Vector2 operator[](size_t i) const {
        if (const platform::Vector2* page = m_pages[i >> kPageShift]) return page[i & (kPageVertices - 1)];
        return Patterned(i) ? m_pattern[i & 3] : platform::Vector2{};
    }

private:
    static bool Same(platform::Vector2 a, platform::Vector2 b) {
        return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
               std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
    }
    bool Patterned(size_t i) const { return m_hasPattern && ((m_patterned[i >> 6] >> (i & 63)) & 1u) != 0; }
    platform::Vector2* Page(size_t i) {
        platform::Vector2*& page = m_pages[i >> kPageShift];
        if (!page) {
            if (m_blocks.empty() || m_blockPagesUsed == kBlockPages) {
                m_blocks.push_back(std::make_unique<platform::Vector2[]>(kBlockPages * kPageVertices));
                m_blockPagesUsed = 0;
            }
            page = m_blocks.back().get() + kPageVertices * m_blockPagesUsed++;
            const size_t first = i & ~(kPageVertices - 1);
            for (size_t j = 0; j < kPageVertices && first + j < m_size; ++j)
                if (Patterned(first + j)) page[j] = m_pattern[j & 3];
        }
        return page;
    }

    // Pages are handed out of blocks of kBlockPages, in the order they are
    // made: a painted layer of a large map has thousands of pages,
    // each one asked of the heap and given back on its own otherwise.
    static constexpr size_t kBlockPages = 32;
    size_t m_size = 0;
    std::vector<platform::Vector2*> m_pages;
    std::vector<std::unique_ptr<platform::Vector2[]>> m_blocks;
    size_t m_blockPagesUsed = 0;
    std::array<platform::Vector2, 4> m_pattern{};
    bool m_hasPattern = false;
    std::vector<uint64_t> m_patterned;  // a bit a vertex, while its page is not made
};

// The vertices of a ground of independent quads (quad q is vertices 4q to
// 4q + 3), indexed like an array of size() vertices, zero at first. A quad
// level and square to the axes, as nearly every ground tile is, is kept as its
// five numbers (LevelQuad); any other quad, or one a vertex of which was
// written alone or handed out to be written, keeps its four corners apart.
// Four corners of every tile of a large map are tens of megabytes.
class GroundVertices {
public:
    GroundVertices() = default;
    explicit GroundVertices(size_t n) { Reset(n); }

    size_t size() const { return m_corners ? m_corners->size : 0; }
    bool empty() const { return size() == 0; }
    // n vertices, all zero, in the memory it has when that is enough and
    // nothing else reads it.
    void Reset(size_t n);
    // Quad q's four corners (4q + 3 < size()).
    void SetQuad(size_t q, const std::array<platform::Vector3, 4>& corners);
    std::array<platform::Vector3, 4> Quad(size_t q) const { return m_corners->Quad(q); }
    // Asks for where quad q's corners are kept, ahead of reading them.
    void Prefetch(size_t q) const {
        if (!m_corners) return;
        if ((q >> 6) < m_corners->levelBits.size()) platform::PrefetchBytes(&m_corners->levelBits[q >> 6]);
        if (q < m_corners->level.size()) platform::PrefetchBytes(&m_corners->level[q], sizeof(LevelQuad));
    }
    // Vertex i (i < size()).
    void Set(size_t i, platform::Vector3 v) { Apart(i / 4)[i % 4] = v; }
    platform::Vector3 operator[](size_t i) const {
        const size_t q = i / 4;
        if (m_corners->Level(q)) return LevelQuadCorner(m_corners->level[q], i % 4);
        return m_corners->apart.at(q)[i % 4];
    }
    // Vertex i to be written: its quad is kept apart from then on.
    platform::Vector3& operator[](size_t i) { return Apart(i / 4)[i % 4]; }
    // The corners as they are now, for a mesh to read instead of copying
    // them: a later change is made to a copy of the ground's own.
    std::shared_ptr<const QuadCorners> Shared() const { return m_corners; }

    // Read-only iteration by value.
    using const_iterator = IndexIterator<GroundVertices, platform::Vector3>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // The corners to be changed: the ground's own, copied first while a mesh reads them.
    QuadCorners& Own();
    std::array<platform::Vector3, 4>& Apart(size_t q);

    std::shared_ptr<QuadCorners> m_corners;
};

// The triangle indices of a ground of independent quads, indexed like an
// array of size() indices, zero until written. Quad q's triangles are
// (4q, 4q+3, 4q+2) and (4q, 4q+1, 4q+3) on every ground the game builds, so
// those values are worked out when read, and only an index written with any
// other value is kept (six indices for every tile of a large map are tens of
// megabytes). Written in order from the first: an index at or past
// Written() reads zero.
class QuadTriangles {
public:
    size_t size() const { return m_size; }
    size_t Written() const { return m_written; }
    // n indices, none written, with the kept ones let go.
    void Reset(size_t n) {
        m_size = n;
        m_written = 0;
        std::unordered_map<size_t, int32_t>().swap(m_other);
    }
    // Writes index i (i < size()); an index skipped before it is written zero.
    void Set(size_t i, int32_t value) {
        for (; m_written < i; ++m_written) Keep(m_written, 0);
        Keep(i, value);
        if (m_written == i) ++m_written;
    }
    int32_t operator[](size_t i) const {
        if (i >= m_written) return 0;
        const auto other = m_other.find(i);
        return other == m_other.end() ? QuadIndex(i) : other->second;
    }

    // Read-only iteration by value, for copies of a range.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = int32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = int32_t;
        const_iterator() = default;
        const_iterator(const QuadTriangles* owner, size_t at) : m_owner(owner), m_at(at) {}
        int32_t operator*() const { return (*m_owner)[m_at]; }
        int32_t operator[](difference_type n) const { return (*m_owner)[Moved(n)]; }
        const_iterator& operator++() {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++m_at;
            return was;
        }
        const_iterator& operator--() {
            --m_at;
            return *this;
        }
        const_iterator& operator+=(difference_type n) {
            m_at = Moved(n);
            return *this;
        }
        const_iterator operator+(difference_type n) const { return {m_owner, Moved(n)}; }
        const_iterator operator-(difference_type n) const { return {m_owner, Moved(-n)}; }
        difference_type operator-(const const_iterator& other) const {
            return static_cast<difference_type>(m_at) - static_cast<difference_type>(other.m_at);
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
        auto operator<=>(const const_iterator& other) const { return m_at <=> other.m_at; }

    private:
        size_t Moved(difference_type n) const { return static_cast<size_t>(static_cast<difference_type>(m_at) + n); }
        const QuadTriangles* m_owner = nullptr;
        size_t m_at = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

private:
    static int32_t QuadIndex(size_t i) {
        static constexpr std::array<int32_t, 6> kCorner = {0, 3, 2, 0, 1, 3};
        return static_cast<int32_t>(4 * (i / 6)) + kCorner[i % 6];
    }
    void Keep(size_t i, int32_t value) {
        if (value == QuadIndex(i)) {
            m_other.erase(i);
        } else {
            m_other[i] = value;
        }
    }
    size_t m_size = 0;
    size_t m_written = 0;
    std::unordered_map<size_t, int32_t> m_other;
};

// The ground of a cave map: independent quads (small tiles), four per big
// tile of the square grid, with their records, indexes and layer overlays.
//
// Conventions: big tile (bx, by) of the configuration grid covers
// x ∈ −W/2 + bx·s .. +s and z ∈ −H/2 + by·s .. +s (W = s·len0, H = s·len1);
// "upper" means larger z. Its small tiles are created upper left, upper
// right, lower left, lower right and sit at small-grid (2·bx + sx, 2·by + sy),
// sx 0 left, sy 0 lower. Small tile t owns vertices 4t (upper left), 4t+1
// (upper right), 4t+2 (lower left), 4t+3 (lower right) and the triangles
// (4t, 4t+3, 4t+2) and (4t, 4t+1, 4t+3). A big-tile key is bx + by·len0.
class TileMeshData {
public:
    static constexpr int32_t kLayerCount = 5;
    // The base layer's coordinates of a tile showing the whole texture, by
    // vertex: what nearly every tile of a ground has.
    static constexpr std::array<platform::Vector2, 4> kWholeTexture{
        platform::Vector2{0.0f, 1.0f}, platform::Vector2{1.0f, 1.0f}, platform::Vector2{0.0f, 0.0f},
        platform::Vector2{1.0f, 0.0f}};

    // A large map has millions of these: the tile's quad is not copied into
    // its record but read from the ground (TileQuad), and the fields are laid
    // out so that no padding is left between them.
    struct TileInfo {
        int32_t m_iTileStartVertexIndex = 0;
        int32_t m_OrigGridX = 0;
        int32_t m_OrigGridY = 0;
        int32_t m_SmallGridX = 0;
        int32_t m_SmallGridY = 0;
        int32_t m_iTileIndex = 0;
        int32_t m_bPlantedObj = -1;
        bool m_bRaised = false;
        bool m_bWalkable = false;
        // The corners (bits 0 to 3) whose ground texture coordinates were
        // set for this record since it was made; the others read zero.
        uint8_t m_baseUvsSet = 0;
        std::unique_ptr<TilesDetail> m_detail;

        // Raising the ground is not done yet: logs "TilesDetail is null" for a
        // tile without a detail split and changes nothing.
        void Smooth(platform::Vector3 vPoint, int32_t iRaiseRange, int32_t iRaiseHeight);
    };

    struct TileIndx {
        int32_t m_iBigTileX = 0;
        int32_t m_iBigTileY = 0;
        int32_t m_iSmallTileIndX = 0;
        int32_t m_iSmallTileIndY = 0;
    };

    using TilePtr = std::shared_ptr<TileInfo>;

    // The records of every tile by tile index, read like an array of
    // TilePtrs: a slot's pointer (null until the slot is registered) shares
    // the block the records lie in, and is made when read instead of being
    // kept, a pointer and a count for each of millions of tiles. A record
    // outlives the data only through the pointers handed out.
    class TileSlots {
    public:
        TileSlots() = default;
        explicit TileSlots(size_t n) { Reset(n, nullptr); }

        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        TilePtr operator[](size_t i) const { return Filled(i) ? TilePtr(m_store, &(*m_store)[i]) : nullptr; }
        // The record of a registered slot, without a pointer made; null otherwise.
        TileInfo* Get(size_t i) const { return Filled(i) ? &(*m_store)[i] : nullptr; }

        using const_iterator = IndexIterator<TileSlots, TilePtr>;
        const_iterator begin() const { return {this, 0}; }
        const_iterator end() const { return {this, m_size}; }

    private:
        friend class TileMeshData;
        bool Filled(size_t i) const { return i < m_size && ((m_filled[i >> 6] >> (i & 63)) & 1u) != 0; }
        // n slots, none registered, their records as made, in the memory of
        // `recycled` when nothing else holds a record of it.
        void Reset(size_t n, std::shared_ptr<std::vector<TileInfo>> recycled);
        // Slot i's record made anew (when it was registered) and marked registered.
        TileInfo& Fill(size_t i);

        std::shared_ptr<std::vector<TileInfo>> m_store;
        std::vector<uint64_t> m_filled;
        size_t m_size = 0;
    };

    // iGridCount small tiles: their records, 4 vertices and 6 triangle
    // indices each, and 4 texture coordinates per layer each.
    TileMeshData(int32_t iGridCount, std::shared_ptr<const IntGrid> tileConfiguration, float fSquareSize,
                 int32_t iSplitCount);
    // The same, built in the memory of `recycled`, a ground that nothing
    // else holds any more and that is left empty. A large map's ground takes
    // hundreds of megabytes, which the system would otherwise have to hand
    // out (and clear) page by page for every new map. The tile records' block
    // is taken over only when no record of it is held outside `recycled`.
    TileMeshData(int32_t iGridCount, std::shared_ptr<const IntGrid> tileConfiguration, float fSquareSize,
                 int32_t iSplitCount, TileMeshData&& recycled);

    GroundVertices vertices;
    QuadTriangles triangles;
    std::array<LayerCoords, kLayerCount> uvs;
    int32_t triangleIndex = 0;
    std::shared_ptr<const IntGrid> m_tileConfiguration;
    std::vector<int32_t> m_allBigTileWalkable;
    TileSlots m_tileInfos;
    int32_t m_iSplitCount = 0;
    float m_fSquareSize = 0.0f;

    int32_t TileCount() const { return static_cast<int32_t>(m_tileInfos.size()); }

    // Writes three indices at triangleIndex and advances it; ignored once the
    // array is full.
    void AddTriangle(int32_t a, int32_t b, int32_t c);

    // Registers small tile iTileIndex (ignored outside 0..n−1), replacing the
    // record of that slot in place. iSmallTileX is
    // 0 left / 1 right, iSmallTileY 0 lower / 1 upper within the big tile.
    void UpdateTileInfo(int32_t iTileIndex, int32_t iTileStartVertexIndx, int32_t iOrigGridX, int32_t iOrigGridY,
                        const std::array<platform::Vector3, 4>& corners, bool bWalkable, int32_t iSmallTileX,
                        int32_t iSmallTileY);

    // The big tile's small tile at column iSmallTileX and row iSmallTileY,
    // rows counted from the upper side (0 upper, 1 lower). Null when the big
    // tile has no tiles or the position is outside it.
    TilePtr GetTileByIndex(int32_t iBigTileX, int32_t iBigTileY, int32_t iSmallTileX, int32_t iSmallTileY) const;
    // The walkable small tile at small-grid (iSmallX, iSmallY), or null.
    TilePtr GetTileInfo(int32_t iSmallX, int32_t iSmallY) const;

    // Room for n walkable tiles in the lists of walkable tiles and positions,
    // once their number is known: reserved for every tile, they would hold a
    // slot for each one that is not walkable for as long as the map stands.
    void ReserveWalkable(size_t n);

    // A spawn tile from the engine random source: the upper-left tile of a
    // random fully walkable big tile (removed from the list with bRemoveTile),
    // else a random walkable small tile; null when there is none at all.
    TilePtr RandomGetWalkableTile(bool bRemoveTile);

    // A tile's quad as the ground shows it: its corners upper left, upper
    // right, lower left, lower right, as registered; the ground texture
    // coordinates set for it since (a split tile keeps those it had when it
    // was split); and its centre, the mean of the corners. A record's
    // coordinates are those of the vertices from its start, where the ground
    // builder sets them (a record starts at four times its index).
    MultiLayerTile TileQuad(const TileInfo& tile) const;
    std::array<platform::Vector3, 4> TileCorners(const TileInfo& tile) const;
    platform::Vector3 TileCentre(const TileInfo& tile) const;
    std::array<platform::Vector2, 4> TileBaseUvs(const TileInfo& tile) const;
    // To be called before the ground texture coordinates of the tile starting
    // at iStartVertexIndex change: a split tile keeps the ones it has.
    void KeepSplitTileUvs(int32_t iStartVertexIndex);

    // The tile holding a world position (big or small cells); truncated toward
    // zero and not clamped, so it may lie outside the grid.
    void PosToTile(platform::Vector3 vPos, bool bBigTile, int32_t& x, int32_t& y) const;

    // Makes sure layer iTextureLayerIndex has an overlay quad for the small
    // tile starting at iStartVertexIndex: the ground quad raised by 0.003 per
    // layer with that layer's texture coordinates. A second call keeps the first.
    void AddMultiLayerTileMesh(int32_t iTextureLayerIndex, int32_t iStartVertexIndex);
    void UpdateMultiLayerTileMeshUV(int32_t iTextureLayerIndex, int32_t iStartVertexIndex, int32_t iIndex,
                                    platform::Vector2 uv);
    // Corner iIndex of the ground texture coordinates of tile
    // iStartVertexIndex / 4, the tile's and the base layer's; nothing for a
    // tile out of range or with a detail split.
    void UpdateBaseTileMeshUV(int32_t iStartVertexIndex, int32_t iIndex, platform::Vector2 uv);
    // Corners 0 to 3 of layer iTextureLayerIndex's texture coordinates of the
    // tile starting at iStartVertexIndex, with the ground's or the overlay's
    // copy, as UpdateBaseTileMeshUV or UpdateMultiLayerTileMeshUV would set
    // them corner by corner; corners past the end are left out.
    void UpdateTileUVs(int32_t iTextureLayerIndex, int32_t iStartVertexIndex,
                       const std::array<platform::Vector2, 4>& cornerUvs);

    // Lets go of the texture coordinates of every layer and of the overlays
    // (those taken over from an earlier ground too): no layer is painted
    // any more, the vertices and tiles stay.
    void ReleasePaint();
    // The overlay of a layer, or null.
    MultiLayerTileMeshMgr* GetMultiLayerMesh(int32_t iTextureLayerIndex);
    const MultiLayerTileMeshMgr* GetMultiLayerMesh(int32_t iTextureLayerIndex) const;
    // Asks for what painting layer iTextureLayerIndex on the tile starting at
    // vertex iStartVertexIndex reads, ahead of painting it.
    void PrefetchPaint(int32_t iTextureLayerIndex, int32_t iStartVertexIndex) const;
    // The layers with overlays, in the order they were first given one.
    std::vector<std::pair<int32_t, MultiLayerTileMeshMgr>> m_AllMultiLayerMesh;

    // The ground: every tile's quad (or its split quads) in tile order. With
    // bWithUV2 every vertex also gets its map coordinates in the second to
    // fourth texture-coordinate sets; one outside the open unit square logs
    // "uv Error" and is used all the same.
    std::shared_ptr<platform::Mesh> CreateMesh(bool bWithUV2) const;
    // One flat quad over the whole map, its texture repeating once per big tile.
    std::shared_ptr<platform::Mesh> CreatePlaneMesh() const;

    void SetGridInfo(int32_t iRows, int32_t iCols, float fSize);
    // Raising the ground is not done yet: finds the point's tiles, changes nothing.
    void Smooth(platform::Vector3 vPaintVertex, int32_t iRaiseRange, int32_t iRaiseHeight);

    // The small-grid positions (SmallKey) at which GetTileInfo finds a walkable tile, in the order they came.
    const std::vector<int64_t>& WalkablePositions() const { return m_walkablePositions; }
    // The least and greatest small-grid x and y among WalkablePositions
    // (the least above the greatest while there are none).
    struct SmallBounds {
        int32_t minX = INT32_MAX;
        int32_t minY = INT32_MAX;
        int32_t maxX = INT32_MIN;
        int32_t maxY = INT32_MIN;
    };
    const SmallBounds& WalkableBounds() const { return m_walkableBounds; }
    // Small-grid row iSmallY of the configuration grid, position x at [x]:
    // the tile index + 1 of the first walkable tile registered there, 0 for
    // none. Empty for a row off the grid; positions off it are in no row.
    std::span<const int32_t> WalkableRow(int32_t iSmallY) const;
    // Whether some walkable position lies off the configuration grid.
    bool HasWalkableOffGrid() const { return !m_walkableElsewhere.empty(); }
    // Every walkable tile registered, in the order they came; an entry may
    // have been emptied since.
    const std::vector<TilePtr>& AllWalkableTiles() const { return m_walkableTiles; }
    // Empties entry i of AllWalkableTiles (ignored out of range); the tile
    // stays where GetTileInfo finds it.
    void EmptyWalkableEntry(size_t i);
    // Whether an entry of AllWalkableTiles has been emptied: a walk over the
    // whole list to find out reads far more memory than the walkable rows.
    bool HasEmptiedWalkableEntry() const { return m_walkableEntryEmptied; }
    // The walkable tile a non-zero entry of a WalkableRow names.
    TilePtr WalkableTileOf(int32_t iRowEntry) const;
    // The small-grid positions of m_walkableTiles, entry by entry: a compact
    // copy for walks over every walkable tile. Empty once a record has been
    // registered twice.
    const std::vector<int64_t>& WalkableTileKeys() const { return m_walkableTileKeys; }
    static int64_t SmallKey(int32_t x, int32_t y) {
        return static_cast<int64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y);
    }
    static int32_t SmallKeyX(int64_t key) { return static_cast<int32_t>(static_cast<uint32_t>(key >> 32)); }
    static int32_t SmallKeyY(int64_t key) { return static_cast<int32_t>(static_cast<uint32_t>(key)); }

private:
    int32_t Len0() const { return m_tileConfiguration ? m_tileConfiguration->GetLength(0) : 0; }
    int32_t Len1() const { return m_tileConfiguration ? m_tileConfiguration->GetLength(1) : 0; }
    // A big-tile key and its place in m_bigTiles (−1 for a key off the
    // configuration grid), found from the key or from the big tile's x and y.
    struct BigPlace {
        int32_t key = 0;
        int64_t slot = -1;
    };
    BigPlace PlaceOfKey(int32_t key) const;
    BigPlace PlaceOf(int32_t iBigTileX, int32_t iBigTileY) const;
    // The tiles registered for a big tile, in order: their number, the tile
    // index at a place in that order (−1 past the end), a new one.
    size_t BigTileCount(BigPlace big) const;
    int32_t BigTileIndex(BigPlace big, size_t place) const;
    void AddToBigTile(BigPlace big, int32_t iTileIndex);

    // The place in m_walkableAt of a small-grid position, −1 off the grid;
    // the slot of a position in m_walkableAt or m_walkableElsewhere.
    int64_t DenseWalkableIndex(int32_t iSmallX, int32_t iSmallY) const;
    // How far ahead along a column a new tile asks for the walkable slot.
    static constexpr int32_t kWalkableRowsAhead = 16;
    int32_t& WalkableSlot(int32_t iSmallX, int32_t iSmallY);

    // The corners of records whose start lies off the vertices, by tile index.
    std::unordered_map<int32_t, std::array<platform::Vector3, 4>> m_cornersElsewhere;
    // The tile indices of each big tile: the first four of a key on the
    // configuration grid in a dense block, the others (and those of any
    // other key) apart. The block is kept column by column (x outer), the
    // order in which the ground's tiles are made: on a large map a step
    // along a row of it is a step to another page.
    struct BigTileTiles {
        std::array<int32_t, 4> tiles{};
        int32_t count = 0;
        bool walkableListed = false;  // its key is in m_allBigTileWalkable
    };
    std::vector<BigTileTiles> m_bigTiles;
    std::unordered_map<int32_t, std::vector<int32_t>> m_bigTilesElsewhere;
    // The first walkable tile registered at each small-grid position, as its
    // tile index + 1 (0 none): positions on the configuration grid in a
    // dense block (y outer, so that a row lies in one piece), any other apart.
    std::vector<int32_t> m_walkableAt;
    std::unordered_map<int64_t, int32_t> m_walkableElsewhere;
    std::vector<int64_t> m_walkablePositions;  // the positions with a walkable tile, in the order they came
    SmallBounds m_walkableBounds;
    std::vector<int64_t> m_walkableTileKeys;
    bool m_walkableKeysKept = true;
    std::vector<TilePtr> m_walkableTiles;
    bool m_walkableEntryEmptied = false;
    // The overlays of the ground this one was built over, emptied, by
    // layer: a layer's new overlay takes one over instead of growing anew.
    // On a large map the overlay of the floor's rim alone is past the size
    // the system hands out afresh, page by page, every time it is asked.
    std::vector<std::pair<int32_t, MultiLayerTileMeshMgr>> m_spareLayerMeshes;
    // The keys of m_allBigTileWalkable off the configuration grid (those on
    // it are marked in m_bigTiles).
    std::unordered_set<int32_t> m_bigTileWalkableElsewhere;
    // Marks a key as listed in m_allBigTileWalkable (false when it was) or
    // as no longer listed.
    bool ListWalkableBigTile(BigPlace big);
    void UnlistWalkableBigTile(BigPlace big);
};

// A plain mesh buffer over a grid of meshWidth × meshHeight points.
class MeshData {
public:
    MeshData(int32_t meshWidth, int32_t meshHeight);

    std::vector<platform::Vector3> vertices;
    std::vector<int32_t> triangles;
    std::array<std::vector<platform::Vector2>, 5> uvs;
    int32_t triangleIndex = 0;
    int32_t m_iGridRows = 0;
    int32_t m_iGridCols = 0;
    float m_fSquareSize = 0.0f;

    void AddTriangle(int32_t a, int32_t b, int32_t c);
    void SetGridInfo(int32_t iGridRows, int32_t iGridCols, float iSquareSize);
    std::shared_ptr<platform::Mesh> CreateMesh() const;
};

}  // namespace tolvane
