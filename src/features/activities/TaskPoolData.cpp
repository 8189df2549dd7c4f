#include "features/activities/TaskPoolData.h"

#include <memory>

#include "character/TableCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CTaskPoolTables.h"

namespace tolvane {

namespace {

int32_t PoolCount(int32_t nID) { return GameQuestMgr::GetInstance().GetQuestCount(nID, eQT_TaskPool); }
int32_t DayCount(int32_t nID) { return GameTaskCountMgr::GetInstance().GetTaskDayCount(nID); }

// A main task is finished by exploring its map fully for the first time,
// or, without a map, by its task-pool counter reaching the target (also
// for a task without a counter, which then reads counter 0).
bool IsDoneMainTask(const CMainRole& role, const CTaskPoolExPair& pair) {
    if (pair.m_nMapID > 0) {
        const std::shared_ptr<CMapInfo> map = role.GetMapInfoByID(pair.m_nMapID);
        return map && map->m_bDoneFirstFullExplore;
    }
    return PoolCount(pair.m_nTaskValue) >= pair.m_nNeedCount;
}

}  // namespace

int32_t TaskPoolData::GetOfferedLevel() {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->GetMainHero()) return 0;
    const int32_t nVar = CommonXML::Instance().m_nMainHeroLevelVar;
    return nVar > 0 ? GameQuestMgr::GetInstance().GetQuestCount(nVar, eQT_quest) : role->GetMainHero()->GetLevel();
}

bool TaskPoolData::IsDoneTaskPair(const CTaskPoolExPair* pPair) {
    if (!pPair || pPair->IsMainTask() || pPair->m_nTaskValue < 1) return false;
    return DayCount(pPair->m_nTaskValue) >= pPair->m_nNeedCount;
}

bool TaskPoolData::IsHaveFinishTaskPool() const {
    const CMainRole* role = GameMain::MainRole();
    const int32_t nLevel = GetOfferedLevel();
    if (!role || nLevel <= 0) return false;
    // The main list carries the offered day tasks too; they are counted by
    // day counters, which the day check reads.
    for (const CTaskPoolExPair* pair : TableCommon::Instance().GetTaskPoolExList(true, nLevel))
        if (pair->IsMainTask() && IsDoneMainTask(*role, *pair) && PoolCount(pair->m_nRewardValue) < 1) return true;
    return false;
}

bool TaskPoolData::IsHaveFinishTaskDay() const {
    const int32_t nLevel = GetOfferedLevel();
    if (nLevel <= 0) return false;
    for (const CTaskPoolExPair* pair : TableCommon::Instance().GetTaskPoolExList(false, nLevel))
        if (IsDoneTaskPair(pair) && DayCount(pair->m_nRewardValue) < 1) return true;
    return false;
}

bool TaskPoolData::IsHaveFinishTask() const {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->GetMainHero() || role->GetMainHero()->GetLevel() < 1) return false;
    return IsHaveFinishTaskPool() || IsHaveFinishTaskDay();
}

template class StaticInstance<TaskPoolData>;

}  // namespace tolvane
