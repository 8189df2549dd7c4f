#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The arena feature's data that the battle flow reads: whether the fight being
// played is an arena fight.
class ArenaLogic : public StaticInstance<ArenaLogic> {
public:
    static bool IsArenaFight() { return GetInstance().m_bArenaFight; }

    bool m_bArenaFight = false;

    // ---- the line-up starts the pending arena fight (counted until the
    // arena is built); the battle result window clears it when the player
    // leaves the fight, and the feature then reopens its window ----
    void ClearFightData() { m_bArenaFight = false; }
    void StartArenaFight() { ++m_nArenaFightStarts; }
    int32_t m_nArenaFightStarts = 0;
    bool m_bNeedShow = false;
};

}  // namespace tolvane
