/*
 * Keeps one attack timer per skill slot of a fighter: AddSkillTime creates a timer on first use
 * and sets it to the cooldown, and AddCDTime moves it on by one cooldown at a time.
 */
#include "battle/FightMonsterRecords.h"

#include "core/Rounding.h"

namespace tolvane {

void CFightMonsterFightTime::AddSkillTime(int32_t nSlot, int32_t nCD) {
    if (nSlot < 0 || nSlot >= kSlotCount) return;
    auto& time = m_vSkillTime[static_cast<std::size_t>(nSlot)];
    if (!time) time = std::make_shared<SFightSkillTime>();
    time->nInitCDTime = time->nCDTime = time->nTempFightTime = nCD;
}

void CFightMonsterFightTime::AddCDTime(int32_t nSlot) {
    if (nSlot < 0 || nSlot >= kSlotCount) return;
    // With a cooldown of 40 the time goes from 40 to 80 and then 120; a slot without a timer stays
    // empty.
    if (const auto& time = m_vSkillTime[static_cast<std::size_t>(nSlot)])
        time->nTempFightTime = WrapAdd(time->nTempFightTime, time->nCDTime);
}

void CFightMonsterFightTime::ToCopy(const CFightMonsterFightTime& source) {
    m_lOnlyID = source.m_lOnlyID;
    nPosition = source.nPosition;
    m_bDie = source.m_bDie;
    for (std::size_t i = 0; i < m_vSkillTime.size(); ++i) {
        // Copying the pointer alone would let a change to the copy reach the source.
        if (source.m_vSkillTime[i]) m_vSkillTime[i] = std::make_shared<SFightSkillTime>(*source.m_vSkillTime[i]);
        else m_vSkillTime[i].reset();
    }
}

void CFightMonsterFightTime::Clear() {
    m_lOnlyID = 0;
    nPosition = 0;
    for (auto& time : m_vSkillTime) {
        // After this all slots hold a timer, even those that were empty.
        if (!time) time = std::make_shared<SFightSkillTime>();
        time->Clear();
    }
    m_bDie = false;
}

}  // namespace tolvane
