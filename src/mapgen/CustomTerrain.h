#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "mapgen/TileMeshData.h"
#include "platform/Color.h"
#include "platform/Texture2D.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "scene/GeneratedMapGrid.h"

namespace tolvane {

// Paints texture layers onto the small tiles of a cave ground. Layer 0 is the
// base texture, whole on every tile. A texture t ≥ 1 is painted at grid
// vertices: each tile with t at one or more corners gets an overlay quad in
// layer t whose texture coordinates pick, from the texture's atlas, the cell
// drawn for exactly that set of corners.
//
// Corner slots run upper right, upper left, lower right, lower left (mask
// bits 1, 2, 4, 8), unlike the tile's vertices (upper left, upper right,
// lower left, lower right). Atlas cell b lies at column b div 4 and row
// b mod 4 from the top; a square texture has 4 columns (16 cells), any other
// 8 (32 cells, 16 to 31 being extra full cells).
class CustomTerrain : public StaticInstance<CustomTerrain> {
public:
    static constexpr int32_t TEXTURE_MAX_COUNT = 255;
    static constexpr int32_t COMPLEX_TEXTURE_WIDTH = 512;
    static constexpr int32_t TEXTURECOORD_WIDTH_SPLIT = 8;
    static constexpr int32_t TEXTURECOORD_HEIGHT_SPLIT = 4;
    static constexpr int32_t kLayerSlots = 10;
    static constexpr float TEXTURE_BIAS = 0.0f;
    static constexpr platform::Vector2 INVALID_TEXTURECOORD{2.0f, 2.0f};
    static constexpr platform::Vector2 vTopLeft{0.0f, 1.0f};
    static constexpr platform::Vector2 vTopRight{1.0f, 1.0f};
    static constexpr platform::Vector2 vBottomLeft{0.0f, 0.0f};
    static constexpr platform::Vector2 vBottomRight{1.0f, 0.0f};
    // Full cells: row 0 (cells 0 and 15) for simple textures and most draws.
    static constexpr uint32_t s_pRandTexIndex[5][4] = {
        {0, 15, 0, 15}, {16, 17, 18, 19}, {20, 21, 22, 23}, {24, 25, 26, 27}, {28, 29, 30, 31}};

    enum TileCorner : int32_t { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3, TileCornersCount = 4 };

    struct TextureCoord {
        std::array<platform::Vector2, 4> members{};  // upper right, upper left, lower right, lower left
    };

    struct Tile {
        struct TextureTileInfo {
            uint32_t mCalcutedBlock = 0;
            uint32_t mTextureIndex = 0;
        };
        // The corner slots of the ground's layers (only those are ever
        // painted), read a layer at a time: [layer][corner slot]. A large
        // map has millions of tiles, so each value is held as narrow as it
        // can come: a texture index is below kLayerSlots and a painted cell
        // below 32, except a base cell restored from a save, which may be
        // any value and is exported back as it came.
        class Slots {
        public:
            std::array<TextureTileInfo, 4> operator[](size_t layer) const {
                std::array<TextureTileInfo, 4> slots{};
                for (size_t k = 0; k < 4; ++k)
                    slots[k] = {layer == 0 ? m_baseCells[k] : m_cells[layer - 1][k],
                                static_cast<uint32_t>(m_textures[layer] >> (4 * k)) & 0xFu};
                return slots;
            }
            void Set(size_t layer, const std::array<TextureTileInfo, 4>& slots) {
                for (size_t k = 0; k < 4; ++k) {
                    if (layer == 0) {
                        m_baseCells[k] = slots[k].mCalcutedBlock;
                    } else {
                        m_cells[layer - 1][k] = static_cast<uint8_t>(slots[k].mCalcutedBlock);
                    }
                    const auto shift = static_cast<uint32_t>(4 * k);
                    m_textures[layer] = static_cast<uint16_t>((m_textures[layer] & ~(0xFu << shift)) |
                                                              ((slots[k].mTextureIndex & 0xFu) << shift));
                }
            }
            void SetBaseCell(size_t slot, uint32_t cell) { m_baseCells[slot] = cell; }

        private:
            std::array<uint32_t, 4> m_baseCells{};
            std::array<std::array<uint8_t, 4>, TileMeshData::kLayerCount - 1> m_cells{};
            static_assert(kLayerSlots <= 16, "a slot's texture index is held in four bits");
            std::array<uint16_t, TileMeshData::kLayerCount> m_textures{};  // four bits a slot
        };
        Slots mTexture;
        int32_t m_iTileStartVertexIndex = 0;
        int32_t m_iSmallGridIndex = 0;
    };
    std::shared_ptr<TileMeshData> m_meshData;
    std::vector<Tile> mTiles;
    float m_fTileSize = 1.0f;
    std::array<TextureCoord, 32> mTextureCoordComplex{};
    std::array<TextureCoord, 16> mTextureCoordSimple{};
    uint32_t mTextureCount = 0;
    std::array<bool, TEXTURE_MAX_COUNT> mTextureComplex{};

    // Records whether the texture of layer iIndex is complex and counts it;
    // an absent texture changes nothing.
    void setMaterial(int32_t iIndex, const platform::Texture2D* texture);
    void InitTexCoord();

    // Binds the painter to a new ground: one tile per small tile, its base
    // slots on texture uInitTextureIndex with one drawn full cell.
    void InitTileLayerBase(uint32_t uInitTextureIndex, std::shared_ptr<TileMeshData> meshData);
    // Lets go of the ground when it is `ground`, with every block of its
    // tiles: the builder of that ground is going, and a painter that lives
    // for the process would otherwise hold a large map's ground (and as much
    // again of its own) long after the player has left the map.
    void Release(const TileMeshData* ground);

    // Paints texture t at the lower-left vertex of the small tile holding vPos.
    void PaintTile(uint32_t uTextureIndex, platform::Vector3 vPos);
    // Paints texture t at the grid vertex that is the lower-left corner of
    // small tile vPaintGrid (small-grid x, y).
    void paintTile(platform::Vector2 vPaintGrid, uint32_t uTextureIndex);
    void paintTile(platform::Vector3 vPos, uint32_t uTextureIndex);
    // Asks for what painting texture t at the lower-left vertex of `tile`
    // reads of the tile itself (its painter's tile, its quad's corners and
    // coordinates, its overlay entry), ahead of painting it.
    void PrefetchPaint(const TileMeshData::TileInfo& tile, uint32_t uTextureIndex) const;
    // Puts the whole texture of the layer on one tile.
    void PaintTile(Tile& pTile, int32_t iTextureLayerIndex);

    Tile* GetBySmallTileIndex(platform::Vector2 posTile);
    // Row iSmallTileY counts from the upper side.
    Tile* GetTileByIndex(int32_t iBigTileX, int32_t iBigTileY, int32_t iSmallTileX, int32_t iSmallTileY);
    Tile* GetTileByIndex(int32_t iIdex);

    // The base cells of every tile, 4 per tile in slot order; a null block is
    // created.
    void GetTileLayerBaseBlock(std::shared_ptr<std::vector<int32_t>>& block) const;
    // Restores them; a block of the wrong length logs the mismatch and
    // restores the tiles it covers, leaving the rest.
    void RecoverTileLayerBaseBlock(const std::shared_ptr<std::vector<int32_t>>& block);

    void UpdateTexUV(Tile& pTile, int32_t iTextureLayerIndex, TileCorner corner, platform::Vector2 uv);
    // All four corners of the tile at once, as four UpdateTexUV would set them.
    void UpdateTexUVs(const Tile& pTile, int32_t iTextureLayerIndex, const TextureCoord& cell);
    // Brushes colour into the alpha texture around the tile's centre, the
    // brush (b × b alpha values) cut at the texture's border.
    void UpdateTextureAlpha(const Tile& pTile, int32_t iTextureLayerIndex, int32_t iBrushSize,
                            platform::Texture2D& alphaTexture, const FloatGrid& brush, platform::Color colour,
                            float strength);

    // The next full cell for texture t (the column from its own generator,
    // the row from the engine random source).
    uint32_t getRandBlock(uint32_t uTextureIndex);
    void updateTileTexture(Tile& tile, TileCorner corner, uint32_t uTextureIndex);
    void updateTile(Tile& tile, uint32_t uLayer);
    bool isComplexTexture(uint32_t uTextureIndex) const {
        return uTextureIndex < mTextureComplex.size() && mTextureComplex[uTextureIndex];
    }
    static bool isFullBlock(uint32_t block) { return block == 0 || block >= 15; }

private:
    friend class StaticInstance<CustomTerrain>;
    CustomTerrain() = default;

    const TextureCoord* Cell(uint32_t uTextureIndex, uint32_t block) const;
    int32_t Len0() const;
    int32_t Len1() const;

    // The indices into mTiles of each big tile, in tile order: those of big-tile
    // key k are m_bigTileTiles[m_bigTileStart[k − m_bigTileFirstKey] ..
    // m_bigTileStart[k − m_bigTileFirstKey + 1]). One block for the whole
    // ground instead of a list per big tile.
    int64_t m_bigTileFirstKey = 0;
    std::vector<uint32_t> m_bigTileStart;
    std::vector<int32_t> m_bigTileTiles;
    // How many tiles ahead InitTileLayerBase asks for a big tile's range.
    static constexpr size_t kKeysAhead = 16;

    // The generator of the full-cell columns (a SplitMix64 state), apart
    // from the engine's random stream and reset with the painter.
    uint64_t m_seedState = 0x5eed5eedULL;
};

extern template class StaticInstance<CustomTerrain>;

}  // namespace tolvane
