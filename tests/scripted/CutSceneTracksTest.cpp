/*
 * Plays cut-scene timelines in small steps and checks what their clips do to the main role, the
 * game UI, a nav agent and the weather. Most tests have Cut build a cut with a single clip, fill
 * in the clip's template values, call Play and then advance with Frame or Frames; the dialogue
 * test takes a finished cut out of the sample bundle instead. The fixture holds one cut at a time,
 * so a test that loops over cases builds a new cut, and with it a new player, in each round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "environment/WeatherInstance.h"
#include "frame/GameData.h"
#include "platform/SceneComponents.h"
#include "platform/Time.h"
#include "platform/Timeline.h"
#include "platform/UIWidgets.h"
#include "scripted/CutSceneTracks.h"
#include "scripted/ScriptedBundleKinds.h"
#include "scripted/TLDirector.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/FakeClock.h"
#include "testsupport/SampleBundle.h"
#include "testsupport/game/GameWorldFixture.h"

namespace tolvane {
namespace {

using platform::Vector3;

// One track of the program's own kinds with one clip over the first 5 s,
// on a cut whose sequence plays frame by frame.
class CutSceneTracksTest : public test::GameWorldFixture {
protected:
    template <class Track, class Clip>
    Clip& Cut() {
        // Hands back a reference to the clip, although the track, clip and timeline are locals
        // here. They outlive the call only because the director keeps the timeline, which holds
        // the track, which holds the clip. For the same reason player and ownTrack are plain
        // pointers that are good only until the next Cut.
        cut = platform::GameObject::Create("cut");
        auto track = std::make_shared<Track>();
        track->name = "Own";
        auto clip = std::make_shared<Clip>();
        track->clips.push_back({0.0, 5.0, "clip", clip});
        auto timeline = std::make_shared<platform::TimelineAsset>();
        timeline->tracks.push_back(track);
        player = &cut->AddComponent<platform::PlayableDirector>();
        player->playableAsset = timeline;
        ownTrack = track.get();
        return *clip;
    }
    // The clock moves before the player, so code that reads the time while the clips are stepped
    // sees the new frame. At the default step 20 frames make 2 s, well inside the 5 s clip that
    // Cut builds.
    void Frame(float fSeconds = 0.1f) {
        clock.Step(fSeconds);
        player->Step(fSeconds);
    }
    void Frames(int32_t nCount) {
        for (int32_t i = 0; i < nCount; ++i) Frame();
    }

    test::FakeClock clock;
    std::shared_ptr<platform::GameObject> cut;
    platform::PlayableDirector* player = nullptr;
    platform::TrackAsset* ownTrack = nullptr;
};

TEST_F(CutSceneTracksTest, AGameSwitchActsOnlyWhenEnabledWhateverItsValue) {
    auto ui = platform::GameObject::Create("GameUI");
    GameData::GetInstance().SetGameMainUI(ui);
    struct Case {
        bool bEnable, bTrue;
        bool bCanMove, bUiShown;
    };
    for (const Case c : {Case{false, false, true, true}, Case{false, true, true, true}, Case{true, true, true, true},
                         Case{true, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.bEnable << c.bTrue);
        // Both switches are put back on before every case, so a false result can only come from
        // the clip of this round.
        role->CanMove = true;
        ui->SetActive(true);
        auto& clip = Cut<GameConfigTrack, GameConfigTrackClip>();
        clip.templ.RoleCanMove = {c.bEnable, c.bTrue};
        // The value is inverted because this switch closes the UI while the other one allows
        // movement. With bTrue false and the switch enabled, RoleCanMove gets false and
        // CloseGameMainUI gets true, so the role is held and the UI hidden.
        clip.templ.CloseGameMainUI = {c.bEnable, !c.bTrue};
        player->Play();
        Frame();
        EXPECT_EQ(role->CanMove, c.bCanMove);
        EXPECT_EQ(ui->activeSelf(), c.bUiShown);
    }
}

// The sample road cut's dialogue line, as its pack carries it: its label
// and background are the cut's own.
TEST_F(CutSceneTracksTest, ADialogLineShowsOverItsBackgroundWhileItsClipPlays) {
    ScriptedBundleKinds::Register();
    const auto bundle = test::SampleBundle("cut_package");
    ASSERT_TRUE(bundle && bundle->mainAsset() && bundle->mainAsset()->gameObject);
    const auto* holder = bundle->mainAsset()->gameObject->GetComponent<CutSceneHolder>();
    ASSERT_NE(holder, nullptr);
    // The cut is a copy of the one the holder lists. If no name matches, cut stays null, which the
    // assertion after the loop reports before anything uses it.
    for (const auto& each : holder->CutScenes)
        if (each->name == "CutScene_2_BanditRoad") cut = platform::GameObject::Instantiate(*each);
    ASSERT_TRUE(cut) << "the road's cut";
    player = cut->GetComponent<platform::PlayableDirector>();
    const platform::Transform* background = cut->transform().Find("Sprite_DialogBg");
    const platform::Transform* label = background ? background->Find("Label0") : nullptr;  // it lies in its panel
    ASSERT_TRUE(player && background && label);
    // The background starts out hidden, so seeing it active after the first frame proves that the
    // clip showed it, and hiding it at the end is a real change back.
    EXPECT_FALSE(background->gameObject().activeSelf());
    player->Play();
    Frame();
    EXPECT_TRUE(background->gameObject().activeSelf());
    EXPECT_EQ(label->gameObject().GetComponent<platform::UILabel>()->text, "前面有山贼，小心！");
    Frames(25);  // past the clip's 2 s: the sequence ends
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(background->gameObject().activeSelf());
}

TEST_F(CutSceneTracksTest, AnAgentOffTheMeshIsSentOnceItIsOnAndNeverAgain) {
    role->SetPos(4.0f, 6.0f, 0.0f);
    auto& clip = Cut<MoveToRoleTrack, MoveToRoleClip>();
    clip.templ.MoveType = MoveToRoleBehaviour::eBack;
    clip.templ.Distance = 2.0f;
    auto extra = platform::GameObject::Create("extra");
    auto& agent = extra->AddComponent<platform::NavMeshAgent>();
    agent.isOnNavMesh = false;
    player->SetGenericBinding(ownTrack, extra);
    player->Play();
    // The test runs 3, 1 and 5 frames, 0.9 s in all, so the 5 s clip is still playing at the last
    // check. The count staying at 1 is therefore the clip's restraint and not its end.
    Frames(3);
    EXPECT_EQ(agent.destinationCount, 0);
    agent.isOnNavMesh = true;
    Frame();
    ASSERT_EQ(agent.destinationCount, 1);
    // The expected point lies Distance behind the role: its position less its forward direction
    // times 2. Only x and z are compared, so the height of the destination is left open.
    const Vector3 back = role->GetPos() - role->GetRotate() * Vector3{0.0f, 0.0f, 1.0f} * 2.0f;
    EXPECT_NEAR(agent.destination.x, back.x, 1e-5f);
    EXPECT_NEAR(agent.destination.z, back.z, 1e-5f);
    Frames(5);
    EXPECT_EQ(agent.destinationCount, 1) << "once per playing";
}

TEST_F(CutSceneTracksTest, TheRoleTurnsToItsTargetAndWithoutASpeedOnlySnapsWhenClose) {
    // The first target is dead ahead, so no turn is needed. The second is 90 degrees off and there
    // is no speed, so the role stays at yaw 0. The third is off by atan(0.3 / 10), about 1.718
    // degrees, small enough to be taken in one snap even without a speed. The last has a speed and
    // reaches the full 90 degrees within 2 s.
    struct Case {
        Vector3 target;
        float fSpeed;
        float fWantYaw;
        bool bLogged;
    };
    // The role stands at the origin facing +z.
    for (const Case c : {Case{{0, 0, 10}, 0.2f, 0.0f, false}, Case{{10, 0, 0}, 0.0f, 0.0f, true},
                         Case{{0.3f, 0, 10}, 0.0f, 1.718358f, true}, Case{{10, 0, 0}, 5.0f, 90.0f, false}}) {
        SCOPED_TRACE(c.target.x);
        // A fresh capture for each case keeps a message logged in one round from counting in the
        // next.
        test::CapturedLog log;
        role->SetPos(0.0f, 0.0f, 0.0f);
        role->SetRot(platform::Quaternion::identity);
        auto& clip = Cut<RotateControlTrack, RotateControlClip>();
        auto mark = platform::GameObject::Create("Mark");
        mark->transform().position = c.target;
        mark->transform().SetParent(&cut->transform());
        // The clip knows its target by name only, which is why the mark is created under this name
        // and parented to the cut.
        clip.FaceToTarget = "Mark";
        clip.templ.IsMainRole = true;
        clip.templ.RotateSpeed = c.fSpeed;
        player->Play();
        Frames(20);
        EXPECT_NEAR(role->GetRotate().eulerAngles().y, c.fWantYaw, 1e-3f);
        EXPECT_EQ(log.Contains("RotateSpeed 没设置"), c.bLogged);
    }
}

TEST_F(CutSceneTracksTest, AWeatherClipChangesOnlyWhatItsSwitchesName) {
    // The callbacks write to one list in the order they are called, so the final comparison checks
    // order as well as content: time comes before rain although the rain switch is set first.
    std::vector<std::string> asked;
    WeatherInstance& weather = WeatherInstance::GetInstance();
    weather.SetCallbackTime(
        [&](bool, float fTime, bool, float, float) { asked.push_back("time " + std::to_string(fTime)); });
    weather.SetCallbackRain([&](float fLevel, float) { asked.push_back("rain " + std::to_string(fLevel)); });
    weather.SetCallbackWind([&](float, float) { asked.push_back("wind"); });
    weather.SetCallbacLighting([&](float) { asked.push_back("lighting"); });
    auto& off = Cut<WeatherControlTrack, WeatherControlClip>();
    // A rain level is given while its switch stays off, which shows that a value alone triggers
    // nothing.
    off.templ.LerpToRainLevel = 0.8f;
    player->Play();
    Frames(3);
    EXPECT_TRUE(asked.empty()) << "all four switches off";

    auto& on = Cut<WeatherControlTrack, WeatherControlClip>();
    on.templ.SetRain = true;
    on.templ.LerpToRainLevel = 0.5f;
    // No time value is assigned here, so the 12 in the expected text comes from a default. Wind
    // and lighting keep their switches off and must not appear in the list.
    on.templ.SetTime = true;
    player->Play();
    Frames(3);
    EXPECT_EQ(asked, (std::vector<std::string>{"time 12.000000", "rain 0.500000"})) << "once, at the clip's start";
}

}  // namespace
}  // namespace tolvane
