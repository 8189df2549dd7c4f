#pragma once

#include <cstdint>

#include "creatures/CBiology.h"

namespace tolvane {

// A monster of the world: a map-point monster that starts a fight when the
// main role touches it, or a fighter of a battle. So far the fields the
// map-point spawning sets; the fight behaviour grows here.
class CMonster : public CBiology {
public:
    CMonster(tEntity_Class eChildType, uint64_t uId, bool bInBattle) : CBiology(uId) {
        m_classId = tEntity_Class_Monster;
        m_childId = eChildType;
        InBattle = bInBattle;
    }

    // The name plate switch the display reads.
    void ShowName(bool bShow) override { m_bShowName = bShow; }
    bool IsNameShown() const { return m_bShowName; }

    // Stands on a fixed map point (its unique id is the point id).
    bool m_bOldMapPoint = false;
    int32_t m_nPointIndex = -1;
    // The monster's approach is reported to the server before the fight.
    bool m_bCheckMessage = false;
    int32_t m_nMonsterID = 0;

    // ---- Asked by the monster registry ----
    // Recolours the name by the level gap to the main hero; the monster's
    // table row brings the colour rule.
    virtual void UpdateNameColor() {}
    // The hero unit a hero monster stands for; 0 for a plain monster.
    int64_t m_lHeroMonsterID = 0;
};

}  // namespace tolvane
