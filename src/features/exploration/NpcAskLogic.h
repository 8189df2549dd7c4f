#pragma once

#include <array>
#include <cstdint>

#include "core/Singleton.h"
#include "ui/Logic.h"

namespace tolvane {

class CNpc;
struct CNpcOperatePair;

// The NPC operations panel: what the NPC manager asks it to open, kept for
// the panel to show.
class NpcAskLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_NpcAsk;
    NpcAskLogic() : Logic(kWindowID) {}

    struct OperationView {
        int32_t nOperateID = 0;
        uint64_t uNpcID = 0;
        int32_t nTaskID = 0;
        int32_t nNeed = 0;
        bool bSliver = false;
        bool bSectPoint = false;
    };

    // The panel of an NPC row (the NPC may be none).
    void ShowInfo(int32_t nNpcRowID, const CNpc* pNpc);
    // The panel of one operation with its cost.
    void ShowInfo(const CNpcOperatePair* pRow, uint64_t uNpcID, int32_t nTaskID, int32_t nNeed, bool bSliver,
                  bool bSectPoint);
    void Hide() { ++m_nHides; }
    // The question's animation has shown it whole.
    void OnNpcAsk_End() { m_bTalkEnd = true; }
    bool m_bTalkEnd = false;

    // ---- the dice of the big-or-small bet ----
    // The outcome and the end of the roll may come in either order; the
    // faces show the outcome once both are there.
    static constexpr int32_t kDuBoShaiZiCount = 3;
    // The roll ended (the relay's "OnDuBoAnim_End").
    void DuBoAnimCallBack();
    // The outcome is known.
    void SetFinishDuBo(bool bSucc, bool bBig);
    // After the roll only: a total that matches the outcome (won on big or
    // lost on small 10 to 18, else 3 to 9) split over the three faces.
    void PlayFinishDuBoAnim(bool bSucc, bool bBig);
    void ClearDuBo() {
        m_bDuBoSucc = false;
        m_bDuBoBig = false;
        m_bIsFinishAnim = false;
    }
    bool m_bDuBoSucc = false;
    bool m_bDuBoBig = false;
    bool m_bIsFinishAnim = false;
    // The faces shown; the still dice show six until an outcome is drawn.
    std::array<int32_t, kDuBoShaiZiCount> m_arrDuBoFace{6, 6, 6};

    void StartSearch() { ++m_nSearches; }
    void TrySlider(const CNpcOperatePair* pRow);

    int32_t m_nLastNpcRowID = 0;
    int32_t m_nPanels = 0;
    OperationView m_lastOperation;
    int32_t m_nOperationViews = 0;
    int32_t m_nHides = 0;
    int32_t m_nSearches = 0;
    int32_t m_nLastSliderID = 0;
};

// The requests of the NPC operations.
class NpcAskNet : public StaticInstance<NpcAskNet> {
public:
    // Rest at the NPC: the operation entry's id.
    void ReqSleep(int32_t nOpeID) {
        m_nLastSleepID = nOpeID;
        ++m_nSleeps;
    }
    // Travel with the NPC: the operation row's id.
    void ReqFlyMap(int32_t nOpeID) {
        m_nLastFlyMapID = nOpeID;
        ++m_nFlyMaps;
    }

    int32_t m_nLastSleepID = 0;
    int32_t m_nSleeps = 0;
    int32_t m_nLastFlyMapID = 0;
    int32_t m_nFlyMaps = 0;

    // The dice outcome has arrived. Nothing clears it, so once an outcome
    // came every later roll end redraws the faces from the stored one.
    bool IsFinishDuBo() const { return m_bIsFinishDoBu; }
    void IsFinishDuBo(bool bFinish) { m_bIsFinishDoBu = bFinish; }
    bool m_bIsFinishDoBu = false;
};

}  // namespace tolvane
