#pragma once

#include <cstdint>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "messages/ArenaRecords.h"

namespace tolvane {

class MsgBase;

// The arena's request hub and the arena data the server sent: the player's
// rankings of today and yesterday, the opponents that may be challenged and
// the top list, each keyed by ranking in arrival order. Every request takes
// the common request lock and every answer releases it.
class ArenaNet : public StaticInstance<ArenaNet> {
public:
    static ArenaNet& Instance() { return GetInstance(); }

    // Each is dropped silently while the lock is held.
    void ReqArenaData();
    void ReqArenaReward();
    void ReqArenaReplace();
    void ReqArenaTopData();
    void ReqArenaFight(int32_t nRanking, int64_t nDBID);

    bool ProcessMsg(MsgBase* msg);
    static void InstallMsgHandlers();
    void OnMsgAckArenaReward(MsgBase& msg);
    void OnMsgAckArenaRanking(MsgBase& msg);
    void OnMsgAckArenaTopData(MsgBase& msg);
    void OnMsgAckArenaEnemyData(MsgBase& msg);
    void OnMsgAckArenaFightData(MsgBase& msg);

    // The answer of the box saying the opponent's ranking moved: yes fights
    // the selected card again, no forgets the opponent.
    static void ReturnRankingChangeCallBack(bool bPressed);
    void ClearData();

    int32_t m_nTodayRanking = 0;      // 0 or less: unranked
    int32_t m_nYesterdayRanking = 0;  // 0: no reward to claim
    DictionaryView<int32_t, SArenaDataServer> m_dicArenaData;
    DictionaryView<int32_t, SArenaDataServer> m_dicArenaTopData;
};

extern template class StaticInstance<ArenaNet>;

}  // namespace tolvane
