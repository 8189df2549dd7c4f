#include "features/activities/GameTaskCountMgr.h"

#include <cstddef>

#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"

namespace tolvane {

namespace {

OtherDataInfo* RoleOther() {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetCharInfo().m_otherinfo : nullptr;
}

int32_t* TaskSlot(int32_t nID) {
    OtherDataInfo* other = RoleOther();
    if (!other || nID < 0 || nID >= static_cast<int32_t>(other->m_Data_TaskCnt.size())) return nullptr;
    return &other->m_Data_TaskCnt[static_cast<std::size_t>(nID)];
}

}  // namespace

int32_t GameTaskCountMgr::GetTaskCount(int32_t nID) const {
    const int32_t* slot = TaskSlot(nID);
    return slot ? *slot : 0;
}

int32_t GameTaskCountMgr::GetTaskDayCount(int32_t nID) const {
    const auto found = m_dicDayCount.find(nID);
    return found == m_dicDayCount.end() ? 0 : found->second;
}

void GameTaskCountMgr::SetTaskCount(int32_t nID, int32_t nValue, bool bSend) {
    if (nID < 0 || nID >= 100) return;
    if (bSend) {
        LogicCommonNet::Instance().ReqSetQuest(eQuestSetType::eQT_TaskCnt, nID, nValue);
        return;
    }
    SetTask_Server(nID, nValue);
}

void GameTaskCountMgr::SetTask_Server(int32_t nID, int32_t nValue) {
    if (int32_t* slot = TaskSlot(nID)) *slot = nValue;
}

void GameTaskCountMgr::SetTaskDay_Server(int32_t nID, int32_t nValue) {
    if (nID >= 0) m_dicDayCount[nID] = nValue;
}

void GameTaskCountMgr::Reset() {
    if (OtherDataInfo* other = RoleOther()) other->m_Data_TaskCnt.fill(0);
}

}  // namespace tolvane
