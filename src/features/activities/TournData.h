#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The tournament feature's data. So far the part the battle flow reads: whether the
// fight being played is a tournament fight.
class TournData : public StaticInstance<TournData> {
public:
    static bool IsTournFight() { return GetInstance().m_bTournFight; }

    bool m_bTournFight = false;
    // The rival of the tournament fight being entered.
    int64_t m_lTargetTournDBID = 0;
};

}  // namespace tolvane
