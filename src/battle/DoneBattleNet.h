#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

struct CSceneMapPointPair;

// The fight-start requests of the battle flow. So far a head: it keeps the
// last request of each kind, which the fight set-up reads back, until the
// battle flow sends them.
class DoneBattleNet : public StaticInstance<DoneBattleNet> {
public:
    static DoneBattleNet& Instance() { return GetInstance(); }

    struct FightRequest {
        int32_t nElementPointID = 0;
        int32_t nDiff = 0;
        int32_t nMonsterID = 0;
        int32_t nNpcID = 0;
        int32_t nNpcType = 0;
        bool bNotLoad = false;
    };
    struct FightInfo {
        int32_t nPairID = 0;
        int32_t nBossID = 0;
        bool bCanLoad = false;
        bool bBoss = false;
        bool bPaTaBoss = false;
    };

    // Asks the server for the fight it decides.
    void ReqServerFightData(int32_t nElementPointID, int32_t nDiff, int32_t nMonsterID, int32_t nNpcID,
                            int32_t nNpcType) {
        m_lastServerFight = {nElementPointID, nDiff, nMonsterID, nNpcID, nNpcType, false};
        ++m_nServerFightRequests;
    }
    // Asks the server to start a locally played fight.
    void ReqStartFight(int32_t nElementPointID, int32_t nDiff, int32_t nMonsterID, int32_t nNpcID, int32_t nNpcType,
                       bool bNotLoad) {
        m_lastStartFight = {nElementPointID, nDiff, nMonsterID, nNpcID, nNpcType, bNotLoad};
        ++m_nStartFightRequests;
    }
    // The fight set-up waiting for the server's confirmation.
    void UpdateFightInfo(const CSceneMapPointPair* pair, int32_t nBossID, bool bCanLoad, bool bBoss, bool bPaTaBoss);

    FightRequest m_lastServerFight;
    FightRequest m_lastStartFight;
    FightInfo m_lastFightInfo;
    int32_t m_nServerFightRequests = 0;
    int32_t m_nStartFightRequests = 0;
    int32_t m_nFightInfos = 0;
};

}  // namespace tolvane
