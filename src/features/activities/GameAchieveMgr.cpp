/*
 * Turns achievement ids into counter indexes through the achievement table, then reads the
 * counters from GameQuestMgr and sends changes and claims to the server. Nothing here writes a
 * counter: a new value can be read only once GameQuestMgr has stored it. CheckAchieve finds a row
 * by type and passes it to SetAchieve or AddAchieve, while DoneAchieve compares the stored
 * progress with the row's target before it asks for the reward.
 */
#include "features/activities/GameAchieveMgr.h"

#include <string>

#include "character/LogicCommonNet.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/activities/AchievementNet.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameMain.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

constexpr const char* kOutOfRange = "nQuestID out range,id = ";

const CAchievementPair* Row(int32_t nAchID) {
    const CAchievementTable* table = CAchievementTable::Instance();
    return table ? table->GetAchievementPair(nAchID) : nullptr;
}

// The row's progress index, or null (logged) when it lies past the counters.
const CAchievementPair* CountedRow(int32_t nAchID) {
    const CAchievementPair* row = Row(nAchID);
    if (!row) return nullptr;
    // Valid indexes are 0 to 499. Checking here keeps SetAchieve and AddAchieve from sending the
    // server an index past the counters.
    if (row->m_nTaskID < 0 || row->m_nTaskID >= GameAchieveMgr::kCounterCount) {
        DebugCustom::LogError(kOutOfRange + IntToString(row->m_nTaskID));
        return nullptr;
    }
    return row;
}

void SendCounter(int32_t nIndex, int64_t lValue) {
    LogicCommonNet::Instance().ReqSetQuest(eQuestSetType::eQT_Achievement, nIndex, lValue);
}

}  // namespace

int32_t GameAchieveMgr::GetAchieve(int32_t nAchID) const {
    if (!GameMain::MainRole()) return 0;
    const CAchievementPair* row = CountedRow(nAchID);
    return row ? GetAchieveQuest(row->m_nTaskID) : 0;
}

int32_t GameAchieveMgr::GetAchieveQuest(int32_t nQuestID) const {
    if (!GameMain::MainRole()) return 0;
    if (nQuestID < 0 || nQuestID >= kCounterCount) {
        DebugCustom::LogError(kOutOfRange + IntToString(nQuestID));
        return 0;
    }
    // GetQuestCount checks the index again, against the length of the array itself.
    return GameQuestMgr::GetInstance().GetQuestCount(nQuestID, eQT_Achievement);
}

void GameAchieveMgr::CheckAchieve(eAchievement_Type eType, int32_t nValue, int32_t nValue2, bool bSet) {
    if (!GameMain::MainRole()) return;
    const CAchievementTable* table = CAchievementTable::Instance();
    // nValue2 only helps to pick the row; nValue is what gets set or added.
    const CAchievementPair* row = table ? table->GetPairByType(eType, nValue2) : nullptr;
    if (!row) return;
    if (bSet) SetAchieve(row->m_nID, nValue);
    else AddAchieve(row->m_nID, nValue);
}

void GameAchieveMgr::SetAchieve(int32_t nAchID, int32_t nValue) {
    if (!GameMain::MainRole()) return;
    const CAchievementPair* row = CountedRow(nAchID);
    if (!row) return;
    SendCounter(row->m_nTaskID, nValue);
    // The redraw is flagged with the request, without waiting for the answer.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void GameAchieveMgr::AddAchieve(int32_t nAchID, int32_t nValue) {
    if (!GameMain::MainRole()) return;
    const CAchievementPair* row = CountedRow(nAchID);
    if (!row) return;
    const int32_t nStored = GetAchieveQuest(row->m_nTaskID);
    // The server takes a total, not a step: 3 stored and 2 added sends 5. The sum is made in 64
    // bits, so a stored value near the int32 limit does not overflow.
    SendCounter(row->m_nTaskID, static_cast<int64_t>(nStored) + nValue);
    if (nStored >= row->m_nValue) UIUpdate::Instance().m_bNeedUpdateUI = true;
}

// Uses two counters of the row: m_nTaskID holds the progress and m_nFinishTaskID the claim mark.
// Both indexes are checked before either is read, and each has its own log text.
void GameAchieveMgr::DoneAchieve(int32_t nAchID) {
    if (!GameMain::MainRole()) return;
    const CAchievementPair* row = Row(nAchID);
    if (!row) return;
    if (row->m_nTaskID < 0 || row->m_nTaskID >= kCounterCount) {
        DebugCustom::LogError("m_nTaskID out range,id = " + IntToString(row->m_nTaskID));
        return;
    }
    if (row->m_nFinishTaskID < 0 || row->m_nFinishTaskID >= kCounterCount) {
        DebugCustom::LogError("m_nFinishTaskID out range,id = " + IntToString(row->m_nFinishTaskID));
        return;
    }
    // A claim mark of -1 means the reward was already taken, so no second request goes out.
    if (GetAchieveQuest(row->m_nFinishTaskID) == GameQuestMgr::kDoneCount) return;
    const int32_t c = GetAchieveQuest(row->m_nTaskID);
    // A ranking goal counts a rank: 1 is the best, 0 no rank at all.
    const bool bDue = CAchievementTable::GetType(row->m_strType) == eAchievement_TypeScope::eType_LunJian
                          ? c > 0 && c <= row->m_nValue
                          : c >= row->m_nValue;
    // The claim mark is not touched here; it changes when SetAch_Server stores the server's value.
    if (bDue) AchievementNet::Instance().ReqDoneAchievement(nAchID);
}

template class StaticInstance<GameAchieveMgr>;

}  // namespace tolvane
