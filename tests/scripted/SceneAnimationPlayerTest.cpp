/*
 * Plays small clips through the scene-animation manager and compares the game calls they cause, in
 * order, with the fake's record. A test loads templates, starts one by name, then moves it on with
 * frames of simulated time (linked commands count a delay) or with dialog clicks (unlinked ones
 * wait). Ending a clip skips its commands, so the record closes with their undo calls. Manager,
 * role, camera and map are shared state, which makes the order of play, pause and skip calls
 * within a test matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneAnimationFixture.h"
#include "creatures/CNpc.h"
#include "testsupport/CapturedLog.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"

namespace tolvane {
namespace {

using Calls = std::vector<std::string>;

// Adds nothing to the shared fixture; it gives the tests below a suite name of their own.
class SceneAnimationPlayerTest : public test::SceneAnimationTest {};

// Runs the same clip for an ordinary role and for one in its first game, which differ in where the
// end leads: the map stays 4, or the role starts loading another. "Intro" is played as "INTRO"
// because clip names match without regard to case.
TEST_F(SceneAnimationPlayerTest, ALinkedClipRunsToItsEndAndHandsTheWorldBack) {
    struct Case {
        bool bFirstGame;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.bFirstGame);
        fake->calls.clear();
        role->GetBaseInfo()->m_bFirstGame = c.bFirstGame;
        GameLogicManager::GetInstance().SetCurMapID(4);
        // Two commands share index 1: the first in list order plays.
        LoadPack({test::ClipTemplate(
            "Intro", {test::Talk(0, 10, true, 0.5f), test::Talk(1, 11, true, 0.5f), test::Talk(1, 99, true, 0.5f)})});
        // Both rounds share one world, so each NPC gets its own id: 9001, then 9002.
        const auto npc = GameNpcMgr::GetInstance().Create(9001 + (c.bFirstGame ? 1 : 0), false, 0);
        GameNpcMgr::GetInstance().SetHide(true);
        ASSERT_TRUE(npc->IsHide());

        Mgr().Play("INTRO");
        EXPECT_EQ(fake->calls, Calls{"StartTalk 10"}) << "command 0 runs at once";
        camera->fieldOfView = 25.0f;  // the flight narrows the view
        // Two steps of 0.25 s use up command 0's delay of 0.5 s. The next two use up command 1's,
        // and with no index 2 to go to the clip ends.
        Frames(2, 0.25f);
        EXPECT_EQ(fake->calls, (Calls{"StartTalk 10", "StartTalk 11"}));
        Frames(2, 0.25f);
        // The end skips every command, the one that never ran too.
        EXPECT_EQ(fake->calls, (Calls{"StartTalk 10", "StartTalk 11", "EndTalk", "EndTalk", "EndTalk"}));
        EXPECT_EQ(Mgr().PlayingClip(), nullptr);
        EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f) << "the view comes back";
        EXPECT_FALSE(npc->IsHide()) << "the NPCs show again";
        if (c.bFirstGame) {
            EXPECT_TRUE(role->IsLoadingMap()) << "the first game goes on to the main city";
        } else {
            EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), 4);
        }
        // Another second would cover two more delays, yet the count stays at two starts plus three
        // ends.
        Frames(4, 0.25f);
        EXPECT_EQ(fake->calls.size(), 5u) << "nothing runs after the end";
    }
}

// Command 0 is unlinked and the other four are linked with 1.0 s delays, so one clip goes through
// both ways of moving on.
TEST_F(SceneAnimationPlayerTest, ThePlayerPausesAndGoesOnAndALinkedDelayKeepsWhatItCounted) {
    LoadPack({test::ClipTemplate("talk",
                                 {test::Talk(0, 1, false), test::Talk(1, 2, true, 1.0f), test::Talk(2, 3, true, 1.0f),
                                  test::Talk(3, 4, true, 1.0f), test::Talk(4, 5, true, 1.0f)})});
    Mgr().Play("talk");
    // 5 s is far longer than the linked delays, so time alone does not release an unlinked
    // command.
    Frames(10, 0.5f);
    EXPECT_EQ(fake->calls, Calls{"StartTalk 1"}) << "an unlinked command waits for the player";
    Mgr().DialogClick(true);
    EXPECT_EQ(fake->calls.back(), "StartTalk 2");
    Frame(0.6f);
    // Going on during a linked delay runs the next command now; the 0.6 s
    // already counted stay and count against its delay.
    Mgr().DialogClick(true);
    EXPECT_EQ(fake->calls.back(), "StartTalk 3");
    // 0.6 s and 0.5 s make 1.1 s, past the 1.0 s delay. Had the click cleared the count, 0.5 s
    // would fall short and talk 4 would not start.
    Frame(0.5f);
    EXPECT_EQ(fake->calls.back(), "StartTalk 4");

    // A pause holds the clip; the delay runs out meanwhile and finds it
    // paused.
    Mgr().DialogClick(false);
    EXPECT_FALSE(Mgr().GetState());
    // 2.0 s is twice the delay of talk 4, so it runs out during the pause without starting talk 5.
    Frames(4, 0.5f);
    EXPECT_EQ(fake->calls.back(), "StartTalk 4");
    Mgr().DialogClick(true);
    EXPECT_EQ(fake->calls.back(), "StartTalk 5");
    // The last delay ends the clip.
    Frames(2, 0.5f);
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);
    EXPECT_EQ(fake->calls.back(), "EndTalk");
}

TEST_F(SceneAnimationPlayerTest, APlayWhileADelayCountsIsRefusedAndWithoutARoleOnlyRemembered) {
    test::CapturedLog log;
    LoadPack({test::ClipTemplate("a", {test::Talk(0, 1, true, 2.0f), test::Talk(1, 2, true, 2.0f)}),
              test::ClipTemplate("b", {test::Talk(0, 7, true, 1.0f)})});
    Mgr().Play("a");
    // 0.5 s of a 2.0 s delay leaves clip a counting, which is the state in which a second Play is
    // refused.
    Frame(0.5f);
    ASSERT_TRUE(Mgr().IsPlaying());
    Mgr().Play("b");
    EXPECT_TRUE(log.Contains("Play error"));
    EXPECT_EQ(fake->calls, Calls{"StartTalk 1"});
    EXPECT_EQ(Mgr().animName, "a");

    // Clip a has to end first; otherwise the next Play would be refused for the running delay and
    // not get as far as the missing role.
    Mgr().SkipAll();
    fake->calls.clear();
    GameMain::m_GameMainPlayer.reset();
    Mgr().Play("B");
    EXPECT_EQ(Mgr().m_strUnDone, "b");
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(Mgr().PlayingClip(), nullptr);
    Mgr().Play("nothing of that name");
    EXPECT_EQ(Mgr().m_strUnDone, "b") << "unknown names are ignored";
}

// Clips are keyed by their lower-cased name, so the second template replaces the first: one entry
// remains and it starts talk 2.
TEST_F(SceneAnimationPlayerTest, TemplatesWhoseNamesDifferOnlyInCaseCollapseToTheLater) {
    LoadPack(
        {test::ClipTemplate("Duel", {test::Talk(0, 1, false)}), test::ClipTemplate("DUEL", {test::Talk(0, 2, false)})});
    EXPECT_EQ(Mgr().m_dicClips.Count(), 1);
    Mgr().Play("duel");
    EXPECT_EQ(fake->calls, Calls{"StartTalk 2"});
}

TEST_F(SceneAnimationPlayerTest, AnUnknownRelatedResourceIsLoggedAndSkipped) {
    test::CapturedLog log;
    // Prepared directly, without the manager. A missing resource costs a log line but does not
    // keep the clip from being ready.
    SceneAnimationClip clip;
    clip.m_lstRelatedResource = {4242};
    clip.Prepare();
    EXPECT_TRUE(log.Contains("动画资源不存在，ID：4242"));
    EXPECT_TRUE(clip.IsPrepared());
    // A copy starts with no related resources at all.
    auto templ = test::ClipTemplate("res", {});
    templ->GetComponent<SceneAnimationClip>()->m_lstRelatedResource = {1, 2};
    const auto copy = platform::GameObject::Instantiate(*templ);
    EXPECT_TRUE(copy->GetComponent<SceneAnimationClip>()->m_lstRelatedResource.empty());
}

// The indices are 0, 1 and 3. Reaching the missing 2 must neither stall the clip nor end it before
// talk 4, whether delays or clicks drive it.
TEST_F(SceneAnimationPlayerTest, AGapInThePlayOrderIsSteppedOverAndTheClipEnds) {
    for (const bool bLinked : {true, false}) {
        SCOPED_TRACE(bLinked);
        fake->calls.clear();
        LoadPack({test::ClipTemplate("gap", {test::Talk(0, 1, bLinked, 0.5f), test::Talk(1, 2, bLinked, 0.5f),
                                             test::Talk(3, 4, bLinked, 0.5f)})});
        Mgr().Play("gap");
        // Six rounds are more than three commands need; the limit makes a stalled clip fail the
        // checks below and not hang the test.
        for (int32_t i = 0; i < 6 && Mgr().PlayingClip(); ++i) {
            Frame(0.5f);
            if (!bLinked) Mgr().DialogClick(true);
        }
        EXPECT_EQ(fake->calls, (Calls{"StartTalk 1", "StartTalk 2", "StartTalk 4", "EndTalk", "EndTalk", "EndTalk"}));
        EXPECT_EQ(Mgr().PlayingClip(), nullptr);
    }
}

TEST_F(SceneAnimationPlayerTest, APlayOverAPausedClipUndoesItsCommandsAndLeavesTheEndToTheNewOne) {
    auto creature = std::make_shared<SceneAnimCmd_CreateCreature>();
    creature->m_index = 0;
    creature->m_strCretureID = 5;
    creature->m_strBaseID = 300;
    LoadPack({test::ClipTemplate("a", {creature}), test::ClipTemplate("b", {test::Talk(0, 8, false)})});
    // A first game: the end of a clip takes the role on to the main city.
    role->GetBaseInfo()->m_bFirstGame = true;
    GameLogicManager::GetInstance().SetCurMapID(4);
    Mgr().Play("a");
    ASSERT_FALSE(Mgr().GetState()) << "clip a waits for the player";
    camera->fieldOfView = 25.0f;
    Mgr().Play("b");
    // The creature is removed before b's first command runs. The 600 is the command's default
    // speed, as the test sets none.
    EXPECT_EQ(fake->calls, (Calls{"CreateCreature 5 300 0 0,0 600", "DestoryCreature 5", "StartTalk 8"}));
    EXPECT_EQ(Mgr().animName, "b");
    EXPECT_FALSE(role->IsLoadingMap()) << "clip a's end does not take the role away while b plays";
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), 4);
    // The view saved before clip a (40) is kept through the change of clips. Saving again when b
    // starts would store 25 and lose it.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 25.0f) << "the view stays the clips' until b ends";
    Mgr().SkipAll();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f) << "the view of before clip a";
    EXPECT_TRUE(role->IsLoadingMap()) << "b's end is the one that goes on to the main city";
}

// Two commands use the same effect id 7, so only the handles 101 and 102 tell their effects apart
// at the end.
TEST_F(SceneAnimationPlayerTest, EffectsMadeByAClipGoByTheirHandlesAtItsEnd) {
    auto scene = std::make_shared<SceneAnimCmd_CreateSceneEffect>();
    scene->m_index = 0;
    scene->m_nEffectID = 7;
    scene->m_isLink = true;
    auto again = std::make_shared<SceneAnimCmd_CreateSceneEffect>(*scene);
    again->m_index = 1;
    auto bound = std::make_shared<SceneAnimCmd_CreateBindEffect>();
    bound->m_index = 2;
    bound->m_nEffectID = 8;
    bound->m_strCretureID = 5;
    bound->m_isLink = false;  // the clip waits here
    LoadPack({test::ClipTemplate("fx", {scene, again, bound})});
    std::vector<std::string> onend;
    Mgr().onend = [&](const std::string& name) { onend.push_back(name); };
    Mgr().Play("fx");
    Frames(3, 0.1f);
    ASSERT_EQ(fake->calls.size(), 3u);
    Mgr().SkipAll();
    EXPECT_EQ(fake->calls, (Calls{"CreateSceneEffect 7", "CreateSceneEffect 7", "CreateBindEffect 5 8",
                                  "DestoryEffect 101", "DestoryEffect 102", "DestoryEffect 103"}));
    EXPECT_EQ(onend, Calls{"fx"});
    // The template's commands made nothing: a second play starts clean.
    fake->calls.clear();
    // With no frame stepped, only the first command runs. Its handle is 104 because the fake goes
    // on counting; the two commands that did not run have no effect to destroy.
    Mgr().Play("fx");
    Mgr().SkipAll();
    EXPECT_EQ(fake->calls, (Calls{"CreateSceneEffect 7", "DestoryEffect 104"}));
}

// Skip ends the command that ran last and leaves the clip in place, while SkipAll ends the clip
// itself.
TEST_F(SceneAnimationPlayerTest, SkipCutsShortOnlyTheLastCommand) {
    LoadPack({test::ClipTemplate("s", {test::Talk(0, 1, false), test::Talk(1, 2, false)})});
    Mgr().Skip();
    EXPECT_TRUE(fake->calls.empty()) << "no clip, nothing to skip";
    Mgr().Play("s");
    Mgr().Skip();
    EXPECT_EQ(fake->calls, (Calls{"StartTalk 1", "EndTalk"}));
    EXPECT_NE(Mgr().PlayingClip(), nullptr);
    EXPECT_GE(fake->m_nHides, 1) << "a command without the plate flag hides the plate";
}

}  // namespace
}  // namespace tolvane
