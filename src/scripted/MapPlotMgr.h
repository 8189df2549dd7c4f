#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The plots that run on a map. What the rest of the game reads of it: whether
// a map plot is running and whether that is the gambling plot, whose losses
// the bags show as tips.
class MapPlotMgr : public StaticInstance<MapPlotMgr> {
public:
    // Drops the map plots.
    void Clear() {
        m_bIn = false;
        m_bDuBo = false;
    }

    bool m_bIn = false;
    bool m_bDuBo = false;
};

}  // namespace tolvane
