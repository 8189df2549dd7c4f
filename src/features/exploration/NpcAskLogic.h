#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class CNpc;
struct CNpcOperatePair;

// The NPC operations panel. So far a head: what the NPC manager asks it to
// open, kept until the panel is built.
class NpcAskLogic : public StaticInstance<NpcAskLogic> {
public:
    static NpcAskLogic& Instance() { return GetInstance(); }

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
    // The gambling animation ended; the result waits for the server's
    // answer, which the panel shows once it is built.
    void DuBoAnimCallBack() { m_bDuBoAnimEnd = true; }
    bool m_bTalkEnd = false;
    bool m_bDuBoAnimEnd = false;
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
    static NpcAskNet& Instance() { return GetInstance(); }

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
};

}  // namespace tolvane
