#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Vector3.h"

namespace tolvane::platform {

// A block of texture weights: width × height cells (x along the terrain's
// width, z along its length), `layers` weights per cell.
struct AlphaBlock {
    int32_t width = 0;
    int32_t height = 0;
    int32_t layers = 0;
    std::vector<float> weights;

    AlphaBlock() = default;
    AlphaBlock(int32_t w, int32_t h, int32_t l)
        : width(w), height(h), layers(l), weights(static_cast<size_t>(w) * h * l, 0.0f) {}
    // Unchecked: the caller stays inside the block.
    float& at(int32_t x, int32_t z, int32_t layer) {
        return weights[(static_cast<size_t>(z) * width + x) * layers + layer];
    }
    float at(int32_t x, int32_t z, int32_t layer) const {
        return weights[(static_cast<size_t>(z) * width + x) * layers + layer];
    }
};

// The data of the engine's height-map terrain as the map tools use it: square
// grass (detail) layers of integer densities and the texture weights.
class TerrainData {
public:
    TerrainData(Vector3 size, int32_t detailResolution, int32_t detailLayers, int32_t alphamapResolution,
                int32_t alphamapLayers);

    Vector3 size;  // width (x), height (y), length (z) in world units
    int32_t detailResolution() const { return m_detailResolution; }
    int32_t detailLayerCount() const { return static_cast<int32_t>(m_details.size()); }
    int32_t alphamapWidth() const { return m_alphas.width; }
    int32_t alphamapHeight() const { return m_alphas.height; }
    int32_t alphamapLayers() const { return m_alphas.layers; }

    // A whole grass layer, cell (column x, row z) at z × resolution + x; an
    // unknown layer reads empty and is not written.
    std::vector<int32_t> GetDetailLayer(int32_t layer) const;
    void SetDetailLayer(int32_t layer, const std::vector<int32_t>& densities);

    // The weights of the block from (x, z); the part outside the map reads 0
    // and is not written.
    AlphaBlock GetAlphamaps(int32_t x, int32_t z, int32_t width, int32_t height) const;
    void SetAlphamaps(int32_t x, int32_t z, const AlphaBlock& block);

    // The height map: resolution × resolution samples spread over the
    // terrain's width and length, sample (x, z) at x + z × resolution, each a
    // height in world units above the terrain's object. Heights of another
    // count than resolution² are refused (false) and the map stays.
    int32_t heightmapResolution() const { return m_heightmapResolution; }
    const std::vector<float>& heights() const { return m_heights; }
    bool SetHeights(int32_t resolution, std::vector<float> heights);
    // 0 outside the map.
    float GetHeight(int32_t x, int32_t z) const;

private:
    int32_t m_heightmapResolution = 0;
    std::vector<float> m_heights;
    int32_t m_detailResolution = 0;
    std::vector<std::vector<int32_t>> m_details;
    AlphaBlock m_alphas;
};

// The terrain component itself is Terrain in SceneComponents.h: a copy of
// it placed in the scene is ground in the physics scene (TerrainCollider).

}  // namespace tolvane::platform
