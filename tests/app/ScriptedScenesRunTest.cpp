// The scripted scenes of the sample package in played runs against the
// loopback game server: the field map's trigger volume on the walk to the
// bandit, the fight scene's end-effect cuts, and (in a developer build) a
// story clip started from the console.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "environment/GameMainCamera.h"
#include "frame/GameData.h"
#include "platform/Animation.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SceneObjects.h"
#include "platform/Timeline.h"
#include "scripted/GameSceneAnimationMgr.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRunOptions.h"
#include "world/GameSceneItemMgr.h"

namespace tolvane::test {
namespace {

// The data folder lives as long as the test, so a second run in it finds what the first one saved.
// The sink and the stages are renewed by each FightRun, while cameraTracks keeps its entries from
// one run to the next.
class ScriptedScenesRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TOLVANE_ACCOUNT", "runner01", 1);
        ::setenv("TOLVANE_PASSWORD", "loopback01", 1);
    }
    void TearDown() override {
        ::unsetenv("TOLVANE_ACCOUNT");
        ::unsetenv("TOLVANE_PASSWORD");
    }
    // Hands over the sink that is current at the call, so a caller that wants a new one must
    // assign it first. The stage callback holds this fixture's pointer and may be called only
    // while the fixture lives.
    app::ClientOptions Options(uint16_t port) {
        app::ClientOptions opt = LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.Path().string(), port, 3000, sink);
        opt.stageOut = [this](const std::string& stage) { stages.push_back(stage); };
        return opt;
    }
    // One played run with its fight, against a fresh server, on this test's
    // data folder; its log.
    std::string FightRun() {
        // A new sink keeps the runs' logs apart; with a shared one, the second run's check that
        // the road's cut does not play would find the first run's line.
        sink = std::make_shared<RecordingLogSink>();
        stages.clear();
        LoopbackWorldScript script;
        LoopbackGameServer server;
        server.SetResponder(script.Responder());
        app::ClientOptions opt = Options(server.Port());
        opt.playFight = true;
        opt.afterFrame = [this] {
            NoteCameraTracks();
            return false;
        };
        EXPECT_EQ(app::RunClient(opt), app::kExitDone) << sink->Text();
        return sink->Text();
    }
    // Each playing cut's camera tracks, and whether the main camera is what
    // they drive.
    void NoteCameraTracks() {
        // Called after each frame, because a director can be caught only while it plays. Each
        // sighting overwrites the entry under the cut's object name, so the last one stands. With
        // no main camera, or one without a game object, a playing camera track is noted as false,
        // not skipped.
        const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
        for (const auto& root : platform::SceneObjects::Roots())
            root->ForEachInHierarchy([&](platform::GameObject& obj) {
                const platform::PlayableDirector* director = obj.GetComponent<platform::PlayableDirector>();
                if (!director || !director->IsPlaying()) return;
                for (const platform::PlayableBinding& track : director->outputs())
                    if (track.typeName == "CinemachineTrack")
                        cameraTracks[obj.name] =
                            camera && camera->hasGameObject() &&
                            director->GetGenericBinding(track.sourceObject) == &camera->gameObject();
            });
    }
    static bool Has(const std::string& log, const std::string& line) { return log.find(line) != std::string::npos; }

    TempFolder data{"tolvane-scenes-run"};
    std::shared_ptr<RecordingLogSink> sink = std::make_shared<RecordingLogSink>();
    std::vector<std::string> stages;
    std::map<std::string, bool> cameraTracks;
};

TEST_F(ScriptedScenesRunTest, TheWalkPlaysTheVolumesCutOncePerCharacterAndTheFightLetsItsEndCutsGo) {
    const std::string first = FightRun();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "back in the world");
    EXPECT_TRUE(Has(first, "tolvane: cut scene CutScene_2_BanditRoad plays")) << first;
    EXPECT_TRUE(Has(first, "tolvane: cut scene CutScene_2_BanditRoad seen"));
    EXPECT_TRUE(Has(first, "tolvane: cut scene CutScene_3_endEffect_left seen"));
    EXPECT_TRUE(Has(first, "tolvane: cut scene CutScene_3_endEffect_right seen"));
    EXPECT_FALSE(Has(first, "没有动画")) << "every cut the run asks for is in the pack";
    EXPECT_FALSE(Has(first, "not ready"));
    // The road's cut drives the main camera with its camera track.
    EXPECT_TRUE(cameraTracks["CutScene_2_BanditRoad"]) << cameraTracks.size() << " cuts with a camera track played";

    // The same data folder: the saved character has seen the road's cut.
    const std::string second = FightRun();
    EXPECT_EQ(stages.back(), "back in the world");
    EXPECT_FALSE(Has(second, "CutScene_2_BanditRoad plays")) << second;
    EXPECT_FALSE(Has(second, "没有动画"));
}

#if defined(TOLVANE_DEV_TOOLS)
// What the story clip did to the world, sampled after every frame.
struct StoryWatch {
    bool bStarted = false;
    bool bEnded = false;
    bool bWoodcutter = false;
    platform::Vector3 vFirst;
    platform::Vector3 vLast;
    bool bCameraFlew = false;
    bool bControllerAside = false;
    bool bWoodcutterGone = false;
    bool bControllerBack = false;

    // Acts as a small state machine. Before the clip it returns false; while the clip plays it
    // gathers sightings and returns false; on the first frame after the clip it reads what the end
    // left behind and returns true. The sighting flags are only ever set, so one frame is enough
    // to prove each of them.
    bool Frame() {
        GameSceneAnimationMgr& scenes = GameSceneAnimationMgr::Instance();
        const GameMainCamera* controller = GameMainCamera::getSingleton();
        if (scenes.PlayingClip()) {
            bStarted = true;
            if (const auto woodcutter = GameSceneItemMgr::Get(900); woodcutter && !woodcutter->Killed()) {
                // Must come before the flag is set: the flag still being false is what marks the
                // first sighting, and the start position is kept from that frame alone.
                if (!bWoodcutter) vFirst = woodcutter->GetPos();
                bWoodcutter = true;
                vLast = woodcutter->GetPos();
            }
            const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
            const platform::Animation* flight =
                camera && camera->hasGameObject() ? camera->gameObject().GetComponent<platform::Animation>() : nullptr;
            // The animation must be enabled as well as playing this very clip; another animation
            // on the camera doesn't count as the flight.
            if (flight && flight->enabled && flight->IsPlaying("camera_story_1")) bCameraFlew = true;
            if (controller && !controller->enabled) bControllerAside = true;
            return false;
        }
        // Without this, the frames before the clip starts would look like its end, and the watch
        // would finish at once.
        if (!bStarted) return false;
        bEnded = true;
        const auto woodcutter = GameSceneItemMgr::Get(900);
        // Either outcome counts as gone: the item is no longer found, or it is still found but
        // killed.
        bWoodcutterGone = !woodcutter || woodcutter->Killed();
        bControllerBack = controller && controller->enabled;
        return true;
    }
};

TEST_F(ScriptedScenesRunTest, TheConsoleSendsAGmLineAndItsStoryPlaysTheClipsCommandsInTheWorld) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string line = "#addmoney 100\n/story 1\n";
    // The lines are written before the client runs. They are short enough for the pipe's buffer,
    // so the write needs no reader, and with the write end then closed the client reads two lines
    // followed by end of file.
    ASSERT_EQ(::write(fds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    ::close(fds[1]);

    LoopbackWorldScript script;
    LoopbackGameServer server;
    server.SetResponder(script.Responder());
    app::ClientOptions opt = Options(server.Port());
    opt.editor = true;
    opt.consoleFd = fds[0];
    StoryWatch watch;
    opt.afterFrame = [&watch] { return watch.Frame(); };
    EXPECT_EQ(app::RunClient(opt), app::kExitDone) << sink->Text();
    ::close(fds[0]);

    const std::string log = sink->Text();
    EXPECT_TRUE(Has(log, "tolvane: console: /story 1")) << log;
    const size_t played = log.find("tolvane: story clip 1 plays");
    EXPECT_NE(played, std::string::npos) << "the run names the clip it plays\n" << log;
    // The search for the end begins where the start was found, so an end logged earlier doesn't
    // count. If there was no start, it covers the whole log and this check still reports for
    // itself.
    EXPECT_NE(log.find("tolvane: story clip 1 ends", played == std::string::npos ? 0 : played), std::string::npos)
        << "and says when it is over\n"
        << log;
    bool bGmLine = false;
    // Code and text must match in the same frame; the text under another code, or code 52 with
    // other text, leaves the flag false.
    for (const auto& frame : server.Frames())
        if (frame.code == 52 && frame.BodyText().find("#addmoney 100") != std::string::npos) bGmLine = true;
    EXPECT_TRUE(bGmLine) << "the server got the GM chat line";
    ASSERT_TRUE(watch.bStarted) << "the clip started once the role was in the world";
    EXPECT_TRUE(watch.bWoodcutter) << "the woodcutter stood in the scene";
    // The first sample is taken after a frame in which the walk may have begun, hence the half
    // unit of tolerance around 20,20.
    EXPECT_NEAR(watch.vFirst.x, 20.0f, 0.5f);
    EXPECT_NEAR(watch.vFirst.z, 20.0f, 0.5f);
    EXPECT_GT(watch.vLast.x, watch.vFirst.x) << "and walked toward 24,24";
    EXPECT_GT(watch.vLast.z, watch.vFirst.z);
    EXPECT_TRUE(watch.bCameraFlew) << "the camera flew its path";
    EXPECT_TRUE(watch.bControllerAside);
    ASSERT_TRUE(watch.bEnded) << "the clip ran to its end";
    EXPECT_TRUE(watch.bWoodcutterGone) << "its end takes its creature away";
    EXPECT_TRUE(watch.bControllerBack) << "and hands the camera back";
}

TEST_F(ScriptedScenesRunTest, OffTheEditorPlatformTheConsoleRefusesItsCommands) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string line = "/story 1\n";
    ASSERT_EQ(::write(fds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    ::close(fds[1]);
    LoopbackWorldScript script;
    LoopbackGameServer server;
    server.SetResponder(script.Responder());
    app::ClientOptions opt = Options(server.Port());
    // Unlike the story test above, this one leaves the editor option as Options gave it, and that
    // is the difference under test.
    opt.consoleFd = fds[0];
    bool bPlayed = false;
    opt.afterFrame = [&] {
        // Keeps a sighting from any frame, so a clip that started and ended before the refusal was
        // logged would still be caught.
        bPlayed = bPlayed || GameSceneAnimationMgr::Instance().PlayingClip();
        return Has(sink->Text(), "tolvane: console: refused");
    };
    EXPECT_EQ(app::RunClient(opt), app::kExitDone) << sink->Text();
    ::close(fds[0]);
    EXPECT_FALSE(bPlayed);
}
#endif

}  // namespace
}  // namespace tolvane::test
