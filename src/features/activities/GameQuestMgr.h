#pragma once

#include <cstdint>
#include <memory>

#include "core/Singleton.h"
#include "tables/CRequirementTable.h"

namespace tolvane {

class CMainRole;
class CQuestInfo;
struct CQuestPair;

// The kinds of counter the server keeps for the role; each kind is one array
// of the role's other block.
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

// The role's server-kept counters by kind and index: main-quest steps,
// task-pool and achievement progress, purchase counts of the shops, funds,
// recharge tiers, arena and activity values, map tips and gift-code rewards.
// Each kind reads and writes its own array of the role's other block and
// checks the index against that array's length: an index outside it is
// logged with the kind's own text and changes nothing (a read gives 0). The
// daily counters (kind 1), the day counters (kind 4) and the time stamps
// (kind 2) are read through GameTaskCountMgr and the main role instead.
//
// The server owns the counters: a change the client wants is a set-counter
// request, and the array changes when the server's counter message comes
// back. 0 means not started, -1 done or claimed, anything else progress.
class GameQuestMgr : public Singleton, public StaticInstance<GameQuestMgr> {
public:
    static constexpr int32_t kDoneCount = -1;

    // The counter of kind eType at nQuestID, for kind 0 and the kinds 3 to
    // 14; 0 without a main role, for an index out of range (logged) and for
    // every other kind (not logged).
    int32_t GetQuestCount(int32_t nQuestID, eQuestType eType) const;
    bool IsDone(int32_t nQuestID, eQuestType eType) const { return GetQuestCount(nQuestID, eType) == kDoneCount; }
    // Main-quest counters only. With bSend the server is asked to set it and
    // the counter changes with its answer; without, it is set here. Either way
    // the trigger volume the role stands in checks again on the next frame
    // whether it may be passed.
    void SetQuestCount(int32_t nQuestID, int32_t sValue, bool bSend);

    static bool IsQuestDone(int32_t nState) { return nState == kDoneCount; }
    static bool IsQuestActive(int32_t nState) { return nState != kDoneCount && nState != 0; }

    // The server's values, one setter per kind it sends. The main-quest and
    // map-tip setters also tell the screens that depend on those counters.
    void SetQuest_Server(int32_t nQuestID, int32_t nValue);
    void SetTaskPool_Server(int32_t nQuestID, int32_t nValue) { Set(eQT_TaskPool, nQuestID, nValue); }
    void SetAch_Server(int32_t nQuestID, int32_t nValue) { Set(eQT_Achievement, nQuestID, nValue); }
    void SetDiamond_Server(int32_t nQuestID, int32_t nValue) { Set(eQT_Diamond, nQuestID, nValue); }
    void SetFund_Server(int32_t nQuestID, int32_t nValue) { Set(eQT_Fund, nQuestID, nValue); }
    void SetShop_Server(int32_t nQuestID, int32_t nValue) { Set(eQT_Shop, nQuestID, nValue); }
    void SetTournShop_Server(int32_t nQuestID, int32_t nValue) { Set(eQT_TournShop, nQuestID, nValue); }
    void SetDiamondLv_Server(int32_t nQuestID, int32_t nValue) { Set(eQT_DiamondLv, nQuestID, nValue); }
    void SetArena_Server(int32_t nQuestID, int32_t nValue) { Set(eQT_Arena, nQuestID, nValue); }
    void SetActive_Server(int32_t nQuestID, int32_t nValue) { Set(eQT_Active, nQuestID, nValue); }
    void SetMapTips_Server(int32_t nQuestID, int32_t nValue);
    void SetCDKeyReward_Server(int32_t nQuestID, int32_t nValue) { Set(eQT_CDKeyReward, nQuestID, nValue); }

    // Files every quest row, in table order, under the types of its
    // requirements (the role does it when it applies its character data).
    void InitQuestByType();
    // Forgets the main role; the next operation takes the current one.
    void ClearAll() { m_pMaster.reset(); }

    // Whether a quest message is on its way (the quest talk answer clears it).
    bool IsSendMsg() const { return m_bIsSendMsg; }
    void IsSendMsg(bool bValue) { m_bIsSendMsg = bValue; }

    // ---- the quest operations this client answers with fixed results ----
    // Log the range error for a quest id of 100 or more; nothing else.
    void AddQuest(const CQuestPair* pQuestPair, bool bShowTips);
    void ChangeState(int32_t nQuestID);
    // Logs the same; never at the limit.
    bool IsMaxQuest(const CQuestPair* pQuestPair, bool bShowTips);
    const CQuestInfo* GetQuestInfo() const { return nullptr; }
    const CQuestInfo* GetQuestInfoByID(int32_t /*nQuestID*/) const { return nullptr; }
    void DeleteQuest(int32_t /*nQuestID*/) {}
    bool CheckFinishReq(int32_t /*nQuestID*/) const { return true; }
    void CheckRequire(eRequirement_Type /*eType*/, int32_t /*nTargetID*/, int32_t /*nCount*/) {}
    bool IsQuestNpc(int32_t /*nNpcID*/) const { return false; }
    // The quest marker of an NPC (an eNPCTipsType value): none.
    int32_t GetQuestOpeType(int32_t /*nNpcID*/) const { return 0; }

private:
    friend class StaticInstance<GameQuestMgr>;
    GameQuestMgr() : Singleton(true) {}

    // The main role, taken from the game driver on first use and kept.
    CMainRole* Master() const;
    // Stores a server value of a kind read through GetQuestCount; false when
    // there is no role or the index is out of range (logged).
    bool Set(eQuestType eType, int32_t nQuestID, int32_t nValue);

    mutable std::weak_ptr<CMainRole> m_pMaster;
    bool m_bIsSendMsg = false;
};

extern template class StaticInstance<GameQuestMgr>;

}  // namespace tolvane
