/*
 * Boots the Game component and checks what its Awake, Start, Update and application callbacks do
 * to the rest of the program. Awake copies the component's fields into static settings, so a test
 * has to set them beforehand. Booting also starts routines for the CSV list, the UI and the
 * progress bar, which the tests steer through flags such as GameLaunch::UILoadStep. Frame stands
 * in for the engine by moving the clock, calling Update and ticking the scheduler. The statics
 * outlive a Game, so they are reset before another one is booted.
 */
#include "frame/Game.h"

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "account/LoginNet.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/SingletonManager.h"
#include "frame/GameFrame.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "frame/Skin.h"
#include "net/MsgMgrInstance.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Storage.h"
#include "player/CServerTime.h"
#include "resources/DataPackResources.h"
#include "resources/GlobleConfig_IP.h"
#include "testsupport/game/LaunchLoadingScreen.h"

namespace tolvane {
namespace {

using test::FrameFixture;

class GameTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        bootObject = platform::GameObject::Create("Game");
        game = &bootObject->AddComponent<Game>();
        game->m_bLocalVersion = true;
    }
    // The boot object goes before the base fixture is torn down, because its component has
    // routines on the scheduler.
    void TearDown() override {
        bootObject.reset();
        FrameFixture::TearDown();
    }

    // One engine frame of `seconds`: the boot object's frame step, then the
    // routines, in the engine's order.
    void Frame(float seconds = 0.125f) {
        // The clock moves first so that Update and the routines see the same new time. The default
        // step of 0.125 is exact in binary, so 120 frames add up to exactly 15 s.
        platform::Time::GetInstance().BeginFrame(seconds);
        game->Update();
        platform::RoutineScheduler::GetInstance().Tick(platform::Time::GetInstance().time);
    }
    // Awake has to come before Start, as in the engine. Tests that need only the copied settings
    // call Awake alone.
    void Boot() {
        game->Awake();
        game->Start();
    }
    // Matches whole lines only, so a longer line that merely contains the text is not counted.
    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& line : log.Texts())
            if (line == text) ++n;
        return n;
    }

    std::shared_ptr<platform::GameObject> bootObject;
    // Points into bootObject, which owns the component; it must not be used once that object is
    // reset.
    Game* game = nullptr;
};

TEST_F(GameTest, UICameraFollowsScreenChangesAndWakeUpOnlyRemembersTheSize) {
    auto camera = std::make_shared<platform::Camera>();
    camera->orthographicSize = 5.0f;
    game->m_UICamera = camera;
    platform::Screen::width = 1080;
    platform::Screen::height = 2400;
    Boot();
    EXPECT_EQ(game->m_nOldWidth, 1080);
    EXPECT_EQ(game->m_nOldHeight, 2400);
    Frame();
    // The camera still has the 5.0 given above, so booting stored the screen size without resizing
    // the camera.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f) << "an unchanged screen leaves the camera";

    struct Change {
        int32_t width, height;
        float size;
    };
    // The size is the screen's height to width ratio measured against 1920 to 1080, and not less
    // than 1. For 1080 x 2400 that is 2400 / 1920 = 1.25; 720 x 1600 has the same shape and the
    // same size. A landscape 1920 x 1080 would give about 0.32 and stays at 1.
    for (const Change c : {Change{1080, 1920, 1.0f}, Change{1080, 2400, 1.25f}, Change{1920, 1080, 1.0f},
                           Change{1440, 2560, 1.0f}, Change{720, 1600, 1.25f}}) {
        platform::Screen::width = c.width;
        platform::Screen::height = c.height;
        Frame();
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << c.width << " x " << c.height;
        EXPECT_EQ(game->m_nOldWidth, c.width);
    }
}

// The remembered size belongs to the camera step: without a camera it stays 0 even when the screen
// changes.
TEST_F(GameTest, WithoutUICameraTheSizeIsNeverStored) {
    Boot();
    platform::Screen::width = 1080;
    Frame();
    EXPECT_EQ(game->m_nOldWidth, 0);
    EXPECT_EQ(game->m_nOldHeight, 0);
}

TEST_F(GameTest, CsvPhaseOfTheBarStopsAtFiftyStepsOverThirty) {
    const test::LaunchLoadingScreen bar;
    CsvListPack::s_bResLoaded = true;  // arrived, never parsed
    Boot();
    const float quest = 0.20f;
    const float cfg = 0.30f;
    // The bar moves one step per frame. After 49 steps it stands at 0.2 + 49 / 30 * 0.1, about
    // 0.3633, which is already past the 0.30 of cfg, since the steps are divided by 30 but run to
    // 50.
    for (int i = 0; i < 49; ++i) Frame();
    EXPECT_FLOAT_EQ(bar.Value(), quest + 49.0f / 30.0f * (cfg - quest));
    Frame();
    const float cap = quest + 50.0f / 30.0f * (cfg - quest);
    EXPECT_FLOAT_EQ(bar.Value(), cap);
    EXPECT_NEAR(cap, 0.3667f, 1e-4f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(bar.Value(), cap) << "the bar stops rising";
    // Reaching the cap does not end the routine; it keeps waiting for the list to be parsed.
    EXPECT_TRUE(platform::RoutineScheduler::GetInstance().IsRunning(game->m_ProgressRoutine));
}

TEST_F(GameTest, UIPhaseOfTheBarRunsSixtyStepsFromOtherObjectsToUI) {
    const test::LaunchLoadingScreen bar;
    Boot();
    Frame();
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f) << "nothing while the main UI is not requested";
    // This value is what lets the UI phase begin. The frame before it must leave the bar at 0.
    GameLaunch::UILoadStep = 0;
    // Half of the 60 steps give 0.70 + 0.5 * 0.20 = 0.80. Another 40 make 70 in total, more than
    // the phase has, and the bar holds at 0.90.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(bar.Value(), 0.70f + 30.0f / 60.0f * (0.90f - 0.70f));
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FLOAT_EQ(bar.Value(), 0.90f);
}

TEST_F(GameTest, BootStopsTheCsvRoutineOnceParsedAndTheOthersAtUILoadStepThree) {
    Boot();
    auto& routines = platform::RoutineScheduler::GetInstance();
    // The handles are copied because Game empties its own members when it stops a routine; the
    // copies can still be put to the scheduler afterwards.
    const platform::RoutineHandle csv = game->m_CsvRoutine;
    const platform::RoutineHandle ui = game->m_UIRoutine;
    const platform::RoutineHandle progress = game->m_ProgressRoutine;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(routines.IsRunning(csv));
    EXPECT_TRUE(routines.IsRunning(ui));

    CsvListPack::s_bResLoaded = true;
    CsvListPack pack(std::vector<uint8_t>{0, 0, 0, 0});  // a pack of no tables
    ASSERT_TRUE(pack.ParsedCSVList());
    Frame();
    EXPECT_TRUE(routines.IsRunning(csv)) << "parsed, but no stage has taken the list yet";
    // Parsing alone does not stop the CSV routine. It needs this flag as well, so that the list is
    // not given up before a stage has used it.
    GlobleConfig::m_bInitCsvOk = true;  // the CSV stage took it
    Frame();
    EXPECT_FALSE(routines.IsRunning(csv));
    EXPECT_FALSE(game->m_CsvRoutine);
    EXPECT_TRUE(routines.IsRunning(progress));

    // Step 3 ends the UI and progress routines together, within a single frame.
    GameLaunch::UILoadStep = 3;
    Frame();
    EXPECT_FALSE(game->m_UIRoutine);
    EXPECT_FALSE(game->m_ProgressRoutine);
    EXPECT_FALSE(routines.IsRunning(ui));
    EXPECT_FALSE(routines.IsRunning(progress));
}

TEST_F(GameTest, UIRoutineRunsTheSecondUIStepAndEnds) {
    Boot();
    // One frame carries step 2 to 3, and the routine ends by the next frame.
    GameLaunch::UILoadStep = 2;
    Frame();
    EXPECT_EQ(GameLaunch::UILoadStep, 3);
    Frame();
    EXPECT_FALSE(platform::RoutineScheduler::GetInstance().IsRunning(game->m_UIRoutine));
}

TEST_F(GameTest, RawResourcesAreForcedOffOnPhonesOnly) {
    struct Case {
        platform::RuntimePlatform platform;
        bool raw;
        bool fakeURL;
    };
    for (const Case c : {Case{platform::RuntimePlatform::Android, false, true},
                         Case{platform::RuntimePlatform::IPhonePlayer, false, true},
                         Case{platform::RuntimePlatform::LinuxPlayer, true, false},
                         Case{platform::RuntimePlatform::WindowsPlayer, true, false}}) {
        // The settings are static and would carry one platform's result into the next round.
        FrameFixture::ResetAll();
        platform::Application::platform = c.platform;
        Game boot;
        boot.m_bLocalVersion = true;
        // Raw loading is asked for on every platform, so a false result can only come from the
        // platform check in Awake. The fake URL flag turns out the opposite way in each case.
        boot.m_bLoadRawResource = true;
        boot.Awake();
        EXPECT_EQ(boot.m_bLoadRawResource, c.raw);
        EXPECT_EQ(GlobleConfig::m_bLoadRawResource, c.raw);
        EXPECT_EQ(boot.UseFakeURL, c.fakeURL);
        EXPECT_EQ(GlobleConfig_IP::m_bUseFakeURL, c.fakeURL);
    }
}

TEST_F(GameTest, WakeUpCopiesTheSettingsAndBuildsTheStartRecord) {
    game->PLTType = PLT_Android;
    game->m_bIgnoreSkin = true;
    game->m_bComCoreStep = true;
    game->bOpenCh = false;
    game->PlatformType = ePlatform_IPay_H5;
    game->AdvPlatform = eBaiDu;
    game->bOpenDebugWarn = false;
    GameMain::GetInstance().UseChannelSDK = true;
    // The fields above have to be set by now: this call reads them and builds the start record.
    game->Awake();

    EXPECT_EQ(MsgMgrInstance::PlatForm, PLT_Android);
    EXPECT_TRUE(Skin::bIgnoreSkin);
    EXPECT_TRUE(CommonDefine::m_bComCore1);
    EXPECT_FALSE(LogicCommon::m_bOpenRc);
    EXPECT_EQ(QuonSdk::g_platform, ePlatform_IPay_H5);
    EXPECT_EQ(QuonSdk::AdvtisePlatform, eBaiDu);
    EXPECT_FALSE(DebugCustom::EnableLogWarn);
    EXPECT_TRUE(DebugCustom::EnableLog);
    EXPECT_EQ(platform::Screen::sleepTimeout, platform::Screen::kNeverSleep);
    EXPECT_EQ(GlobleConfig_IP::m_curPlatform, 11);
    EXPECT_TRUE(GameMain::GetInstance().UseChannelSDK) << "local mode keeps the channel SDK";

    const stChangeLandInfo& info = GameMain::GetInstance().GetChangeLandInfo();
    EXPECT_EQ(info.m_uSceneID, 404u);
    EXPECT_EQ(info.m_x, 100);
    EXPECT_EQ(info.m_iMoveSpeed, 5);
    EXPECT_TRUE(info.m_bLocalVersion);
    // The path is put together from the data path at the time of the call, so the test builds its
    // expectation the same way instead of fixing a string.
    EXPECT_EQ(info.m_strPlatformLoadPath, "jar:file://" + platform::Application::dataPath() + "!/assets/");
    for (const bool bSwitch : {info.m_bLogState, info.m_bLogAction, info.m_bShowFPS, info.m_bLogFile, info.m_bLogLua})
        EXPECT_FALSE(bSwitch) << "the start record's log switches are off";

    // Awake installed this callback, so calling it shows that copied text reaches the platform
    // clipboard.
    LogicCommon::Instance().m_CallbackClipBoard("copied");
    EXPECT_EQ(platform::GetClipboardText(), "copied");
}

TEST_F(GameTest, OnlineWakeUpHandsItsObjectOverAndSwitchesTheChannelSdkOff) {
    GameMain::GetInstance().UseChannelSDK = true;
    // The one setting that differs from the local-mode test, where the channel SDK stayed on.
    game->m_bLocalVersion = false;
    game->Awake();
    EXPECT_FALSE(GameMain::GetInstance().UseChannelSDK);
}

TEST_F(GameTest, DebugLoginPassesTheParameterOnAndNeverLogsThePassword) {
    game->LoginParameter = "com.tolvane|1.0|42|hero|s3cr3t-pass";
    // The parameter is well formed, so a null result can only mean that Awake did not pass it on.
    game->Awake();
    EXPECT_EQ(LoginNet::GetInstance().GetLoginParameter(), nullptr) << "read only with m_bDebugMoney";

    bootObject.reset();  // its components go with the scheduler they started on
    FrameFixture::ResetAll();
    // A second Game on the stack, booted with the debug switch on. Of the five fields between the
    // bars, the fourth becomes the account name and the fifth the password.
    Game boot;
    boot.m_bLocalVersion = true;
    boot.m_bDebugMoney = true;
    boot.LoginParameter = "com.tolvane|1.0|42|hero|s3cr3t-pass";
    boot.Awake();
    boot.Start();
    const LoginNet::LoginParameter* parameter = LoginNet::GetInstance().GetLoginParameter();
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->strAccountName, "hero");
    EXPECT_EQ(parameter->strPassword, "s3cr3t-pass");
    EXPECT_TRUE(GlobleConfig::m_bDebugMoney);
    // Searches for a fragment, so a shortened or partly printed password would be found too.
    EXPECT_FALSE(log.Contains("s3cr3t")) << "the password reached a log line";
}

TEST_F(GameTest, LoginParameterOfAnotherFieldCountIsIgnored) {
    // The first two texts have four and six fields, one fewer and one more than the five that are
    // accepted.
    for (const char* text : {"a|b|c|d", "a|b|c|d|e|f", ""}) {
        LoginNet::GetInstance().SetLoginParameter(text);
        EXPECT_EQ(LoginNet::GetInstance().GetLoginParameter(), nullptr) << text;
    }
}

TEST_F(GameTest, PingAtOnceThenEveryFifteenSecondsAndEachRepeatAddsASchedule) {
    game->Awake();
    EXPECT_EQ(Count("ping"), 1);
    for (int i = 0; i < 119; ++i) Frame();  // 14.875 s
    EXPECT_EQ(Count("ping"), 1);
    Frame();  // 15 s
    EXPECT_EQ(Count("ping"), 2);

    // Logs a ping at once and starts a second 15 s schedule beside the first. Both fall due at 30
    // s, so the count goes from 3 to 5 in that frame.
    LogicCommon::Instance().m_CallbackRepeat();
    EXPECT_EQ(Count("ping"), 3);
    for (int i = 0; i < 120; ++i) Frame();  // 30 s
    EXPECT_EQ(Count("ping"), 5);
}

TEST_F(GameTest, QuitLogsItsStepsAroundTheFrameDriversQuit) {
    Boot();
    Frame();
    // Drops the lines of the boot, so that the first remaining line is the first one written by
    // quitting.
    log.Clear();
    game->OnApplicationQuit();
    const auto texts = log.Texts();
    // An ASSERT, because the lines below index into the vector. Only the first two and the last
    // line are fixed; what the frame driver logs between them is left open.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front(), "quit");
    EXPECT_EQ(texts[1], "ExitGame---OnApplicationQuit");
    EXPECT_EQ(texts.back(), "Analyst: OnApplicationQuit");
    EXPECT_EQ(plugin->closed, std::vector<int32_t>{0});
    // The lookup gives null, so quitting has taken the singletons out of the manager.
    EXPECT_EQ(SingletonManager::GetInstance().GetSingleton("MouseMgr"), nullptr);
}

TEST_F(GameTest, PauseAndFocusReachTheFrameDriverAndLog) {
    // Neither Awake nor Start has run here, so both callbacks have to work on a component that has
    // not booted.
    game->OnApplicationPause(true);
    EXPECT_TRUE(log.Contains("Analyst: OnApplicationPause"));
    game->OnApplicationFocus(true);
    EXPECT_TRUE(log.Contains("Analyst: OnApplicationFocus"));
}

TEST_F(GameTest, FramesForwardTheRealStepEvenWhenTheGameClockIsStopped) {
    Boot();
    std::vector<std::string> calls;
    // The recorder writes into calls, which is declared before it and so outlives it.
    test::RecordingSingleton recorder("r", &calls);
    SingletonManager::GetInstance().AddSingleton("recorder", &recorder);
    // Stops the scaled clock. The recorded numbers are the running real time and the step: 0.5 and
    // 0.5, then 0.75 and 0.25, with before, update and after called in that order in each frame.
    platform::Time::GetInstance().timeScale = 0.0f;
    Frame(0.5f);
    Frame(0.25f);
    const std::vector<std::string> expected = {"r before 0.5 0.5",   "r update 0.5 0.5",   "r after 0.5 0.5",
                                               "r before 0.75 0.25", "r update 0.75 0.25", "r after 0.75 0.25"};
    EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace tolvane
