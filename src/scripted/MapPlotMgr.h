#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The map plots: the scripted dialogues, fights, encounters and gambling of a
// map point. It keeps the plots the NPCs start, the last request of each kind
// until the plots are played, and takes what a fight's end reports (whether a
// plot runs and the result of its fight).
class MapPlotMgr : public StaticInstance<MapPlotMgr> {
public:
    struct PlotRequest {
        int32_t nPointIndex = 0;
        int32_t nTaskID = 0;
        bool bQiYu = false;
        uint64_t uNpcID = 0;
    };

    // Drops the plot under way; a boss fight's flag stays.
    void Clear() {
        m_bNeedShowMapPlot = false;
        m_lstWinString.clear();
        m_bIn = false;
        m_bDuBo = false;
        m_uPlotNpcID = 0;
    }
    // The plot's boss fight ended: a won one is shown when the game state's
    // windows come back.
    void FightWin(bool bWin) {
        m_bNeedShowMapPlot = bWin;
        m_bIn = false;
        m_bMapPlot = false;
    }
    // Shows the outcome's texts as tips, in order, then drops the plot.
    void ShowOutPlot();
    // Finishes the current encounter (its map element goes).
    void DoneQiYu(int32_t nPointIndex) {
        m_nLastDoneQiYuPoint = nPointIndex;
        ++m_nDoneQiYu;
    }
    void ShowQiYuMapPlot(int32_t nPointIndex, int32_t nTaskID, bool bQiYu, uint64_t uNpcID) {
        m_lastQiYu = {nPointIndex, nTaskID, bQiYu, uNpcID};
        m_uPlotNpcID = uNpcID;
        ++m_nQiYuPlots;
    }
    void ShowMapPlot(int32_t nPointIndex, int32_t nTaskID) {
        m_lastMapPlot = {nPointIndex, nTaskID, false, 0};
        ++m_nMapPlots;
    }
    void ShowDuBoMapPlot(int32_t nPointIndex, int32_t nTaskID, uint64_t uNpcID) {
        m_lastDuBo = {nPointIndex, nTaskID, false, uNpcID};
        m_uPlotNpcID = uNpcID;
        ++m_nDuBoPlots;
    }

    // A map plot is running.
    bool m_bMapPlot = false;
    // The main role stands in a map plot.
    bool m_bIn = false;
    // The gambling plot is running.
    bool m_bDuBo = false;
    // The plot's outcome waits for the game state's windows.
    bool m_bNeedShowMapPlot = false;
    // The outcome's texts, shown as tips.
    std::vector<std::string> m_lstWinString;
    int32_t m_nDoneQiYu = 0;
    int32_t m_nLastDoneQiYuPoint = 0;
    PlotRequest m_lastQiYu;
    PlotRequest m_lastMapPlot;
    PlotRequest m_lastDuBo;
    int32_t m_nQiYuPlots = 0;
    int32_t m_nMapPlots = 0;
    int32_t m_nDuBoPlots = 0;

    // ---- the plot's NPC and the quest-talk end ----
    // The unique id of the NPC whose plot runs; 0 for none. The encounter and
    // gambling plots carry their NPC.
    uint64_t m_uPlotNpcID = 0;
    uint64_t GetNpcOnlyID() const { return m_uPlotNpcID; }
    // The end call-back of a quest talk: the talked-through task is over.
    void CallTaskOverEx() { ++m_nTaskOverCalls; }
    int32_t m_nTaskOverCalls = 0;
};

}  // namespace tolvane
