#pragma once

#include <cstdint>

#include "creatures/CBiology.h"

namespace tolvane {

// A non-player character of the world: a talking NPC, a transporter (which
// opens the map-change boxes) or the marker of a fishing area. So far the
// fields the map-point spawning sets.
class CNpc : public CBiology {
public:
    CNpc(uint64_t uId, bool bIsArea, int32_t nFateType) : CBiology(uId), m_bIsArea(bIsArea), m_nFateType(nFateType) {
        m_classId = tEntity_Class_Npc;
        m_childId = tEntity_Class_Npc;
    }

    // The name plate switch the display reads.
    void ShowName(bool bShow) override { m_bShowName = bShow; }
    bool IsNameShown() const { return m_bShowName; }

    // A fishing area rather than a person.
    bool m_bIsArea = false;
    // The fate copy a fate transporter leads to; 0 for none.
    int32_t m_nFateType = 0;
    int32_t m_nNpcID = 0;
    bool m_bIsTransport = false;
    // The hidden map a hidden-map entrance leads to; 0 for none.
    int32_t m_nHideMapEnterID = 0;
    int32_t m_nPointIndex = -1;
    bool m_bOldMapPoint = false;
    bool m_bNeedShowNpcName = false;

    // Refreshes the quest marker over the NPC; the marker is not drawn yet.
    virtual void UpdateTaskState() {}

    // ---- the pointer's selection effect (counted until the NPC effects
    // are built) ----
    void CreateSelEff() { m_bSelEff = true; }
    void ClearSelEff() { m_bSelEff = false; }
    bool HasSelEff() const { return m_bSelEff; }
    bool m_bSelEff = false;
};

}  // namespace tolvane
