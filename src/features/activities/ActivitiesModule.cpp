/*
 * Wires the activity windows into the rest of the game. Registration declares each window's widget
 * layout, gives the window table a maker for its controller, and binds the controller's redraw and
 * countdown methods to jobs of the UI update pass. It also fills the GameMainQueries callbacks,
 * through which other code can reach quest, task, achievement and gym state without including
 * these features. InstallActivitiesModule does all this first and then installs the message
 * handlers of the five request hubs.
 */
#include "features/activities/ActivitiesModule.h"

#include <memory>

#include "features/activities/AchievementData.h"
#include "features/activities/AchievementLogic.h"
#include "features/activities/AchievementNet.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/ArenaNet.h"
#include "features/activities/ArenaShopLogic.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameRandEventMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/activities/GymLogic.h"
#include "features/activities/GymNet.h"
#include "features/activities/TaskPoolData.h"
#include "features/activities/TaskPoolLogic.h"
#include "features/activities/TaskPoolNet.h"
#include "features/activities/TaskRewardLogic.h"
#include "features/activities/WineHouseNet.h"
#include "features/activities/WineHouseSceneLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainQueries.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Ties a job to the window ID of W and hands it the typed controller. The update pass knows only
// the Logic base, so the cast recovers W; if another type sits under that ID, the job is skipped.
// The job is copied into the stored lambda, so it must not capture locals of the caller by
// reference.
template <class W, class Job>
void Bind(UIUpdate::eJobList eList, Job job) {
    UIUpdate::Instance().Bind(eList, W::kWindowID, [job](Logic& logic) {
        if (auto* window = dynamic_cast<W*>(&logic)) job(*window);
    });
}

}  // namespace

void RegisterActivitiesWindows() {
    using eJob = UIUpdate::eJobList;
    UILayouts::Declare(TaskPoolUI::Layout());
    UILayouts::Declare(TaskRewardUI::Layout());
    UILayouts::Declare(AchievementUI::Layout());
    UILayouts::Declare(GymUI::Layout());
    UILayouts::Declare(WineHouseSceneUI::Layout());
    UILayouts::Declare(ArenaUI::Layout());
    UILayouts::Declare(ArenaShopUI::Layout());
    // Only a maker is stored here; no controller is built until the maker is called. The ID comes
    // from the class itself, so the maker and the Bind rows below cannot drift apart.
    AllUIDefines::SetLogicMaker(TaskPoolLogic::kWindowID, [] { return std::make_shared<TaskPoolLogic>(); });
    AllUIDefines::SetLogicMaker(TaskRewardLogic::kWindowID, [] { return std::make_shared<TaskRewardLogic>(); });
    AllUIDefines::SetLogicMaker(AchievementLogic::kWindowID, [] { return std::make_shared<AchievementLogic>(); });
    AllUIDefines::SetLogicMaker(GymLogic::kWindowID, [] { return std::make_shared<GymLogic>(); });
    AllUIDefines::SetLogicMaker(ArenaLogic::kWindowID, [] { return std::make_shared<ArenaLogic>(); });
    AllUIDefines::SetLogicMaker(ArenaShopLogic::kWindowID, [] { return std::make_shared<ArenaShopLogic>(); });
    AllUIDefines::SetLogicMaker(WineHouseSceneLogic::kWindowID, [] { return std::make_shared<WineHouseSceneLogic>(); });
    // The refresh rows pass false, the no-reset form, so a routine pass does not ask a window to
    // start over. A window that shows running time has a second row for eCountdown; the
    // achievement window has none.
    Bind<TaskPoolLogic>(eJob::eRefresh, [](TaskPoolLogic& w) { w.Refresh(false); });
    Bind<TaskPoolLogic>(eJob::eCountdown, [](TaskPoolLogic& w) { w.UpDateTime(); });
    Bind<TaskRewardLogic>(eJob::eRefresh, [](TaskRewardLogic& w) { w.Refresh(false); });
    Bind<TaskRewardLogic>(eJob::eCountdown, [](TaskRewardLogic& w) { w.UpDateTime(); });
    Bind<AchievementLogic>(eJob::eRefresh, [](AchievementLogic& w) { w.Refeash(false); });
    Bind<GymLogic>(eJob::eRefresh, [](GymLogic& w) { w.Refresh(false); });
    Bind<GymLogic>(eJob::eCountdown, [](GymLogic& w) { w.UpDateTime(); });
    Bind<WineHouseSceneLogic>(eJob::eRefresh, [](WineHouseSceneLogic& w) { w.Refresh(); });
    Bind<WineHouseSceneLogic>(eJob::eCountdown, [](WineHouseSceneLogic& w) { w.UpDateTime(); });
    Bind<ArenaLogic>(eJob::eRefresh, [](ArenaLogic& w) { w.Refresh(false); });
    Bind<ArenaLogic>(eJob::eCountdown, [](ArenaLogic& w) { w.UpDateTime(); });
    Bind<ArenaShopLogic>(eJob::eRefresh, [](ArenaShopLogic& w) { w.Refresh(false); });
    Bind<ArenaShopLogic>(eJob::eCountdown, [](ArenaShopLogic& w) { w.UpDateTime(); });
    GameMainQueries& main = GameMainQueries::GetInstance();
    // The quest type is fixed here, so callers pass just the quest ID.
    main.m_fnGetQuestCount = [](int32_t nQuestID) {
        return GameQuestMgr::GetInstance().GetQuestCount(nQuestID, eQT_quest);
    };
    main.m_fnGetTaskCount = [](int32_t nTaskID) { return GameTaskCountMgr::GetInstance().GetTaskCount(nTaskID); };
    main.m_fnIsHaveFinishAchieve = [] { return AchievementData::GetInstance().IsHaveFinishAchieve(); };
    main.m_fnIsHaveFinishTask = [] { return TaskPoolData::GetInstance().IsHaveFinishTask(); };
    main.m_fnSetRandEventOpenUI = [](bool bOpen) { GameRandEventMgr::GetInstance().OpenUI(bOpen); };
    main.m_fnUpdateGymHeroIdleState = [] { GymLogic::UpdateGymHeroIdleState(); };
    // Does nothing while there is no gym window, so callers need not check for one.
    main.m_fnUpdateGymPos = [] {
        if (GymLogic* gym = Window<GymLogic>()) gym->UpdatePos();
    };
}

void InstallActivitiesModule() {
    RegisterActivitiesWindows();
    TaskPoolNet::InstallMsgHandlers();
    AchievementNet::InstallMsgHandlers();
    GymNet::InstallMsgHandlers();
    WineHouseNet::InstallMsgHandlers();
    ArenaNet::InstallMsgHandlers();
}

}  // namespace tolvane
