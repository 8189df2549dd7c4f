/*
 * Checks the hub's life cycle, then the window switch that goes with a change of game state, then
 * simulated widget events and some small calculations. A new hub has neither window registry nor
 * fight engine: InitAllLogicsData builds both, and ClearOtherData replaces the engine but keeps
 * the registry. After either call a tick must still carry queued attacks from the engine to the
 * hub. The switch tests register the windows, leave marks on singletons or windows, call
 * SwitchGameStateUI and check what was closed, opened, moved or used up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleLogic.h"
#include "core/CsvManager.h"
#include "environment/FogOfWar3D.h"
#include "features/exploration/GuideLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/exploration/PaTaLogic.h"
#include "fight/CTurnBased.h"
#include "fight/Fight.h"
#include "frame/GameData.h"
#include "frame/GameModules.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "resources/ResInfosResource.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CMapPointTable.h"
#include "tables/CTaskTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/game/HubFixture.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIDefines.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIMessageManager.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/SceneItemPoint.h"
#include "world/Window.h"

namespace tolvane {
namespace {

// The state count, passed by the state machine as "no state".
constexpr auto kGameStateMax = static_cast<eGameState>(12);

// The helpers send one attack through each of the engine's two turn queues and look for its traces
// in the hub. They need a hub whose engine exists and has its callbacks bound, so
// InitAllLogicsData has to run before PlayOneAttackEach, which uses m_Fight without a check.
class GameLogicManagerTest : public test::HubFixture {
protected:
    // An attack the turn queues hand on (a non-empty element).
    static CTurnBased::CElement Attack() {
        CTurnBased::CElement element;
        element.m_nAttackerID = 1;
        element.m_nTargeterID = 2;
        element.m_nSkillID = 3;
        element.m_nSkillLevel = 1;
        element.m_fSkillCDTime = 1.0f;
        return element;
    }
    // Queues one attack on each side and runs one hub tick.
    static void PlayOneAttackEach() {
        Hub().m_Fight->TurnBased()->AddElement(Attack());
        Hub().m_Fight->TurnBased_Hero()->AddElement(Attack());
        Hub().SingletonUpdate(0.0f, 0.0f);
    }
    // Both queues handed their attack to the hub: the soldier's turn looked
    // for its fighters (there are none here), the hero's turn holds the hero
    // side and waits.
    static void ExpectBothAttacksTaken(const test::CapturedLog& log) {
        // The two sides leave different traces, so one missing callback cannot hide behind the
        // other. The ids 1 and 2 in the log line and the skill id 3 below are those set in
        // Attack().
        EXPECT_TRUE(log.Contains("士兵找不到攻击对象或攻击目标!AttackerID=1TargetID=2"));
        ASSERT_TRUE(Hub().m_curTurnBasedElement.has_value());
        EXPECT_EQ(Hub().m_curTurnBasedElement->m_nSkillID, 3);
        EXPECT_TRUE(Hub().m_Fight->Pause(true));
    }
};

TEST_F(GameLogicManagerTest, ANewHubHasNoRegistryNoEngineAndItsDecks) {
    EXPECT_EQ(Hub().CurMapID(), -1);
    EXPECT_EQ(Hub().MapShowType(), eMapShowType::eMapType_MainCity);
    EXPECT_EQ(Hub().m_nCurMapPointID, -1);
    EXPECT_EQ(Hub().m_nLastFlyMapID, -1);
    EXPECT_EQ(Hub().CurSceneMapPointID, -1);
    EXPECT_TRUE(Hub().m_bIsAutoUseEnemyHeroSkill);
    EXPECT_FALSE(Hub().m_pAllUIDefines);
    EXPECT_FALSE(Hub().m_Fight);
    EXPECT_FALSE(Hub().IsInited());
    // The scene info exists from the start with a zero size, while the registry and the engine are
    // still null at this point.
    ASSERT_TRUE(Hub().m_curAdjustSceneInfo);
    EXPECT_EQ(Hub().m_curAdjustSceneInfo->m_vecSceneSize, platform::Vector3{});

    // The three random decks are full before any set-up, so draws from them do not depend on
    // InitAllLogicsData.
    EXPECT_EQ(Hub().RandValue100().Size(), 100);
    EXPECT_EQ(Hub().RandValue1000().Size(), 1000);
    EXPECT_EQ(Hub().RandValue10000().Size(), 10000);
}

TEST_F(GameLogicManagerTest, InitBuildsTheRegistryAndTheEngineWithBothCallbacksBound) {
    test::CapturedLog log;
    Hub().InitAllLogicsData();
    EXPECT_TRUE(log.Contains("GameLogicManage Lua Init"));
    ASSERT_TRUE(Hub().m_pAllUIDefines);
    ASSERT_TRUE(Hub().m_Fight);
    EXPECT_TRUE(Hub().IsInited());
    PlayOneAttackEach();
    ExpectBothAttacksTaken(log);

    // The copies keep both objects alive, so a rebuilt registry or engine could not turn up at the
    // same address and pass the comparison below.
    const auto registry = Hub().m_pAllUIDefines;
    const auto engine = Hub().m_Fight;
    Hub().InitAllLogicsData();
    EXPECT_EQ(Hub().m_pAllUIDefines, registry) << "a second set-up keeps what there is";
    EXPECT_EQ(Hub().m_Fight, engine);
}

TEST_F(GameLogicManagerTest, AfterClearOtherDataTheTickRunsANewEngineWithBothCallbacks) {
    Hub().InitAllLogicsData();
    const auto registry = Hub().m_pAllUIDefines;
    // A weak pointer, because a shared copy would keep the old engine alive and expired() could
    // never become true.
    const std::weak_ptr<Fight> old = Hub().m_Fight;
    Hub().SetCurMapID(12);
    Hub().m_nLastFlyMapID = 4;
    Hub().m_DicSceneItemPoint->Add(5, std::make_shared<SceneItemPoint>());
    Hub().m_dicVersionByServerContorl.Add(3, 1);
    // A fight under way and a boss whose boxes are awaited when the player
    // logs out: none of it may reach the next role's world.
    Hub().m_curTurnBasedElement = CTurnBased::CElement{};
    Hub().m_curTurnBasedElementByMonster = CTurnBased::CElement{};
    Hub().m_BossScenePoint = SceneItemPoint{};
    Hub().m_DicBossDropItemPoint.push_back(std::make_shared<SceneItemPoint>());
    Hub().m_lstBossDropTips.push_back("boss drops");
    Hub().m_bNewCreateBossBox = true;

    Hub().ClearOtherData();
    EXPECT_FALSE(Hub().m_curTurnBasedElement);
    EXPECT_FALSE(Hub().m_curTurnBasedElementByMonster);
    EXPECT_FALSE(Hub().m_BossScenePoint);
    EXPECT_TRUE(Hub().m_DicBossDropItemPoint.empty());
    EXPECT_TRUE(Hub().m_lstBossDropTips.empty());
    EXPECT_FALSE(Hub().m_bNewCreateBossBox);
    EXPECT_TRUE(old.expired()) << "the old engine is dropped";
    ASSERT_TRUE(Hub().m_Fight);
    // The registry is the same object as before and the hub still counts as set up, so the next
    // role needs no second InitAllLogicsData.
    EXPECT_EQ(Hub().m_pAllUIDefines, registry);
    EXPECT_EQ(Hub().CurMapID(), -1);
    EXPECT_EQ(Hub().m_nLastFlyMapID, -1);
    EXPECT_EQ(Hub().m_DicSceneItemPoint->Count(), 0);
    EXPECT_EQ(Hub().GetVersionInfo(3), 1) << "the switches outlive a log-out";
    EXPECT_TRUE(Hub().IsInited());

    test::CapturedLog log;
    // The engine is new, so the callbacks bound to the old one are gone with it. Unless
    // ClearOtherData binds them again, attacks would still be queued but none would reach the hub.
    PlayOneAttackEach();
    ExpectBothAttacksTaken(log);
}

TEST_F(GameLogicManagerTest, ClearOtherDataReleasesEachEffectOnceThoughReleasingLeavesTheList) {
    // Two live effects as a finished load leaves them: an instance with a
    // particle system under their widget, and their entry in the hub's list.
    auto resInfo = std::make_shared<ResInfo>();
    resInfo->strName = "eff_hub";
    resInfo->iType = eRT_Effect;
    // The effects refer to this record by name: strResName below equals strName here.
    ResInfosResource::AddDependResInfo(resInfo);
    auto widget = platform::GameObject::Create("widget");
    const auto live = [&widget] {
        UIEffectCtrl& effect = widget->AddComponent<UIEffectCtrl>();
        effect.strResName = "eff_hub";
        effect.bControl = true;
        effect.m_UIEffect = platform::GameObject::Create("eff_hub(Clone)");
        effect.m_UIEffect->transform().SetParent(&widget->transform());
        effect.m_particleSystem = &effect.m_UIEffect->AddComponent<platform::ParticleSystem>();
        Hub().listEffects.push_back(effect.Handle());
        return &effect;
    };
    UIEffectCtrl* first = live();
    UIEffectCtrl* second = live();
    ASSERT_EQ(Hub().listEffects.size(), 2u);
    // One tick must advance the particle system once. That shows the entry in listEffects is live
    // before the clearing is tested.
    Hub().SingletonUpdate(0.5f, 0.1f);
    EXPECT_EQ(first->m_particleSystem->advanceCount, 1);

    // Releasing an effect takes its entry out of listEffects while the hub is still working
    // through that list. Two entries are needed to notice a loop that skips the neighbour of a
    // removed one or goes on with a dead iterator.
    Hub().ClearOtherData();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_FALSE(first->IsEnabled());
    // Both clones have left the widget. The effect components themselves remain on it, only
    // switched off, which is why they can still be asked here.
    EXPECT_EQ(widget->transform().childCount(), 0);
    EXPECT_TRUE(Hub().listEffects.empty());
}

TEST_F(GameLogicManagerTest, TheShowTypeAsksForTheTeamAndSwitchesTheFog) {
    // An explore map that keeps its fog, and the fog on the main camera.
    test::TableText maps(56);
    // "False" in the reset column makes map 20 a map that keeps its fog; the check after the fight
    // depends on it.
    maps.Row({{CWorldMapCfgTable::eWor_MapId, "20"}, {CWorldMapCfgTable::eWor_ResetMapPoint, "False"}});
    ASSERT_TRUE(maps.LoadInto(*CsvManager::GetInstance().GetOrCreateGetCsv(eTable_WorldMapCfg)));
    Hub().SetCurMapID(20);
    auto camera = platform::GameObject::Create("GameMainCamera");
    FogOfWar3D& fog = camera->AddComponent<FogOfWar3D>();
    platform::SceneObjects::Add(camera);
    // The camera is put into the scene by hand, so its start step is run by hand too. The texture
    // is checked right after because uncover() writes into it.
    platform::BehaviourLoop::StartAll(*camera);
    ASSERT_NE(fog.m_warFogRTT, nullptr);
    // An uncovered texel: kept when the fog comes back after a fight,
    // fogged again on an ordinary entry.
    const auto uncover = [&fog] { fog.m_warFogRTT->SetPixel(3, 4, platform::Color{0.0f, 0.0f, 0.0f, 0.0f}); };

    // An engine without callbacks is enough here, as only the battle layout is looked at and no
    // attack is played.
    Hub().m_Fight = std::make_shared<Fight>();
    Hub().SetMapShowType(eMapShowType::eMapType_Fight);
    EXPECT_EQ(Hub().m_Fight->CountDownTime(), 300.0f) << "the battle was laid out";
    EXPECT_FALSE(fog.enabled);

    uncover();
    // A monster's head-up display waits for the fog's next passes.
    const auto monster = GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 5, true);
    ASSERT_NE(monster, nullptr);
    monster->m_bShowHUD = true;
    Hub().SetMapShowType(eMapShowType::eMapType_Explore);
    EXPECT_TRUE(fog.enabled);
    // IsMask answers true for an uncovered texel, here the one with alpha 0 at (3, 4).
    EXPECT_TRUE(fog.IsMask(3, 4)) << "explore after a fight keeps what was uncovered";
    EXPECT_FALSE(monster->m_bShowHUD);

    // The order of the switches matters. This entry comes from Explore and not from a fight, so
    // the fog is laid afresh and the texel uncovered above is covered again.
    Hub().SetMapShowType(eMapShowType::eMapType_ExploreEx);
    EXPECT_TRUE(fog.enabled);
    EXPECT_FALSE(fog.IsMask(3, 4));
    Hub().SetMapShowType(eMapShowType::eMapType_MainCity);
    EXPECT_FALSE(fog.enabled);
}

TEST_F(GameLogicManagerTest, TheCurrentMapMarksExploreMapsAndTakesTheirDifficulty) {
    // A row gives the map id, its kind, the birth point's x and z, and the difficulty. Kind 0 is a
    // main city and kind 1 an explore map, so map 20 has level 3.
    LoadMaps({{1, 0}, {20, 1, 0, 0, 3}});
    Hub().SetCurMapID(20);
    EXPECT_TRUE(Hub().IsInExploreMap());
    EXPECT_EQ(Hub().CurDiffLevel(), 3);
    Hub().SetCurMapID(1);
    EXPECT_FALSE(Hub().IsInExploreMap());
    EXPECT_EQ(Hub().CurDiffLevel(), 3) << "a map that is no explore map keeps the level";
    // Map 99 has no row; it is treated as no explore map instead of keeping the mark of an earlier
    // one.
    Hub().SetCurMapID(99);
    EXPECT_FALSE(Hub().IsInExploreMap());
}

// ---- the game-state window switch ----

class SwitchGameStateUITest : public GameLogicManagerTest {
protected:
    void SetUp() override {
        GameLogicManagerTest::SetUp();
        role->SetIsOpenRolePosLog(true);  // the position reports are read back from the queue
        // A root object for every window, as the UI template provides them.
        for (const UIWindowName& window : kAllUIWindows)
            platform::SceneObjects::Add(platform::GameObject::Create(std::string(window.name)));
        RegisterGameWindows();
        // The registry is null until this call, and ShowAll, ShownCount and Shown all read it.
        Hub().InitAllLogicsData();
    }
    // Every registered window shown.
    static void ShowAll() {
        for (const auto& entry : Hub().m_pAllUIDefines->Logics()) entry.Value->SetVisible(true);
    }
    // Open windows but the floating tips, which refuse to hide.
    static int32_t ShownCount() {
        int32_t n = 0;
        for (const auto& entry : Hub().m_pAllUIDefines->Logics())
            n += entry.Value->IsShow() && entry.Key != eAllUIs::eUI_MessageTips ? 1 : 0;
        return n;
    }
    // The answer is false for an unregistered window as well as for a hidden one. The guide test
    // therefore asserts that its window exists before it relies on a false.
    static bool Shown(eAllUIs id) {
        const auto logic = Hub().FindLogicModule(id);
        return logic && logic->IsShow();
    }
};

TEST_F(SwitchGameStateUITest, EnteringTheGameWithoutAWorldMapRowMovesTheRoleToMapZero) {
    Hub().SetCurMapID(77);
    role->GetBaseInfo()->m_vecPos = {5.0f, 1.0f, 6.0f};
    Hub().SwitchGameStateUI(eGameState::eGame, true);
    EXPECT_EQ(role->GetBaseInfo()->m_vecPos, platform::Vector3{});
    EXPECT_EQ(role->GetCharAttr(eCharAttr_CurMapID), 0);
    // The tag's last digit names the branch that moved the role: 1 for a main city, 2 for another
    // map with a row, 3 for a map without one.
    EXPECT_EQ(PosTags(), (std::vector<std::string>{"SwitchGameStateUI-ChangeMapIDAndPos3"}));
    EXPECT_TRUE(Shown(eAllUIs::eUI_GameMain));
}

TEST_F(SwitchGameStateUITest, AMainCityUsesTheBirthPointOnlyForASavedOrigin) {
    LoadMaps({{1, 0, 12.0f, 34.0f}, {4, 1, 7.0f, 8.0f}});
    Hub().SetCurMapID(1);
    ArenaFightMgr::GetInstance().m_bIsArenaFight = true;
    // Only x and z decide whether a position is the saved origin. The height of 3 does not count,
    // so the role goes to the birth point (12, 34) with height 0.
    role->GetBaseInfo()->m_vecPos = {0.0f, 3.0f, 0.0f};
    Hub().SwitchGameStateUI(eGameState::eGame, true);
    EXPECT_EQ(role->GetBaseInfo()->m_vecPos, (platform::Vector3{12.0f, 0.0f, 34.0f}));
    EXPECT_FALSE(ArenaFightMgr::GetInstance().m_bIsArenaFight);

    // One coordinate other than zero is enough to keep the position; just the height is reset to
    // 0.
    role->GetBaseInfo()->m_vecPos = {5.0f, 3.0f, 0.0f};
    Hub().SwitchGameStateUI(eGameState::eGame, true);
    EXPECT_EQ(role->GetBaseInfo()->m_vecPos, (platform::Vector3{5.0f, 0.0f, 0.0f}));

    // Map 4 is no main city, so its birth point replaces the position although x is still 5 from
    // the step before.
    Hub().SetCurMapID(4);
    Hub().SwitchGameStateUI(eGameState::eGame, true);
    EXPECT_EQ(role->GetBaseInfo()->m_vecPos, (platform::Vector3{7.0f, 0.0f, 8.0f}));
    EXPECT_EQ(PosTags(),
              (std::vector<std::string>{"SwitchGameStateUI-ChangeMapIDAndPos1", "SwitchGameStateUI-ChangeMapIDAndPos1",
                                        "SwitchGameStateUI-ChangeMapIDAndPos2"}));
}

TEST_F(SwitchGameStateUITest, LoadingWhileReLoggingInClosesAndOpensNothing) {
    ShowAll();
    // Taken after ShowAll, so an equal count afterwards means that the switch neither closed nor
    // opened a window. The tips are left out of the count because they do not hide.
    const int32_t shown = ShownCount();
    GameMain::GetInstance().m_bIsReLogining = true;
    Hub().SwitchGameStateUI(eGameState::eLoading, true);
    EXPECT_EQ(ShownCount(), shown);

    GameMain::GetInstance().m_bIsReLogining = false;
    Hub().SwitchGameStateUI(eGameState::eLoading, true);
    // Without the re-login the same state closes everything and opens the loading window alone.
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_TRUE(Shown(eAllUIs::eUI_LoadingMap));
}

TEST_F(SwitchGameStateUITest, StatesWithoutWindowsCloseAllAndOpenNone) {
    for (const eGameState eState : {eGameState::eTreasureHouse, eGameState::ePetProbe, kGameStateMax}) {
        ShowAll();
        // A fresh log for each state, so that the message of one cannot satisfy the check for
        // another.
        test::CapturedLog log;
        Hub().SwitchGameStateUI(eState, true);
        EXPECT_EQ(ShownCount(), 0) << static_cast<int32_t>(eState);
        // The first two states are known ones that open nothing and stay silent. The message,
        // which says that this state needs no window switch, belongs to a value outside the
        // handled states.
        EXPECT_EQ(log.Contains("该状态下不需要切换UI显示"), eState == kGameStateMax);
    }
}

TEST_F(SwitchGameStateUITest, AFightStateEndsTheReLogin) {
    GameMain::GetInstance().m_bIsReLogining = true;
    // Loading leaves the windows alone during a re-login, but the fight state does not: it clears
    // the flag and opens the battle window.
    Hub().SwitchGameStateUI(eGameState::eFight, true);
    EXPECT_FALSE(GameMain::GetInstance().m_bIsReLogining);
    EXPECT_TRUE(Shown(eAllUIs::eUI_MainBattle));
}

TEST_F(SwitchGameStateUITest, AFightsSpeedEndsWithTheFight) {
    // The test speed of 3 applies only while this switch is on.
    CommonXML::Instance().m_bTestOpenSpeed = true;
    CommonXML::Instance().m_fTestFightSpeed = 3.0f;
    Hub().SwitchGameStateUI(eGameState::eFight, true);
    EXPECT_FLOAT_EQ(platform::Time::GetInstance().timeScale, 3.0f);
    Hub().SwitchGameStateUI(eGameState::eProbe, true);
    EXPECT_FLOAT_EQ(platform::Time::GetInstance().timeScale, 1.0f);
    // A second fight, left this time for the main game. The time scale belongs to the shared Time
    // instance, so each way out of a fight has to put it back to 1, or the rest of the game would
    // run at the fight's speed.
    Hub().SwitchGameStateUI(eGameState::eFight, true);
    Hub().SwitchGameStateUI(eGameState::eGame, true);
    EXPECT_FLOAT_EQ(platform::Time::GetInstance().timeScale, 1.0f);
}

TEST_F(SwitchGameStateUITest, BackInTheMainCityFromATowerBattleTheTowerWindowComesAgain) {
    LoadMaps({{1, 0, 12.0f, 34.0f}});
    Hub().SetCurMapID(1);
    Window<PaTaLogic>()->m_bIsPaTaBattle = true;
    Hub().SwitchGameStateUI(eGameState::eGame, true);
    // The mark is cleared as it is used, so the next return to the city does not open the tower
    // window again. The window comes in addition to the main one, not in its place.
    EXPECT_FALSE(Window<PaTaLogic>()->m_bIsPaTaBattle);
    EXPECT_TRUE(Shown(eAllUIs::eUI_PaTa));
    EXPECT_TRUE(Shown(eAllUIs::eUI_GameMain));
}

TEST_F(SwitchGameStateUITest, AGuideStepUnderWayComesBackWithTheGameState) {
    GuideLogic* guide = Window<GuideLogic>();
    ASSERT_NE(guide, nullptr);
    guide->SetVisible(true);
    Hub().SwitchGameStateUI(eGameState::eFight, true);
    EXPECT_FALSE(Shown(eAllUIs::eUI_Guide)) << "the fight closes every window";
    // What counts is whether the guide is visible when a switch begins. The fight had already
    // closed it, so this switch finds nothing to bring back.
    Hub().SwitchGameStateUI(eGameState::eGame, true);
    EXPECT_FALSE(Shown(eAllUIs::eUI_Guide)) << "the overlay was closed by the last switch, not shown at it";

    guide->SetVisible(true);
    Hub().SwitchGameStateUI(eGameState::eGame, true);
    // Visible when the switch began, so it is shown again after the other windows were closed. The
    // guiding mark is off afterwards, although the overlay is open.
    EXPECT_TRUE(Shown(eAllUIs::eUI_Guide));
    EXPECT_FALSE(guide->m_bIsGuiding);
    // A re-login keeps the windows and the guide's mark as they are.
    GameMain::GetInstance().m_bIsReLogining = true;
    guide->SetVisible(false);
    Hub().SwitchGameStateUI(eGameState::eGame, true);
    EXPECT_FALSE(Shown(eAllUIs::eUI_Guide));
}

TEST_F(SwitchGameStateUITest, TheExplorationScreenShowsTheWaitingFullExploreTips) {
    MainProbeLogic* probe = Window<MainProbeLogic>();
    ASSERT_NE(probe, nullptr);
    probe->m_lstWaitStringTips = {"first full +1", "full +2"};
    MessageTipsLogic::Clear();
    Hub().SwitchGameStateUI(eGameState::eFight, true);
    // Entering the fight leaves the two texts on the waiting list; they are neither shown nor
    // lost.
    EXPECT_TRUE(MessageTipsLogic::Tips().empty()) << "only the exploration state shows them";
    Hub().SwitchGameStateUI(eGameState::eProbe, true);
    EXPECT_EQ(MessageTipsLogic::Tips(), (std::vector<std::string>{"first full +1", "full +2"}));
    // The list is emptied once its texts are shown, so a later entry into exploration does not
    // repeat them.
    EXPECT_TRUE(probe->m_lstWaitStringTips.empty());
}

TEST_F(SwitchGameStateUITest, BackFromAWonFightOnAnExtendedMapTheRemovedPointTellsItsLeaveTalk) {
    // The kinds differ: map 30 has -2 and counts as an extended map, map 31 has 3 and does not.
    LoadMaps({{30, -2}, {31, 3}});
    Registered<CMapPointTable>(
        test::TableText(16).Row({{0, "17"}, {CMapPointTable::eMap_LeaveTalkID, "905"}}).Row({{0, "18"}}));
    ASSERT_NE(Window<NpcChatDialogLogic>(), nullptr);
    ASSERT_NE(Window<DoneBattleLogic>(), nullptr);
    NpcChatDialogLogic& dialog = *Window<NpcChatDialogLogic>();
    DoneBattleLogic& result = *Window<DoneBattleLogic>();
    // The talk is looked up by its plot id. Row 1 links plot 905 to a first entry, which gives the
    // dialog something to open with.
    Registered<CTaskTable>(
        test::TableText(CTaskTable::eTas_IsEvent + 1)
            .Row({{CTaskTable::eTas_ID, "1"}, {CTaskTable::eTas_PlotID, "905"}, {CTaskTable::eTas_Index, "1"}}));
    struct Case {
        int32_t nMap;
        int32_t nPoint;
        int32_t nTalk;
    };
    // The talk needs all of its conditions: the extended map, a removed point and a talk id in
    // that point's row. Each later case drops one of them: map 31 is the wrong kind, point 18 has
    // no talk and point 0 stands for none removed.
    for (const Case c : {Case{30, 17, 905}, Case{31, 17, 0}, Case{30, 18, 0}, Case{30, 0, 0}}) {
        dialog.Close();
        // The first case leaves 905 here, which would spoil the cases that expect 0.
        dialog.m_nCurTaskID = 0;
        Hub().SetCurMapID(c.nMap);
        result.m_nDelMapPointID = c.nPoint;
        Hub().SwitchGameStateUI(eGameState::eProbe, true);
        EXPECT_EQ(dialog.m_nCurTaskID, c.nTalk) << c.nMap << "/" << c.nPoint;
        EXPECT_EQ(dialog.IsShow(), c.nTalk > 0) << "the leave talk shows";
        // The mark goes even when no talk was shown, so a removed point cannot start its talk on a
        // later, unrelated switch.
        EXPECT_EQ(result.m_nDelMapPointID, 0) << "the mark is taken once";
    }
}

TEST_F(SwitchGameStateUITest, AWonPlotFightShowsItsTextsWhenTheFightStateEnds) {
    MapPlotMgr& plots = MapPlotMgr::GetInstance();
    plots.m_bMapPlot = true;
    plots.m_lstWinString = {"the bandits flee", "the road is open"};
    // Winning only makes the texts ready; they appear with the next state switch.
    plots.FightWin(true);
    MessageTipsLogic::Clear();
    Hub().SwitchGameStateUI(eGameState::eProbe, true);
    EXPECT_EQ(MessageTipsLogic::Tips(), (std::vector<std::string>{"the bandits flee", "the road is open"}));
    // Both the flag and the texts are used up by the switch, so the next one shows nothing twice.
    EXPECT_FALSE(plots.m_bNeedShowMapPlot);
    EXPECT_TRUE(plots.m_lstWinString.empty());
    // A lost one shows nothing.
    MessageTipsLogic::Clear();
    plots.m_bMapPlot = true;
    // The switch above emptied the list. It is filled again so that silence after the lost fight
    // does not come from having no texts.
    plots.m_lstWinString = {"never shown"};
    plots.FightWin(false);
    Hub().SwitchGameStateUI(eGameState::eFight, true);
    EXPECT_TRUE(MessageTipsLogic::Tips().empty());
}

TEST_F(GameLogicManagerTest, SimulatedEventsReachTheWidgetsHandlersAsThePlayersWould) {
    auto button = platform::GameObject::Create("button");
    auto slot = platform::GameObject::Create("slot");
    UIMessageManager& events = UIMessageManager::GetInstance();
    std::vector<std::string> seen;
    events.AddClickNotify(*button, [&](platform::GameObject&) { seen.push_back("click"); });
    events.AddPressNotify(*button, [&](platform::GameObject&, bool b) { seen.push_back(b ? "press" : "release"); });
    events.AddHoverNotify(*button, [&](platform::GameObject&, bool b) { seen.push_back(b ? "over" : "out"); });
    // A simulated drag has to begin without movement; any other offset is recorded under a
    // different word and fails the final comparison.
    events.AddDragBeginNotify(*button, [&](platform::GameObject&, platform::Vector2 d) {
        seen.push_back(d.x == 0.0f && d.y == 0.0f ? "drag" : "moved drag");
    });
    // The drop handler sits on the slot: the target receives the event and gets the dragged button
    // as its first argument.
    events.AddDragEndNotify(
        *slot, [&](platform::GameObject& dragged, platform::GameObject&) { seen.push_back("drop " + dragged.name); });
    for (const char* type : {"Click", "click", "Press", "hover", "Tap", ""})
        Hub().SimulationButtonEvent(button.get(), type, true);
    Hub().SimulationButtonEvent(button.get(), "press", false);
    Hub().SimulationButtonEvent(nullptr, "Click", true);
    Hub().SimulationButtonDragEvent(button.get(), slot.get(), "Drag");
    Hub().SimulationButtonDragEvent(button.get(), slot.get(), "drop");
    Hub().SimulationButtonDragEvent(button.get(), slot.get(), "Swipe");
    Hub().SimulationButtonDragEvent(button.get(), nullptr, "Drop");
    // Upper and lower case do not matter, so "Click" and "click" both arrive. "Tap", "Swipe", the
    // null button and the null target add nothing, which leaves seven entries in the order of the
    // calls.
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "click", "press", "over", "release", "drag", "drop button"}));
}

// ---- small helpers ----

TEST_F(GameLogicManagerTest, CampSlotsOfTheFormationShapes) {
    struct Case {
        int32_t flag;
        int16_t index;
        int32_t slot;
    };
    // The slot is index + 2, and the last index wraps round to 1: in the hexagram 3 gives 5 and 5
    // gives 1, in the star 2 gives 4 and 4 gives 1. Slot 0 means none; it comes back for an index
    // outside the shape and for the triangle.
    for (const Case c : {Case{eCamp_Hexagram, 0, 2}, Case{eCamp_Hexagram, 3, 5}, Case{eCamp_Hexagram, 5, 1},
                         Case{eCamp_Hexagram, 6, 0}, Case{eCamp_Hexagram, -1, 0}, Case{eCamp_FivePointedStar, 2, 4},
                         Case{eCamp_FivePointedStar, 4, 1}, Case{eCamp_FivePointedStar, 5, 0},
                         Case{eCamp_Triangle, 0, 0}, Case{eCamp_Triangle, 2, 0}})
        EXPECT_EQ(GameLogicManager::GetCampPosIndex(c.flag, c.index), c.slot) << c.flag << " " << c.index;
}

TEST_F(GameLogicManagerTest, AngleDirectionsAndTheSharedBounds) {
    struct Case {
        float angle;
        float x;
        float y;
    };
    // 90 and 180 degrees lie on two ranges; the later one wins.
    for (const Case c : {Case{0.0f, 1.0f, 0.0f}, Case{45.0f, 0.70710677f, 0.70710677f},
                         Case{135.0f, -0.70710677f, 0.70710677f}, Case{225.0f, -0.70710677f, -0.70710677f},
                         Case{315.0f, 0.70710677f, -0.70710677f}, Case{-45.0f, 0.70710677f, -0.70710677f},
                         Case{-135.0f, -0.70710677f, -0.70710677f}, Case{180.0f, -1.0f, -0.0f}}) {
        // 9 is no possible result, so an angle that falls into no range and leaves the outputs
        // untouched is noticed.
        float x = 9.0f;
        float y = 9.0f;
        GameLogicManager::GetAngleTo2D(c.angle, x, y);
        // The pair is the cosine and sine of the angle. Negative angles are accepted: -45 gives
        // the same direction as 315, and -135 the same as 225.
        EXPECT_NEAR(x, c.x, 1e-5f) << c.angle;
        EXPECT_NEAR(y, c.y, 1e-5f) << c.angle;
    }
}

TEST_F(GameLogicManagerTest, TheClientMoveKeepsTheLowSixteenBits) {
    EXPECT_EQ(GameLogicManager::GetChangeClientMove(1.0f), 120);
    EXPECT_EQ(GameLogicManager::GetChangeClientMove(0.5f), 60);
    // One unit is 120 steps, so 600 units make 72000. That does not fit into sixteen bits, and
    // 72000 - 65536 = 6464 remains; large distances therefore wrap and are not capped.
    EXPECT_EQ(GameLogicManager::GetChangeClientMove(600.0f), 72000 - 65536);
    // 0.004 * 120 = 0.48, less than one step, so so small a move is lost.
    EXPECT_EQ(GameLogicManager::GetChangeClientMove(0.004f), 0);
}

TEST_F(GameLogicManagerTest, AnAdventureMapNeedsTheRolesSwitch) {
    // The id is set first and stays at 3 while the switch changes, so the first two checks differ
    // in the switch alone; the last one keeps the switch on and removes the id.
    Hub().m_nCurRandAdventureID = 3;
    role->SetIsOpenAdventure(false);
    EXPECT_FALSE(Hub().IsAdventureMap());
    role->SetIsOpenAdventure(true);
    EXPECT_TRUE(Hub().IsAdventureMap());
    Hub().m_nCurRandAdventureID = 0;
    EXPECT_FALSE(Hub().IsAdventureMap());
}

}  // namespace
}  // namespace tolvane
