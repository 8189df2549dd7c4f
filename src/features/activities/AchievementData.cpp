/*
 * Compares progress and claim counters with the achievement table to tell which rows are due,
 * still open or done with. UpdateAchieve stores the result in three lists for display, while
 * IsHaveFinishAchieve walks the table afresh and does not depend on those lists.
 */
#include "features/activities/AchievementData.h"

#include <cstdint>
#include <unordered_set>

#include "features/activities/GameAchieveMgr.h"
#include "features/activities/GameQuestMgr.h"

namespace tolvane {

bool AchievementData::IsReach(const CAchievementPair& pair) {
    const int32_t v = GameAchieveMgr::GetInstance().GetAchieveQuest(pair.m_nTaskID);
    // For a goal of rank 10, a counter of 3 reaches it, while 12 and 0 do not.
    if (CAchievementTable::GetType(pair.m_strType) == eAchievement_TypeScope::eType_LunJian)
        return v >= 1 && pair.m_nValue >= v;
    return v >= pair.m_nValue;
}

bool AchievementData::IsClaimed(const CAchievementPair& pair) {
    return GameQuestMgr::GetInstance().IsDone(pair.m_nFinishTaskID, eQT_Achievement);
}

void AchievementData::UpdateAchieve(bool /*bShowVp*/) {
    m_vecAllInfo.clear();
    m_vecCanReward.clear();
    m_vecNoFinish.clear();
    const CAchievementTable* table = CAchievementTable::Instance();
    if (!table) return;
    // Only asked whether an index was seen, never walked.
    std::unordered_set<int32_t> seen;
    for (const auto& pair : table->GetList()) {
        if (seen.contains(pair->m_nTaskID)) continue;
        const bool bReach = IsReach(*pair);
        // A claimed row leaves before its counter is marked as seen, which lets the next row take
        // its place. With targets 10 and 20, a counter of 15 and the first row claimed, the second
        // lands in m_vecNoFinish.
        if (bReach && IsClaimed(*pair)) continue;
        (bReach ? m_vecCanReward : m_vecNoFinish).push_back(pair.get());
        seen.insert(pair->m_nTaskID);
    }
    m_vecAllInfo = m_vecCanReward;
    m_vecAllInfo.insert(m_vecAllInfo.end(), m_vecNoFinish.begin(), m_vecNoFinish.end());
}

bool AchievementData::IsHaveFinishAchieve() const {
    const CAchievementTable* table = CAchievementTable::Instance();
    if (!table) return false;
    for (const auto& pair : table->GetList())
        if (IsReach(*pair) && !IsClaimed(*pair)) return true;
    return false;
}

template class StaticInstance<AchievementData>;

}  // namespace tolvane
