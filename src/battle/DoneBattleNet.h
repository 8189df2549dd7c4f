#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

struct CSceneMapPointPair;
class MsgBase;

// The request hub of a fight: opening it (201, or 121 for a fight the server
// decides), reporting it for verification (223 and/or 320 by the server's
// fight version, 117 for a server step fight), closing it (42) and hero HP
// (47); and every answer about a fight, routed here by code.
class DoneBattleNet : public StaticInstance<DoneBattleNet> {
public:
    static DoneBattleNet& Instance() { return GetInstance(); }

    // Registers ProcessMsg with the message router.
    static void InstallMsgHandlers();

    // ---- requests ----
    void ReqStartFight(int32_t nElementPointID, int32_t nHardLv, int32_t nMonsterID, int32_t nNpcID, int32_t nNpcType,
                       bool bNeedMonster);
    // The encounter chosen for the next fight.
    void UpdateFightInfo(const CSceneMapPointPair* pair, int32_t nBossID, bool bCanLoad, bool bBoss, bool bPaTaBoss);
    void StartChangMap();
    void ReqServerFightData(int32_t nElementPointID, int32_t nHardLv, int32_t nMonsterID, int32_t nNpcID,
                            int32_t nNpcType);
    void ReqServerFightResult(bool bDoneSucc);
    void ReqFightVerify();
    void ReqFightVerify_v2(bool bCall);
    void ReqBatleResult(int32_t nElementPointID, bool bBoomFight);
    void ReqUpdateHeroHP(int32_t nElementPointID);
    void ClearStartFightResult(bool bDelMonster);
    // Writes the current fight key into the verification and result requests
    // still waiting in the resend cache.
    void CheckFightKey();

    // ---- answers (DoneBattleNetReceive.cpp) ----
    // False for no message; true for any other, handled or not.
    bool ProcessMsg(MsgBase* msg);

    // The arguments of the last start request, kept to send it again
    // unchanged when the server asks for fresh hero values (2338).
    int32_t m_nElementPointID = 0;
    int32_t m_nHardLv = 0;
    int32_t m_nMonsterID = 0;
    int32_t m_nNpcID = 0;
    int32_t m_nNpcType = 0;
    bool m_bNeedMonster = false;
    // The encounter of the next fight.
    const CSceneMapPointPair* m_pSelPair = nullptr;
    int32_t m_nBossID = 0;
    bool m_bIsCanLoad = false;
    bool m_bBoss = false;
    bool m_bPaTaBoss = false;
    // A start request is outstanding (until 42 goes or every fight model has
    // loaded).
    bool m_bIsReqBattle = false;

private:
    void AckStartFight(MsgBase& msg);
    void AckVersifyHeroAttr();
    void AckFightMonster(MsgBase& msg);
    void AckFightMonster_Single(MsgBase& msg);
    void AckServerFightResult_v2(MsgBase& msg);
    void AckServerFightData(MsgBase& msg);
    void AckServerFightDataEx(MsgBase& msg);
    void AckServerFightResult(MsgBase& msg);
    void AckFightVerify(MsgBase& msg);
    void AckFightVerify1(MsgBase& msg);
    void AckBattleResult(MsgBase& msg);
    void AckFightHeroHP(MsgBase& msg);
    // Ends the wait of the result window after 1050 or 1225.
    static void CloseResultWait();
};

extern template class StaticInstance<DoneBattleNet>;

}  // namespace tolvane
