// Birth, scene entry, death and the fall.

#include <memory>
#include <vector>

#include "creatures/LifeStates.h"
#include "creatures/RestStates.h"
#include "testsupport/game/StateTestKit.h"

namespace tolvane::test {
namespace {

// The tests share one rhythm: push a command, call ProcessState once at Now() so that it is taken,
// then move time on with Step or NextFrame and look at the counters the creature keeps.
class CreatureLifeStatesTest : public StateMachineTest {
protected:
    // Steps until the creature is in the state, at most `frames` frames;
    // answers the time at which it got there (negative when it did not).
    static float StepUntil(StateCreature& creature, StateID eState, int frames = 40) {
        // The check follows the step, so a state already held at the call is reported one frame
        // later at the earliest.
        for (int i = 0; i < frames; ++i) {
            Step(creature);
            if (creature.IsInState(eState)) return Now();
        }
        return -1.0f;
    }
    // A dead creature given Die.
    static std::shared_ptr<StateCreature> Dead(tEntity_Class eClass = tEntity_Class_Monster, bool bNative = true) {
        auto creature = In(StateID_Auto, eClass, bNative);
        // Set before the command, so that Die is handled by a creature that already counts as
        // dead.
        creature->died = true;
        creature->PushCommand(StateID_Die);
        creature->ProcessState(Now(), kFrame);
        return creature;
    }
};

TEST_F(CreatureLifeStatesTest, ABirthByCommandPlaysOnceAndASecondLaterLeavesIntoAutoPastTheStand) {
    auto creature = In(StateID_Auto);
    creature->PushCommand(StateID_Born);
    const float fStart = Now();
    creature->ProcessState(fStart, kFrame);
    ASSERT_TRUE(creature->IsInState(StateID_Born));
    EXPECT_EQ(creature->Played("born"), 1);

    const float fLeft = StepUntil(*creature, StateID_Auto);
    // StepUntil answers -1 when the frames run out; stopping here keeps that from showing up as a
    // wrong delay below.
    ASSERT_GT(fLeft, 0.0f);
    EXPECT_GE(fLeft, fStart + BornState::kExitDelay);
    // The exit is noticed on a frame boundary and the next state may need another frame. The extra
    // half frame keeps rounding in the summed time away from the limit.
    EXPECT_LT(fLeft, fStart + BornState::kExitDelay + 2.5f * kFrame);
    EXPECT_EQ(creature->Played("born"), 1);
    // The exit pushed Stand; the permit pushed Auto in its place, and Auto
    // came straight from the birth.
    EXPECT_EQ(creature->Count(StateID_Stand), 1 + 1) << "the exit's, and Auto's own";
    // fromId holds the state before Auto. Had Stand really been entered in between, it would be
    // named here.
    EXPECT_EQ(creature->StateAs<AutoState>()->fromId, StateID_Born);
}

TEST_F(CreatureLifeStatesTest, ASecondDieForADeadNativeCreatureIsTakenAndReplaysNothing) {
    auto creature = Dead();
    ASSERT_TRUE(creature->IsInState(StateID_Die));
    EXPECT_EQ(creature->Played("die"), 1);
    EXPECT_EQ(creature->deaths, 1);
    const ObjectState* first = creature->m_curState.get();
    NextFrame();
    creature->PushCommand(StateID_Die);
    creature->ProcessState(Now(), kFrame);
    // The same command builds a new state object, so a pointer kept to the old one must not be
    // used after this. The clip and the death count still stay at one.
    EXPECT_NE(creature->m_curState.get(), first) << "a new death state";
    EXPECT_EQ(creature->Played("die"), 1);
    EXPECT_EQ(creature->deaths, 1);
}

TEST_F(CreatureLifeStatesTest, ADeadNativeCreatureRefusesAMoveUntilRevivedThenShowsItsShadowAgain) {
    auto creature = Dead();
    NextFrame();
    creature->PushCommand(StateID_Move);
    creature->ProcessState(Now(), kFrame);
    EXPECT_TRUE(creature->IsInState(StateID_Die));
    EXPECT_EQ(creature->lives, 0);

    // Clearing the flag pushes no command; the next step notices it and plays "up", and from then
    // on Move is accepted.
    creature->died = false;
    Step(*creature);
    EXPECT_EQ(creature->Played("up"), 1);
    NextFrame();
    creature->PushCommand(StateID_Move);
    creature->ProcessState(Now(), kFrame);
    EXPECT_TRUE(creature->IsInState(StateID_Move));
    // Guards back() on the next line, which must not be called on an empty vector.
    ASSERT_FALSE(creature->shadows.empty());
    EXPECT_TRUE(creature->shadows.back());
    EXPECT_EQ(creature->lives, 1);
}

TEST_F(CreatureLifeStatesTest, ADeadBaseMonsterLeavesTheSceneOnceTheDieClipHasRun) {
    auto creature = In(StateID_Auto);
    // Gives the clip a known end: the creature has to stay until fStart + 0.5 and be gone within
    // the ten steps below.
    creature->lengths["die"] = 0.5f;
    creature->died = true;
    creature->PushCommand(StateID_Die);
    const float fStart = Now();
    creature->ProcessState(fStart, kFrame);
    EXPECT_FALSE(creature->IsDisAppear());
    for (int i = 0; i < 10 && !creature->IsDisAppear(); ++i) {
        Step(*creature);
        // Checked only before the clip's end, because the frame that crosses it may already remove
        // the creature.
        if (Now() < fStart + 0.5f) {
            EXPECT_FALSE(creature->IsDisAppear()) << "at " << Now();
        }
    }
    EXPECT_TRUE(creature->IsDisAppear());
    EXPECT_GE(Now(), fStart + 0.5f);
    // Exactly one shadow call, and it switches the shadow off.
    EXPECT_EQ(creature->shadows, std::vector<bool>{false});

    // Another kind of creature stays.
    auto npc = In(StateID_Auto, tEntity_Class_Npc, false);
    npc->died = true;
    npc->PushCommand(StateID_Die);
    npc->ProcessState(Now(), kFrame);
    Step(*npc);
    EXPECT_FALSE(npc->IsDisAppear());
}

TEST_F(CreatureLifeStatesTest, TheEntryReachesAutoOnlyAfterItsClipStartedAndStopped) {
    auto creature = In(StateID_Auto);
    // The clip can't start, so nothing is playing. The entry must not take that for a finished
    // clip, or it would leave at once.
    creature->canPlay = false;
    creature->PushCommand(StateID_EnterSceneJoy);
    creature->ProcessState(Now(), kFrame);
    Step(*creature);
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_EnterSceneJoy)) << "not started";
    creature->canPlay = true;
    // The entry watches the clip named "born", the same one a birth plays.
    creature->playing = {"born"};
    Step(*creature);
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_EnterSceneJoy)) << "playing";
    creature->playing.clear();
    // Started and then stopped: now at most two frames may pass before Auto.
    EXPECT_GT(StepUntil(*creature, StateID_Auto, 2), 0.0f);
}

TEST_F(CreatureLifeStatesTest, AFallEndsIntoTheFightPassAtTheClipsEnd) {
    for (bool bNative : {true, false}) {
        SCOPED_TRACE(bNative);
        auto creature = In(StateID_Auto, tEntity_Class_Monster, bNative);
        creature->lengths["down"] = 0.5f;
        creature->PushCommand(StateID_Down);
        const float fStart = Now();
        creature->ProcessState(fStart, kFrame);
        ASSERT_TRUE(creature->IsInState(StateID_Down));
        EXPECT_EQ(creature->Played("down"), 1);
        const float fUp = StepUntil(*creature, StateID_BattleIng);
        // A timeout answers -1 and so fails this bound as well. The fall has to last the whole 0.5
        // clip, then end within 2.5 frames.
        EXPECT_GE(fUp, fStart + 0.5f);
        EXPECT_LT(fUp, fStart + 0.5f + 2.5f * kFrame);
    }
}

}  // namespace
}  // namespace tolvane::test
