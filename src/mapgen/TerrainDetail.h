#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "platform/Physics.h"
#include "platform/SceneComponents.h"  // Terrain
#include "platform/Terrain.h"

namespace tolvane {

// Grass rings and border paint around building footprints on the scene's
// terrain (which sits at the world origin). Each building's grass and paint
// can be redone: its earlier change is undone first. The grass and the
// texture weights as first seen are kept for a full restore.
class TerrainDetail : public StaticInstance<TerrainDetail> {
public:
    struct GrassRecord {
        std::vector<int32_t> BackupMap;
    };
    struct PlantInfo {
        int32_t iPlantedCount = 0;
        std::vector<uint64_t> BuildIDs;
    };
    struct PaintRecord {
        int32_t mapX = 0;
        int32_t mapY = 0;
        platform::AlphaBlock Alphas;  // the weights the stamp replaced
    };

    std::shared_ptr<platform::Terrain> terrain;
    std::vector<int32_t> GrassBackupMap;
    platform::AlphaBlock TilesAlphaBackUp;
    std::vector<GrassRecord> BackUpRec;
    std::map<int32_t, PlantInfo> PlantInfos;  // by grass cell key row × side + column
    std::map<uint64_t, std::vector<int32_t>> BuildPlanted;
    std::map<uint64_t, std::vector<PaintRecord>> TerrainBrushes;

    void InitTerrain();
    void CreateBackup(const std::shared_ptr<platform::Terrain>& t);
    // Grass layer iLayer on a ring of `radius` grass cells around the
    // collider's box, cleared under it; counts who planted each cell.
    void PlantGrass(const platform::Collider& collider, uint64_t BuildID, int32_t radius, int32_t iLayer);
    // Stamps the last texture layer along the border of the collider's box
    // grown by fExtend, one stamp every gridSize; brushRadius counts weight cells.
    void PaintTerrain(const platform::Collider& collider, uint64_t BuildID, float brushRadius, float fExtend,
                      float gridSize);
    // Grass layer 0 and the texture weights as first seen.
    void Recover();

private:
    friend class StaticInstance<TerrainDetail>;
    TerrainDetail() = default;

    bool EnsureTerrain();
    void Stamp(platform::Vector3 position, float r, std::vector<PaintRecord>& stamps);
};

extern template class StaticInstance<TerrainDetail>;

}  // namespace tolvane
