#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "core/Singleton.h"

namespace tolvane {

// The kinds of counter the server keeps for the role.
enum eQuestType : int32_t {
    eQT_quest = 0,
    eQT_task = 1,
    eQT_time = 2,
    eQT_TaskPool = 3,
    eQT_TaskDay = 4,
    eQT_Achievement = 5,
    eQT_Diamond = 6,
    eQT_Fund = 7,
    eQT_Shop = 8,
    eQT_TournShop = 9,
    eQT_DiamondLv = 10,
    eQT_Arena = 11,
    eQT_Active = 12,
    eQT_MapTips = 13,
    eQT_CDKeyReward = 14,
};

// The role's server-kept counters by kind and id: quest progress, purchase
// counts of recharge and shop rows, task-pool rewards. The quest counters
// (ids 0 to 99) and the diamond-pack counters (ids 0 to 49) live in the main
// role's other block; the other kinds are kept here. The client never changes
// one for good itself; it stores what the server sends. -1 marks a finished
// counter.
class GameQuestMgr : public StaticInstance<GameQuestMgr> {
public:
    static constexpr int32_t kDoneCount = -1;

    // The counter; 0 for a counter the server never sent (or a negative id).
    // A quest or diamond id outside its block's range is logged and counts
    // as 0; without a main role those two kinds read 0.
    int32_t GetQuestCount(int32_t nID, eQuestType eType) const;
    // Quest counters only. With bSend the server is asked to set it and the
    // local counter changes with its answer; without, it is set here.
    void SetQuestCount(int32_t nQuestID, int32_t nValue, bool bSend);
    bool IsDone(int32_t nID, eQuestType eType) const { return GetQuestCount(nID, eType) == kDoneCount; }

    // The server's values, one setter per kind it sends.
    void SetQuest_Server(int32_t nID, int32_t nValue) { Set(eQT_quest, nID, nValue); }
    void SetTaskPool_Server(int32_t nID, int32_t nValue) { Set(eQT_TaskPool, nID, nValue); }
    void SetAch_Server(int32_t nID, int32_t nValue) { Set(eQT_Achievement, nID, nValue); }
    void SetDiamond_Server(int32_t nID, int32_t nValue) { Set(eQT_Diamond, nID, nValue); }
    void SetFund_Server(int32_t nID, int32_t nValue) { Set(eQT_Fund, nID, nValue); }
    void SetShop_Server(int32_t nID, int32_t nValue) { Set(eQT_Shop, nID, nValue); }
    void SetTournShop_Server(int32_t nID, int32_t nValue) { Set(eQT_TournShop, nID, nValue); }
    void SetDiamondLv_Server(int32_t nID, int32_t nValue) { Set(eQT_DiamondLv, nID, nValue); }
    void SetArena_Server(int32_t nID, int32_t nValue) { Set(eQT_Arena, nID, nValue); }
    void SetActive_Server(int32_t nID, int32_t nValue) { Set(eQT_Active, nID, nValue); }
    void SetMapTips_Server(int32_t nID, int32_t nValue) { Set(eQT_MapTips, nID, nValue); }
    void SetCDKeyReward_Server(int32_t nID, int32_t nValue) { Set(eQT_CDKeyReward, nID, nValue); }

    // ---- The quest marker of an NPC (first form: the quest logic that works
    // it out sets it) ----
    // The marker state (an eNPCTipsType value, 0 for none) of that NPC.
    int32_t GetQuestOpeType(int32_t nNpcID) const {
        const auto found = m_dicNpcOpeType.find(nNpcID);
        return found == m_dicNpcOpeType.end() ? 0 : found->second;
    }
    void SetQuestOpeType(int32_t nNpcID, int32_t nType) { m_dicNpcOpeType[nNpcID] = nType; }
    // Looked up by key only, never walked.
    std::map<int32_t, int32_t> m_dicNpcOpeType;

private:
    void Set(eQuestType eType, int32_t nID, int32_t nValue);

    // Looked up by key only, never walked.
    std::map<std::pair<int32_t, int32_t>, int32_t> m_dicCount;
};

}  // namespace tolvane
