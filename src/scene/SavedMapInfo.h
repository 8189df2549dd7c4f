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
    std::shared_ptr<MapGameObjeInfoList> m_lstBorderGameObjects = std::make_shared<MapGameObjeInfoList>();
    std::shared_ptr<DungeonRecoverData> Recover2DData = std::make_shared<DungeonRecoverData>();

    // Takes the scene's generators' current arrays (not copies), a copy of
    // the decoration records and of the dungeon record.
    void Save(const std::string& strAutoSceneCfgName);
    // The empty name, no grids, no decorations, an empty dungeon record.
    void Clear();
};
}  // namespace tolvane
