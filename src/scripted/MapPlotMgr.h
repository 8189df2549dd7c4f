#pragma once

#include <optional>

#include "core/Singleton.h"

namespace tolvane {

// The map plots: the scripted dialogues and fights of a map point. So far
// the part a fight's end reports to: whether a plot runs and the result of
// its fight.
class MapPlotMgr : public StaticInstance<MapPlotMgr> {
public:
    static MapPlotMgr& Instance() { return GetInstance(); }

    // Records the plot fight's result and leaves the plot.
    void FightWin(bool bWin) {
        m_bFightWin = bWin;
        m_bMapPlot = false;
    }

    // A map plot is running.
    bool m_bMapPlot = false;
    // The result of the last plot fight; none before one ended.
    std::optional<bool> m_bFightWin;
};

}  // namespace tolvane
