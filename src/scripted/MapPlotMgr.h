#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

struct CTaskPair;
struct CQuestPair;
class CNpc;

// The map plots: the story, gambling, encounter and move-teaching dialogues
// of a map point. It keeps the one plot under way, opens its dialogue with
// the end handler of its kind, and settles it by asking the server to remove
// or cancel the point's map element; the element answer clears the plot.
// While a plot is shown the main role does not move.
class MapPlotMgr : public Singleton, public StaticInstance<MapPlotMgr> {
public:
    MapPlotMgr() : Singleton(true) {}

    // ---- starting a plot (nothing without a main role) ----
    void ShowMapPlot(int32_t nPointIndex, int32_t nTaskID);
    void ShowDuBoMapPlot(int32_t nPointIndex, int32_t nTaskID, uint64_t uNpcID);
    void ShowQiYuMapPlot(int32_t nPointIndex, int32_t nTaskID, bool bQiYu, uint64_t uNpcID);
    // An NPC whose feature is closed: its map element is cancelled without
    // a dialogue, naming the NPC standing at the point (0 when none).
    void DoneQiYu(int32_t nPointIndex);

    // ---- the ends of the plot dialogues: the last line and the quest ----
    void CallTaskOverEx(const CTaskPair* pTask, const CQuestPair* pQuest);
    void CallDuBoFailTaskOverEx(const CTaskPair* pTask, const CQuestPair* pQuest);
    void CallQiYuTaskOverEx(const CTaskPair* pTask, const CQuestPair* pQuest);
    void CallZhaoShiTaskOverEx(const CTaskPair* pTask, const CQuestPair* pQuest);

    // ---- the wager box ----
    // No: the NPC's own plot, ending as a failed gamble.
    void ShowDuBoMapPlotCallBack();
    // Yes: too few items of the needed kind show the tip with the missing
    // number (and the second bound plot); otherwise the server settles it.
    void ShowDuBoFinishMapPlotCallBack();
    std::string GetDuBoNPCShowInfo() const;
    // The main role's bag items of the kind a need type asks for (every item
    // for the random need); 0 for another need type or without a role.
    static int32_t HeldForNeed(int32_t nNeedType);

    // ---- outcome and state ----
    void AddReward(bool bWait = false);
    // Shows the outcome's texts as tips, in order, then drops the plot.
    void ShowOutPlot();
    // The plot's boss fight ended: a won one is shown when the game state's
    // windows come back.
    void FightWin(bool bWin) {
        m_bNeedShowMapPlot = bWin;
        m_bIn = false;
        m_bMapPlot = false;
    }
    // The plot id widened: the fought element's number of a plot fight.
    uint64_t GetNpcOnlyID() const { return static_cast<uint64_t>(static_cast<int64_t>(m_nID)); }
    // Drops the plot under way; the boss-fight flag and the last line stay.
    void Clear();
    // At log-out: the plot under way goes, and so do its boss fight and its
    // last line, so that the next role's first fight is not taken for the
    // old plot's.
    void ClearAll() {
        Clear();
        m_bMapPlot = false;
        m_nTaskPairID = 0;
    }
    void ShowInPlot(int32_t nPlotID, int32_t nMapPointID) { (void)nPlotID, (void)nMapPointID; }
    bool IsShow() const { return m_bIn; }
    bool IsMapPlot() const { return m_bMapPlot; }
    bool IsNeedShowMapPlot() const { return m_bNeedShowMapPlot; }
    bool IsDuBo() const { return m_bDuBo; }
    uint64_t PlotNpcID() const { return m_uPlotNpcID; }
    // The last line of a plot, which its dialogue hands to the plot's end.
    static const CTaskPair* LastLine(int32_t nPlotID);

    int32_t m_nPointIndex = 0;
    int32_t m_nID = 0;
    // A plot is shown; the main role's movement check stops meanwhile.
    bool m_bIn = false;
    // The plot's boss fight is under way.
    bool m_bMapPlot = false;
    // The plot's outcome waits for the game state's windows.
    bool m_bNeedShowMapPlot = false;
    // The gambling plot is running.
    bool m_bDuBo = false;
    // The outcome's texts, shown as tips.
    std::vector<std::string> m_lstWinString;
    // The id of the task row whose dialogue ended last; 0 for none.
    int32_t m_nTaskPairID = 0;

private:
    // Takes the ending dialogue's row; false when the plot cannot go on.
    bool TakeTaskRow(const CTaskPair* pTask);
    // The plot's NPC, by its unique id; none when it is gone.
    std::shared_ptr<CNpc> PlotNpc() const;
    // Asks the server to delete or cancel the element at the plot's point.
    void ReqElement(uint64_t uElement, bool bCancel) const;
    // Opens the dialogue of a plot; the end handler gets the plot's last line.
    // As a gambling task the dialogue's end asks for the wager; as a trick
    // task it teaches the move.
    void OpenPlot(int32_t nTaskID, void (MapPlotMgr::*end)(const CTaskPair*, const CQuestPair*), bool bDuBo = false,
                  bool bTrick = false);

    // The NPC of a gambling, encounter or move-teaching plot (its unique
    // id); 0 for none.
    uint64_t m_uPlotNpcID = 0;
};

extern template class StaticInstance<MapPlotMgr>;

}  // namespace tolvane
