#include "features/activities/AchievementData.h"

#include <cstdint>

#include "features/activities/GameAchieveMgr.h"
#include "features/activities/GameQuestMgr.h"

namespace tolvane {

bool AchievementData::IsReach(const CAchievementPair& pair) {
    const int32_t v = GameAchieveMgr::GetInstance().GetAchieveQuest(pair.m_nTaskID);
    if (CAchievementTable::GetType(pair.m_strType) == eAchievement_TypeScope::eType_LunJian)
        return v >= 1 && pair.m_nValue >= v;
    return v >= pair.m_nValue;
}

bool AchievementData::IsClaimed(const CAchievementPair& pair) {
    return GameQuestMgr::GetInstance().IsDone(pair.m_nFinishTaskID, eQT_Achievement);
}

bool AchievementData::IsHaveFinishAchieve() const {
    const CAchievementTable* table = CAchievementTable::Instance();
    if (!table) return false;
    for (const auto& pair : table->GetList())
        if (IsReach(*pair) && !IsClaimed(*pair)) return true;
    return false;
}

}  // namespace tolvane
