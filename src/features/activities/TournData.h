#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The tournament feature's data. So far the part the battle flow reads: whether the
// fight being played is a tournament fight.
class TournData : public StaticInstance<TournData> {
public:
    static bool IsTournFight() { return GetInstance().m_bTournFight; }

    bool m_bTournFight = false;
};

}  // namespace tolvane
