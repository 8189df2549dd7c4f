#pragma once

#include <memory>

#include "scene/GeneratedMapSettings.h"

namespace tolvane::fuzz {

// The small cave the saved-map seeds are written for and the saved-map target
// rebuilds: one shape, so that every seed fits the map it is read into.
inline std::shared_ptr<AutoSceneCfgInfo> SavedMapCfg() {
    auto cfg = std::make_shared<AutoSceneCfgInfo>();
    cfg->m_iWidth = 32;
    cfg->m_iBorderWidth = 4;
    cfg->m_fSquareWidth = 4.0f;
    cfg->WalkableGridExpandWidth = 2;
    return cfg;
}

}  // namespace tolvane::fuzz
