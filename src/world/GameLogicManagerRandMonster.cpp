// The fight start against a monster group, as far as the quick fights need
// it: the request is kept for the fight start.

#include "world/GameLogicManager.h"

namespace tolvane {

void GameLogicManager::SetRandMonsterID(int32_t nDiff, int32_t nMonsterID, bool bBoss, bool bPaTaBoss, int32_t nNpcID,
                                        int32_t nNpcType, bool bTaskMonster, int32_t nMapPointID) {
    m_lstRandMonsterFight.push_back(
        SRandMonsterFight{nDiff, nMonsterID, bBoss, bPaTaBoss, nNpcID, nNpcType, bTaskMonster, nMapPointID});
}

}  // namespace tolvane
