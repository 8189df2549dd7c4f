#include "battle/DoneBattleNet.h"

#include "tables/CSceneMapPointTable.h"

namespace tolvane {

void DoneBattleNet::UpdateFightInfo(const CSceneMapPointPair* pair, int32_t nBossID, bool bCanLoad, bool bBoss,
                                    bool bPaTaBoss) {
    m_lastFightInfo = {pair ? pair->m_nID : 0, nBossID, bCanLoad, bBoss, bPaTaBoss};
    ++m_nFightInfos;
}

}  // namespace tolvane
