#pragma once

#include <cstdint>
#include <memory>

#include "core/Singleton.h"

namespace tolvane {

class CMainRole;

// The daily counters the features use: each id is its index in the role's
// daily counters, which the server clears once a day. No feature uses 0.
enum eResetTaskID : int32_t {
    eResetTaskID_WishTree = 1,
    eResetTaskID_TestField = 2,
    eResetTaskID_Treasure = 3,
    eResetTaskID_WineHouseRef_Money = 4,
    eResetTaskID_WineHouseRef_Sliver = 5,
    eResetTaskID_MineFieldRef_Money = 6,
    eResetTaskID_MineFieldRef_Sliver = 7,
    eResetTaskID_MarketRef_Money = 8,
    eResetTaskID_MarketRef_Sliver = 9,
    eResetTaskID_View = 10,  // daily advert rewards taken
    eResetTaskID_ResetSkill = 11,
    eResetTaskID_ResetRandMod = 12,
    eResetTaskID_VipText = 13,  // the VIP text was shown
    eResetTaskID_AdventureRef_Sliver = 14,
    eResetTaskID_Bull = 15,             // the notice was shown
    eResetTaskID_ArenaFightCount = 16,  // arena fights today
    eResetTaskID_ArenaHasReward = 17,
    eResetTaskID_View_TouTiao = 18,  // adverts of the video platform watched today
    eResetTaskID_View_All = 19,      // adverts watched today on every network
    eResetTaskID_SectsTask = 20,
    eResetTaskID_Age = 21,
    eResetTaskID_ManWang = 22,  // ManWang entries used today
    eResetTaskID_FreeAds = 23,  // the free-ads days reward already taken today
    eResetTaskID_SoloArenaFightCount = 24,
    eResetTaskID_TreasureBox = 25,
    eResetTaskID_CardReward1 = 26,  // the claim of card time 1 (card time id + 25)
    eResetTaskID_CardReward2 = 27,
    eResetTaskID_CardReward3 = 28,
    eResetTaskID_CardReward4 = 29,
    eResetTaskID_CardReward5 = 30,
    eResetTaskID_CardReward6 = 31,
    eResetTaskID_AdsBox = 32,  // advert reward boxes opened today
    eResetTaskID_CartQuality = 33,
    eResetTaskID_CartQualityRefCnt = 34,
    eResetTaskID_CartCnt = 35,
    eResetTaskID_CartBeFightCnt = 36,
    eResetTaskID_PeachMapCnt = 37,  // peach-blossom map entries today
    eResetTaskID_SeasonMapCnt = 38,
    eResetTaskID_SideBarReward = 39,
    eResetTaskID_ResetPassword = 40,  // password changes still allowed
    eResetTaskID_FrameSum = 41,
    eResetTaskID_Frame = 42,
    eResetTaskID_TournAid = 43,
    eResetTaskID_PetMap = 44,
    eResetTaskID_ChallCount = 45,
    eResetTaskID_WSQuickCnt = 46,         // quick uses of the wooden stakes
    eResetTaskID_WuLiangEnterCount = 47,  // WuLiang entries used today
    eResetTaskID_TenConHero = 48,         // free recruit draws used today
    eResetTaskID_RewardTask = 49,         // bounties taken today
    eResetTaskID_QiFuCount = 50,
    eResetTaskID_QiFuID = 51,
    eResetTaskID_QiFuTestID = 52,
    eResetTaskID_RewardTaskRef = 53,
    eResetTaskID_TenConFate = 54,          // free fate draws used today
    eResetTaskID_FateCopyEnterCount = 55,  // fate dungeon entries today
    eResetTaskID_Max = 56,
};

// The role's daily counters (indexes 0 to 99 of the other block's task
// counters) and the daily task-pool day counters (its day counters, same
// indexes), both kept by the server. The client stores what the server sends
// and empties both at the daily reset. An index out of range is logged with
// the operation's own text and changes nothing (a read gives 0); without a
// main role every operation does nothing.
//
// Each operation taking an index takes it as an eResetTaskID or as an int.
class GameTaskCountMgr : public Singleton, public StaticInstance<GameTaskCountMgr> {
public:
    int32_t GetTaskCount(eResetTaskID nTaskID) const { return GetTaskCount(static_cast<int32_t>(nTaskID)); }
    int32_t GetTaskCount(int32_t nTaskID) const;
    // With bSend the server is asked to set it and the counter changes with
    // its answer; without, it is set here.
    void SetTaskCount(eResetTaskID nTaskID, int32_t nValue, bool bSend) {
        SetTaskCount(static_cast<int32_t>(nTaskID), nValue, bSend);
    }
    void SetTaskCount(int32_t nTaskID, int32_t nValue, bool bSend);
    // Sets the counter to 0 here; false out of range or without a role.
    bool ClearCount(eResetTaskID nTaskID) { return ClearCount(static_cast<int32_t>(nTaskID)); }
    bool ClearCount(int32_t nTaskID);

    int32_t GetTaskDayCount(int32_t nTaskID) const;
    // Stored here without bSend; the client never sends day counters, so with
    // bSend nothing changes.
    void SetTaskDayCount(eResetTaskID nTaskID, int32_t nValue, bool bSend) {
        SetTaskDayCount(static_cast<int32_t>(nTaskID), nValue, bSend);
    }
    void SetTaskDayCount(int32_t nTaskID, int32_t nValue, bool bSend);

    void SetTask_Server(int32_t nTaskID, int32_t nValue);
    void SetTaskDay_Server(int32_t nTaskID, int32_t nValue);
    // The daily reset: every daily and every day counter back to 0.
    void Reset();
    // Forgets the main role; the next operation takes the current one.
    void ClearAll() { m_pMaster.reset(); }

private:
    friend class StaticInstance<GameTaskCountMgr>;
    GameTaskCountMgr() : Singleton(true) {}

    CMainRole* Master() const;
    // The counter's slot, or null: no role, or out of range (logged with
    // strOutRange).
    int32_t* TaskSlot(int32_t nTaskID, const char* strOutRange) const;
    int32_t* DaySlot(int32_t nTaskID, const char* strOutRange) const;

    mutable std::weak_ptr<CMainRole> m_pMaster;
};

extern template class StaticInstance<GameTaskCountMgr>;

}  // namespace tolvane
