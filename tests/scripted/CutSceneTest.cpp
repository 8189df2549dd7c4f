/*
 * Follows cuts through CutSceneMgr: loading makes a copy and an entry in CutsLoaded, frames bind
 * it and start it if the load asked for that, and its end removes the entry and notes the name in
 * the main role's list of seen cuts. Most tests use two short cuts without binds, so that timing
 * and flags can be checked with no entity loads involved. The last ones cover which binds request
 * entities and how TLDirector classifies names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CutSceneFixture.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using Names = std::vector<std::string>;

class CutSceneLoadTest : public test::CutSceneTest {
protected:
    void SetUp() override {
        CutSceneTest::SetUp();
        LoadPack({test::CutTemplate("intro", {test::EngineTrack("Cam", "CinemachineTrack", 2.0)}),
                  test::CutTemplate("outro", {test::EngineTrack("Cam", "CinemachineTrack", 1.0)})});
    }
};

TEST_F(CutSceneLoadTest, ACutWithoutEntriesIsBoundAHundredthOfASecondAfterItsLoadAndPlaysThen) {
    EXPECT_TRUE(Cuts().IsAllCutGameResBinded()) << "nothing loaded";
    ASSERT_TRUE(Cuts().LoadCut("intro", true));
    EXPECT_FALSE(Cuts().IsAllCutGameResBinded());
    // The delay is 0.01 s: after 0.005 s the cut is still unbound, and the next frame brings the
    // total to 0.011 s, which binds and starts it.
    Frame(0.005f);
    EXPECT_FALSE(Cuts().CutsLoaded.Find("intro")->GameResBinded);
    EXPECT_FALSE(Cuts().IsPlaying("intro"));
    Frame(0.006f);
    EXPECT_TRUE(Cuts().CutsLoaded.Find("intro")->GameResBinded);
    EXPECT_TRUE(Cuts().IsAllCutGameResBinded());
    EXPECT_TRUE(Cuts().IsPlaying("intro")) << "loaded to play once bound";
}

TEST_F(CutSceneLoadTest, LoadingTwiceChangesNothingAndUnknownOrUnboundCutsAreRefused) {
    test::CapturedLog log;
    ASSERT_TRUE(Cuts().LoadCut("outro", false));
    const auto copy = Cuts().CutCopy("outro");
    // A repeated load reports success but keeps the existing copy and ignores the new flag, so
    // `true` here does not make the cut play on bind.
    EXPECT_TRUE(Cuts().LoadCut("outro", true));
    EXPECT_EQ(Cuts().CutCopy("outro"), copy);
    EXPECT_FALSE(Cuts().CutsLoaded.Find("outro")->PlayOnBinded) << "the first flag stays";

    // PlayCut has two separate refusals: this cut is loaded but no frame has bound it yet, while
    // "intro" further down was not loaded at all.
    EXPECT_FALSE(Cuts().PlayCut("outro"));
    EXPECT_TRUE(log.Contains("outro not ready "));
    EXPECT_FALSE(Cuts().LoadCut("Intro", false)) << "names match exactly";
    EXPECT_TRUE(log.Contains("没有动画：Intro"));
    EXPECT_FALSE(Cuts().LoadCut("", false));
    EXPECT_FALSE(Cuts().PlayCut("intro"));
    EXPECT_TRUE(log.Contains("intro not loaded "));

    Frames(2, 0.01f);
    EXPECT_FALSE(Cuts().IsPlaying("outro")) << "loaded without play-on-bind";
    EXPECT_TRUE(Cuts().PlayCut("outro"));
    EXPECT_TRUE(Cuts().IsPlaying("outro"));
}

TEST_F(CutSceneLoadTest, WithoutAMainRoleACutNeverCountsAsBound) {
    // The five frames add up to 0.05 s, well past the bind delay, so the absent role is what holds
    // the cut back.
    GameMain::m_GameMainPlayer.reset();
    ASSERT_TRUE(Cuts().LoadCut("intro", true));
    Frames(5, 0.01f);
    EXPECT_FALSE(Cuts().IsAllCutGameResBinded());
    EXPECT_FALSE(Cuts().IsPlaying("intro"));
}

TEST_F(CutSceneLoadTest, AStoppedCutIsSeenOnceAndItsCopyGoes) {
    // The second round replays a cut already seen; the list must still hold its name once.
    for (int32_t nPlay = 0; nPlay < 2; ++nPlay) {
        SCOPED_TRACE(nPlay);
        ASSERT_TRUE(Cuts().LoadCut("outro", true));
        // A weak pointer, since a shared one would keep the copy alive and the expiry check below
        // could not pass.
        const std::weak_ptr<platform::GameObject> copy = Cuts().CutCopy("outro");
        Frames(2, 0.01f);
        ASSERT_TRUE(Cuts().IsPlaying("outro"));
        Frames(12, 0.1f);  // past the 1 s of the sequence
        EXPECT_FALSE(Cuts().CutLoaded("outro"));
        EXPECT_EQ(Seen(), Names{"outro"});
        // The end comes in two steps: the entry is already gone from CutsLoaded, and the copy
        // itself is released one frame later.
        Frame(0.01f);
        EXPECT_TRUE(copy.expired()) << "the copy is let go the frame after";
    }
}

TEST_F(CutSceneLoadTest, ADiscardedCutEndsTheSameWayAndCountsAsSeen) {
    ASSERT_TRUE(Cuts().LoadCut("intro", false));
    Frames(2, 0.01f);
    EXPECT_TRUE(Cuts().DestroyCut("intro"));
    // No frame runs after DestroyCut, so both the removal and the note in the seen list happen
    // within the call.
    EXPECT_FALSE(Cuts().CutLoaded("intro"));
    EXPECT_EQ(Seen(), Names{"intro"}) << "seen although it never played";
    EXPECT_FALSE(Cuts().DestroyCut("intro")) << "not loaded any more";
    EXPECT_TRUE(Cuts().IsAllCutGameResBinded());
}

// Binds: a track of the main role, or one without a source, asks for no
// entity; a track whose source the resource index does not know neither.
TEST_F(CutSceneLoadTest, BindsOfTheMainRoleOrWithoutASourceRequestNoEntity) {
    // This local hides the fixture's `role`. It does name a source model, so it is the main role's
    // name in TrackName that keeps an entity from being requested.
    TLDirector::GameResBind role;
    role.TrackName = "GameObjs_MainRole_Walk";
    role.TrackType = TLDirector::eNavMeshAgent;
    role.SourceResName = "mdl_hero";
    TLDirector::GameResBind bare;
    bare.TrackName = "Guard";
    bare.TrackType = TLDirector::eAnimation;
    auto clip = std::make_shared<TLDirector::IClipResInfo>();
    clip->BindName = "GameObjs_MainRole";
    bare.BindClipsInfo.push_back(clip);
    LoadPack({test::CutTemplate("walk",
                                {test::EngineTrack("GameObjs_MainRole_Walk", "NavMeshAgentControlTrack", 1.0),
                                 test::EngineTrack("Guard", "AnimationTrack", 1.0)},
                                {role, bare})});
    ASSERT_TRUE(Cuts().LoadCut("walk", false));
    Frames(2, 0.01f);
    const TLDirector* director = Cuts().CutCopy("walk")->GetComponent<TLDirector>();
    EXPECT_TRUE(director->TrackNeedLoadEntity.empty());
    EXPECT_TRUE(director->ClipNeedLoadEntity.empty());
    // With no requests to wait for, the director still finishes its bind step and lists one
    // binding for each of the two tracks.
    EXPECT_TRUE(director->GameConsistBindSeted);
    EXPECT_EQ(director->PlayableBindings.size(), 2u);
    EXPECT_TRUE(Cuts().CutsLoaded.Find("walk")->GameResBinded);
}

TEST(TLDirectorTest, TrackTypesAndTheMainRolesNameAreRecognised) {
    EXPECT_EQ(TLDirector::GetTrackTypeEnum("CinemachineTrack"), TLDirector::eCinema);
    EXPECT_EQ(TLDirector::GetTrackTypeEnum("AudioTrack"), TLDirector::eAudio);
    EXPECT_EQ(TLDirector::GetTrackTypeEnum("NavMeshAgentControlTrack"), TLDirector::eNavMeshAgent);
    EXPECT_EQ(TLDirector::GetTrackTypeEnum("AnimationTrack"), TLDirector::eAnimation);
    EXPECT_EQ(TLDirector::GetTrackTypeEnum("ControlTrack"), TLDirector::eControlTrack);
    // A type name that is not recognised maps to eTrackTypeMax.
    EXPECT_EQ(TLDirector::GetTrackTypeEnum("LightTrack"), TLDirector::eTrackTypeMax);
    // The main role's name counts even in the middle of a longer one, but a shortened form such as
    // "GameObjs_Main" does not.
    EXPECT_TRUE(TLDirector::IsRole("Cut_GameObjs_MainRole_1"));
    EXPECT_FALSE(TLDirector::IsRole("GameObjs_Main"));
}

}  // namespace
}  // namespace tolvane
