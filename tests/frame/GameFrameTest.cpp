/*
 * Drives GameFrame by hand and checks what a frame does and in which order: the singletons' ticks,
 * message handling in the wait between frames, and resource collection. The remaining tests cover
 * its other entry points, namely start-up configuration, quitting, pausing and the gate fields. A
 * test usually puts recording singletons, a manager or a network plugin into the shared
 * registries, calls one entry point, and reads the outcome from the log, the global settings or
 * the plugin. Registration has to come before the call, since a frame reaches only what is
 * registered.
 */
#include "frame/GameFrame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "FrameFixture.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/SingletonManager.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Physics.h"
#include "platform/SceneObjects.h"
#include "platform/Screen.h"
#include "player/CServerTime.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/Quadtree.h"
#include "testsupport/FakeNetPlugin.h"

namespace tolvane {
namespace {

using test::FrameFixture;
using test::RecordingSingleton;

class GameFrameTest : public FrameFixture {};

// A frame makes three passes over the registry, and each pass reaches every singleton before the
// next one starts. With a and b registered, the first frame gives before a, before b, update a,
// update b, after a, after b. The values differ between the arguments and between the frames, so a
// swapped or stale argument shows in the text.
TEST_F(GameFrameTest, EveryTickGetsCurrentTimeFirstInRegistrationOrder) {
    std::vector<std::string> calls;
    RecordingSingleton a("a", &calls);
    RecordingSingleton b("b", &calls);
    SingletonManager::GetInstance().AddSingleton("a", &a);
    SingletonManager::GetInstance().AddSingleton("b", &b);

    // Update takes (elapsed, current); every callee gets (current, elapsed).
    GameFrame::GetInstance().Update(0.25f, 3.0f);
    GameFrame::GetInstance().Update(0.5f, 3.5f);

    const std::vector<std::string> expected = {
        "a before 3 0.25",  "b before 3 0.25",  "a update 3 0.25",  "b update 3 0.25",
        "a after 3 0.25",   "b after 3 0.25",   "a before 3.5 0.5", "b before 3.5 0.5",
        "a update 3.5 0.5", "b update 3.5 0.5", "a after 3.5 0.5",  "b after 3.5 0.5",
    };
    EXPECT_EQ(calls, expected);
    // Counts the Update calls, of which there were two.
    EXPECT_EQ(GameFrame::GetInstance().FrameCount(), 2);
}

// Gives the message handler a place to write without capturing anything. The list is static and
// outlives a single test, so a test has to clear it before use.
std::vector<int32_t>& Handled() {
    static std::vector<int32_t> handled;
    return handled;
}

// Between paced frames the game server's messages go to their handlers as
// they arrive, once the game main's tick (whose after-update pumps them) is
// registered; before that they wait for the frame. The wait lasts until the
// next frame's time either way.
TEST_F(GameFrameTest, MessagesArrivingBetweenPacedFramesAreHandledOnceTheGameMainTickRuns) {
    auto net = std::make_shared<test::FakeNetPlugin>();
    CNetworkDLL::SetPlugin(net);
    Handled().clear();
    NetworkUtility::AddProcessMsg(1003, [](uint8_t*, int32_t code) {
        Handled().push_back(code);
        return true;
    });
    // Queued before either wait, so the same message is there for both and only the GameMain
    // registration differs between them.
    net->incoming[0].push_back(test::MakeTextFrame(1003, "{}"));
    GameFrame& frame = GameFrame::GetInstance();

    // The first wait runs without GameMain in the registry. It must still last until its due time,
    // and the message must remain in the plugin's queue.
    auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    frame.WaitForNextFrame(due);
    EXPECT_GE(std::chrono::steady_clock::now(), due);
    EXPECT_TRUE(Handled().empty());
    EXPECT_EQ(net->incoming[0].size(), 1u);

    SingletonManager::GetInstance().AddSingleton("GameMain", &GameMain::GetInstance());
    // The old due time has passed by now, so the second wait needs a new one.
    due = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    frame.WaitForNextFrame(due);
    EXPECT_GE(std::chrono::steady_clock::now(), due);
    // Exactly one entry: the message was handled during the wait and handled only once, and the
    // queue is empty afterwards.
    EXPECT_EQ(Handled(), std::vector<int32_t>{1003});
    EXPECT_TRUE(net->incoming[0].empty());
    // Waiting does not count as a frame, even when it handles messages.
    EXPECT_EQ(frame.FrameCount(), 0);
}

// A manager whose one resource waits in its unload map without having
// loaded: each collection pass logs it with its state, which shows when the
// pass runs.
class WaitingManager : public ResourceManager {
public:
    WaitingManager() : ResourceManager(eRT_Model) {}
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& info) override {
        return std::make_shared<Resource>(info);
    }
};

// Leaves a line in the log when its after-update runs, so the collection lines can be placed
// before or after it.
class LoggingSingleton : public Singleton {
public:
    LoggingSingleton() : Singleton(true) {}
    void SingletonAfterUpdate(float, float) override { DebugCustom::Log("registry after-update"); }
};

TEST_F(GameFrameTest, UnloadedResourcesAreCollectedAfterTheAfterTicksOnlyWhileLoading) {
    auto manager = std::make_shared<WaitingManager>();
    ResourceManagerFactory::RegManager(eRT_Model, manager);
    auto info = std::make_shared<ResInfo>();
    info->nResID = 7;
    info->iType = eRT_Model;
    info->strName = "waiting";
    // Loading and unloading straight away puts the resource into the unload map. The assertion
    // below matters because with an empty map no pass would log anything, and the check for zero
    // lines would pass without proving anything.
    manager->UnLoadResource(manager->LoadResource(info));
    ASSERT_EQ(manager->UnloadedResources().Count(), 1);

    LoggingSingleton after;
    SingletonManager::GetInstance().AddSingleton("after", &after);
    // Recognises a collection line by the resource state in it. With one waiting resource, one
    // pass gives one line, so the result equals the number of passes.
    const auto collectionLines = [&] {
        int n = 0;
        for (const auto& text : log.Texts())
            if (text.find(" eRS_") != std::string::npos) ++n;
        return n;
    };

    // Runs one full frame in each of three states other than loading; the waiting resource must
    // not be touched in any of them.
    for (const eGameState state : {eGameState::eLogin, eGameState::eGame, eGameState::eProbe}) {
        GameMain::GetInstance().SwitchGameState(state);
        GameFrame::GetInstance().Update(0.1f, 1.0f);
    }
    EXPECT_EQ(collectionLines(), 0);

    GameMain::GetInstance().SwitchGameState(eGameState::eLoading);
    log.Clear();  // the window switch writes its own game-log lines
    GameFrame::GetInstance().Update(0.1f, 1.1f);
    // The log was cleared just before this one frame, so the first two texts give the order: the
    // singleton's after-update, then the collection pass.
    const auto texts = log.Texts();
    ASSERT_EQ(collectionLines(), 1);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), "registry after-update");
    EXPECT_NE(texts[1].find(" eRS_"), std::string::npos);
}

// Everything the start-up call reads, the light object included, is put in place first. The
// results are then read from the globals it writes.
TEST_F(GameFrameTest, InitGameMainConfiguresServersQualityLightLayersAndRecord) {
    auto lightObject = platform::GameObject::Create("GameMainLight");
    platform::Light& light = lightObject->AddComponent<platform::Light>();
    platform::SceneObjects::Add(lightObject);

    // Not zero, so the check at the end shows that the call resets the radius and does not merely
    // find it at 0.
    Quadtree::fRadius = 12.0f;  // a radius left by an earlier scene
    stChangeLandInfo info;
    info.m_bLocalVersion = true;
    info.m_bLoadRawResource = true;
    info.m_bDebugMoney = true;
    info.m_strPlatformLoadPath = "jar:file://x!/assets/";
    GameFrame::GetInstance().InitGameMain(11, "", 0, "files.example", "10.0.0.1", "80", "Tolvane", info, true, true,
                                          false, true, false, "config/mainversion.kestra");

    EXPECT_TRUE(GlobleConfig::m_bLocalVersion);
    EXPECT_TRUE(GlobleConfig_IP::m_bUseDownloadScene);
    EXPECT_EQ(GlobleConfig_IP::s_FileServer, "files.example");
    EXPECT_EQ(GlobleConfig_IP::s_FileServerIP, "10.0.0.1");
    EXPECT_EQ(GlobleConfig_IP::m_curPlatform, 11);
    EXPECT_EQ(GlobleConfig_IP::m_strProjectName, "Tolvane");
    EXPECT_EQ(platform::QualitySettings::pixelLightCount, 0);
    EXPECT_FALSE(GlobleConfig::s_bXRayEnabled);
    EXPECT_EQ(GlobleConfig::s_MainLight.Get(), &light);
    EXPECT_TRUE(GlobleConfig::m_bLoadRawResource);
    EXPECT_EQ(GlobleConfig::m_strPlatformLoadPath, "jar:file://x!/assets/");
    // The land info is also kept whole in GameMain, besides the fields that are copied into the
    // global settings.
    EXPECT_EQ(GameMain::GetInstance().GetChangeLandInfo().m_strPlatformLoadPath, "jar:file://x!/assets/");

    std::vector<int32_t> layers;
    // Each recorded call pairs layer 9 with another layer and passes false for ignore, which lets
    // the two collide. The second layers are compared in call order.
    for (const auto& call : platform::Physics::LayerCollisionCalls()) {
        EXPECT_EQ(call.layer1, 9);
        EXPECT_FALSE(call.ignore);
        layers.push_back(call.layer2);
    }
    EXPECT_EQ(layers, (std::vector<int32_t>{8, 0, 30, 11, 13, 12, 10}));
    EXPECT_EQ(Quadtree::fRadius, 0.0f);
}

// No light object is added to the scene, so the lookup by name finds nothing; the start-up call
// still completes and the stored light tests as empty.
TEST_F(GameFrameTest, MissingMainLightLeavesItEmpty) {
    GameFrame::GetInstance().InitGameMain(11, "", 0, "", "", "80", "Tolvane", {}, true, true, false, false, true, "");
    EXPECT_FALSE(GlobleConfig::s_MainLight);
}

// Three singletons carry names that quitting removes from the registry, while the fourth must
// survive it. The manager is registered so that its release can be seen as well.
TEST_F(GameFrameTest, QuitWithoutMainRoleClosesTheGameChannelAndReleasesEverything) {
    ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<WaitingManager>());
    RecordingSingleton mouse("mouse", nullptr);
    RecordingSingleton key("key", nullptr);
    RecordingSingleton photo("photo", nullptr);
    RecordingSingleton other("other", nullptr);
    SingletonManager& registry = SingletonManager::GetInstance();
    registry.AddSingleton("MouseMgr", &mouse);
    registry.AddSingleton("KeyMgr", &key);
    registry.AddSingleton("PhotoStage", &photo);
    registry.AddSingleton("other", &other);

    GameFrame::GetInstance().OnApplicationQuit();

    // Quitting logs its own line first and the list of unloaded resources last, which frames the
    // whole sequence. Only warnings are read, so lines of other levels cannot shift these two.
    const auto warnings = log.Texts(platform::LogLevel::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front(), "ExitGame---OnApplicationQuit");
    EXPECT_EQ(warnings.back(), "Res Unloaded :");
    // One entry with the value 0: the game channel is closed, once, and no other channel is.
    EXPECT_EQ(plugin->closed, std::vector<int32_t>{0});
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_Model), nullptr);
    EXPECT_EQ(registry.GetSingleton("MouseMgr"), nullptr);
    EXPECT_EQ(registry.GetSingleton("KeyMgr"), nullptr);
    EXPECT_EQ(registry.GetSingleton("PhotoStage"), nullptr);
    EXPECT_EQ(registry.GetSingleton("other"), &other);
}

// A pause only sets a flag on the clock. One second is ticked while paused and one after resuming,
// so 10:00:00 has to become 10:00:02; a clock that stopped during the pause would show 10:00:01.
TEST_F(GameFrameTest, PauseAndFocusLeaveTheServerClockRunning) {
    CServerTime& clock = CServerTime::Instance();
    clock.SetServerTime("Mon Jan 04 10:00:00 2021");
    GameFrame::GetInstance().OnApplicationPause(true);
    EXPECT_TRUE(clock.IsInactive());
    GameFrame::GetInstance().OnApplicationFocus(false);
    EXPECT_TRUE(clock.IsInactive()) << "focus does not touch the pause flag";
    clock.UpdateUI(1.0f);
    GameFrame::GetInstance().OnApplicationPause(false);
    EXPECT_FALSE(clock.IsInactive());
    clock.UpdateUI(1.0f);
    EXPECT_EQ(clock.GetServerTime().ToText(), "2021-01-04 10:00:02");
    EXPECT_TRUE(clock.IsInitedTime());
}

TEST_F(GameFrameTest, GateOperationsKeepTheirFields) {
    GameFrame& frame = GameFrame::GetInstance();
    // Returns false, yet logs that it began, so the result cannot be used to tell whether the call
    // was made.
    EXPECT_FALSE(frame.StartConnectToGate("1.2.3.4", 99));
    EXPECT_TRUE(log.Contains("begin StartConnectToGate "));
    // An empty user name is refused; the same call with a name is accepted, and neither sets a
    // gate port.
    EXPECT_FALSE(frame.login2LoginServer("", "x", false));
    EXPECT_TRUE(frame.login2LoginServer("user", "secret", false));
    EXPECT_EQ(frame.GatePort(), 0);
    // An empty address leaves all three gate fields alone: the port stays 0 although 7000 was
    // passed.
    frame.ConnectGateServer(5, "", 7000, 0);
    EXPECT_EQ(frame.GatePort(), 0);
    EXPECT_EQ(frame.GateIP(), 0);
    EXPECT_EQ(frame.GateIPaddr(), "");
    // With an address the fields are stored together, and GateIP returns the first argument, 5,
    // not a number made from the address text.
    frame.ConnectGateServer(5, "127.0.0.1", 7000, 0);
    EXPECT_EQ(frame.GateIPaddr(), "127.0.0.1");
    EXPECT_EQ(frame.GatePort(), 7000);
    EXPECT_EQ(frame.GateIP(), 5);
    EXPECT_FALSE(frame.isLandLoadCompleted());
}

}  // namespace
}  // namespace tolvane
