#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "messages/ArenaRecords.h"

namespace tolvane {

// The tournament feature's data. So far the part the battle flow reads: whether the
// fight being played is a tournament fight.
class TournData : public StaticInstance<TournData> {
public:
    static bool IsTournFight() { return GetInstance().m_bTournFight; }

    bool m_bTournFight = false;

    // ---- set by the battle result window when the player leaves a tournament
    // fight: the feature reopens its window ----
    bool m_bNeedShowTourn = false;
    // The fight is over: the feature no longer counts it as running.
    void ClearFightData() { m_bTournFight = false; }
    // The rival of the tournament fight being entered.
    int64_t m_lTargetTournDBID = 0;

    // ---- Added for the battle display: the own fighters of the tournament
    // fight being played, as the tournament answer lists them ----
    const std::vector<SArenaHeroInfo>& GetFightHeroLst() const { return m_lstFightHero; }
    std::vector<SArenaHeroInfo> m_lstFightHero;

    // ---- added for the battle set-up (TournDataFight.cpp) ----
    // The configured tournament fight time as the fight limit; 300 s when it
    // is below 1.
    static void FightLimitTime();
};

}  // namespace tolvane
