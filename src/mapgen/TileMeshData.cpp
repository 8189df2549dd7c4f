/*
 * Holds a tiled ground as quads of four vertices, with one record per tile, and turns it into
 * meshes. UpdateTileInfo enters a tile into everything at once: its corners, its record, the list
 * of its big tile and, if walkable, the tables that random picks and position lookups read. The
 * big-tile and small-cell tables are sized by the tile configuration, and what lies off it goes to
 * the maps named Elsewhere. Texture layers above 0 get overlay quads copied from the ground and
 * raised over it. MeshData is a plainer holder of the same kind of arrays.
 */
#include "mapgen/TileMeshData.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/Prefetch.h"
#include "platform/Random.h"

namespace tolvane {

using platform::Vector2;
using platform::Vector3;

namespace {

// Zero or less gives no elements, and the product is taken in size_t, so large grids do not
// overflow int32 here.
size_t Count(int32_t n, int32_t per) { return n > 0 ? static_cast<size_t>(n) * static_cast<size_t>(per) : 0; }

}  // namespace

void TileMeshData::TileInfo::Smooth(Vector3, int32_t, int32_t) {
    if (!m_detail) DebugCustom::LogError("TilesDetail is null");
}

// iGridCount sizes the geometry and the configuration sizes the lookup tables: 10 tiles take 40
// vertices and 60 triangle indexes. There are two small cells to a big tile along each axis, hence
// four walkable entries per big tile, where 0 means no tile.
TileMeshData::TileMeshData(int32_t iGridCount, std::shared_ptr<const IntGrid> tileConfiguration, float fSquareSize,
                           int32_t iSplitCount)
    : vertices(Count(iGridCount, 4)),
      m_tileConfiguration(std::move(tileConfiguration)),
      m_tileInfos(Count(iGridCount, 1)),
      m_iSplitCount(iSplitCount),
      m_fSquareSize(fSquareSize) {
    triangles.Reset(Count(iGridCount, 6));
    uvs[0].SetPattern(kWholeTexture);
    for (auto& layer : uvs) layer.Reset(Count(iGridCount, 4));
    m_bigTiles.resize(Count(Len0(), Len1()));
    m_walkableAt.assign(Count(2 * Len0(), 2 * Len1()), 0);
}

void TileMeshData::ReserveWalkable(size_t n) {
    if (m_walkableTiles.empty()) ReserveExactly(m_walkableTiles, n);
    if (m_walkablePositions.empty()) ReserveExactly(m_walkablePositions, n);
    if (m_walkableTileKeys.empty()) ReserveExactly(m_walkableTileKeys, n);
}

namespace {

// n value-initialised elements in the memory v already has (when it is enough).
template <class T>
void Renew(std::vector<T>& v, size_t n) {
    // Cleared first, so that a block which has to grow carries no old elements over and resize
    // makes all n afresh.
    v.clear();
    ReserveExactly(v, n);
    v.resize(n);
}

}  // namespace

// Builds a new ground in the memory of an old one and leaves the old one empty. The members arrive
// with their old contents, and the body then resets each to the new sizes. Overlays are not
// carried on as overlays: they are emptied and kept as spares for AddMultiLayerTileMesh.
TileMeshData::TileMeshData(int32_t iGridCount, std::shared_ptr<const IntGrid> tileConfiguration, float fSquareSize,
                           int32_t iSplitCount, TileMeshData&& recycled)
    : vertices(std::move(recycled.vertices)),
      triangles(std::move(recycled.triangles)),
      uvs(std::move(recycled.uvs)),
      m_tileConfiguration(std::move(tileConfiguration)),
      m_allBigTileWalkable(std::move(recycled.m_allBigTileWalkable)),
      m_tileInfos(std::move(recycled.m_tileInfos)),
      m_iSplitCount(iSplitCount),
      m_fSquareSize(fSquareSize),
      m_bigTiles(std::move(recycled.m_bigTiles)),
      m_walkableAt(std::move(recycled.m_walkableAt)),
      m_walkablePositions(std::move(recycled.m_walkablePositions)),
      m_walkableTileKeys(std::move(recycled.m_walkableTileKeys)),
      m_walkableTiles(std::move(recycled.m_walkableTiles)) {
    const size_t n = Count(iGridCount, 1);
    vertices.Reset(4 * n);
    triangles.Reset(6 * n);
    for (auto& layer : uvs) layer.Reset(4 * n);
    // These hold records of the old block; once they are emptied, the block
    // is the old ground's alone unless a record is held elsewhere.
    m_allBigTileWalkable.clear();
    m_walkableTiles.clear();
    // The store is moved into the call: a second pointer to it here would raise its use count, and
    // Reset would then allocate a new block.
    m_tileInfos.Reset(n, std::move(m_tileInfos.m_store));
    m_spareLayerMeshes = std::move(recycled.m_spareLayerMeshes);
    // Has to happen before `recycled` is overwritten below. Overlays in use go behind the spares
    // that were already waiting.
    for (auto& [layer, overlay] : recycled.m_AllMultiLayerMesh) {
        overlay.Clear();
        m_spareLayerMeshes.emplace_back(layer, std::move(overlay));
    }
    // What was not taken over still describes the old ground (its grid, the
    // tiles off it): an empty ground in its place answers every question about
    // it with nothing, instead of indexes into the memory taken from it.
    recycled = TileMeshData(0, nullptr, 0.0f, 0);
    Renew(m_bigTiles, Count(Len0(), Len1()));
    Renew(m_walkableAt, Count(2 * Len0(), 2 * Len1()));
    m_walkablePositions.clear();
    m_walkableTileKeys.clear();
}

void GroundVertices::Reset(size_t n) {
    // A block that someone else still holds is left to them unchanged, and this ground starts a
    // new one.
    if (!m_corners || m_corners.use_count() > 1) m_corners = std::make_shared<QuadCorners>();
    QuadCorners& c = *m_corners;
    c.size = n;
    // Rounded up: 10 vertices take 3 quads.
    const size_t quads = (n + 3) / 4;
    c.level.clear();
    ReserveExactly(c.level, quads);
    c.level.resize(quads);
    // Each quad starts in level form, matching the fresh entries in c.level, with one bit per quad
    // in 64-bit words.
    c.levelBits.assign((quads + 63) / 64, ~uint64_t{0});
    // Swapping with a temporary also gives the map's memory back, which clearing alone need not
    // do.
    std::unordered_map<size_t, std::array<Vector3, 4>>().swap(c.apart);
}

// Copy on write: each change to the corners goes through here, so another holder of the block
// keeps the corners it was given.
QuadCorners& GroundVertices::Own() {
    if (m_corners.use_count() > 1) m_corners = std::make_shared<QuadCorners>(*m_corners);
    return *m_corners;
}

// Stores a quad in the compact level form if its corners fit it, otherwise as four full corners in
// `apart`. The bit tells which form counts; quad 70 is bit 6 of word 1.
void GroundVertices::SetQuad(size_t q, const std::array<Vector3, 4>& corners) {
    QuadCorners& c = Own();
    const uint64_t bit = uint64_t{1} << (q & 63);
    if (ToLevelQuad(corners, c.level[q])) {
        // Asks for the old form, so it must come before the bit is set; afterwards the quad would
        // look level already and its entry in `apart` would stay behind.
        if (!c.Level(q)) c.apart.erase(q);
        c.levelBits[q >> 6] |= bit;
    } else {
        c.levelBits[q >> 6] &= ~bit;
        c.apart[q] = corners;
    }
}

// Gives a quad's four corners for editing one by one, moving a level quad to the full form first.
// The reference must not be used after SetQuad has made the quad level again, as that erases the
// entry.
std::array<Vector3, 4>& GroundVertices::Apart(size_t q) {
    QuadCorners& c = Own();
    if (!c.Level(q)) return c.apart.at(q);
    std::array<Vector3, 4>& corners = c.apart[q];
    // Copied while the bit still marks the level form, since the new entry in `apart` holds no
    // corners yet.
    corners = c.Quad(q);
    c.levelBits[q >> 6] &= ~(uint64_t{1} << (q & 63));
    return corners;
}

void TileMeshData::TileSlots::Reset(size_t n, std::shared_ptr<std::vector<TileInfo>> recycled) {
    m_size = n;
    m_filled.assign((n + 63) / 64, 0);
    // A count of 1 means this parameter is the only owner. A tile pointer handed out earlier
    // shares the whole store, and renewing the store would change the record under its holder.
    if (recycled && recycled.use_count() == 1) {
        m_store = std::move(recycled);
        Renew(*m_store, n);
    } else {
        recycled.reset();
        m_store = std::make_shared<std::vector<TileInfo>>(n);
    }
}

TileMeshData::TileInfo& TileMeshData::TileSlots::Fill(size_t i) {
    TileInfo& record = (*m_store)[i];
    uint64_t& word = m_filled[i >> 6];
    const uint64_t bit = uint64_t{1} << (i & 63);
    // A slot registered again gets a new record; one never registered holds
    // a record as made with the block.
    if ((word & bit) != 0) record = TileInfo{};
    word |= bit;
    return record;
}

// A triangle that does not fit is dropped without a message and triangleIndex stays put: a ground
// of one tile has 6 indexes and takes two triangles.
void TileMeshData::AddTriangle(int32_t a, int32_t b, int32_t c) {
    if (triangleIndex < 0 || static_cast<size_t>(triangleIndex) + 3 > triangles.size()) return;
    triangles.Set(static_cast<size_t>(triangleIndex), a);
    triangles.Set(static_cast<size_t>(triangleIndex) + 1, b);
    triangles.Set(static_cast<size_t>(triangleIndex) + 2, c);
    triangleIndex += 3;
}

// Registers a tile, or replaces the one already in the slot. An index outside the ground is
// ignored. The same call places the tile in its big tile and, if walkable, in the walkable lists,
// so the order of calls decides the order in all of them.
void TileMeshData::UpdateTileInfo(int32_t iTileIndex, int32_t iTileStartVertexIndx, int32_t iOrigGridX,
                                  int32_t iOrigGridY, const std::array<Vector3, 4>& corners, bool bWalkable,
                                  int32_t iSmallTileX, int32_t iSmallTileY) {
    if (iTileIndex < 0 || iTileIndex >= TileCount()) return;
    // A record replaced in place moves the walkable entries it already has.
    if (m_tileInfos.Filled(static_cast<size_t>(iTileIndex))) {
        // The entries in m_walkableTiles point at the record itself, so rewriting it would leave
        // the stored keys naming its old cell. The key list is therefore dropped and no longer
        // added to.
        m_walkableKeysKept = false;
        m_walkableTileKeys = {};
    }
    TileInfo* const tile = &m_tileInfos.Fill(static_cast<size_t>(iTileIndex));
    tile->m_iTileStartVertexIndex = iTileStartVertexIndx;
    tile->m_OrigGridX = iOrigGridX;
    tile->m_OrigGridY = iOrigGridY;
    // Two small cells per big tile: small tile (1, 0) of big tile (3, 2) is at (7, 4).
    tile->m_SmallGridX = iSmallTileX + 2 * iOrigGridX;
    tile->m_SmallGridY = iSmallTileY + 2 * iOrigGridY;
    tile->m_iTileIndex = iTileIndex;
    // The record's corners are the ground's vertices from its start.
    if (iTileStartVertexIndx >= 0 && static_cast<size_t>(iTileStartVertexIndx) + 4 <= vertices.size()) {
        // Corners are stored by whole quads. A start of 8 is quad 2 and is set in one go, while a
        // start of 6 spans quads 1 and 2 and goes vertex by vertex.
        if (iTileStartVertexIndx % 4 == 0) {
            vertices.SetQuad(static_cast<size_t>(iTileStartVertexIndx) / 4, corners);
        } else {
            for (size_t k = 0; k < 4; ++k) vertices.Set(static_cast<size_t>(iTileStartVertexIndx) + k, corners[k]);
        }
        // A stale entry would not change what TileCorners returns, but CreateMesh shares the
        // corners only while this map is empty.
        if (!m_cornersElsewhere.empty()) m_cornersElsewhere.erase(iTileIndex);
    } else {
        m_cornersElsewhere[iTileIndex] = corners;
    }
    tile->m_bWalkable = bWalkable;

    const BigPlace big = PlaceOf(iOrigGridX, iOrigGridY);
    // Comes before the walkable check further down, which needs this tile to be counted as one of
    // the four.
    AddToBigTile(big, iTileIndex);
    // A ground's tiles come column by column, and the walkable slots lie row
    // by row: the slot of the tile some rows on is asked for now, each row
    // being another page on a large map.
    if (const int64_t ahead = DenseWalkableIndex(tile->m_SmallGridX, tile->m_SmallGridY + kWalkableRowsAhead);
        ahead >= 0)
        platform::PrefetchBytes(&m_walkableAt[static_cast<size_t>(ahead)]);

    if (!bWalkable) return;
    m_walkableTiles.push_back(TilePtr(m_tileInfos.m_store, tile));
    const int64_t position = SmallKey(tile->m_SmallGridX, tile->m_SmallGridY);
    if (m_walkableKeysKept) m_walkableTileKeys.push_back(position);
    int32_t& at = WalkableSlot(tile->m_SmallGridX, tile->m_SmallGridY);
    // Entries are the tile index plus one, so tile 0 is stored as 1 and 0 stays free for "none".
    // The first walkable tile on a cell keeps the slot; a later one joins m_walkableTiles but adds
    // no second position.
    if (at == 0) {
        at = iTileIndex + 1;
        m_walkablePositions.push_back(position);
        m_walkableBounds.minX = std::min(m_walkableBounds.minX, tile->m_SmallGridX);
        m_walkableBounds.minY = std::min(m_walkableBounds.minY, tile->m_SmallGridY);
        m_walkableBounds.maxX = std::max(m_walkableBounds.maxX, tile->m_SmallGridX);
        m_walkableBounds.maxY = std::max(m_walkableBounds.maxY, tile->m_SmallGridY);
    }
    const auto walkable = [&](size_t place) {
        return m_tileInfos.Get(static_cast<size_t>(BigTileIndex(big, place)))->m_bWalkable;
    };
    // Tested after each walkable tile, so a big tile is listed when its fourth one arrives. One
    // tile that is not walkable keeps the big tile out.
    if (BigTileCount(big) == 4 && walkable(0) && walkable(1) && walkable(2) && walkable(3)) {
        if (ListWalkableBigTile(big)) {
            m_allBigTileWalkable.push_back(big.key);
        } else {
            DebugCustom::LogError("already contain big tile index " + IntToString(big.key));
        }
    }
}

// Keys count row by row, slots column by column. With lengths 5 and 3, key 8 is big tile (3, 1)
// and slot 3 × 3 + 1 = 10. A slot of -1 sends the caller to the maps.
TileMeshData::BigPlace TileMeshData::PlaceOfKey(int32_t key) const {
    const int32_t len0 = Len0();
    if (key < 0 || static_cast<size_t>(key) >= m_bigTiles.size() || len0 == 0) return {key, -1};
    return {key, static_cast<int64_t>(key % len0) * Len1() + key / len0};
}

// Coordinates off the grid can share a key with a big tile on it: with a first length of 5, (5, 0)
// and (0, 1) are both key 5. Going through the key gives both the same slot, so one key stands for
// one big tile.
TileMeshData::BigPlace TileMeshData::PlaceOf(int32_t iBigTileX, int32_t iBigTileY) const {
    const int32_t key = iBigTileX + iBigTileY * Len0();
    if (iBigTileX < 0 || iBigTileY < 0 || iBigTileX >= Len0() || iBigTileY >= Len1()) return PlaceOfKey(key);
    return {key, static_cast<int64_t>(iBigTileX) * Len1() + iBigTileY};
}

size_t TileMeshData::BigTileCount(BigPlace big) const {
    size_t count = 0;
    if (big.slot >= 0) count = static_cast<size_t>(m_bigTiles[static_cast<size_t>(big.slot)].count);
    if (count < 4) return count;
    const auto it = m_bigTilesElsewhere.find(big.key);
    return it == m_bigTilesElsewhere.end() ? count : count + it->second.size();
}

// Places run through the four in the table first and then through the overflow list, so place 5 is
// entry 1 of that list. Returns -1 when there is no such tile.
int32_t TileMeshData::BigTileIndex(BigPlace big, size_t place) const {
    if (big.slot >= 0) {
        const BigTileTiles& tiles = m_bigTiles[static_cast<size_t>(big.slot)];
        if (place < static_cast<size_t>(tiles.count)) return tiles.tiles[place];
        // AddToBigTile fills the four table places before it uses the overflow, so a table entry
        // with room left has no overflow to search.
        if (tiles.count < 4) return -1;
        place -= 4;
    }
    const auto it = m_bigTilesElsewhere.find(big.key);
    return it == m_bigTilesElsewhere.end() || place >= it->second.size() ? -1 : it->second[place];
}

void TileMeshData::AddToBigTile(BigPlace big, int32_t iTileIndex) {
    if (big.slot >= 0) {
        BigTileTiles& tiles = m_bigTiles[static_cast<size_t>(big.slot)];
        if (tiles.count < 4) {
            tiles.tiles[static_cast<size_t>(tiles.count++)] = iTileIndex;
            return;
        }
    }
    m_bigTilesElsewhere[big.key].push_back(iTileIndex);
}

// True only when the big tile was not listed before: exchange returns the old flag, and insert
// reports whether the key was new.
bool TileMeshData::ListWalkableBigTile(BigPlace big) {
    if (big.slot >= 0) return !std::exchange(m_bigTiles[static_cast<size_t>(big.slot)].walkableListed, true);
    return m_bigTileWalkableElsewhere.insert(big.key).second;
}

// Clears the mark only; the caller takes the key out of m_allBigTileWalkable. Both have to change
// together, or the big tile could be listed twice or not again.
void TileMeshData::UnlistWalkableBigTile(BigPlace big) {
    if (big.slot >= 0) {
        m_bigTiles[static_cast<size_t>(big.slot)].walkableListed = false;
    } else {
        m_bigTileWalkableElsewhere.erase(big.key);
    }
}

// The slot is a place in the order of registration, not a stored position. Small tile (1, 1) is
// slot 3, so the lookup holds only if a big tile's tiles were registered as (0, 0), (1, 0), (0,
// 1), (1, 1).
TileMeshData::TilePtr TileMeshData::GetTileByIndex(int32_t iBigTileX, int32_t iBigTileY, int32_t iSmallTileX,
                                                   int32_t iSmallTileY) const {
    const int32_t slot = iSmallTileX + 2 * iSmallTileY;
    if (slot < 0) return nullptr;
    const int32_t tile = BigTileIndex(PlaceOf(iBigTileX, iBigTileY), static_cast<size_t>(slot));
    return tile < 0 ? nullptr : m_tileInfos[static_cast<size_t>(tile)];
}

// Row by row: with a first length of 4 a row has 8 small cells, and cell (3, 2) is index 19.
// Returns -1 off the grid.
int64_t TileMeshData::DenseWalkableIndex(int32_t iSmallX, int32_t iSmallY) const {
    if (iSmallX < 0 || iSmallY < 0 || iSmallX >= 2 * Len0() || iSmallY >= 2 * Len1()) return -1;
    return static_cast<int64_t>(iSmallY) * (2 * Len0()) + iSmallX;
}

// The entries are tile index plus one, or 0 for none, and are meant for WalkableTileOf. The span
// looks straight into the table, so it must not be kept once this ground has been recycled. A row
// off the grid is empty.
std::span<const int32_t> TileMeshData::WalkableRow(int32_t iSmallY) const {
    const int64_t at = DenseWalkableIndex(0, iSmallY);
    if (at < 0) return {};
    return {m_walkableAt.data() + at, static_cast<size_t>(2 * Len0())};
}

// Off the grid this creates an entry of 0 when there is none, so it is for writing; GetTileInfo
// searches the map instead and adds nothing.
int32_t& TileMeshData::WalkableSlot(int32_t iSmallX, int32_t iSmallY) {
    const int64_t i = DenseWalkableIndex(iSmallX, iSmallY);
    return i >= 0 ? m_walkableAt[static_cast<size_t>(i)] : m_walkableElsewhere[SmallKey(iSmallX, iSmallY)];
}

// Finds walkable tiles only: a cell whose tile is not walkable gives null, just like a cell
// without a tile. If several walkable tiles share a cell, the first one registered is returned.
TileMeshData::TilePtr TileMeshData::GetTileInfo(int32_t iSmallX, int32_t iSmallY) const {
    int32_t at = 0;
    if (const int64_t i = DenseWalkableIndex(iSmallX, iSmallY); i >= 0) {
        at = m_walkableAt[static_cast<size_t>(i)];
    } else if (const auto it = m_walkableElsewhere.find(SmallKey(iSmallX, iSmallY)); it != m_walkableElsewhere.end()) {
        at = it->second;
    }
    return at == 0 ? nullptr : WalkableTileOf(at);
}

// The entry must not be 0, which stands for no tile and would index outside the block.
TileMeshData::TilePtr TileMeshData::WalkableTileOf(int32_t iRowEntry) const {
    // The record of a tile index is that place of the block, shared through
    // the block, made without reading whether the slot is registered (it
    // is: the row names it), on a large map another place far off in memory.
    return {m_tileInfos.m_store, &(*m_tileInfos.m_store)[static_cast<size_t>(iRowEntry - 1)]};
}

// The entry is set to null instead of being erased, so the positions of the others in the list
// stay the same. The flag records that the list now has gaps.
void TileMeshData::EmptyWalkableEntry(size_t i) {
    if (i >= m_walkableTiles.size()) return;
    m_walkableTiles[i].reset();
    m_walkableEntryEmptied = true;
}

// Prefers a big tile whose four tiles are all walkable and returns its first tile; otherwise it
// draws from the single walkable tiles. Only the first case honours bRemoveTile. The result is
// null without walkable tiles, and can be null when the draw lands on an entry emptied by
// EmptyWalkableEntry.
TileMeshData::TilePtr TileMeshData::RandomGetWalkableTile(bool bRemoveTile) {
    platform::IRandomSource& random = platform::GetRandomSource();
    const auto bigCount = static_cast<int32_t>(m_allBigTileWalkable.size());
    const int32_t i = random.Range(0, bigCount);
    if (i < bigCount) {
        const BigPlace big = PlaceOfKey(m_allBigTileWalkable[static_cast<size_t>(i)]);
        if (BigTileCount(big) > 0) {
            if (bRemoveTile) {
                // Erasing keeps the order of the remaining big tiles. `big` holds its own copy of
                // the key, so it can still be used below.
                m_allBigTileWalkable.erase(m_allBigTileWalkable.begin() + i);
                UnlistWalkableBigTile(big);
            }
            return m_tileInfos[static_cast<size_t>(BigTileIndex(big, 0))];
        }
        DebugCustom::LogError("RandomGetWalkableTile error ");
    }
    // A map without any walkable tile has nothing to hand out.
    if (m_walkableTiles.empty()) return nullptr;
    const int32_t j = random.Range(0, static_cast<int32_t>(m_walkableTiles.size()));
    return m_walkableTiles[static_cast<size_t>(j)];
}

// The ground is centred on the origin, so half its extent is added first. With square size 2 and a
// first length of 10, x = 3 lies 13 units from the edge, which is 6.5 big tiles or 13 small ones.
// The result is not limited to the grid, so callers must expect indexes outside it.
void TileMeshData::PosToTile(Vector3 vPos, bool bBigTile, int32_t& x, int32_t& y) const {
    const float s = m_fSquareSize;
    const float cell = bBigTile ? s : s / 2.0f;
    x = SaturatingFloatToInt32((vPos.x + s * static_cast<float>(Len0()) / 2.0f) / cell);
    y = SaturatingFloatToInt32((vPos.z + s * static_cast<float>(Len1()) / 2.0f) / cell);
}

// Frees the texture coordinates and overlays and keeps corners, records and walkable tables.
// Afterwards TileBaseUvs gives zeros except for split tiles whose coordinates were kept, and
// pointers from GetMultiLayerMesh are no longer valid.
void TileMeshData::ReleasePaint() {
    for (LayerCoords& layer : uvs) layer.Reset(0);
    std::vector<std::pair<int32_t, MultiLayerTileMeshMgr>>().swap(m_AllMultiLayerMesh);
    std::vector<std::pair<int32_t, MultiLayerTileMeshMgr>>().swap(m_spareLayerMeshes);
}

MultiLayerTileMeshMgr* TileMeshData::GetMultiLayerMesh(int32_t iTextureLayerIndex) {
    return const_cast<MultiLayerTileMeshMgr*>(std::as_const(*this).GetMultiLayerMesh(iTextureLayerIndex));
}

// The pointer leads into a vector, so adding an overlay for another layer may invalidate it. Null
// means that nothing has been added on this layer.
const MultiLayerTileMeshMgr* TileMeshData::GetMultiLayerMesh(int32_t iTextureLayerIndex) const {
    for (const auto& [layer, mgr] : m_AllMultiLayerMesh)
        if (layer == iTextureLayerIndex) return &mgr;
    return nullptr;
}

void TileMeshData::PrefetchPaint(int32_t iTextureLayerIndex, int32_t iStartVertexIndex) const {
    if (iTextureLayerIndex < 0 || iTextureLayerIndex >= kLayerCount || iStartVertexIndex < 0) return;
    const auto start = static_cast<size_t>(iStartVertexIndex);
    vertices.Prefetch(start / 4);
    uvs[static_cast<size_t>(iTextureLayerIndex)].Prefetch(start);
    if (const MultiLayerTileMeshMgr* mgr = GetMultiLayerMesh(iTextureLayerIndex)) mgr->Prefetch(iStartVertexIndex);
}

// Copies one ground quad, with the layer's coordinates for it, into the layer's overlay, which is
// made on first use. Adding the same quad again changes nothing, so coordinates set on it since
// then stay.
void TileMeshData::AddMultiLayerTileMesh(int32_t iTextureLayerIndex, int32_t iStartVertexIndex) {
    if (iTextureLayerIndex < 0 || iTextureLayerIndex >= kLayerCount) return;
    if (iStartVertexIndex < 0 || static_cast<size_t>(iStartVertexIndex) + 4 > vertices.size()) return;
    MultiLayerTileMeshMgr* mgr = GetMultiLayerMesh(iTextureLayerIndex);
    if (mgr == nullptr) {
        MultiLayerTileMeshMgr overlay;
        if (!m_spareLayerMeshes.empty()) {
            // The spare of the same layer, the one most like it in size.
            auto spare = std::find_if(m_spareLayerMeshes.begin(), m_spareLayerMeshes.end(),
                                      [&](const auto& entry) { return entry.first == iTextureLayerIndex; });
            if (spare == m_spareLayerMeshes.end()) spare = std::prev(m_spareLayerMeshes.end());
            overlay = std::move(spare->second);
            m_spareLayerMeshes.erase(spare);
        }
        mgr = &m_AllMultiLayerMesh.emplace_back(iTextureLayerIndex, std::move(overlay)).second;
        mgr->SizeFor(TileCount());
    }
    if (mgr->Contains(iStartVertexIndex)) return;
    MultiLayerTile quad;
    // Layer 3 lies 0.009 above the ground, so stacked layers do not share a plane.
    const float raise = static_cast<float>(iTextureLayerIndex) * 0.003f;
    for (int k = 0; k < 4; ++k) {
        quad.vertices[k] =
            std::as_const(vertices)[static_cast<size_t>(iStartVertexIndex + k)] + Vector3{0.0f, raise, 0.0f};
        // Read without making the page: the quad's corners are written next.
        quad.uvs[k] =
            std::as_const(uvs[static_cast<size_t>(iTextureLayerIndex)])[static_cast<size_t>(iStartVertexIndex + k)];
    }
    mgr->Add(iStartVertexIndex, quad);
}

// Changes only the overlay's copy, not the layer's own coordinates, and has no effect until
// AddMultiLayerTileMesh has added the quad. UpdateTileUVs writes both.
void TileMeshData::UpdateMultiLayerTileMeshUV(int32_t iTextureLayerIndex, int32_t iStartVertexIndex, int32_t iIndex,
                                              Vector2 uv) {
    if (iIndex < 0 || iIndex > 3) return;
    MultiLayerTileMeshMgr* mgr = GetMultiLayerMesh(iTextureLayerIndex);
    if (mgr == nullptr) return;
    if (MultiLayerTile* quad = mgr->Find(iStartVertexIndex)) quad->uvs[static_cast<size_t>(iIndex)] = uv;
}

// Takes the tile index to be the start vertex divided by 4. Split tiles are passed over, because
// CreateMesh draws their cells with coordinates of their own.
void TileMeshData::UpdateBaseTileMeshUV(int32_t iStartVertexIndex, int32_t iIndex, Vector2 uv) {
    if (iIndex < 0 || iIndex > 3 || iStartVertexIndex < 0) return;
    const int32_t tileIndex = iStartVertexIndex / 4;
    if (tileIndex >= TileCount()) return;
    TileInfo* const tile = m_tileInfos.Get(static_cast<size_t>(tileIndex));
    if (!tile || tile->m_detail) return;
    const auto v = static_cast<size_t>(iStartVertexIndex) + static_cast<size_t>(iIndex);
    if (v >= uvs[0].size()) return;
    uvs[0].Set(v, uv);
    // One bit per corner, so corner 2 sets the value 4. TileBaseUvs reads a corner only if its bit
    // is set.
    tile->m_baseUvsSet |= static_cast<uint8_t>(1u << iIndex);
}

// Keeps a split tile's base coordinates as they are now, so that later writes to layer 0 no longer
// show in TileBaseUvs. Only the first call copies; later ones must not replace the kept values
// with newer ones.
void TileMeshData::KeepSplitTileUvs(int32_t iStartVertexIndex) {
    if (iStartVertexIndex < 0 || iStartVertexIndex / 4 >= TileCount()) return;
    const TileInfo* const tile = m_tileInfos.Get(static_cast<size_t>(iStartVertexIndex / 4));
    if (!tile || !tile->m_detail || tile->m_detail->m_bKeptBaseUvs) return;
    // Read before the flag is set, because TileBaseUvs returns the kept array, still unfilled
    // here, as soon as it is.
    tile->m_detail->m_keptBaseUvs = TileBaseUvs(*tile);
    tile->m_detail->m_bKeptBaseUvs = true;
}

// Looks in the same place UpdateTileInfo chose: the ground's vertices if all four fit, otherwise
// the map. A tile found in neither gets four zero corners.
std::array<Vector3, 4> TileMeshData::TileCorners(const TileInfo& tile) const {
    const int32_t start = tile.m_iTileStartVertexIndex;
    if (start >= 0 && static_cast<size_t>(start) + 4 <= vertices.size()) {
        if (start % 4 == 0) return vertices.Quad(static_cast<size_t>(start) / 4);
        const auto s = static_cast<size_t>(start);
        return {vertices[s], vertices[s + 1], vertices[s + 2], vertices[s + 3]};
    }
    const auto elsewhere = m_cornersElsewhere.find(tile.m_iTileIndex);
    return elsewhere == m_cornersElsewhere.end() ? std::array<Vector3, 4>{} : elsewhere->second;
}

Vector3 TileMeshData::TileCentre(const TileInfo& tile) const {
    const std::array<Vector3, 4> corners = TileCorners(tile);
    return (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
}

std::array<Vector2, 4> TileMeshData::TileBaseUvs(const TileInfo& tile) const {
    if (tile.m_detail && tile.m_detail->m_bKeptBaseUvs) return tile.m_detail->m_keptBaseUvs;
    std::array<Vector2, 4> corners{};
    const LayerCoords& base = uvs[0];
    for (size_t k = 0; k < 4; ++k) {
        // A corner that was never written stays (0, 0), whatever the layer itself holds at that
        // vertex.
        if ((tile.m_baseUvsSet & (1u << k)) == 0) continue;
        const int64_t v = static_cast<int64_t>(tile.m_iTileStartVertexIndex) + static_cast<int64_t>(k);
        if (v >= 0 && static_cast<size_t>(v) < base.size()) corners[k] = base[static_cast<size_t>(v)];
    }
    return corners;
}

MultiLayerTile TileMeshData::TileQuad(const TileInfo& tile) const {
    MultiLayerTile quad;
    quad.vertices = TileCorners(tile);
    quad.uvs = TileBaseUvs(tile);
    quad.vCenter = (quad.vertices[0] + quad.vertices[1] + quad.vertices[2] + quad.vertices[3]) / 4.0f;
    return quad;
}

// Sets the four corners of a quad on one layer and keeps the copies in step: the overlay quad on
// higher layers, the record's corner bits on layer 0.
void TileMeshData::UpdateTileUVs(int32_t iTextureLayerIndex, int32_t iStartVertexIndex,
                                 const std::array<Vector2, 4>& cornerUvs) {
    if (iTextureLayerIndex < 0 || iTextureLayerIndex >= kLayerCount) return;
    LayerCoords& layerUvs = uvs[static_cast<size_t>(iTextureLayerIndex)];
    // The copy the corners also go to: the layer's overlay quad, looked up
    // once; for the ground, the tile's record reads the layer's own (or, for
    // a split tile, keeps what it has).
    std::array<Vector2, 4>* copy = nullptr;
    TileInfo* record = nullptr;
    if (iTextureLayerIndex == 0) {
        const int32_t tileIndex = iStartVertexIndex / 4;
        if (iStartVertexIndex >= 0 && tileIndex < TileCount()) {
            TileInfo* const tile = m_tileInfos.Get(static_cast<size_t>(tileIndex));
            if (tile && !tile->m_detail) record = tile;
            // Has to run before the loop, which overwrites the coordinates a split tile is meant
            // to keep.
            KeepSplitTileUvs(iStartVertexIndex);
        }
    } else if (MultiLayerTileMeshMgr* mgr = GetMultiLayerMesh(iTextureLayerIndex)) {
        if (MultiLayerTile* quad = mgr->Find(iStartVertexIndex)) copy = &quad->uvs;
    }
    for (size_t k = 0; k < 4; ++k) {
        const int64_t v = static_cast<int64_t>(iStartVertexIndex) + static_cast<int64_t>(k);
        // Corners before the first vertex are skipped and the first one past the end stops the
        // loop: a start of -2 writes only corners 2 and 3, to vertices 0 and 1.
        if (v < 0) continue;
        if (static_cast<size_t>(v) >= layerUvs.size()) return;
        layerUvs.Set(static_cast<size_t>(v), cornerUvs[k]);
        if (copy != nullptr) (*copy)[k] = cornerUvs[k];
        if (record != nullptr) record->m_baseUvsSet |= static_cast<uint8_t>(1u << k);
    }
}

// Goes over the tiles twice: first to count the quads and see whether the stored corners can be
// shared, then to add the quads in slot order. Slots never registered are left out, and a split
// tile adds one quad per cell.
std::shared_ptr<platform::Mesh> TileMeshData::CreateMesh(bool bWithUV2) const {
    size_t quads = 0;
    // Where every tile is one quad at its own vertices, the mesh reads the
    // ground's corners instead of a copy of them.
    bool ownQuads = vertices.size() == 4 * m_tileInfos.size() && m_cornersElsewhere.empty();
    for (size_t i = 0; i < m_tileInfos.size(); ++i) {
        const TileInfo* const tile = m_tileInfos.Get(i);
        // A single empty slot, split tile or tile stored elsewhere rules sharing out, since quad i
        // of the mesh would no longer be quad i of the ground. A negative start turns into a huge
        // number and fails the test as well.
        if (tile == nullptr || tile->m_detail || static_cast<size_t>(tile->m_iTileStartVertexIndex) != 4 * i)
            ownQuads = false;
        if (!tile) continue;
        quads += tile->m_detail ? tile->m_detail->m_Splits.Cells().size() : 1;
    }
    const float w = m_fSquareSize * static_cast<float>(Len0());
    const float h = m_fSquareSize * static_cast<float>(Len1());
    // The ground's size and its lower corner: 10 by 6 big tiles of size 2 give 20, 12, -10 and -6.
    const MapArea area{w, h, -w / 2.0f, -h / 2.0f};
    QuadMeshBuilder builder(kWholeTexture, bWithUV2 ? &area : nullptr);
    // Later edits of the ground do not reach corners shared this way: Own copies a block that is
    // held elsewhere, and Reset replaces it.
    if (ownQuads) builder.ShareCorners(vertices.Shared());
    builder.Reserve(quads);
    for (size_t i = 0; i < m_tileInfos.size(); ++i) {
        const TileInfo* const tile = m_tileInfos.Get(i);
        if (!tile) continue;
        if (tile->m_detail) {
            for (const MultiLayerTile& q : tile->m_detail->m_Splits.Cells()) builder.Add(q.vertices, q.uvs);
        } else {
            builder.Add(TileCorners(*tile), TileBaseUvs(*tile));
        }
    }
    auto mesh = builder.Build();
    if (bWithUV2) {
        mesh->uv3 = mesh->uv2;
        mesh->uv4 = mesh->uv2;
    }
    return mesh;
}

// One flat quad over the whole ground, whatever the tiles are. The first coordinates count big
// tiles, so on 10 by 6 they run to 10 and 6 and a repeating texture fits once per big tile; the
// second run from 0 to 1 across the map.
std::shared_ptr<platform::Mesh> TileMeshData::CreatePlaneMesh() const {
    const float w = m_fSquareSize * static_cast<float>(Len0());
    const float h = m_fSquareSize * static_cast<float>(Len1());
    const auto len0 = static_cast<float>(Len0());
    const auto len1 = static_cast<float>(Len1());
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->vertices = {{-w / 2, 0, h / 2}, {w / 2, 0, h / 2}, {-w / 2, 0, -h / 2}, {w / 2, 0, -h / 2}};
    // Both triangles are wound so that their normals point up.
    mesh->triangles = {0, 3, 2, 0, 1, 3};
    mesh->uv = {{0, len1}, {len0, len1}, {0, 0}, {len0, 0}};
    mesh->uv2 = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Only the size is taken, as the lengths come from the tile configuration. It affects PosToTile
// and the extents of new meshes, while corners already stored stay where they are.
void TileMeshData::SetGridInfo(int32_t, int32_t, float fSize) { m_fSquareSize = fSize; }

void TileMeshData::Smooth(Vector3 vPaintVertex, int32_t, int32_t) {
    int32_t bigX = 0;
    int32_t bigY = 0;
    int32_t smallX = 0;
    int32_t smallY = 0;
    PosToTile(vPaintVertex, true, bigX, bigY);
    PosToTile(vPaintVertex, false, smallX, smallY);
}

// The sizes count points, not cells: 5 by 4 points make 12 cells, with 48 vertices and 72 triangle
// indexes. Fewer than 2 points along either side leave the arrays empty.
MeshData::MeshData(int32_t meshWidth, int32_t meshHeight) {
    const int64_t cells = meshWidth > 1 && meshHeight > 1 ? static_cast<int64_t>(meshWidth - 1) * (meshHeight - 1) : 0;
    vertices.resize(static_cast<size_t>(cells) * 4);
    for (auto& layer : uvs) layer.resize(static_cast<size_t>(cells) * 4);
    triangles.resize(static_cast<size_t>(cells) * 6);
}

void MeshData::AddTriangle(int32_t a, int32_t b, int32_t c) {
    if (triangleIndex < 0 || static_cast<size_t>(triangleIndex) + 3 > triangles.size()) return;
    triangles[static_cast<size_t>(triangleIndex)] = a;
    triangles[static_cast<size_t>(triangleIndex) + 1] = b;
    triangles[static_cast<size_t>(triangleIndex) + 2] = c;
    triangleIndex += 3;
}

void MeshData::SetGridInfo(int32_t iGridRows, int32_t iGridCols, float iSquareSize) {
    m_iGridRows = iGridRows;
    m_iGridCols = iGridCols;
    m_fSquareSize = iSquareSize;
}

// The whole arrays are handed over, filled or not. Triangle places that AddTriangle never reached
// are all index 0 and so have no area. The normals are worked out last because they depend on both
// vertices and triangles.
std::shared_ptr<platform::Mesh> MeshData::CreateMesh() const {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->vertices = vertices;
    mesh->triangles = triangles;
    mesh->uv = uvs[0];
    mesh->uv2 = uvs[1];
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace tolvane
