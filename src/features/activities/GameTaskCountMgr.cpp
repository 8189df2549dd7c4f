/*
 * Reads and writes the main role's two counter arrays, which live in the role's other data block
 * and not in this class. Single-counter operations go through TaskSlot or DaySlot, which find the
 * role, check the index and give a pointer into the array or null, so callers only test the
 * pointer. Reset fills both arrays directly.
 */
#include "features/activities/GameTaskCountMgr.h"

#include <array>
#include <cstddef>
#include <string>

#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"

namespace tolvane {

namespace {

constexpr const char* kTaskOutRange = "nTaskID out range,id = ";

// The limit is the array's own length: with N of 100, index 99 passes and 100 is logged. Negative
// values are refused before the cast, which would turn them into huge indexes.
template <std::size_t N>
int32_t* SlotIn(std::array<int32_t, N>& data, int32_t nTaskID, const char* strOutRange) {
    if (nTaskID < 0 || nTaskID >= static_cast<int32_t>(N)) {
        DebugCustom::LogError(strOutRange + IntToString(nTaskID));
        return nullptr;
    }
    return &data[static_cast<std::size_t>(nTaskID)];
}

}  // namespace

// A role still alive in the weak cache wins over the current main player until ClearAll drops it.
// The raw pointer returned holds no ownership, so use it at once and don't store it.
CMainRole* GameTaskCountMgr::Master() const {
    std::shared_ptr<CMainRole> role = m_pMaster.lock();
    if (!role) {
        role = GameMain::m_GameMainPlayer;
        m_pMaster = role;
    }
    return role.get();
}

int32_t* GameTaskCountMgr::TaskSlot(int32_t nTaskID, const char* strOutRange) const {
    CMainRole* role = Master();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    return other ? SlotIn(other->m_Data_TaskCnt, nTaskID, strOutRange) : nullptr;
}

int32_t* GameTaskCountMgr::DaySlot(int32_t nTaskID, const char* strOutRange) const {
    CMainRole* role = Master();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    return other ? SlotIn(other->m_Data_TaskDay, nTaskID, strOutRange) : nullptr;
}

int32_t GameTaskCountMgr::GetTaskCount(int32_t nTaskID) const {
    const int32_t* slot = TaskSlot(nTaskID, kTaskOutRange);
    return slot ? *slot : 0;
}

void GameTaskCountMgr::SetTaskCount(int32_t nTaskID, int32_t nValue, bool bSend) {
    int32_t* slot = TaskSlot(nTaskID, kTaskOutRange);
    if (!slot) return;
    // The slot was looked up even for a send, so a bad index or a missing role stops the request
    // too.
    if (bSend) LogicCommonNet::Instance().ReqSetQuest(eQuestSetType::eQT_TaskCnt, nTaskID, nValue);
    else *slot = nValue;
}

bool GameTaskCountMgr::ClearCount(int32_t nTaskID) {
    int32_t* slot = TaskSlot(nTaskID, kTaskOutRange);
    if (!slot) return false;
    *slot = 0;
    return true;
}

int32_t GameTaskCountMgr::GetTaskDayCount(int32_t nTaskID) const {
    const int32_t* slot = DaySlot(nTaskID, "nTaskDayID out range,id = ");
    return slot ? *slot : 0;
}

void GameTaskCountMgr::SetTaskDayCount(int32_t nTaskID, int32_t nValue, bool bSend) {
    int32_t* slot = DaySlot(nTaskID, "nTaskDayID1 out range,id = ");
    if (slot && !bSend) *slot = nValue;
}

void GameTaskCountMgr::SetTask_Server(int32_t nTaskID, int32_t nValue) {
    if (int32_t* slot = TaskSlot(nTaskID, kTaskOutRange)) *slot = nValue;
}

void GameTaskCountMgr::SetTaskDay_Server(int32_t nTaskID, int32_t nValue) {
    if (int32_t* slot = DaySlot(nTaskID, "TaskDay nTaskID out range,id = ")) *slot = nValue;
}

void GameTaskCountMgr::Reset() {
    CMainRole* role = Master();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    if (!other) return;
    other->m_Data_TaskCnt.fill(0);
    other->m_Data_TaskDay.fill(0);
}

template class StaticInstance<GameTaskCountMgr>;

}  // namespace tolvane
