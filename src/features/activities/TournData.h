#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "messages/ArenaRecords.h"
#include "messages/TournamentRecords.h"

namespace tolvane {

// The tournament feature's data that the battle flow reads: whether the fight
// being played is a tournament fight, and the player's own tournament record
// with the line-up it fields.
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

    // ---- the player's own record (TournData.cpp) ----
    // A copy of the record; without one the stored record stays.
    void SetMyTournData(const STournDataServer* pData);
    // The stored record, or null before one arrived.
    const STournDataServer* GetMyTournData() const { return m_sMyData ? &*m_sMyData : nullptr; }
    // Whether a line-up snapshot of the own record is that hero unit's, and
    // the first such snapshot; both read the line-up whether or not the
    // player is signed up.
    bool IsFight(int64_t lOnlyID) const { return GetArenaHeroInfoByOnlyID(lOnlyID) != nullptr; }
    const SArenaHeroInfo* GetArenaHeroInfoByOnlyID(int64_t lOnlyID) const;
    // The own line-up's snapshots, in order, that stand somewhere or name a
    // unit; empty without a record.
    std::vector<SArenaHeroInfo> GetFightHeroLst() const;

    // ---- added for the battle set-up (TournDataFight.cpp) ----
    // The configured tournament fight time as the fight limit; 300 s when it
    // is below 1.
    static void FightLimitTime();

private:
    std::optional<STournDataServer> m_sMyData;
};

}  // namespace tolvane
