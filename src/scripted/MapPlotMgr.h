#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The map plots: scripted story moments that run on a map and hold the
// main role while they play. So far the flags the world reads.
class MapPlotMgr : public StaticInstance<MapPlotMgr> {
public:
    static MapPlotMgr& Instance() { return GetInstance(); }

    // Drops the map plots.
    void Clear() {
        m_bIn = false;
        m_bDuBo = false;
    }

    // A map plot is running.
    bool m_bIn = false;
    // The gambling plot is running.
    bool m_bDuBo = false;
};

}  // namespace tolvane
