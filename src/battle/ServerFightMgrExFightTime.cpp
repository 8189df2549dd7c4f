// The battle display's attack timers and its forecast of the next three
// attackers. These records are fed by the set-up and the display and never
// touch the simulation's own timers.

#include "battle/ServerFightMgrEx.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"

namespace tolvane {

// The position counts only when a record is created; for an id already listed, just the slot's
// interval is passed on. An empty entry met before the id is found is filled with a new record for
// this fighter.
void ServerFightMgrEx::AddFightMonsterTime(uint64_t uId, int32_t nPosition, int32_t nSlot, int32_t nCD) {
    for (FightTimePtr& record : m_lstFightTime) {
        if (!record) record = std::make_shared<CFightMonsterFightTime>(uId, nPosition);
        if (record->m_lOnlyID == uId) {
            record->AddSkillTime(nSlot, nCD);
            return;
        }
    }
    auto record = std::make_shared<CFightMonsterFightTime>(uId, nPosition);
    record->AddSkillTime(nSlot, nCD);
    m_lstFightTime.push_back(std::move(record));
}

void ServerFightMgrEx::AddBattleTime(uint64_t uId, int32_t nSlot) {
    for (const FightTimePtr& record : m_lstFightTime)
        if (record && record->m_lOnlyID == uId) record->AddCDTime(nSlot);
}

// The record stays in the list with its flag set, and GetNextAttackList passes over it.
void ServerFightMgrEx::SetFightTimeDie(uint64_t uId) {
    for (const FightTimePtr& record : m_lstFightTime) {
        if (record && record->m_lOnlyID == uId) {
            record->m_bDie = true;
            return;
        }
    }
}

// Takes the intervals from the step at the replay cursor. Without a step there, they keep their
// last values.
void ServerFightMgrEx::UpdateMonsterFightTime() {
    const SVersifyFightDetail* step = GetFightDetail(false, false);
    if (!step) return;
    const float rate = GlobleConfig::m_fRate_Per_1000;
    const auto apply = [&](int32_t nPosition, int32_t v) {
        for (const FightTimePtr& record : m_lstFightTime) {
            if (!record || record->nPosition != nPosition) continue;
            for (const auto& time : record->m_vSkillTime) {
                if (!time) continue;
                // Zero or below restores the initial interval, so a change from an earlier step
                // does not linger.
                if (v <= 0) {
                    time->nCDTime = time->nInitCDTime;
                } else if (time->nInitCDTime > 0) {
                    const float init = static_cast<float>(time->nInitCDTime) / rate;
                    // Worked out from the initial interval, so repeated calls do not compound.
                    // With a rate of 1000, an initial 2000 and v = 250 give 2.0 + 2.0 * 0.25 =
                    // 2.5, stored as 2500.
                    const float ms = (init + init * (static_cast<float>(v) / rate)) * rate;
                    time->nCDTime = SaturatingFloatToInt32(static_cast<double>(ms));
                }
            }
            return;
        }
    };
    // Index 0 serves positions 1 and 11, index 4 positions 5 and 15.
    for (int32_t i = 0; i < 5; ++i) {
        apply(i + 1, step->sHeroCDTime[static_cast<std::size_t>(i)]);
        apply(i + 11, step->sMonsterCDTime[static_cast<std::size_t>(i)]);
    }
}

std::vector<uint64_t> ServerFightMgrEx::GetNextAttackList(uint64_t uId, int32_t nSlot) {
    (void)uId;
    (void)nSlot;
    UpdateMonsterFightTime();
    std::vector<uint64_t> out;
    if (m_lstFightTime.empty()) return out;
    std::vector<CFightMonsterFightTime> copies(m_lstFightTime.size());
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (m_lstFightTime[i]) copies[i].ToCopy(*m_lstFightTime[i]);
    for (int32_t pick = 0; pick < 3; ++pick) {
        CFightMonsterFightTime* best = nullptr;
        SFightSkillTime* bestTime = nullptr;
        for (CFightMonsterFightTime& copy : copies) {
            if (copy.m_lOnlyID == 0 || copy.m_bDie) continue;
            for (const auto& time : copy.m_vSkillTime) {
                if (!time || time->nTempFightTime <= 0) continue;
                // On equal times the earlier record, then the earlier slot, wins.
                if (!bestTime || time->nTempFightTime < bestTime->nTempFightTime) {
                    best = &copy;
                    bestTime = time.get();
                }
            }
        }
        // With no running timer left, the result holds fewer than three ids.
        if (!best) continue;
        // The picked slot queues again one interval later, so a fighter can appear twice: times
        // 1000 and 1500 with intervals 2000 and 3000 give first, second, first.
        bestTime->nTempFightTime = WrapAdd(bestTime->nTempFightTime, bestTime->nCDTime);
        out.push_back(best->m_lOnlyID);
    }
    return out;
}

}  // namespace tolvane
