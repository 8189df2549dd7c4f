#include "features/activities/GameQuestMgr.h"

namespace tolvane {

int32_t GameQuestMgr::GetQuestCount(int32_t nID, eQuestType eType) const {
    if (nID < 0) return 0;
    const auto found = m_dicCount.find({static_cast<int32_t>(eType), nID});
    return found == m_dicCount.end() ? 0 : found->second;
}

void GameQuestMgr::Set(eQuestType eType, int32_t nID, int32_t nValue) {
    if (nID < 0) return;
    m_dicCount[{static_cast<int32_t>(eType), nID}] = nValue;
}

}  // namespace tolvane
