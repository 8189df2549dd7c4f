#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/GeneratedMapDungeon.h"
#include "scene/GeneratedMapGrid.h"
#include "scene/GeneratedMapSettings.h"

namespace tolvane {

// The saved layout of one generated map: what rebuilds it as it was on the
// next visit. The scene manager holds the one of the current map; the
// character data keeps one per generated map and stores it in its file.
struct SavedMapInfo {
    std::string m_strAutoSceneCfgName;
    std::shared_ptr<IntGrid> m_map;
    std::shared_ptr<FloatGrid> m_brushNoiseMap;
    std::shared_ptr<std::vector<int32_t>> m_iBaseBrushBlock;
    MapGameObjeInfoList m_lstBorderGameObjects;
    std::shared_ptr<DungeonRecoverData> Recover2DData = std::make_shared<DungeonRecoverData>();

    // The empty name, no grids, no decorations, an empty dungeon record.
    void Clear() {
        m_strAutoSceneCfgName.clear();
        m_map.reset();
        m_brushNoiseMap.reset();
        m_iBaseBrushBlock.reset();
        m_lstBorderGameObjects.clear();
        if (Recover2DData) {
            Recover2DData->Clear();
        } else {
            Recover2DData = std::make_shared<DungeonRecoverData>();
        }
    }
};

}  // namespace tolvane
