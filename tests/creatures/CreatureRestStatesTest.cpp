// The states that keep a creature alive between actions: idle, auto, follow,
// blow, the fight pass and the dance.

#include <memory>
#include <vector>

#include "creatures/RestStates.h"
#include "testsupport/game/StateTestKit.h"

namespace tolvane::test {
namespace {

// Runs creatures through the idle, auto, follow, blow, fight-pass and dance states and checks
// which commands they accept and where they go next. A test pushes a command and processes it in
// the current frame, then steps on to see the follow-up, because a state often ends a step after
// its reason arises. Where the outcome depends on bNative, both kinds go through the same
// sequence. Animation and dance calls are read back from records on the creature, so a test can
// count repeats as well as see the final state.
class CreatureRestStatesTest : public StateMachineTest {};

TEST_F(CreatureRestStatesTest, ACreatureWithoutAStateIdlesThroughStandIntoAuto) {
    auto creature = Make();
    // The test decides what counts as playing. Idle waits while "stand" is listed, and clearing
    // the list below stands for the animation's end.
    creature->playing = {"stand"};
    Step(*creature);
    ASSERT_NE(creature->StateAs<IdleState>(), nullptr);
    EXPECT_EQ(creature->Played("stand"), 1);
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Idle)) << "stand still plays";
    EXPECT_EQ(creature->Played("stand"), 1) << "played once";
    creature->playing.clear();
    Step(*creature);
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Auto));
    // Auto pushes Stand itself, yet the creature is still in Auto at this point.
    EXPECT_EQ(creature->LastPushed(), StateID_Stand);
}

// The rows separate the two conditions: outside an arena the status does not matter, and inside
// one the pushes start with the fight. Three frames give three stands or none.
TEST_F(CreatureRestStatesTest, AutoPushesStandEveryFrameButNotInAnArenaMapBeforeItsBattle) {
    struct Case {
        bool inArena;
        emArenaStatus status;
        int stands;
    };
    for (const Case& c : {Case{false, emArnST_Max, 3}, Case{true, emArnST_Ready, 0}, Case{true, emArnST_Fight, 3}}) {
        SCOPED_TRACE(c.status);
        auto creature = In(StateID_Auto);
        creature->SetInArenaAndStatus(c.inArena, c.status);
        for (int i = 0; i < 3; ++i) {
            NextFrame();
            // Calls the check directly instead of processing the creature, so the pushed Stand is
            // not carried out and the state stays Auto for all three frames.
            creature->m_curState->CheckState(Now(), kFrame);
        }
        EXPECT_EQ(creature->Count(StateID_Stand), c.stands);
    }
}

TEST_F(CreatureRestStatesTest, ABlownCreatureTakesNoCommandAndDiesAFrameLater) {
    for (bool bNative : {true, false}) {
        SCOPED_TRACE(bNative);
        auto creature = In(StateID_Auto, tEntity_Class_Monster, bNative);
        creature->PushCommand(StateID_Blow);
        creature->ProcessState(Now(), kFrame);
        ASSERT_TRUE(creature->IsInState(StateID_Blow));
        // The clock moves on before the command, so the refusal is tested at a moment when the
        // death is already near. The refused Move takes up that frame, and the next step brings
        // the death.
        NextFrame();
        creature->PushCommand(StateID_Move);
        creature->ProcessState(Now(), kFrame);
        EXPECT_TRUE(creature->IsInState(StateID_Blow)) << "the move is refused";
        Step(*creature);
        EXPECT_TRUE(creature->IsInState(StateID_Die));
    }
    // Without a command in between the death follows in the next frame.
    auto creature = In(StateID_Auto);
    creature->PushCommand(StateID_Blow);
    creature->ProcessState(Now(), kFrame);
    // A second pass at the same time. The blow must wait for the clock to advance and not simply
    // for another call.
    creature->ProcessState(Now(), kFrame);
    EXPECT_TRUE(creature->IsInState(StateID_Blow)) << "no time has passed";
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Die));
}

TEST_F(CreatureRestStatesTest, AStandDuringTheFightPassIsRefusedForANativeCreatureAndForcedForAnother) {
    for (bool bNative : {true, false}) {
        SCOPED_TRACE(bNative);
        auto creature = In(StateID_Auto, tEntity_Class_Monster, bNative);
        creature->PushCommand(StateID_BattleIng);
        creature->ProcessState(Now(), kFrame);
        ASSERT_TRUE(creature->IsInState(StateID_BattleIng));
        NextFrame();
        creature->PushCommand(StateID_Stand);
        // For a native creature the Stand is dropped and the pass then ends in Auto. For another
        // the command wins at once.
        creature->ProcessState(Now(), kFrame);
        if (bNative) {
            EXPECT_TRUE(creature->IsInState(StateID_BattleIng));
            Step(*creature);
            EXPECT_TRUE(creature->IsInState(StateID_Auto));
        } else {
            EXPECT_TRUE(creature->IsInState(StateID_Stand));
        }
    }
}

TEST_F(CreatureRestStatesTest, ADanceFromTheFightPassKeepsDancingAtAnyLevelElsewhereALowCreatureStops) {
    struct Case {
        StateID from;
        int32_t level;
        bool dancing;
    };
    // The rows at 9 and 10 mark the level limit on both sides. The level 1 row shows that the
    // limit does not apply when the dance begins in the fight pass.
    for (const Case& c :
         {Case{StateID_BattleIng, 1, true}, Case{StateID_Auto, 9, false}, Case{StateID_Auto, 10, true}}) {
        SCOPED_TRACE(c.level);
        auto creature = In(c.from);
        // Set before the command, so the dance sees this level from its start.
        creature->level = c.level;
        creature->PushCommand(StateID_Dance);
        creature->ProcessState(Now(), kFrame);
        ASSERT_TRUE(creature->IsInState(StateID_Dance));
        for (int i = 0; i < 3; ++i) Step(*creature);
        EXPECT_EQ(creature->IsInState(StateID_Dance), c.dancing);
        if (!c.dancing) {
            // A single false is expected: one stop call and no start call in the record.
            EXPECT_EQ(creature->dances, std::vector<bool>{false}) << "leaving stops the dance";
        }
    }
}

TEST_F(CreatureRestStatesTest, LeavingADanceAlwaysStopsItAndANativeDancerRefusesASecondDance) {
    auto creature = In(StateID_BattleIng);
    creature->PushCommand(StateID_Dance);
    creature->ProcessState(Now(), kFrame);
    // Kept to show that the second Dance leaves the running state object in place instead of
    // making a new one.
    const ObjectState* dance = creature->m_curState.get();
    NextFrame();
    creature->PushCommand(StateID_Dance);
    creature->ProcessState(Now(), kFrame);
    EXPECT_EQ(creature->m_curState.get(), dance);
    // A refused command must have no side effect, so the running dance has not been told to stop.
    EXPECT_TRUE(creature->dances.empty());
    NextFrame();
    creature->PushCommand(StateID_Stand);
    creature->ProcessState(Now(), kFrame);
    EXPECT_TRUE(creature->IsInState(StateID_Stand));
    EXPECT_EQ(creature->dances, std::vector<bool>{false});

    // Forced out, a non-native dancer is stopped by the permit and again by
    // the release.
    auto npc = In(StateID_BattleIng, tEntity_Class_Npc, false);
    npc->PushCommand(StateID_Dance);
    npc->ProcessState(Now(), kFrame);
    NextFrame();
    npc->PushCommand(StateID_Stand);
    npc->ProcessState(Now(), kFrame);
    EXPECT_TRUE(npc->IsInState(StateID_Stand));
    // Two entries are right here. Counting on a single stop would break for a non-native dancer,
    // so stopping has to tolerate being repeated.
    EXPECT_EQ(npc->dances, (std::vector<bool>{false, false}));
}

TEST_F(CreatureRestStatesTest, AFollowerThatLosesItsTargetGoesToAuto) {
    auto leader = Make(tEntity_Class_Player);
    auto follower = In(StateID_Follow);
    follower->SetTarget(leader);
    for (int i = 0; i < 3; ++i) Step(*follower);
    EXPECT_TRUE(follower->IsInState(StateID_Follow));
    // Played once over three steps: following does not restart the animation each frame.
    EXPECT_EQ(follower->Played("stand"), 1);
    // Gives up the test's hold on the leader. The follower's target must not keep the leader
    // alive, or the loss would never be noticed.
    leader.reset();
    Step(*follower);
    Step(*follower);
    EXPECT_TRUE(follower->IsInState(StateID_Auto));
}

}  // namespace
}  // namespace tolvane::test
