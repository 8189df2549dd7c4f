#pragma once

#include <cstdint>
#include <memory>

#include "scene/SavedMapInfo.h"
#include "world/SceneItemPoint.h"

namespace tolvane {

// What is kept of one generated map between visits: its layout and its map
// points. A new record has an empty layout, an empty point table and map id
// -1.
struct AutoSceneData {
    bool m_bHaveSaved = false;
    std::shared_ptr<SavedMapInfo> m_savedMapInfo = std::make_shared<SavedMapInfo>();
    std::shared_ptr<SceneItemPointTable> m_DicSceneItemPoint = std::make_shared<SceneItemPointTable>();
    int32_t m_nMapID = -1;
};

}  // namespace tolvane
