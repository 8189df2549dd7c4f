#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The arena feature's data. So far the part the battle flow reads: whether the
// fight being played is a arena fight.
class ArenaLogic : public StaticInstance<ArenaLogic> {
public:
    static bool IsArenaFight() { return GetInstance().m_bArenaFight; }

    bool m_bArenaFight = false;
};

}  // namespace tolvane
