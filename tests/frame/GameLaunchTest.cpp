/*
 * Runs the launch from start-up to the login state and checks its loading screen. The launch tests
 * write a small package to a temporary folder, boot the Game object on it, and step frames until
 * login opens or a frame budget is spent; others call GameLaunch's stages directly to hold the
 * chain at one point. Progress is read from the waiting stage's name, the UI load step, the global
 * switches and the order of log lines. The package has to be written, and the asset path set,
 * before the boot. The last tests work on the loading bar, the connection warning and the download
 * panel without booting.
 */
#include "frame/GameLaunch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "LaunchPackage.h"
#include "character/LogicCommon.h"
#include "core/GlobleConfig.h"
#include "frame/Game.h"
#include "frame/GameData.h"
#include "frame/GameDownLoadWarm.h"
#include "frame/GameMain.h"
#include "platform/Behaviour.h"
#include "platform/SceneObjects.h"
#include "platform/Storage.h"
#include "platform/UIEventSystem.h"
#include "platform/UITexture.h"
#include "platform/UIWidgets.h"
#include "resources/DataPackResources.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/Launcher.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LaunchLoadingScreen.h"

namespace tolvane {
namespace {

using Rows = std::vector<test::LaunchPackage::Resource>;

// The boot object on a package written into a folder, run frame by frame.
class GameLaunchTest : public test::FrameFixture {
protected:
    // The base set-up comes first, then the two paths, so that both point into this test's folder
    // before anything is loaded. The local version is switched on before Boot calls Awake.
    void SetUp() override {
        FrameFixture::SetUp();
        platform::SetStreamingAssetsPath(folder.Path() / "package");
        platform::SetPersistentDataPath(folder.Path() / "data");
        bootObject = platform::GameObject::Create("Game");
        game = &bootObject->AddComponent<Game>();
        game->m_bLocalVersion = true;
    }
    // Undoes SetUp in reverse order: the boot object goes while the base fixture's state still
    // exists.
    void TearDown() override {
        bootObject.reset();
        FrameFixture::TearDown();
    }
    // Writes to the folder SetUp chose as the asset path, so a test only has to end its chain with
    // Write before it boots.
    test::LaunchPackage Package() { return test::LaunchPackage(folder.Path() / "package"); }

    // The order matters: time moves on first, then the game updates, then the routines are ticked
    // with the new time. A step of 0.125 s has an exact binary value, so the summed time does not
    // drift.
    void Frame() {
        platform::Time::GetInstance().BeginFrame(0.125f);
        game->Update();
        platform::RoutineScheduler::GetInstance().Tick(platform::Time::GetInstance().time);
    }
    // Frames until the state is login or the budget is spent; each frame
    // records a UI load step that differs from the last one seen.
    bool RunToLogin(int budget = 200) {
        // The default budget of 200 frames is 25 s of game time, less than the 30 s stage
        // time-out, so a stage that hangs ends the loop before the time-out could report it. The
        // state is checked ahead of each frame, and the return after the loop covers a login
        // reached in the very last one.
        for (int i = 0; i < budget; ++i) {
            if (GameMain::GetInstance().GetGameState() == eGameState::eLogin) return true;
            Frame();
            if (steps.empty() || steps.back() != GameLaunch::UILoadStep) steps.push_back(GameLaunch::UILoadStep);
        }
        return GameMain::GetInstance().GetGameState() == eGameState::eLogin;
    }
    void Boot() {
        game->Awake();
        game->Start();
        // Records the step as it stands before the first frame, so a complete run starts with -1.
        steps.push_back(GameLaunch::UILoadStep);
    }
    // Gives the index of the first log line that equals the text exactly, or the number of lines
    // if there is none. Callers have to allow for that: an absent line sorts behind all present
    // ones.
    size_t Position(const std::string& line) const {
        const auto texts = log.Texts();
        return static_cast<size_t>(std::find(texts.begin(), texts.end(), line) - texts.begin());
    }
    // Searching backwards from position 0 can only match at the start of the line, which makes
    // this a starts-with test.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& line : log.Texts())
            if (line.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    test::TempFolder folder{"tolvane-launch"};
    std::shared_ptr<platform::GameObject> bootObject;
    // Points into bootObject, which owns it, so it is valid only between SetUp and TearDown.
    Game* game = nullptr;
    std::vector<int32_t> steps;
};

TEST_F(GameLaunchTest, TheLocalPackageLeadsToLoginInStagesAndStopsTheStartUpRoutines) {
    Package()
        .Necessary({{"shd_package", eRT_Material}, {"anim_package", eRT_AnimationClip}, {"ui_game_main", eRT_UI}})
        .Write();
    int opened = 0;
    Boot();
    GameLaunch::GetInstance().AddCallBackWhenDataLoaded([&opened] { ++opened; });
    ASSERT_TRUE(RunToLogin()) << "waiting at " << GameLaunch::GetInstance().WaitingStage();
    // RunToLogin returns as soon as it sees the login state; one more frame lets the work that
    // follows the switch finish before it is checked.
    Frame();

    EXPECT_EQ(steps, (std::vector<int32_t>{-1, 0, 1, 2, 3}));
    EXPECT_EQ(opened, 1) << "the init-data callback runs once";
    EXPECT_FALSE(GlobleConfig::m_bLauncher);
    EXPECT_TRUE(GlobleConfig::m_bInitCsvOk);
    EXPECT_TRUE(GlobleConfig::m_bInitResOk);
    EXPECT_TRUE(GlobleConfig::m_bLoadResourceFromLocalPackage);
    EXPECT_FALSE(game->m_CsvRoutine);
    EXPECT_FALSE(game->m_UIRoutine);
    EXPECT_FALSE(game->m_ProgressRoutine);
    // The current count runs down from 3 to 0 as the resources are dealt with, while the total
    // keeps its 3.
    EXPECT_EQ(GameLaunch::GetInstance().GetCurNecessaryFileCount(), 0);
    EXPECT_EQ(GameLaunch::GetInstance().GetTotalNecessaryFileCount(), 3);
    ASSERT_TRUE(GameData::GetInstance().GetGameMainUI());
    // The suffix shows that the main UI is an instance made from the loaded resource, not the
    // resource itself.
    EXPECT_EQ(GameData::GetInstance().GetGameMainUI()->name, "ui_game_main(Clone)");

    const std::vector<std::string> order = {"StartLauncher",
                                            "Table version = -1,Res Version = -1",
                                            "Load Game Necessary Data shd_package",
                                            "Load Game Necessary Data anim_package",
                                            "Load Game Necessary Data ui_game_main",
                                            "SwitchGameState Login ",
                                            "InitCompleted",
                                            "Succeeded Load Game Necessary Data"};
    // Compares neighbours only. If a line in the middle is absent, its position is the log's size,
    // and it then fails as the earlier line of the next pair.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(Position(order[i - 1]), Position(order[i])) << order[i - 1] << " before " << order[i];
    // The last line has no next pair to expose its absence, so it needs this check of its own.
    EXPECT_LT(Position(order.back()), log.Texts().size());
    EXPECT_FALSE(log.Contains("not found res in necessary file"));
}

TEST_F(GameLaunchTest, TheBundledSamplePackageReachesLoginWithTheLaunchFinished) {
    // Replaces the path from SetUp, and has to do so before Boot, which starts reading the
    // package.
    platform::SetStreamingAssetsPath(TOLVANE_SAMPLE_PACKAGE_DIR);
    Boot();
    ASSERT_TRUE(RunToLogin()) << "waiting at " << GameLaunch::GetInstance().WaitingStage();
    Frame();
    EXPECT_EQ(GameLaunch::UILoadStep, 3);
    EXPECT_FALSE(GlobleConfig::m_bLauncher);
    EXPECT_TRUE(GlobleConfig::m_bInitCsvOk);
    EXPECT_TRUE(GlobleConfig::m_bInitResOk);
    auto& routines = platform::RoutineScheduler::GetInstance();
    // Asks the scheduler itself whether the three start-up routines still run, which holds whether
    // or not the game has cleared its handles.
    for (platform::RoutineHandle handle : {game->m_CsvRoutine, game->m_UIRoutine, game->m_ProgressRoutine})
        EXPECT_FALSE(routines.IsRunning(handle));
    EXPECT_TRUE(ResInfosResource::GetResInfo("shd_package", true));
    EXPECT_FALSE(log.Contains("failed to load"));
}

TEST_F(GameLaunchTest, TheMainUIIsRequestedRightAfterTheLastOtherNecessaryResource) {
    // The main UI stands second here, so a launch that simply followed the table would request it
    // after one resource and not after four.
    const Rows rows = {{"anim_package", eRT_AnimationClip},
                       {"ui_game_main", eRT_UI},
                       {"shd_package", eRT_Material},
                       {"san_package", eRT_SceneAnim},
                       {"cut_package", eRT_CutScene}};
    Package().Necessary(rows).Write();
    Boot();
    // A value of -1 means the request has not been seen yet. The loop ends in the first frame
    // where the UI manager holds an active resource, and keeps the number of load lines logged up
    // to then.
    int countedBeforeRequest = -1;
    for (int i = 0; i < 200 && countedBeforeRequest < 0; ++i) {
        Frame();
        const ResourceManager* ui = ResourceManagerFactory::GetManager(eRT_UI);
        // The manager can still be null in early frames, so the pointer is tested before its
        // resources are counted.
        if (ui && ui->ActiveResources().Count() > 0) countedBeforeRequest = Count("Load Game Necessary Data ");
    }
    // Five rows less the main UI gives 4: the others have all been logged, and the UI's own line
    // has not been written yet.
    EXPECT_EQ(countedBeforeRequest, static_cast<int>(rows.size()) - 1);
    EXPECT_TRUE(RunToLogin());
}

// The second list names rows that are left out of the resource index. Such a row can never load,
// so it has to be taken off the count in another way, or the launch would wait for it for ever.
TEST_F(GameLaunchTest, ANecessaryRowWithoutIndexEntryIsCountedDownAndLoginStillOpens) {
    Package()
        .Necessary({{"shd_package", eRT_Material}, {"ltm_001", eRT_LightMap}, {"ui_game_main", eRT_UI}}, {"ltm_001"})
        .Write();
    Boot();
    ASSERT_TRUE(RunToLogin());
    EXPECT_TRUE(log.Contains("必备资源不存在，名字：ltm_001"));
}

TEST_F(GameLaunchTest, LoadedMarkerEffectsRecordTheirResourceIds) {
    Package()
        .Necessary({{"vfx_playerborn", eRT_Effect},
                    {"vfx_task_main1", eRT_Effect},
                    {"vfx_wenhaoex01", eRT_Effect},
                    {"ui_game_main", eRT_UI}})
        .Write();
    Boot();
    ASSERT_TRUE(RunToLogin());
    struct Slot {
        const char* name;
        uint32_t id;
    };
    // The ids are copied into the slots when this list is built, so it has to stand after
    // RunToLogin; built earlier, it would hold the values from before the effects were loaded.
    for (const Slot& slot :
         {Slot{"vfx_playerborn", ShowId::Player_Replace_Effect}, Slot{"vfx_task_main1", ShowId::TaskAccept_Effect},
          Slot{"vfx_wenhaoex01", ShowId::SectsTaskReceive_Effect}}) {
        const auto entry = ResInfosResource::GetResInfo(slot.name, true);
        ASSERT_TRUE(entry) << slot.name;
        EXPECT_EQ(slot.id, entry->nResID) << slot.name;
    }
    EXPECT_EQ(ShowId::TaskComplete_Effect, 0u) << "not loaded, not set";
}

// Unlike the row without an index entry, this one stays in the index. The launch names it in the
// log and still goes on to login.
TEST_F(GameLaunchTest, AnUnknownNecessaryResourceIsCountedDownAndNamed) {
    Package().Necessary({{"mdl_unknown", eRT_Model}, {"ui_game_main", eRT_UI}}).Write();
    Boot();
    ASSERT_TRUE(RunToLogin());
    EXPECT_TRUE(log.Contains("not found res in necessary file mdl_unknown"));
}

TEST_F(GameLaunchTest, WithoutTheNecessaryTableTheLaunchStopsBeforeLogin) {
    Package().Necessary({{"ui_game_main", eRT_UI}}).WithoutNecessaryTable().Write();
    Boot();
    // A budget of 100 frames is 12.5 s, far short of the stage time-out, so the stop comes from
    // the failed table. The state, the launcher switch and the UI step must all remain as they
    // were before the necessary data.
    EXPECT_FALSE(RunToLogin(100));
    EXPECT_TRUE(log.Contains("failed to load necessary table"));
    EXPECT_EQ(GameMain::GetInstance().GetGameState(), eGameState::eLoadGameFirstData);
    EXPECT_TRUE(GlobleConfig::m_bLauncher);
    EXPECT_EQ(GameLaunch::UILoadStep, -1);
}

TEST_F(GameLaunchTest, AMissingPackageFileStopsTheChainAtItsStage) {
    struct Case {
        std::string file;
        std::string stage;
    };
    // Pairs the file left out of the package with the stage that waits for it, so the test shows
    // not only that the chain stops but where.
    for (const Case& c : {Case{"config/res.kestra", "OnPatchFinished_Fourth"},
                          Case{"config/xml.kestra", "OnTableListLoaded_Seventh"}}) {
        SCOPED_TRACE(c.file);
        // The framework runs SetUp once per test, so the loop makes a fresh game for each case by
        // hand. The framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        // The temporary folder outlives the manual TearDown, so each case gets its own subfolder;
        // otherwise the second package would be mixed with files of the first. The path is set
        // after SetUp, which points it elsewhere.
        const auto package = folder.Path() / c.stage;
        platform::SetStreamingAssetsPath(package);
        test::LaunchPackage(package)
            .Necessary({{"shd_package", eRT_Material}, {"ui_game_main", eRT_UI}})
            .WithoutFile(c.file)
            .Write();
        Boot();
        // 60 frames are 7.5 s, so the stage ends because its file failed to load and not because
        // it timed out; the log line checked below says stopped.
        EXPECT_FALSE(RunToLogin(60));
        EXPECT_EQ(GameLaunch::GetInstance().WaitingStage(), c.stage);
        EXPECT_TRUE(log.Contains("launch stage " + c.stage + " stopped"));
    }
}

TEST_F(GameLaunchTest, AStageThatNeverAnswersIsNamedAfterTheTimeOut) {
    GameLaunch& launch = GameLaunch::GetInstance();
    GlobleConfig::SetLoadRawResource(false);
    GlobleConfig::m_bLoadResourceFromLocalPackage = true;
    // No manager for the main-version file: its request never answers.
    launch.OnStartLauncher();
    ASSERT_EQ(launch.WaitingStage(), "StartLoadData_MainVersion");
    // The first check starts the clock at 1.0. The next, at 30.5, is 29.5 s later and stays
    // silent; the one at 31.0 reaches the full 30 s and names the stage.
    launch.CheckStageTimeOut(1.0f);
    launch.CheckStageTimeOut(1.0f + GameLaunch::kStageTimeOut - 0.5f);
    EXPECT_FALSE(log.Contains("got no answer"));
    launch.CheckStageTimeOut(1.0f + GameLaunch::kStageTimeOut);
    EXPECT_TRUE(log.Contains("launch stage StartLoadData_MainVersion got no answer within 30 s"));
}

TEST_F(GameLaunchTest, WithRawResourcesTheMainVersionFileIsNeverRequested) {
    // The managers have to exist here, because the checks read their active resources to see which
    // file was requested.
    GameData::GetInstance().InitAllModules();
    GlobleConfig::SetLoadRawResource(true);
    GameLaunch::GetInstance().OnStartLauncher();
    EXPECT_FALSE(GlobleConfig::m_bLoadResourceFromLocalPackage) << "raw resources keep the package switch";
    // No request for the main version and one for the next file: the launch goes straight on to
    // the stage that waits for the latter.
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_MainVersionInfo)->ActiveResources().Count(), 0);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_UtilitesExtend)->ActiveResources().Count(), 1);
    EXPECT_EQ(GameLaunch::GetInstance().WaitingStage(), "LoadedUtilitesExtend");
}

TEST_F(GameLaunchTest, ContinueRunGameWaitsForTheResourcesAndRunsTheCallbackOnce) {
    GameLaunch& launch = GameLaunch::GetInstance();
    int opened = 0;
    launch.SetCallBackWhenDataLoaded([&opened] { ++opened; });
    GlobleConfig::m_bLauncher = true;
    // The necessary resources are not ready, so this has to change nothing: the callback is not
    // run and the launcher switch stays on.
    launch.ContinueRunGame();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(GlobleConfig::m_bLauncher);
    EXPECT_FALSE(log.Contains("Succeeded Load Game Necessary Data"));
    // Opens the game without waiting for the resources. It runs the callback and turns the
    // launcher switch off, and a second call must not run the callback again.
    launch.RunGame();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(GlobleConfig::m_bLauncher);
    launch.RunGame();
    EXPECT_EQ(opened, 1) << "the callback is cleared after its call";
}

TEST_F(GameLaunchTest, ACsvListParsedAfterItsCallbackReachesTheXmlStageThroughTheCsvRoutine) {
    Boot();
    GameLaunch& launch = GameLaunch::GetInstance();
    // The CSV list answered before it was parsed: the stage waits.
    const auto entry = Launcher::GetConfigRes_Local(GlobleConfig_IP::s_CsvPackFile, eRT_CsvList);
    // The stage is handed this resource by the test itself, so it gets its answer while the list
    // is still unparsed. That is an order the normal boot would not reliably produce.
    const auto list = ResourceManagerFactory::LoadResource(entry);
    ASSERT_TRUE(list);
    launch.OnIniResLoaded_Sixth(*list);
    EXPECT_EQ(launch.WaitingStage(), "OnIniResLoaded_Sixth");
    EXPECT_FALSE(GlobleConfig::m_bInitCsvOk);
    // Several frames pass so that the CSV routine gets its turns and still does not move the
    // launch on.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(launch.WaitingStage(), "OnIniResLoaded_Sixth") << "nothing while the list is not parsed";

    // The launch is never given this pack, so the parse has to leave a mark that the CSV routine
    // can see without it. One frame later the routine passes the launch to the XML stage and ends.
    CsvListPack pack(std::vector<uint8_t>{0, 0, 0, 0});
    ASSERT_TRUE(pack.ParsedCSVList());
    Frame();
    EXPECT_TRUE(GlobleConfig::m_bInitCsvOk);
    EXPECT_EQ(launch.WaitingStage(), "OnTableListLoaded_Seventh");
    EXPECT_FALSE(platform::RoutineScheduler::GetInstance().IsRunning(game->m_CsvRoutine)) << "it ends with the hand-on";
}

// ---- Loading bar and pictures ---------------------------------------------------

class LoadingScreenTest : public test::FrameFixture {};

TEST_F(LoadingScreenTest, TheBarAndThePicturesAreFoundOnceAndShown) {
    const test::LaunchLoadingScreen screen;
    platform::GameObject* slider = screen.Part("Slider_Logo");
    platform::GameObject* load = screen.Part("Texture_LoadLogo");
    platform::GameObject* launcher = screen.Part("Texture_Launcher");
    ASSERT_TRUE(slider && load && launcher);
    // Both pictures start invisible, so an alpha of 1 afterwards proves that the calls set it.
    load->GetComponent<platform::UITexture>()->alpha = 0.0f;
    launcher->GetComponent<platform::UITexture>()->alpha = 0.0f;

    GameLaunch& launch = GameLaunch::GetInstance();
    GameMain::GetInstance().SetLoadInfo(eResLoadStage_Csv);
    EXPECT_FLOAT_EQ(screen.Value(), 0.20f);
    EXPECT_EQ(GameMain::GetInstance().GetLoadInfo(), "加载XML信息");
    EXPECT_TRUE(load->activeSelf());
    EXPECT_FLOAT_EQ(load->GetComponent<platform::UITexture>()->alpha, 1.0f);
    // Each stage has its own fixed bar value, so the bar can go back: from 0.20 for the CSV stage
    // to 0.10 for this one.
    GameMain::GetInstance().SetLoadInfo(eResLoadStage_XML);
    EXPECT_EQ(GameMain::GetInstance().GetLoadInfo(), "加载表格信息");
    EXPECT_FLOAT_EQ(screen.Value(), 0.10f);
    GameMain::GetInstance().SetLoadInfo(eResLoadStage_Version);
    EXPECT_EQ(GameMain::GetInstance().GetLoadInfo(), "加载表格信息") << "a stage without text changes nothing";

    // One of four items done puts the bar a quarter of the way between the two stages' values:
    // 0.70 + 0.25 * 0.20 = 0.75.
    launch.CalcLoadPercent(eResLoadStage_UI, eResLoadStage_Other_Objects, 1, 4);
    EXPECT_FLOAT_EQ(screen.Value(), 0.70f + 0.25f * (0.90f - 0.70f));

    launch.SetLauncherInfoVisable(true);
    EXPECT_FLOAT_EQ(launcher->GetComponent<platform::UITexture>()->alpha, 1.0f);
    // Found once: hiding the bar's object does not lose it.
    slider->SetActive(false);
    // Drawing makes the hidden bar active again as well as setting its value.
    launch.DrawResLoadeInfo(0.5f);
    EXPECT_TRUE(slider->activeSelf());
    EXPECT_FLOAT_EQ(screen.Value(), 0.5f);
    // Hiding switches the whole object off, whereas showing was checked by its alpha.
    launch.SetLauncherInfoVisable(false);
    EXPECT_FALSE(launcher->activeSelf());
}

// The connection warning hides when first looked at, and shows from nine
// seconds on while no login answer came; the world's load hides the logo.
TEST_F(LoadingScreenTest, TheWarningWaitsNineSecondsAndTheLogoGoesWithTheLoad) {
    const test::LaunchLoadingScreen screen;
    platform::GameObject* warning = screen.Part("NetConnect");
    ASSERT_NE(warning, nullptr);
    GameLaunch& launch = GameLaunch::GetInstance();
    // The first call hides the warning and starts the count at 1.0. At 9.5 only 8.5 s have passed;
    // at 10.0 the nine seconds are full and the warning shows.
    launch.WarnNetConnectState(1.0f);
    EXPECT_FALSE(warning->activeSelf());
    launch.WarnNetConnectState(9.5f);
    EXPECT_FALSE(warning->activeSelf()) << "not yet nine seconds";
    launch.WarnNetConnectState(10.0f);
    EXPECT_TRUE(warning->activeSelf());
    // Once the login answer is in, the warning hides however long the wait was. The switch is
    // static, so it is set back below to keep it from reaching later tests.
    LogicCommon::m_bRecvedLoginInfo = true;
    launch.WarnNetConnectState(11.0f);
    EXPECT_FALSE(warning->activeSelf());
    LogicCommon::m_bRecvedLoginInfo = false;

    ASSERT_TRUE(screen.Part("GameLogo")->activeSelf());
    GameMain::GetInstance().CloseLogo();
    EXPECT_FALSE(screen.Part("GameLogo")->activeSelf());
}

// The warning panel of a file that failed twice names it, and a finger on
// its retry button fetches it again and hides the panel.
TEST_F(LoadingScreenTest, TheDownloadPanelNamesTheFileAndItsButtonTakesAFinger) {
    const auto panel = MakeGameDownLoadWarm();
    Launcher& launcher = Launcher::GetInstance();
    // The description and the resource to fetch are stored in the launcher before the panel is
    // shown; the panel takes its text from there when it ticks.
    launcher.m_PatchInfo.m_strDesc = "Failed Download filecfg";
    launcher.m_PatchInfo.callbackRes =
        std::make_shared<Resource>(Launcher::GetConfigRes_Local("filecfg.kestra", eRT_SingleFileCfg));
    GameMain::GetInstance().SetGameDownLoadWarm(true);
    ASSERT_TRUE(GameDownLoadWarmShown());
    // The label is read only after a tick, which is when the panel brings its text up to date.
    platform::BehaviourLoop::Tick(*panel, 0.1f);
    const platform::Transform* desc = panel->transform().Find("Label_Desc");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->gameObject().GetComponent<platform::UILabel>()->text, "Failed Download filecfg");

    const platform::Transform* button = panel->transform().Find("Button_Retry");
    ASSERT_NE(button, nullptr);
    // Works out where the button lies on the screen, so that the touch test uses the same area a
    // finger would hit. An empty area could not be hit at all.
    const platform::Rect area = platform::UIEventSystem::ScreenArea(button->gameObject());
    EXPECT_GT(area.width, 0.0f);
    EXPECT_GT(area.height, 0.0f);
    const platform::Transform* label = panel->transform().Find("Label_Desc");
    EXPECT_FALSE(area.Contains(platform::UIEventSystem::ScreenArea(label->gameObject()).center()))
        << "the label and the button stand apart";
    // The hit test at the button's centre has to return the button itself; a widget lying over it
    // would take the touch instead.
    EXPECT_EQ(platform::UIEventSystem::WidgetAt(area.center()).get(), &button->gameObject());
    ASSERT_TRUE(platform::UIEventSystem::Click(button->gameObject()));
    EXPECT_FALSE(GameDownLoadWarmShown());
    // The scene objects are shared between tests, so the panel is taken out again before it is
    // destroyed.
    platform::SceneObjects::Remove(panel.get());
}

}  // namespace
}  // namespace tolvane
