#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/Vector3.h"
#include "scene/GeneratedMapGrid.h"
#include "scene/GeneratedMapSettings.h"

namespace tolvane {

// What the scene needs of a spawn tile on a generated map: its index and the
// corners it places things at.
struct GeneratedMapSpawnTile {
    int32_t m_iTileIndex = -1;
    platform::Vector3 m_vLowerRight;  // the quad's fourth vertex
    platform::Vector3 vCenter;
};

// The cave generator as the scene loader drives it. The scene sits below map
// generation, so it reaches the generator through this interface; the
// generator object of the start-up scene carries the implementation.
class ICaveMapGenerator {
public:
    virtual ~ICaveMapGenerator() = default;

    // Keeps the settings and takes the grid size, cell size, border and
    // walkable margin from them (when present).
    virtual void SetMapMeshCfg(std::shared_ptr<AutoSceneCfgInfo> cfg) = 0;
    // Generates a new map (after SetMapMeshCfg with cfg when present); false
    // when no attempt gave a usable layout, in which case nothing was built.
    virtual bool CreateMap(std::shared_ptr<AutoSceneCfgInfo> cfg) = 0;
    // Rebuilds a map from its saved grid and paint records without drawing.
    // A saved grid that does not fit the current size is refused (logged) and
    // a new map is generated instead; false when that fails too.
    virtual bool RecoverMap(int32_t iBorderWidth, int32_t iWalkableGridExpandWidth, std::shared_ptr<IntGrid> recoverMap,
                            std::shared_ptr<std::vector<int32_t>> iBaseBrushBlock,
                            std::shared_ptr<FloatGrid> recoverBrushNoiseMap,
                            std::shared_ptr<MapGameObjeInfoList>& decorations) = 0;

    // The layout that is saved with the map (unframed), or null: none is
    // standing.
    virtual std::shared_ptr<IntGrid> GetSavedGrid() const = 0;
    // Lets go of everything built for the standing map once the player has
    // left it (its save keeps what a return is rebuilt from); afterwards no
    // map stands. A generator that keeps nothing between maps has nothing
    // to let go of.
    virtual void ReleaseMap() {}
    virtual float GetSquareSize() const = 0;
    // A walkable tile to place something on; with bRemoveTile each fully
    // walkable big tile is handed out once. None without tile data or
    // without any walkable tile.
    virtual std::optional<GeneratedMapSpawnTile> RandomGetSpawnTile(bool bRemoveTile) = 0;
};

}  // namespace tolvane
