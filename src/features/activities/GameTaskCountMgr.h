#pragma once

#include <cstdint>
#include <map>

#include "core/Singleton.h"

namespace tolvane {

// The daily task counters the common logic reads by id.
enum eResetTaskID : int32_t {
    eResetTaskID_View_TouTiao = 18,  // adverts of the video platform watched today
    eResetTaskID_FreeAds = 23,       // the free-ads days reward already taken today
    // ---- the counters the main-city badges read ----
    eResetTaskID_MarketRef_Sliver = 9,     // market refreshes paid in silver
    eResetTaskID_ArenaFightCount = 16,     // arena fights today
    eResetTaskID_CardReward1 = 26,         // the claim of card time 1 (card time id + 25)
    eResetTaskID_PeachMapCnt = 37,         // peach-blossom map entries today
    eResetTaskID_WSQuickCnt = 46,          // quick uses of the wooden stakes
    eResetTaskID_WuLiangEnterCount = 47,   // WuLiang entries used today
    eResetTaskID_TenConHero = 48,          // free recruit draws used today
    eResetTaskID_RewardTask = 49,          // bounties taken today
    eResetTaskID_TenConFate = 54,          // free fate draws used today
    eResetTaskID_FateCopyEnterCount = 55,  // fate dungeon entries today
    // ---- the settings window, adverts and notices ----
    eResetTaskID_View = 10,           // daily advert rewards taken
    eResetTaskID_VipText = 13,        // the VIP text was shown
    eResetTaskID_Bull = 15,           // the notice was shown
    eResetTaskID_View_All = 19,       // adverts watched today on every network
    eResetTaskID_AdsBox = 32,         // advert reward boxes opened today
    eResetTaskID_ResetPassword = 40,  // password changes still allowed
};

// The role's daily task counters, kept by the server: the task counters
// (ids 0 to 99) live in the main role's other block, the day counters here.
// The client stores what the server sends and empties the task counters at
// the daily reset.
class GameTaskCountMgr : public StaticInstance<GameTaskCountMgr> {
public:
    // 0 without a main role, for an id out of range or one never sent.
    int32_t GetTaskCount(int32_t nID) const;
    int32_t GetTaskDayCount(int32_t nID) const;

    void SetTask_Server(int32_t nID, int32_t nValue);
    void SetTaskDay_Server(int32_t nID, int32_t nValue);
    // A counter below 100. With bSend the server is asked to set it and the
    // local counter changes with its answer; without, it is set here.
    void SetTaskCount(int32_t nID, int32_t nValue, bool bSend);
    // The daily reset: every task counter back to 0.
    void Reset();

private:
    // Looked up by key only, never walked.
    std::map<int32_t, int32_t> m_dicDayCount;
};

}  // namespace tolvane
