/*
 * Changes grass and texture weights around a building and remembers enough to take each change
 * back. Planting and painting run the same way: make sure the terrain and its backup are there,
 * undo what the same BuildID left, apply the new change and record it. Grass cells are shared
 * between buildings and so are counted, while paint is undone from the saved weight blocks of each
 * building.
 */
#include "mapgen/TerrainDetail.h"

#include <algorithm>
#include <cmath>

#include "platform/Mathf.h"
#include "platform/Random.h"

namespace tolvane {

using platform::Vector3;

void TerrainDetail::InitTerrain() {
    terrain = platform::Terrain::activeTerrain();
    CreateBackup(terrain);
}

void TerrainDetail::CreateBackup(const std::shared_ptr<platform::Terrain>& t) {
    if (!t || !t->terrainData) return;
    const platform::TerrainData& data = *t->terrainData;
    GrassBackupMap = data.GetDetailLayer(0);
    TilesAlphaBackUp = data.GetAlphamaps(0, 0, data.alphamapWidth(), data.alphamapHeight());
    for (int32_t layer = 0; layer < data.detailLayerCount(); ++layer)
        BackUpRec.push_back(GrassRecord{data.GetDetailLayer(layer)});
    PlantInfos.clear();
}

// Looks the terrain up on first use, which also takes the backup before any edit made here. While
// no terrain is found, each call tries again.
bool TerrainDetail::EnsureTerrain() {
    if (!terrain) InitTerrain();
    return terrain && terrain->terrainData;
}

void TerrainDetail::PlantGrass(const platform::Collider& collider, uint64_t BuildID, int32_t radius, int32_t iLayer) {
    if (!EnsureTerrain()) return;
    platform::TerrainData& data = *terrain->terrainData;
    const int32_t side = data.detailResolution();
    if (side <= 0 || data.size.x <= 0.0f || iLayer < 0 || iLayer >= data.detailLayerCount()) return;
    // Grass cells per world unit: 512 cells over a width of 256 give 2.
    const float s = static_cast<float>(side) / data.size.x;
    const Vector3 min = collider.bounds().min();
    const Vector3 max = collider.bounds().max();
    std::vector<int32_t> layer = data.GetDetailLayer(iLayer);

    // Erasing ends the life of any iterator to that entry, so callers do this last. The grass
    // itself changes in the local copy, which reaches the terrain only at the end.
    const auto forget = [&](int32_t key) {
        PlantInfos.erase(key);
        layer[static_cast<size_t>(key)] = 0;
    };
    std::vector<int32_t>& keys = BuildPlanted[BuildID];
    for (const int32_t key : keys) {
        const auto it = PlantInfos.find(key);
        if (it == PlantInfos.end()) continue;
        auto& ids = it->second.BuildIDs;
        if (const auto at = std::find(ids.begin(), ids.end(), BuildID); at != ids.end()) ids.erase(at);
        // A cell planted by two buildings drops from 2 to 1 here and keeps its grass; only the
        // last claim to go clears it.
        if (--it->second.iPlantedCount <= 0) forget(key);
    }
    keys.clear();

    const int32_t last = side - 1;
    // With s = 2, a box from z 10 to 14 and radius 3, the rows run from 17 to 31. A box wholly off
    // the terrain gives an empty range.
    const auto rowFrom = static_cast<int32_t>(std::max(s * min.z - static_cast<float>(radius), 0.0f));
    const int32_t rowTo = std::min(static_cast<int32_t>(s * max.z + static_cast<float>(radius)), last);
    const auto colFrom = static_cast<int32_t>(std::max(s * min.x - static_cast<float>(radius), 0.0f));
    const int32_t colTo = std::min(static_cast<int32_t>(s * max.x + static_cast<float>(radius)), last);
    for (int32_t row = rowFrom; row <= rowTo; ++row) {
        for (int32_t col = colFrom; col <= colTo; ++col) {
            const int32_t key = row * side + col;
            const auto fr = static_cast<float>(row);
            const auto fc = static_cast<float>(col);
            // The bounds are strict: for a box over rows 20 to 28, rows 21 to 27 are under it, and
            // a cell right on the edge belongs to the ring.
            const bool under = s * min.z < fr && fr < s * max.z && s * min.x < fc && fc < s * max.x;
            const auto it = PlantInfos.find(key);
            if (under) {
                if (it == PlantInfos.end()) {
                    layer[static_cast<size_t>(key)] = 0;
                } else if (--it->second.iPlantedCount <= 0) {
                    forget(key);
                }
                continue;
            }
            layer[static_cast<size_t>(key)] = 1;
            if (it != PlantInfos.end()) {
                ++it->second.iPlantedCount;
                it->second.BuildIDs.push_back(BuildID);
            } else {
                PlantInfos.emplace(key, PlantInfo{1, {BuildID}});
            }
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
    }
    data.SetDetailLayer(iLayer, layer);
}

void TerrainDetail::PaintTerrain(const platform::Collider& collider, uint64_t BuildID, float brushRadius, float fExtend,
                                 float gridSize) {
    if (!EnsureTerrain()) return;
    platform::TerrainData& data = *terrain->terrainData;
    std::vector<PaintRecord>& stamps = TerrainBrushes[BuildID];
    // Newest first, because a later stamp that overlaps an earlier one saved weights already
    // painted by it. Restoring in the order of painting would bring that paint back.
    for (auto it = stamps.rbegin(); it != stamps.rend(); ++it) data.SetAlphamaps(it->mapX, it->mapY, it->Alphas);
    stamps.clear();
    // Written as a negation so that NaN is turned away too. The old paint is gone by this point,
    // so such a call only removes.
    if (!(gridSize > 0.0f)) return;

    const platform::Bounds box = collider.bounds();
    const Vector3 min = box.min();
    const float width = box.size().x + 2.0f * fExtend;
    const float depth = box.size().z + 2.0f * fExtend;
    // The division is cut to whole steps: a box 8 deep with fExtend 1 and gridSize 2 gives 5 rows,
    // at 0, 2, 4, 6 and 8 from the grown edge.
    const auto rows = static_cast<int32_t>(depth / gridSize);
    const auto columns = static_cast<int32_t>(width / gridSize);
    if (rows < 1) return;
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 0; j < columns; ++j) {
            if (i != 0 && i != rows - 1 && j != 0 && j != columns - 1) continue;
            Stamp(Vector3{min.x - fExtend + static_cast<float>(j) * gridSize, 0.0f,
                          min.z - fExtend + static_cast<float>(i) * gridSize},
                  brushRadius, stamps);
        }
    }
}

// Expects the terrain to be present, which PaintTerrain has checked. The height of the position is
// not read.
void TerrainDetail::Stamp(Vector3 position, float r, std::vector<PaintRecord>& stamps) {
    platform::TerrainData& data = *terrain->terrainData;
    const int32_t layers = data.alphamapLayers();
    if (layers <= 0 || data.size.x <= 0.0f || data.size.z <= 0.0f || !(r > 0.0f)) return;
    const auto cx = static_cast<int32_t>(position.x / data.size.x * static_cast<float>(data.alphamapWidth()));
    const auto cz = static_cast<int32_t>(position.z / data.size.z * static_cast<float>(data.alphamapHeight()));
    const auto x0 = static_cast<int32_t>(static_cast<float>(cx) - r);
    const auto x1 = static_cast<int32_t>(static_cast<float>(cx) + r);
    const auto z0 = static_cast<int32_t>(static_cast<float>(cz) - r);
    const auto z1 = static_cast<int32_t>(static_cast<float>(cz) + r);
    // A stamp at cell 50 with r = 2.5 covers cells 47 to 51, so w is 5. A radius too small to
    // cover a cell leaves no record.
    const int32_t w = x1 - x0;
    const int32_t h = z1 - z0;
    if (w <= 0 || h <= 0) return;

    // The block is read and written with its lower corner at the stamp's
    // cell; the terrain keeps only the part that lies on it.
    stamps.push_back(PaintRecord{cx, cz, data.GetAlphamaps(cx, cz, w, h)});
    platform::AlphaBlock block(w, h, layers);
    platform::IRandomSource& random = platform::GetRandomSource();
    for (int32_t z = z0; z < z1; ++z) {
        for (int32_t x = x0; x < x1; ++x) {
            const auto dx = static_cast<float>(x - cx);
            const auto dz = static_cast<float>(z - cz);
            const float d = std::sqrt(dx * dx + dz * dz);
            // The random factor is at least 3, so the weight is full up to two thirds of the
            // radius. Beyond that it varies from cell to cell, which roughens the rim, and it is 0
            // from the radius outwards.
            const float v = platform::Mathf::Clamp01(std::max(1.0f - d / r, 0.0f) * random.Range(3.0f, 10.0f));
            const int32_t bx = x - x0;
            const int32_t bz = z - z0;
            // The weights of a cell add up to 1: with four layers, layers 1 and 2 get 0, layer 3
            // gets v and layer 0 the rest.
            for (int32_t l = 1; l + 1 < layers; ++l) block.at(bx, bz, l) = 0.0f;
            block.at(bx, bz, layers - 1) = v;
            block.at(bx, bz, 0) = 1.0f - v;
        }
    }
    data.SetAlphamaps(cx, cz, block);
}

// Does not look the terrain up: if none was found before, there is no backup to write back.
void TerrainDetail::Recover() {
    if (!terrain || !terrain->terrainData) return;
    platform::TerrainData& data = *terrain->terrainData;
    data.SetDetailLayer(0, GrassBackupMap);
    data.SetAlphamaps(0, 0, TilesAlphaBackUp);
}

template class StaticInstance<TerrainDetail>;

}  // namespace tolvane
