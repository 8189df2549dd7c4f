#include "features/activities/ActivitiesModule.h"

#include <memory>

#include "features/activities/AchievementData.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameRandEventMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/activities/GymLogic.h"
#include "features/activities/TaskPoolData.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainQueries.h"

namespace tolvane {

void RegisterActivitiesWindows() {
    AllUIDefines::SetLogicMaker(GymLogic::kWindowID, [] { return std::make_shared<GymLogic>(); });
    AllUIDefines::SetLogicMaker(ArenaLogic::kWindowID, [] { return std::make_shared<ArenaLogic>(); });
    GameMainQueries& main = GameMainQueries::GetInstance();
    main.m_fnGetQuestCount = [](int32_t nQuestID) {
        return GameQuestMgr::GetInstance().GetQuestCount(nQuestID, eQT_quest);
    };
    main.m_fnGetTaskCount = [](int32_t nTaskID) { return GameTaskCountMgr::GetInstance().GetTaskCount(nTaskID); };
    main.m_fnIsHaveFinishAchieve = [] { return AchievementData::GetInstance().IsHaveFinishAchieve(); };
    main.m_fnIsHaveFinishTask = [] { return TaskPoolData::GetInstance().IsHaveFinishTask(); };
    main.m_fnSetRandEventOpenUI = [](bool bOpen) { GameRandEventMgr::GetInstance().OpenUI(bOpen); };
    main.m_fnUpdateGymHeroIdleState = [] { GymLogic::UpdateGymHeroIdleState(); };
}

void InstallActivitiesModule() { RegisterActivitiesWindows(); }

}  // namespace tolvane
