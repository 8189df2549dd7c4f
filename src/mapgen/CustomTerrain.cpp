/*
 * Paints texture layers onto the small tiles of a ground: for a tile and layer it picks a cell of
 * the layer's texture and writes the cell's corners as the tile's UVs. InitTileLayerBase must bind
 * a ground first; it makes one record per tile slot, draws the base cells and indexes the tiles by
 * big tile. Painting turns a position into a grid vertex, finds the tiles around it through that
 * index, recomputes their slots and updates the shared ground data. Layers above the base take
 * cells from the tables InitTexCoord fills, so that must run before painting.
 */
#include "mapgen/CustomTerrain.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/Mathf.h"
#include "platform/Prefetch.h"
#include "platform/Random.h"

namespace tolvane {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

// Blocks run down the columns, four to a column, with row 0 at the top of the texture (v = 1).
// With 4 columns, block 5 is column 1, row 1: u from 0.25 to 0.5 and v from 0.5 to 0.75.
// TEXTURE_BIAS pulls each edge inwards, so that sampling at a border stays off the neighbouring
// cell.
CustomTerrain::TextureCoord CellCorners(int32_t block, int32_t columns) {
    const int32_t c = block / 4;
    const int32_t r = block % 4;
    const float left = static_cast<float>(c) / static_cast<float>(columns) + CustomTerrain::TEXTURE_BIAS;
    const float right = static_cast<float>(c + 1) / static_cast<float>(columns) - CustomTerrain::TEXTURE_BIAS;
    const float top = static_cast<float>(4 - r) / 4.0f - CustomTerrain::TEXTURE_BIAS;
    const float bottom = static_cast<float>(3 - r) / 4.0f + CustomTerrain::TEXTURE_BIAS;
    CustomTerrain::TextureCoord coord;
    coord.members[CustomTerrain::TopRight] = {right, top};
    coord.members[CustomTerrain::TopLeft] = {left, top};
    coord.members[CustomTerrain::BottomRight] = {right, bottom};
    coord.members[CustomTerrain::BottomLeft] = {left, bottom};
    return coord;
}

// The base layer's corners: the whole texture on every tile.
constexpr CustomTerrain::TextureCoord kBaseCorners{
    {CustomTerrain::vTopRight, CustomTerrain::vTopLeft, CustomTerrain::vBottomRight, CustomTerrain::vBottomLeft}};

}  // namespace

void CustomTerrain::setMaterial(int32_t iIndex, const platform::Texture2D* texture) {
    if (texture == nullptr || iIndex < 0 || iIndex >= TEXTURE_MAX_COUNT) return;
    // A texture that is not square counts as complex. The flag belongs to the layer index and is
    // replaced when another texture is set there.
    mTextureComplex[static_cast<size_t>(iIndex)] = texture->width() != texture->height();
    mTextureCount = static_cast<uint32_t>(iIndex) + 1;
}

// Fills both cell tables, 32 cells for complex textures and 16 for simple ones. The 16 match the
// values a four-bit slot mask can take.
void CustomTerrain::InitTexCoord() {
    for (int32_t b = 0; b < 32; ++b)
        mTextureCoordComplex[static_cast<size_t>(b)] = CellCorners(b, TEXTURECOORD_WIDTH_SPLIT);
    for (int32_t b = 0; b < 16; ++b) mTextureCoordSimple[static_cast<size_t>(b)] = CellCorners(b, 4);
}

// Gives 0 while no ground or no configuration grid is bound, so sizes and key ranges computed from
// it come out empty instead of reading through null.
int32_t CustomTerrain::Len0() const {
    return m_meshData && m_meshData->m_tileConfiguration ? m_meshData->m_tileConfiguration->GetLength(0) : 0;
}

int32_t CustomTerrain::Len1() const {
    return m_meshData && m_meshData->m_tileConfiguration ? m_meshData->m_tileConfiguration->GetLength(1) : 0;
}

// Null means the block lies outside the table of that texture kind; updateTile then keeps whatever
// cell it had found before.
const CustomTerrain::TextureCoord* CustomTerrain::Cell(uint32_t uTextureIndex, uint32_t block) const {
    if (isComplexTexture(uTextureIndex))
        return block < mTextureCoordComplex.size() ? &mTextureCoordComplex[block] : nullptr;
    return block < mTextureCoordSimple.size() ? &mTextureCoordSimple[block] : nullptr;
}

void CustomTerrain::InitTileLayerBase(uint32_t uInitTextureIndex, std::shared_ptr<TileMeshData> meshData) {
    m_meshData = std::move(meshData);
    mTiles.clear();
    m_bigTileFirstKey = 0;
    m_bigTileStart.clear();
    m_bigTileTiles.clear();
    // The old tiles and index are already cleared here, so a null ground or a layer index out of
    // range leaves an empty painter whose lookups return null.
    if (!m_meshData || uInitTextureIndex >= kLayerSlots) return;
    m_fTileSize = m_meshData->m_fSquareSize;
    const int32_t len0 = Len0();
    const TileMeshData::TileSlots& infos = m_meshData->m_tileInfos;
    // Each tile is made whole where it is written, in one pass: a large
    // map's tiles are many times what the caches hold, and clearing them all
    // first read and wrote every one of them once more.
    ReserveExactly(mTiles, infos.size());

    // The tiles' big-tile keys are kept apart as the tiles are made, for the
    // big tiles' index ranges, and a tile's place in its big tile (the number
    // of tiles of its key before it) is counted then, by key over the
    // configuration grid: on a large map every pass over the ground's
    // records, or over the painter's tiles, reads hundreds of megabytes.
    std::vector<int32_t> keys;
    keys.reserve(infos.size());
    std::vector<uint32_t> counts;
    const auto area = static_cast<int64_t>(len0) * static_cast<int64_t>(Len1());
    counts.assign(static_cast<size_t>(area), 0);
    bool counted = true;
    int32_t firstKey = INT32_MAX;
    int32_t lastKey = INT32_MIN;
    for (size_t i = 0; i < infos.size(); ++i) {
        const TileMeshData::TileInfo* const info = infos.Get(i);
        // A record is added even for an empty slot, so that index i means the same tile in mTiles
        // and in the ground's m_tileInfos. The block is also drawn before the empty check, so the
        // random numbers used depend on the number of slots, not on how many are filled.
        Tile& tile = mTiles.emplace_back();
        const uint32_t block = getRandBlock(uInitTextureIndex);
        const Tile::TextureTileInfo base{block, uInitTextureIndex};
        tile.mTexture.Set(0, {base, base, base, base});
        if (!info) continue;
        tile.m_iTileStartVertexIndex = info->m_iTileStartVertexIndex;
        // Writes the base UVs at the tile's start vertex, so that index has to be set first.
        updateTile(tile, 0);
        // The big tile's key is its row-major cell number: with len0 = 10, grid position (3, 2)
        // gives 23.
        const int32_t key = info->m_OrigGridX + info->m_OrigGridY * len0;
        keys.push_back(key);
        firstKey = std::min(firstKey, key);
        lastKey = std::max(lastKey, key);
        // One key outside the grid turns counting off for the rest of the pass. This must come
        // before the next line, which uses the key as an index into counts.
        if (key < 0 || key >= area) counted = false;
        if (counted) tile.m_iSmallGridIndex = static_cast<int32_t>(counts[static_cast<size_t>(key)]++);
    }
    // Holds only if no slot had a tile, since both bounds then keep their starting values. The
    // index stays empty and GetTileByIndex finds nothing.
    if (firstKey > lastKey) return;

    // The big tiles' index ranges; a key off the configuration grid has its
    // tiles counted and placed in a pass of their own.
    m_bigTileFirstKey = firstKey;
    // One entry per key from first to last, plus one for the closing end, so that every range can
    // be read as start[k] to start[k + 1].
    m_bigTileStart.assign(static_cast<size_t>(static_cast<int64_t>(lastKey) - firstKey + 2), 0);
    const auto rangeOf = [firstKey](int32_t key) { return static_cast<size_t>(static_cast<int64_t>(key) - firstKey); };
    if (counted) {
        // The counts go in one place to the right, so that the running sum below turns them into
        // starts. They have to be copied before the fill list takes over the memory of counts.
        std::copy(counts.begin() + firstKey, counts.begin() + lastKey + 1, m_bigTileStart.begin() + 1);
    } else {
        for (const int32_t key : keys) ++m_bigTileStart[rangeOf(key) + 1];
    }
    // Keys 5, 5, 7 give the counts 0, 2, 0, 1 and here the starts 0, 2, 2, 3: key 5 owns places 0
    // and 1, key 6 none and key 7 place 2.
    for (size_t k = 1; k < m_bigTileStart.size(); ++k) m_bigTileStart[k] += m_bigTileStart[k - 1];
    m_bigTileTiles.assign(m_bigTileStart.back(), -1);
    // Each entry is the next free place of its big tile. It begins at the range's start and has
    // reached the range's end when all tiles are placed.
    std::vector<uint32_t>& fill = counts;
    fill.assign(m_bigTileStart.begin(), m_bigTileStart.end());
    // The keys go column by column and the ranges row by row: each range is
    // asked for some tiles ahead, on a large map another page each.
    size_t next = 0;
    for (size_t i = 0; i < infos.size(); ++i) {
        if (!infos.Get(i)) continue;
        if (next + kKeysAhead < keys.size()) {
            const size_t ahead = rangeOf(keys[next + kKeysAhead]);
            platform::PrefetchBytes(&fill[ahead]);
            platform::PrefetchBytes(&m_bigTileStart[ahead]);
        }
        const size_t k = rangeOf(keys[next++]);
        // The places already taken in the range are the tiles of the same key met before this one,
        // the same number the first pass would have counted.
        if (!counted) mTiles[i].m_iSmallGridIndex = static_cast<int32_t>(fill[k] - m_bigTileStart[k]);
        // Tiles are placed in ascending index order, so a tile's place within its range equals its
        // m_iSmallGridIndex, which is what the slot in GetTileByIndex selects by.
        m_bigTileTiles[fill[k]++] = static_cast<int32_t>(i);
    }
}

// Lets go of the ground only if it is the one bound now; a call for any other ground changes
// nothing, so a newly bound ground survives the release of an older one.
void CustomTerrain::Release(const TileMeshData* ground) {
    if (ground == nullptr || m_meshData.get() != ground) return;
    m_meshData.reset();
    m_bigTileFirstKey = 0;
    // Swapped for empty ones: clearing (or assigning an empty list) keeps
    // the memory.
    std::vector<Tile>().swap(mTiles);
    std::vector<uint32_t>().swap(m_bigTileStart);
    std::vector<int32_t>().swap(m_bigTileTiles);
}

uint32_t CustomTerrain::getRandBlock(uint32_t uTextureIndex) {
    // The column comes from the painter's own generator, so it does not
    // depend on the engine's random stream: one SplitMix64 output per draw.
    m_seedState += 0x9e3779b97f4a7c15ULL;
    uint64_t z = m_seedState;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top two bits give a column from 0 to 3.
    const auto column = static_cast<int32_t>(z >> 62);
    // Drawn even when a simple texture will ignore it, so each call takes exactly one number from
    // the engine's stream. For a complex texture it weights the rows: 8.5 gives row 1, 8.9 row 2
    // and 9.7 row 4, while everything below 8.2, about 82 percent, gives row 0.
    const float r = platform::GetRandomSource().Range(0.0f, 10.0f);
    int32_t row = 0;
    if (!isComplexTexture(uTextureIndex) || r < 8.2f) {
        row = 0;
    } else if (r < 8.8f) {
        row = 1;
    } else if (r < 9.0f) {
        row = 2;
    } else if (r < 9.4f) {
        row = 3;
    } else {
        row = 4;
    }
    return s_pRandTexIndex[row][column];
}

CustomTerrain::Tile* CustomTerrain::GetBySmallTileIndex(Vector2 posTile) {
    const int32_t x = SaturatingFloatToInt32(posTile.x);
    const int32_t y = SaturatingFloatToInt32(posTile.y);
    // Negative positions must go before the halving: integer division rounds towards zero, so -1 /
    // 2 would be 0 and hit the first big tile.
    if (x < 0 || y < 0 || !m_meshData || !m_meshData->m_tileConfiguration) return nullptr;
    const IntGrid& config = *m_meshData->m_tileConfiguration;
    if (!config.Contains(x / 2, y / 2) || config(x / 2, y / 2) == 0) return nullptr;
    // Two small tiles lie along each side of a big tile, and their rows are numbered against y.
    // Position (5, 2) is big tile (2, 1) with small x 1 and small y 1, which is slot 3; (5, 3) is
    // slot 1.
    return GetTileByIndex(x / 2, y / 2, x % 2, 1 - y % 2);
}

CustomTerrain::Tile* CustomTerrain::GetTileByIndex(int32_t iBigTileX, int32_t iBigTileY, int32_t iSmallTileX,
                                                   int32_t iSmallTileY) {
    // Keys are stored relative to the first one in use. One below it gives a negative k, one past
    // the last fails the size test, and so does every key while the index is empty.
    const int64_t k = static_cast<int64_t>(iBigTileX + iBigTileY * Len0()) - m_bigTileFirstKey;
    if (k < 0 || static_cast<size_t>(k) + 1 >= m_bigTileStart.size()) return nullptr;
    const uint32_t first = m_bigTileStart[static_cast<size_t>(k)];
    const uint32_t count = m_bigTileStart[static_cast<size_t>(k) + 1] - first;
    const int32_t slot = iSmallTileX + 2 * iSmallTileY;
    // A big tile may hold fewer than four small tiles; a slot beyond its count has no tile.
    if (slot < 0 || static_cast<uint32_t>(slot) >= count) return nullptr;
    return &mTiles[static_cast<size_t>(m_bigTileTiles[first + static_cast<uint32_t>(slot)])];
}

CustomTerrain::Tile* CustomTerrain::GetTileByIndex(int32_t iIdex) {
    if (iIdex < 0 || static_cast<size_t>(iIdex) >= mTiles.size()) return nullptr;
    return &mTiles[static_cast<size_t>(iIdex)];
}

void CustomTerrain::PaintTile(uint32_t uTextureIndex, Vector3 vPos) { paintTile(vPos, uTextureIndex); }

void CustomTerrain::paintTile(Vector3 vPos, uint32_t uTextureIndex) {
    if (!m_meshData || !m_meshData->m_tileConfiguration) return;
    int32_t bx = 0;
    int32_t by = 0;
    m_meshData->PosToTile(vPos, true, bx, by);
    const IntGrid& config = *m_meshData->m_tileConfiguration;
    // Positions off the map paint nothing.
    if (!config.Contains(bx, by) || config(bx, by) == 0) return;
    int32_t sx = 0;
    int32_t sy = 0;
    // The first conversion gave the big tile, used only for the map check; this one gives the
    // small-grid coordinates that the overload below takes as its vertex.
    m_meshData->PosToTile(vPos, false, sx, sy);
    paintTile(Vector2{static_cast<float>(sx), static_cast<float>(sy)}, uTextureIndex);
}

void CustomTerrain::paintTile(Vector2 vPaintGrid, uint32_t uTextureIndex) {
    const float x = vPaintGrid.x;
    const float y = vPaintGrid.y;
    // The four tiles around the vertex; each is recomputed at its own corner
    // there (the opposite of its position relative to the vertex).
    struct Neighbour {
        Vector2 at;
        TileCorner position;
    };
    // Painting vertex (4, 6) touches tiles (3, 5), (4, 5), (3, 6) and (4, 6). At vertex (0, 0)
    // only the last can exist, as the others have a negative coordinate and the lookup returns
    // null for them.
    const Neighbour neighbours[4] = {
        {{x - 1, y - 1}, BottomLeft}, {{x, y - 1}, BottomRight}, {{x - 1, y}, TopLeft}, {{x, y}, TopRight}};
    for (const Neighbour& n : neighbours)
        if (Tile* tile = GetBySmallTileIndex(n.at)) updateTileTexture(*tile, n.position, uTextureIndex);
}

// Only a hint to the caches ahead of a later paint; no tile or UV changes, so it can be left out
// or called for a tile that is never painted.
void CustomTerrain::PrefetchPaint(const TileMeshData::TileInfo& tile, uint32_t uTextureIndex) const {
    // The painter's tiles are the ground's, in its order.
    const auto t = static_cast<size_t>(tile.m_iTileIndex);
    if (t < mTiles.size()) platform::PrefetchBytes(&mTiles[t], sizeof(Tile));
    if (m_meshData) m_meshData->PrefetchPaint(static_cast<int32_t>(uTextureIndex), tile.m_iTileStartVertexIndex);
}

// Lays the whole texture over the tile on that layer without touching the tile's slots. A later
// updateTile of the same layer therefore goes back to the cell its slots describe.
void CustomTerrain::PaintTile(Tile& pTile, int32_t iTextureLayerIndex) {
    if (!m_meshData) return;
    m_meshData->AddMultiLayerTileMesh(iTextureLayerIndex, pTile.m_iTileStartVertexIndex);
    UpdateTexUVs(pTile, iTextureLayerIndex, kBaseCorners);
}

void CustomTerrain::updateTileTexture(Tile& tile, TileCorner corner, uint32_t uTextureIndex) {
    if (uTextureIndex >= TileMeshData::kLayerCount || corner < 0 || corner >= TileCornersCount) return;
    // Changes are made on a copy and stored by Set below, once all four slots agree. Painting
    // changes only the slots kept for this layer, so the other layers of the tile stay as they
    // are.
    std::array<Tile::TextureTileInfo, 4> slots = tile.mTexture[uTextureIndex];
    slots[static_cast<size_t>(3 - corner)].mTextureIndex = uTextureIndex;

    // Each slot's block becomes the bit mask of the slots sharing its texture. Textures 0, 0, 0, 2
    // give the masks 7, 7, 7, 8.
    for (size_t j = 0; j < 4; ++j) {
        uint32_t mask = 0;
        for (size_t k = 0; k < 4; ++k)
            if (slots[k].mTextureIndex == slots[j].mTextureIndex) mask |= 1u << k;
        slots[j].mCalcutedBlock = mask;
    }
    uint32_t lowest = slots[0].mTextureIndex;
    for (const auto& slot : slots) lowest = std::min(lowest, slot.mTextureIndex);
    // The lowest texture in the tile gets block 0, so the example becomes 0, 0, 0, 8. If all four
    // slots hold the same texture, it is also the lowest, and the mask 15 becomes 0 before the
    // test below sees it.
    for (auto& slot : slots)
        if (slot.mTextureIndex == lowest) slot.mCalcutedBlock = 0;
    for (auto& slot : slots)
        if (isFullBlock(slot.mCalcutedBlock)) slot.mCalcutedBlock = getRandBlock(slot.mTextureIndex);
    tile.mTexture.Set(uTextureIndex, slots);
    updateTile(tile, uTextureIndex);
}

// Brings the ground's UVs for one layer in line with the tile's slots. Without a slot holding the
// layer, or without a valid cell for one, nothing is written and the old UVs stay.
void CustomTerrain::updateTile(Tile& tile, uint32_t uLayer) {
    if (uLayer >= TileMeshData::kLayerCount || !m_meshData) return;
    // Every slot holding the layer sets the tile's four corners over what the
    // slots before it set: what stays is the last such slot's, so only that
    // one is written.
    const TextureCoord* last = nullptr;
    for (const Tile::TextureTileInfo& slot : tile.mTexture[uLayer]) {
        if (slot.mTextureIndex != uLayer) continue;
        // The base shows the whole texture whatever cell was drawn.
        if (uLayer == 0) {
            last = &kBaseCorners;
            break;
        }
        if (const TextureCoord* cell = Cell(uLayer, slot.mCalcutedBlock)) last = cell;
    }
    if (last == nullptr) return;
    const auto layer = static_cast<int32_t>(uLayer);
    // The base layer skips this step; a higher layer asks the ground for its tile mesh before the
    // UVs are written, the same order as in PaintTile.
    if (uLayer != 0) m_meshData->AddMultiLayerTileMesh(layer, tile.m_iTileStartVertexIndex);
    UpdateTexUVs(tile, layer, *last);
}

void CustomTerrain::UpdateTexUVs(const Tile& pTile, int32_t iTextureLayerIndex, const TextureCoord& cell) {
    if (!m_meshData) return;
    // The corners in the order of the tile's vertices.
    m_meshData->UpdateTileUVs(
        iTextureLayerIndex, pTile.m_iTileStartVertexIndex,
        {cell.members[TopLeft], cell.members[TopRight], cell.members[BottomLeft], cell.members[BottomRight]});
}

void CustomTerrain::UpdateTexUV(Tile& pTile, int32_t iTextureLayerIndex, TileCorner corner, Vector2 uv) {
    if (!m_meshData || iTextureLayerIndex < 0 || iTextureLayerIndex >= TileMeshData::kLayerCount) return;
    int32_t offset = 0;
    switch (corner) {
        case TopLeft: offset = 0; break;
        case TopRight: offset = 1; break;
        case BottomLeft: offset = 2; break;
        case BottomRight: offset = 3; break;
        default: DebugCustom::LogError("TileCornersCount"); break;
    }
    const int32_t start = pTile.m_iTileStartVertexIndex;
    const int32_t v = start + offset;
    auto& layerUvs = m_meshData->uvs[static_cast<size_t>(iTextureLayerIndex)];
    // The UV list is checked per layer, so a layer whose list does not reach this vertex is left
    // alone.
    if (v < 0 || static_cast<size_t>(v) >= layerUvs.size()) return;
    if (iTextureLayerIndex == 0) m_meshData->KeepSplitTileUvs(start);
    // The same corner is written twice, to the ground's UV list and to the layer's mesh, to keep
    // the two in step. The mesh calls take the corner as an offset from the tile's first vertex.
    layerUvs.Set(static_cast<size_t>(v), uv);
    if (iTextureLayerIndex == 0) {
        m_meshData->UpdateBaseTileMeshUV(start, v - start, uv);
    } else {
        m_meshData->UpdateMultiLayerTileMeshUV(iTextureLayerIndex, start, v - start, uv);
    }
}

// Saves the base cells as four numbers per tile, tile i at 4 * i to 4 * i + 3, the layout
// RecoverTileLayerBaseBlock reads. A null pointer gets a list of the right size; a list passed in
// is written in place and never resized, so a short one receives only the tiles that fit.
void CustomTerrain::GetTileLayerBaseBlock(std::shared_ptr<std::vector<int32_t>>& block) const {
    if (!block) block = std::make_shared<std::vector<int32_t>>(mTiles.size() * 4);
    std::vector<int32_t>& cells = *block;
    for (size_t i = 0; i < mTiles.size() && 4 * i + 3 < cells.size(); ++i) {
        const std::array<Tile::TextureTileInfo, 4> base = mTiles[i].mTexture[0];
        for (size_t k = 0; k < 4; ++k) cells[4 * i + k] = static_cast<int32_t>(base[k].mCalcutedBlock);
    }
}

void CustomTerrain::RecoverTileLayerBaseBlock(const std::shared_ptr<std::vector<int32_t>>& block) {
    if (!block) {
        DebugCustom::LogError("baseblock null");
        return;
    }
    const std::vector<int32_t>& cells = *block;
    // A differing size is logged but does not stop the restore.
    if (cells.size() != mTiles.size() * 4) {
        DebugCustom::LogError("baseblock " + UIntToString(cells.size()) + " gridsize " +
                              UIntToString(mTiles.size() * 4));
    }
    // Only the tiles the block covers are restored; the rest keep their cells.
    for (size_t i = 0; i < mTiles.size() && 4 * i + 3 < cells.size(); ++i) {
        for (size_t k = 0; k < 4; ++k) mTiles[i].mTexture.SetBaseCell(k, static_cast<uint32_t>(cells[4 * i + k]));
        updateTile(mTiles[i], 0);
    }
}

// Blends a colour into the alpha texture around the tile's centre, weighted by the brush. The
// block of pixels is clipped to the texture, and the brush is shifted by the same amount, so at a
// border its outer part is cut off instead of being squeezed in.
void CustomTerrain::UpdateTextureAlpha(const Tile& pTile, int32_t /*iTextureLayerIndex*/, int32_t iBrushSize,
                                       platform::Texture2D& alphaTexture, const FloatGrid& brush, Color colour,
                                       float strength) {
    if (!m_meshData || iBrushSize <= 0 || brush.GetLength(0) == 0 || brush.GetLength(1) == 0) return;
    const int32_t start = pTile.m_iTileStartVertexIndex;
    if (start < 0 || static_cast<size_t>(start) + 4 > m_meshData->vertices.size()) return;
    m_fTileSize = m_meshData->m_fSquareSize;
    const float w = m_fTileSize * static_cast<float>(Len0());
    const float h = m_fTileSize * static_cast<float>(Len1());
    const auto& verts = m_meshData->vertices;
    const Vector3 centre = (verts[static_cast<size_t>(start)] + verts[static_cast<size_t>(start) + 1] +
                            verts[static_cast<size_t>(start) + 2] + verts[static_cast<size_t>(start) + 3]) /
                           4.0f;
    const int32_t texW = alphaTexture.width();
    const int32_t texH = alphaTexture.height();
    if (texW == 0 || texH == 0) return;
    // The map is centred on the origin, so x from -w/2 to w/2 maps to 0 to texW: with w = 100 and
    // 512 pixels, x = 0 falls on pixel 256.
    const int32_t px = SaturatingFloatToInt32(std::floor((centre.x + w / 2) / w * static_cast<float>(texW)));
    const int32_t py = SaturatingFloatToInt32(std::floor((centre.z + h / 2) / h * static_cast<float>(texH)));
    const int32_t half = iBrushSize / 2;
    const int32_t x0 = std::clamp(px - half, 0, texW - 1);
    const int32_t y0 = std::clamp(py - half, 0, texH - 1);
    // For brush size 10 and px = 1, x0 is 0 and the far edge 6, so 6 pixels are left of the 10.
    const int32_t bw = std::clamp(px + half, 0, texW) - x0;
    const int32_t bh = std::clamp(py + half, 0, texH) - y0;
    if (bw <= 0 || bh <= 0) return;
    std::vector<Color> pixels = alphaTexture.GetPixels(x0, y0, bw, bh);
    const int32_t brushMaxX = std::min(iBrushSize, brush.GetLength(0)) - 1;
    const int32_t brushMaxY = std::min(iBrushSize, brush.GetLength(1)) - 1;
    for (int32_t i = 0; i < bh; ++i) {
        for (int32_t k = 0; k < bw; ++k) {
            // Skips the brush columns cut off at the border: in that case it starts at 4 and runs
            // to 9. The upper clamp repeats the last column if the brush grid is smaller than
            // iBrushSize.
            const int32_t bx = std::clamp(x0 - (px - half) + k, 0, brushMaxX);
            const int32_t by = std::clamp(y0 - (py - half) + i, 0, brushMaxY);
            // The weight is held between 0 and 1, so a large strength reaches the colour but
            // cannot overshoot it; 0 leaves the pixel as it was.
            const float a = platform::Mathf::Clamp01(brush(bx, by) * strength);
            Color& c = pixels[static_cast<size_t>(k) + static_cast<size_t>(i) * static_cast<size_t>(bw)];
            c = Color{c.r + (colour.r - c.r) * a, c.g + (colour.g - c.g) * a, c.b + (colour.b - c.b) * a,
                      c.a + (colour.a - c.a) * a};
        }
    }
    alphaTexture.SetPixels(x0, y0, bw, bh, pixels);
    alphaTexture.Apply();
}

// Explicit instantiation: the template's members for this class are generated in this translation
// unit.
template class StaticInstance<CustomTerrain>;

}  // namespace tolvane
