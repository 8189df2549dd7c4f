/*
 * Checks the state machine of GameMain: which states run the world update, allow picking or count
 * as loaded at once, and which state follows loading. The tests switch the state, prepare a loaded
 * or unfinished scene, run one SingletonUpdate and read the new state or a side effect such as a
 * log line or a released lock. The scene's load and the done flag of its progress record are set
 * separately, because outside the immediate states both are needed. Loops over many cases rebuild
 * the fixture for each round, since the singletons keep what the last round did.
 */
#include "frame/GameMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrameFixture.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/GlobleConfig.h"
#include "frame/GameLaunch.h"
#include "frame/GameModules.h"
#include "platform/RenderSettings.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "settings/CommonXML.h"
#include "ui/LoadingMapLogic.h"
#include "ui/UILayout.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

// Lets the loops below walk the states by number, including 12, for which every mask is expected
// to be clear.
eGameState State(int32_t n) { return static_cast<eGameState>(n); }

class GameMainTest : public test::FrameFixture {
protected:
    GameMain& Main() { return GameMain::GetInstance(); }
    GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }
    // A scene whose load has run out of time counts as loaded; the progress
    // record's done flag stays the test's to set.
    void LoadEmptyScene() {
        SceneData row;
        row.nMapID = 7;
        SceneManager& scenes = SceneManager::GetInstance();
        scenes.InitModule();
        scenes.FillSceneData(row);
        scenes.GoScene(7, std::make_shared<LoadProcessInfo>(), 0);
        // Each update hands in the whole time-out as its step, so the load runs out of time within
        // a few rounds. The limit of three keeps a load that never finishes from hanging the test.
        for (int i = 0; i < 3 && !scenes.IsLoaded(); ++i) scenes.SingletonUpdate(0.0f, Scene::kLoadTimeOut);
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(scenes.IsLoaded());
    }
};

TEST_F(GameMainTest, ConstructionStartsInTheFirstStateWithTheRingsAndTheLaunchCallback) {
    EXPECT_EQ(Main().GetGameState(), eGameState::eLoadGameFirstData);
    // The ring is the eight cells around 3, 3, walked once round without the centre. Order
    // matters, because the vectors are compared element by element.
    const std::vector<platform::Vector2> ring = {{3, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}};
    EXPECT_EQ(Main().m_lstRedPoint, ring);
    EXPECT_EQ(Main().m_lstBluePoint, ring);
    EXPECT_EQ(Main().RotateInWorld, 60);
    EXPECT_TRUE(Main().m_bIsCheckGuide);
    EXPECT_EQ(Main().GetChangeLandInfo().m_uSceneID, 0u);
    EXPECT_EQ(Main().GetChangeLandInfo().m_x, 150);
    EXPECT_EQ(Main().GetChangeLandInfo().m_singlePlayerSkill9, 600505);
    ASSERT_TRUE(GameLaunch::GetInstance().m_GameInitDataLoadedCallBackInvoker) << "the launch ends in the login state";
    GameLaunch::GetInstance().RunGame();
    EXPECT_EQ(Main().GetGameState(), eGameState::eLogin);
    EXPECT_TRUE(log.Contains("InitAllXml Time="));
}

TEST_F(GameMainTest, SwitchingToTheCurrentStateCallsNoWindowSwitch) {
    // Counts over the whole log, which is not cleared in between, so the expected values are
    // totals: none, then one for the two login calls, then two.
    const auto switches = [this] {
        int n = 0;
        for (const auto& text : log.Texts())
            if (text == "GameLog SwitchGameStateUI 1") ++n;
        return n;
    };
    Main().SwitchGameState(eGameState::eLoadGameFirstData);
    EXPECT_EQ(switches(), 0);
    Main().SwitchGameState(eGameState::eLogin);
    Main().SwitchGameState(eGameState::eLogin);
    EXPECT_EQ(switches(), 1);
    Main().SwitchGameState(eGameState::eGame);
    EXPECT_EQ(switches(), 2);
    EXPECT_EQ(Main().GetGameState(), eGameState::eGame);
}

TEST_F(GameMainTest, TheWorldUpdateRunsOnlyInItsStates) {
    // The common logic's request lock times out in the world update only.
    for (int32_t n = 0; n <= 12; ++n) {
        SCOPED_TRACE(n);
        // The framework has already called SetUp once and will call TearDown once more at the end,
        // so tearing down first and then setting up keeps the pairs balanced.
        TearDown();
        SetUp();
        // State 0 is not switched to, because a fresh GameMain already stands in its first state.
        if (n != 0) Main().SwitchGameState(State(n));
        // With an argument IsLock sets the lock; without one, as below, it asks for it. The step
        // just past the time-out releases it only if the world update ran.
        LogicCommonNet::IsLock(true);
        Main().SingletonUpdate(1.0f, LogicCommonNet::kLockTimeOut + 0.1f);
        // 0xDAA has bits 1, 3, 5, 7, 8, 10 and 11 set. For n = 7 the shift leaves 0x1B, which is
        // odd, so the world runs; for n = 12 it leaves 0.
        const bool world = ((0xDAAu >> n) & 1u) != 0 && n <= 11;
        EXPECT_EQ(!LogicCommonNet::IsLock(), world);
    }
}

TEST_F(GameMainTest, PickingAndTheImmediateLoadCompleteFollowTheirMasks) {
    for (int32_t n = 0; n <= 12; ++n) {
        SCOPED_TRACE(n);
        TearDown();
        SetUp();
        if (n != 0) Main().SwitchGameState(State(n));
        EXPECT_EQ(Main().IsPickingState(), n == 7 || n == 10 || n == 11);
        // A wider set than the picking states: 2, 3 and 8 also count as loaded without a scene but
        // allow no picking.
        const bool atOnce = n == 2 || n == 3 || n == 7 || n == 8 || n == 10 || n == 11;
        EXPECT_EQ(Main().IsWorldLoadComplete(), atOnce) << "no scene is loading";
        EXPECT_EQ(Main().IsProbeState(), n == 7);
    }
}

TEST_F(GameMainTest, OutsideTheImmediateStatesTheSceneAndItsProgressDecide) {
    Main().SwitchGameState(eGameState::eGame);
    LoadEmptyScene();
    // The scene itself is loaded here, so only the missing done flag can hold the result back.
    EXPECT_FALSE(Main().IsWorldLoadComplete()) << "the progress record is not done";
    Main().GetSceneProcessInfo()->m_bDone = true;
    EXPECT_TRUE(Main().IsWorldLoadComplete());
}

TEST_F(GameMainTest, TheLoadingStepPicksTheNextStateFromTheMapShowType) {
    struct Case {
        eMapShowType show;
        bool inTreasureHouse;
        eGameState next;
    };
    using S = eMapShowType;
    // Only the two explore types look at the map: on the treasure-house map they lead to
    // eTreasureHouse, on another one to eProbe. Build and main city both end in eGame.
    const Case cases[] = {
        {S::eMapType_Fight, false, eGameState::eFight},
        {S::eMapType_Explore, false, eGameState::eProbe},
        {S::eMapType_Explore, true, eGameState::eTreasureHouse},
        {S::eMapType_ExploreEx, false, eGameState::eProbe},
        {S::eMapType_ExploreEx, true, eGameState::eTreasureHouse},
        {S::eMapType_Build, false, eGameState::eGame},
        {S::eMapType_MainCity, false, eGameState::eGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.show));
        TearDown();
        SetUp();
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        // The treasure-house map is map 77 of the settings.
        CommonXML::Instance().m_sTHouseCfg.nMapID = 77;
        // 77 equals the nMapID set above and 5 does not, which is how the case chooses between the
        // two explore results.
        Hub().m_nCurMapID = c.inTreasureHouse ? 77 : 5;
        Hub().m_eMapShowType = c.show;  // no window table: the stored show type is used
        Main().SwitchGameState(eGameState::eLoading);
        LoadEmptyScene();
        Main().GetSceneProcessInfo()->m_bDone = true;
        Main().SingletonUpdate(1.0f, 0.1f);
        EXPECT_EQ(Main().GetGameState(), c.next);
    }
}

TEST_F(GameMainTest, WithTheWindowTableButNoWorldMapRowTheMapCountsAsMainCity) {
    RegisterGameWindows();
    Hub().m_pAllUIDefines = std::make_shared<AllUIDefines>();
    // Fight would lead to eFight if the stored type were used. With the window table present the
    // type is worked out from the map's row, and map 999 has none, so the stored value is
    // overwritten.
    Hub().m_eMapShowType = eMapShowType::eMapType_Fight;
    Hub().m_nCurMapID = 999;
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    Main().SwitchGameState(eGameState::eLoading);
    LoadEmptyScene();
    Main().GetSceneProcessInfo()->m_bDone = true;
    Main().SingletonUpdate(1.0f, 0.1f);
    EXPECT_EQ(Hub().m_eMapShowType, eMapShowType::eMapType_MainCity);
    EXPECT_EQ(Main().GetGameState(), eGameState::eGame);
}

TEST_F(GameMainTest, WhileTheSceneIsNotDoneTheLoadingWindowShowsTheProgress) {
    RegisterGameWindows();
    platform::SceneObjects::Add(UILayouts::Build("LoadingMap"));
    Hub().m_pAllUIDefines = std::make_shared<AllUIDefines>();
    // The done flag is never set in this test, so the update stays in eLoading and passes text and
    // percentage on to the window.
    Main().SwitchGameState(eGameState::eLoading);
    LoadEmptyScene();
    Main().GetSceneProcessInfo()->strCurInfo = "地形";
    Main().GetSceneProcessInfo()->fPercent = 0.4f;
    Main().SingletonUpdate(1.0f, 0.1f);
    EXPECT_EQ(Main().GetGameState(), eGameState::eLoading);
    const LoadingMapUI* ui = Window<LoadingMapLogic>()->GetUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetLabel_LoadTextObject()->GetComponent<platform::UILabel>()->text, "地形");
    EXPECT_FLOAT_EQ(ui->GetSlider_LoadingObject()->GetComponent<platform::UISlider>()->value, 0.4f);
}

TEST_F(GameMainTest, InLocalModeTheDownloadFailureIsCheckedOnlyWhileLoading) {
    GlobleConfig::m_bLocalVersion = true;
    GlobleConfig::m_bDownLoadFailed = true;
    Main().SwitchGameState(eGameState::eLoading);
    Main().SingletonUpdate(1.0f, 0.1f);
    EXPECT_TRUE(LogicCommon::Instance().m_bNeedShowDownloadFailed) << "while loading the failure is shown";

    // Cleared by hand so that the second half shows whether the step raises it again;
    // m_bDownLoadFailed stays set throughout.
    LogicCommon::Instance().m_bNeedShowDownloadFailed = false;
    LoadEmptyScene();
    Main().GetSceneProcessInfo()->m_bDone = true;
    Main().SwitchGameState(eGameState::eLoading);
    Main().SingletonUpdate(1.0f, 0.1f);
    EXPECT_EQ(Main().GetGameState(), eGameState::eGame);
    EXPECT_FALSE(LogicCommon::Instance().m_bNeedShowDownloadFailed) << "a loaded world ends the local-mode step";
}

TEST_F(GameMainTest, ExitGameCallBackReturnsToLoginAndDropsTheMainRole) {
    // The local pointer keeps the role alive after the static one is dropped, so it can still be
    // asked whether it left the scene.
    auto role = std::make_shared<CMainRole>();
    GameMain::m_GameMainPlayer = role;
    Main().SwitchGameState(eGameState::eProbe);
    platform::RenderSettings::fog = true;
    Main().ExitGameCallBack(false);
    EXPECT_FALSE(platform::RenderSettings::fog) << "the scene fog is off at login";
    EXPECT_FALSE(role->IsInScene());
    EXPECT_FALSE(GameMain::m_GameMainPlayer);
    EXPECT_EQ(Main().GetGameState(), eGameState::eLogin);
}

}  // namespace
}  // namespace tolvane
