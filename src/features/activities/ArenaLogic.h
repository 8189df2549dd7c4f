#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The arena feature's data. So far the part the battle flow reads: whether the
// fight being played is a arena fight.
class ArenaLogic : public StaticInstance<ArenaLogic> {
public:
    static bool IsArenaFight() { return GetInstance().m_bArenaFight; }

    bool m_bArenaFight = false;

    // ---- additive (line-up): the line-up starts or drops the pending
    // arena fight (the start is counted until the arena is built) ----
    void ClearFightData() { m_bArenaFight = false; }
    void StartArenaFight() { ++m_nArenaFightStarts; }
    int32_t m_nArenaFightStarts = 0;
};

}  // namespace tolvane
