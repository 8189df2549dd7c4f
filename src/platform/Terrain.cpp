/*
 * Stores a terrain's grass densities, texture weights and heights, and turns a placed terrain into
 * a collider. TerrainData checks indices and sizes at its edges, because the flat arrays beneath
 * are indexed unchecked. When a Terrain's active state changes, it hands its ground holder a
 * function that builds a TerrainCollider from that data. The active terrain is a separate
 * process-wide pointer, cleared by the registered reset.
 */
#include "platform/Terrain.h"

#include <utility>

#include "platform/Physics.h"
#include "platform/ProcessState.h"
#include "platform/SceneComponents.h"

namespace tolvane::platform {

namespace {

std::shared_ptr<Terrain>& Active() {
    static std::shared_ptr<Terrain> active;
    return active;
}

}  // namespace

const bool kResetTerrain = RegisterProcessReset(&Terrain::Reset);

// Negative sizes and counts become 0. The grass layers are sized from m_detailResolution, so that
// member has to stay declared before m_details in the class.
TerrainData::TerrainData(Vector3 terrainSize, int32_t detailResolution, int32_t detailLayers,
                         int32_t alphamapResolution, int32_t alphamapLayers)
    : size(terrainSize),
      m_detailResolution(detailResolution > 0 ? detailResolution : 0),
      m_details(static_cast<size_t>(detailLayers > 0 ? detailLayers : 0),
                std::vector<int32_t>(static_cast<size_t>(m_detailResolution) * m_detailResolution, 0)),
      m_alphas(alphamapResolution > 0 ? alphamapResolution : 0, alphamapResolution > 0 ? alphamapResolution : 0,
               alphamapLayers > 0 ? alphamapLayers : 0) {}

std::vector<int32_t> TerrainData::GetDetailLayer(int32_t layer) const {
    if (layer < 0 || layer >= detailLayerCount()) return {};
    return m_details[static_cast<size_t>(layer)];
}

void TerrainData::SetDetailLayer(int32_t layer, const std::vector<int32_t>& densities) {
    if (layer < 0 || layer >= detailLayerCount()) return;
    // Every layer keeps exactly resolution * resolution cells; a list of another length is dropped
    // and the old densities stay.
    if (densities.size() != m_details[static_cast<size_t>(layer)].size()) return;
    m_details[static_cast<size_t>(layer)] = densities;
}

AlphaBlock TerrainData::GetAlphamaps(int32_t x, int32_t z, int32_t width, int32_t height) const {
    // The block takes the map's own layer count, so one layer index fits both sides of the copy
    // below.
    AlphaBlock block(width > 0 ? width : 0, height > 0 ? height : 0, m_alphas.layers);
    for (int32_t j = 0; j < block.height; ++j)
        for (int32_t i = 0; i < block.width; ++i) {
            const int32_t mx = x + i;
            const int32_t mz = z + j;
            // Cells outside the map keep the 0 they were made with. With x = -1 and width 3,
            // column 0 is skipped and columns 1 and 2 read map columns 0 and 1.
            if (mx < 0 || mz < 0 || mx >= m_alphas.width || mz >= m_alphas.height) continue;
            for (int32_t l = 0; l < block.layers; ++l) block.at(i, j, l) = m_alphas.at(mx, mz, l);
        }
    return block;
}

void TerrainData::SetAlphamaps(int32_t x, int32_t z, const AlphaBlock& block) {
    // A block with another number of layers is refused whole, since at() would then index past the
    // weights of a cell.
    if (block.layers != m_alphas.layers) return;
    for (int32_t j = 0; j < block.height; ++j)
        for (int32_t i = 0; i < block.width; ++i) {
            const int32_t mx = x + i;
            const int32_t mz = z + j;
            if (mx < 0 || mz < 0 || mx >= m_alphas.width || mz >= m_alphas.height) continue;
            for (int32_t l = 0; l < block.layers; ++l) m_alphas.at(mx, mz, l) = block.at(i, j, l);
        }
}

bool TerrainData::SetHeights(int32_t resolution, std::vector<float> heights) {
    // The sign is tested before the casts, which would turn a negative value into a huge one.
    // Resolution 0 with an empty list is accepted and clears the map.
    if (resolution < 0 || heights.size() != static_cast<size_t>(resolution) * static_cast<size_t>(resolution))
        return false;
    m_heightmapResolution = resolution;
    m_heights = std::move(heights);
    return true;
}

float TerrainData::GetHeight(int32_t x, int32_t z) const {
    if (x < 0 || z < 0 || x >= m_heightmapResolution || z >= m_heightmapResolution) return 0.0f;
    // With resolution 3, sample (2, 1) is at index 2 + 1 * 3 = 5.
    return m_heights[static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(m_heightmapResolution)];
}

// A copy is the terrain placed in the scene; the ground of the original
// stays the original's.
Terrain::Terrain(const Terrain& other)
    : CloneableComponent<Terrain>(other),
      terrainData(other.terrainData),
      castShadows(other.castShadows),
      treeDistance(other.treeDistance),
      detailObjectDistance(other.detailObjectDistance),
      detailObjectDensity(other.detailObjectDensity),
      heightmapPixelError(other.heightmapPixelError),
      basemapDistance(other.basemapDistance),
      lightmapIndex(other.lightmapIndex),
      lightmapScaleOffset(other.lightmapScaleOffset),
      m_bPlaced(true) {}

// Only a copy made by the constructor above has m_bPlaced set, so a template that becomes active
// asks for no ground. Without a game object there is nothing to follow, and the ground is left
// instead.
void Terrain::OnActiveInHierarchy(bool active) {
    if (!hasGameObject()) {
        m_ground.Leave();
        return;
    }
    m_ground.Follow(active && m_bPlaced, gameObject(), [this]() -> std::shared_ptr<Collider> {
        // One cell needs two samples a side; fewer would also make the divisor below 0 or
        // negative.
        if (!terrainData || terrainData->heightmapResolution() < 2) return nullptr;
        auto ground = std::make_shared<TerrainCollider>();
        const int32_t resolution = terrainData->heightmapResolution();
        ground->origin = gameObject().transform().position;
        // Samples sit on the cell corners, so there is one cell fewer than samples: a width of 100
        // with 5 samples gives cells of 25.
        ground->cellSize = terrainData->size.x / static_cast<float>(resolution - 1);
        ground->samplesX = resolution;
        ground->samplesZ = resolution;
        ground->heights = terrainData->heights();
        return ground;
    });
}

std::shared_ptr<Terrain> Terrain::activeTerrain() { return Active(); }
void Terrain::SetActiveTerrain(std::shared_ptr<Terrain> terrain) { Active() = std::move(terrain); }
void Terrain::Reset() { Active().reset(); }

}  // namespace tolvane::platform
