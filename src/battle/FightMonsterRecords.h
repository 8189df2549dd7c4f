#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/FightVerifyRecords.h"

// Per-creature records the battle display reads while a server fight runs:
// who the fighter is, and when each of its three skill slots attacks next.

namespace tolvane {

// The display record of one fighter.
struct CFightMonsterInfo {
    uint64_t m_lOnlyID = 0;
    int32_t m_nMonsterID = 0;
    int32_t m_nHeroID = -1;
    bool m_bIsMy = false;
    std::vector<int64_t> m_lstSkillInfo;
    int32_t m_nQuality = 1;

    void Clear() {
        m_lOnlyID = 0;
        m_nMonsterID = 0;
        m_nHeroID = -1;
        m_bIsMy = false;
        m_lstSkillInfo.clear();
        m_nQuality = 1;
    }
    void AddSkillID(int64_t id) { m_lstSkillInfo.push_back(id); }
};

// An HP pair used when the replay jumps into the middle of a fight.
struct SynHPData {
    int32_t nHP = 0;
    int32_t nMaxHP = 0;

    void SetHP(int32_t v) { nHP = v < 0 ? 0 : (v > nMaxHP ? nMaxHP : v); }
};

// The attack timers of one fighter's three skill slots, kept apart from the
// simulation's own timers so that forecasting never disturbs the fight.
class CFightMonsterFightTime {
public:
    static constexpr int32_t kSlotCount = 3;

    uint64_t m_lOnlyID = 0;
    int32_t nPosition = 0;
    std::array<std::shared_ptr<SFightSkillTime>, kSlotCount> m_vSkillTime{};
    bool m_bDie = false;

    CFightMonsterFightTime() = default;
    CFightMonsterFightTime(uint64_t id, int32_t position) : m_lOnlyID(id), nPosition(position) {}

    // A slot outside 0..2 is ignored.
    void AddSkillTime(int32_t nSlot, int32_t nCD);
    void AddCDTime(int32_t nSlot);
    // A deep copy: the forecast advances copies, never the records.
    void ToCopy(const CFightMonsterFightTime& source);
    void Clear();
};

}  // namespace tolvane
