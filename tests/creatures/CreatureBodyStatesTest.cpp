// Standing, mounting and getting off, being struck, the weapon change,
// picking up, the navigation step, the failed-pick shake and sitting.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/BodyStates.h"
#include "fight/CCharaFightStatus.h"
#include "platform/Animator.h"
#include "platform/Random.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/game/ActingCreatureKit.h"

namespace tolvane::test {
namespace {

// Fixture for tests that put an acting creature into a state and watch what it does. They either
// send a Command followed by Step, which goes through the creature's normal handling, or call
// StartCommand and CheckState on the current state directly to control the interrupted state and
// the time. The state's aim is only the wish to change; the change itself comes with a Step.
class CreatureBodyStatesTest : public ActingStatesTest {
protected:
    // Steps until the creature is no longer in the state or the time runs
    // out; the seconds spent in it.
    static float TimeIn(CBiology& creature, StateID eState, float fLimit) {
        // Time is counted at 0.1 seconds a step, so the result can be about one step longer than
        // the real stay. A result that reaches fLimit means the creature never left the state, and
        // the limit keeps the loop from running forever.
        float fSpent = 0.0f;
        while (creature.IsInState(eState) && fSpent < fLimit) {
            Step(creature);
            fSpent += 0.1f;
        }
        return fSpent;
    }
};

// ---- Stand ------------------------------------------------------------------------------------

TEST_F(CreatureBodyStatesTest, AStandLastsItsRandomDelayWithBothEndsPossibleThenIdles) {
    struct Case {
        float draw;
        float delay;
    };
    // The delay runs from 5 to 10 seconds and the draw picks the place in between: a draw of 0.5
    // gives 5 + 0.5 * 5 = 7.5. Draws of 0 and 1 check that both ends can be reached.
    for (const Case& c : {Case{0.0f, 5.0f}, Case{1.0f, 10.0f}, Case{0.5f, 7.5f}}) {
        SCOPED_TRACE(c.delay);
        auto random = std::make_shared<ScriptedRandom>();
        random->floats = {c.draw};
        // The source has to be in place before the Stand command, because the delay is drawn when
        // the state starts.
        platform::SetRandomSource(random);
        auto creature = In(StateID_Auto);
        Command(*creature, StateID_Stand);
        auto* stand = creature->StateAs<StandState>();
        ASSERT_NE(stand, nullptr);
        EXPECT_FLOAT_EQ(stand->m_fRandChangeToIdleTime, c.delay);
        const float fSpent = TimeIn(*creature, StateID_Stand, 20.0f);
        EXPECT_TRUE(creature->IsInState(StateID_Idle));
        // The bounds leave room for whole steps of 0.1 seconds and for rounding in the running
        // sum, so the test does not demand the exact moment.
        EXPECT_GT(fSpent, c.delay - 0.15f);
        EXPECT_LT(fSpent, c.delay + 0.25f);
        EXPECT_EQ(creature->Played("stand"), 1 + 1) << "the stand once, then Idle's";
    }
}

TEST_F(CreatureBodyStatesTest, AStandWithTheWeaponDrawnSheathesItFirst) {
    auto creature = In(StateID_Auto);
    creature->m_bHoldWeapon = true;
    Command(*creature, StateID_Stand);
    ASSERT_FALSE(creature->actions.empty());
    const AnimationAction& sheathe = creature->actions.back();
    EXPECT_EQ(sheathe.eType, EAT_upper);
    EXPECT_EQ(sheathe.m_strFull, "stand");
    EXPECT_EQ(sheathe.m_strUpper, "end");
    // The flag drops as soon as the sheathing starts, without waiting for the clip to finish.
    EXPECT_FALSE(creature->m_bHoldWeapon);
    Step(*creature);
    EXPECT_EQ(creature->actions.size(), 1u) << "synced: nothing more is played";
}

// ---- Riding and getting off ---------------------------------------------------------------------

TEST_F(CreatureBodyStatesTest, RidingRefusesDieUntilItHasSyncedAndMovedOn) {
    auto creature = In(StateID_Stand, tEntity_Class_Monster, false);
    // The ride starts unsynced so that the refusal can be seen before, during and after syncing.
    // Die is refused in all three checks, but syncing lets the ride choose its next state.
    creature->rideSynced = false;
    Command(*creature, StateID_Riding);
    ASSERT_TRUE(creature->IsInState(StateID_Riding));
    Command(*creature, StateID_Die);
    EXPECT_TRUE(creature->IsInState(StateID_Riding)) << "not synced";
    creature->rideSynced = true;
    Command(*creature, StateID_Die);
    EXPECT_TRUE(creature->IsInState(StateID_Riding)) << "synced in this check, Die still refused";
    Command(*creature, StateID_Die);
    EXPECT_TRUE(creature->IsInState(StateID_Riding)) << "a ride takes no Die at all";
    // Only the aim has changed so far and the creature is still riding. The Step below carries out
    // the change to Auto, and from there Die is accepted.
    EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_Auto) << "from Stand it moves on to Auto";
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Auto));
    Command(*creature, StateID_Die);
    EXPECT_TRUE(creature->IsInState(StateID_Die));
}

TEST_F(CreatureBodyStatesTest, RidingResumesWhatItInterrupted) {
    struct Case {
        StateID from;
        StateID aim;
        StateID pushed;
    };
    // An interrupted Idle or Pick is not resumed: the ride aims at Auto and pushes nothing. An
    // interrupted Attack is pushed again while the aim stays on Riding, so there the push and not
    // the aim ends the ride.
    for (const Case& c :
         {Case{StateID_Idle, StateID_Auto, StateID_Null}, Case{StateID_Pick, StateID_Auto, StateID_Null},
          Case{StateID_Attack, StateID_Riding, StateID_Attack}}) {
        SCOPED_TRACE(c.from);
        auto creature = In(StateID_Riding);
        NextFrame();
        // The second argument is the state that was interrupted. It is passed by hand here, so the
        // creature need not really have been in it.
        creature->m_curState->StartCommand(Now(), c.from);
        creature->m_curState->CheckState(Now(), 0.1f);
        EXPECT_EQ(creature->m_curState->m_aimStateID, c.aim);
        EXPECT_EQ(creature->LastPushed(), c.pushed);
    }
}

TEST_F(CreatureBodyStatesTest, GettingOffTheMountTakesDieAtOnce) {
    auto creature = In(StateID_Auto);
    Command(*creature, StateID_Reving);
    ASSERT_TRUE(creature->IsInState(StateID_Reving));
    // Unlike riding, getting off neither refuses Die nor needs a Step first.
    Command(*creature, StateID_Die);
    EXPECT_TRUE(creature->IsInState(StateID_Die));
}

TEST_F(CreatureBodyStatesTest, GettingOffTheMountResumesADodgeOnAStraightLine) {
    auto creature = In(StateID_Reving);
    NextFrame();
    creature->m_curState->StartCommand(Now(), StateID_Dodge);
    creature->m_curState->CheckState(Now(), 0.1f);
    EXPECT_EQ(creature->LastPushed(), StateID_Dodge);
    // The resumed dodge also needs its path style and control mode set, or it would follow
    // whatever movement the creature used before.
    EXPECT_EQ(creature->findStyle, eFR_Straight);
    EXPECT_EQ(creature->controlMode, eCM_keyboardCtrl);
}

// ---- Strike -----------------------------------------------------------------------------------

TEST_F(CreatureBodyStatesTest, ACreatureHeldByAStatusKeepsItsRunningStrike) {
    // Both kinds keep the first reaction but by different routes. A native creature refuses the
    // second command and keeps its state object, while a non-native one accepts it and starts a
    // strike that plays no clip.
    for (bool bNative : {true, false}) {
        SCOPED_TRACE(bNative);
        auto creature = In(StateID_Auto, tEntity_Class_Monster, bNative);
        creature->statusAnim = eStatusAnim_Stun;
        // The clip lasts a full second so that the first strike is still running when the second
        // command arrives.
        creature->lengths["attacked"] = 1.0f;
        Command(*creature, StateID_Strike);
        ASSERT_TRUE(creature->IsInState(StateID_Strike));
        // This pointer is only compared and never followed, because the state it points to may be
        // replaced by the second command.
        const ObjectState* running = creature->m_curState.get();
        const int nStrikes = creature->Played("attacked");
        EXPECT_EQ(nStrikes, 1);
        Command(*creature, StateID_Strike);
        EXPECT_TRUE(creature->IsInState(StateID_Strike));
        EXPECT_EQ(creature->Played("attacked"), nStrikes) << "no new strike reaction";
        if (bNative) {
            EXPECT_EQ(creature->m_curState.get(), running) << "the command is refused";
            EXPECT_EQ(creature->Played("attackby"), 1) << "the stand with the weapon is kept up";
        } else {
            // With no time event there is no planned end, so this strike does not finish by the
            // length of a clip.
            EXPECT_EQ(creature->m_curState->TimeEventCount(), 0) << "the forced strike plans nothing";
        }
    }
}

TEST_F(CreatureBodyStatesTest, AStatusStrikeTellsTheBodysAnimatorWhenItsControllerKnowsTheParameters) {
    auto& animator = Template("mdl_struck").AddComponent<platform::Animator>();
    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    // The controller's name must match the name given to Describe below, since that ties it to the
    // list of parameters it knows.
    controller->name = "struck";
    controller->states = {{"Base Layer.stand", 0, {{"stand_clip", 1.0f}}, 1.0f}};
    animator.runtimeAnimatorController = controller;
    Describe("struck", R"(<AnimatorControls><AnimatorParms>
        <ControlParam Name="iAttackedType" Type="Int"/><ControlParam Name="bStun" Type="Bool"/></AnimatorParms>
      <States><State StateName="stand" StateMachine="Base Layer"><StateInfo bBlendTree="false" BlendTreeType="0"><x/></StateInfo></State></States>
      </AnimatorControls>)");
    struct Case {
        int32_t status;
        StateID from;
        bool told;
    };
    // A stunned creature struck from Auto gets iAttackedType 2 and bStun true. Without a status
    // nothing is written, so both keep their defaults of 0 and false. The last row has a status
    // but comes from Strike itself, and a strike that follows a strike does not tell the animator
    // again.
    for (const Case& c : {Case{eStatusAnim_Stun, StateID_Auto, true}, Case{eStatusAnim_None, StateID_Auto, false},
                          Case{eStatusAnim_Freeze, StateID_Strike, false}}) {
        SCOPED_TRACE(testing::Message() << c.status << " from " << c.from);
        auto creature = Actor();
        Body(creature, "mdl_struck");
        platform::Animator* body = creature->GetEntity() ? creature->GetEntity()->GetAnimator() : nullptr;
        ASSERT_NE(body, nullptr);
        creature->SetCurState(StateID_Strike);
        creature->statusAnim = c.status;
        NextFrame();
        creature->m_curState->StartCommand(Now(), c.from);
        EXPECT_EQ(body->GetInteger(platform::StringToHash("iAttackedType")), c.told ? 2 : 0);
        EXPECT_EQ(body->GetBool(platform::StringToHash("bStun")), c.told);
    }
}

TEST_F(CreatureBodyStatesTest, ADeadCreatureStruckReturnsToDie) {
    auto creature = In(StateID_Strike);
    NextFrame();
    creature->m_curState->StartCommand(Now(), StateID_Die);
    EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_Die);
    // The dead creature must not play a reaction, or it would seem to come back to life for the
    // length of the clip.
    EXPECT_TRUE(creature->played.empty());
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Die));
}

TEST_F(CreatureBodyStatesTest, TheStrikeReactionFollowsTheStatusAnimationAndTheStrikeType) {
    struct Case {
        tEntity_Class eClass;
        int32_t status;
        CBiology::StrikeType type;
        const char* clip;
    };
    // For a player, the statuses 1 to 3 turn a normal strike into "stun", but any other strike
    // type wins over the status: Miss with status 2 still plays "miss". The last row shows that a
    // monster with status 1 keeps "attacked".
    const Case cases[] = {
        {tEntity_Class_Player, 0, CBiology::eStrikeType_Normal, "attacked"},
        {tEntity_Class_Player, 1, CBiology::eStrikeType_Normal, "stun"},
        {tEntity_Class_Player, 2, CBiology::eStrikeType_Normal, "stun"},
        {tEntity_Class_Player, 3, CBiology::eStrikeType_Normal, "stun"},
        {tEntity_Class_Player, 0, CBiology::eStrikeType_Block, "block"},
        {tEntity_Class_Player, 2, CBiology::eStrikeType_Miss, "miss"},
        {tEntity_Class_Player, 0, CBiology::eStrikeType_SpecialMiss, "specialmiss"},
        {tEntity_Class_Player, 1, CBiology::eStrikeType_SpecialBlock, "specialblock"},
        {tEntity_Class_Monster, 1, CBiology::eStrikeType_Normal, "attacked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        auto creature = In(StateID_Strike, c.eClass);
        creature->statusAnim = c.status;
        creature->StrikeTypes = c.type;
        NextFrame();
        creature->m_curState->StartCommand(Now(), StateID_Auto);
        // This has to be an assert, because taking the last element of an empty list is undefined.
        ASSERT_FALSE(creature->played.empty());
        EXPECT_EQ(creature->played.back(), c.clip);
        EXPECT_TRUE(creature->m_bHoldWeapon) << "struck with the weapon drawn";
    }
}

TEST_F(CreatureBodyStatesTest, AStrikeEndsWithItsClipAndReturnsToWhatItInterrupted) {
    struct Case {
        StateID from;
        StateID aim;
    };
    // After the clip, Attack and Pick are taken up again and Idle becomes Auto. Move is the
    // exception: the aim stays on Strike and the creature is sent walking instead.
    for (const Case& c : {Case{StateID_Attack, StateID_Attack}, Case{StateID_Pick, StateID_Pick},
                          Case{StateID_Idle, StateID_Auto}, Case{StateID_Move, StateID_Strike}}) {
        SCOPED_TRACE(c.from);
        auto creature = In(StateID_Strike);
        creature->lengths["attacked"] = 0.5f;
        NextFrame();
        const float fStart = Now();
        creature->m_curState->StartCommand(fStart, c.from);
        // With a clip of 0.5 seconds, the check at 0.4 must still hold the strike, and the one at
        // exactly 0.5 must already release it.
        creature->m_curState->CheckState(fStart + 0.4f, 0.1f);
        EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_Strike);
        creature->m_curState->CheckState(fStart + 0.5f, 0.1f);
        EXPECT_EQ(creature->m_curState->m_aimStateID, c.aim);
        EXPECT_EQ(creature->walks.size(), c.from == StateID_Move ? 1u : 0u) << "a struck walker walks on";
    }
}

TEST_F(CreatureBodyStatesTest, TheBuffLockHoldsAStrikeAgainstItsAimAndCommandsButNotAgainstDie) {
    auto creature = In(StateID_Auto);
    Command(*creature, StateID_Strike);
    // Despite its prefix this is a time and not a flag. It is set after the strike has begun, so
    // what is tested is leaving the state, not entering it.
    creature->bHasLockBuffTime = 1.0f;
    // The aim is set by hand to a state that the next Step would normally enter. Only the lock
    // keeps the creature in Strike.
    creature->m_curState->m_aimStateID = StateID_Auto;
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Strike));
    Command(*creature, StateID_Idle);
    EXPECT_TRUE(creature->IsInState(StateID_Strike));
    Command(*creature, StateID_Die);
    EXPECT_TRUE(creature->IsInState(StateID_Die));
}

// ---- Weapon -----------------------------------------------------------------------------------

TEST_F(CreatureBodyStatesTest, AnAcceptedWeaponCommandStandsWithTheWeaponDrawnOrPassesToTheFight) {
    for (bool bHolding : {true, false}) {
        SCOPED_TRACE(bHolding);
        auto creature = In(StateID_Auto);
        creature->m_bHoldWeapon = bHolding;
        Command(*creature, StateID_Weapon);
        ASSERT_TRUE(creature->IsInState(StateID_Weapon));
        Step(*creature);
        // The weapon state lasts a single step. The flag as it was before the command decides
        // where it leads: already holding ends in Stand, not holding goes on to BattleIng.
        EXPECT_EQ(creature->GetCurStateID(), bHolding ? StateID_Stand : StateID_BattleIng);
    }
}

// ---- Pick -------------------------------------------------------------------------------------

TEST_F(CreatureBodyStatesTest, ANativePickerOutOfReachWalksAndANonNativeOnePicksWhereItStands) {
    struct Case {
        bool native;
        float distance;
        bool walks;
    };
    // A distance of 5 is out of reach and 1.5 is within it. Distance matters only to the native
    // creature; the second row is just as far away and still picks on the spot.
    for (const Case& c : {Case{true, 5.0f, true}, Case{false, 5.0f, false}, Case{true, 1.5f, false}}) {
        SCOPED_TRACE(testing::Message() << c.native << " " << c.distance);
        auto creature = In(StateID_Auto, tEntity_Class_Player, c.native);
        auto target = Actor(tEntity_Class_Npc, false, 8);
        target->SetPos(2.0f + c.distance, 2.0f, 0.0f);
        creature->SetPos(2.0f, 2.0f, 0.0f);
        creature->SetTarget(target);
        Command(*creature, StateID_Pick);
        ASSERT_TRUE(creature->IsInState(StateID_Pick));
        if (c.walks) {
            // To a free point past the target, up to one and a half units
            // along each ground axis.
            ASSERT_EQ(creature->walks.size(), 1u);
            // The offset is at least half a unit on each axis. With a distance of 5 the target
            // stands at x = 7, so the walk must end between 7.5 and 8.5 in x and between 2.5 and
            // 3.5 in y.
            EXPECT_GE(creature->walks[0].x, 2.5f + c.distance);
            EXPECT_LT(creature->walks[0].x, 3.5f + c.distance);
            EXPECT_GE(creature->walks[0].y, 2.5f);
            EXPECT_LT(creature->walks[0].y, 3.5f);
            EXPECT_EQ(creature->walkModes[0], eCM_mouse);
            EXPECT_EQ(creature->dialogs, 0);
        } else {
            // Picking on the spot opens the dialog at once, whereas the walking branch must leave
            // it closed because the target is not reached yet.
            EXPECT_TRUE(creature->walks.empty());
            EXPECT_EQ(creature->dialogs, 1);
            EXPECT_EQ(creature->Played("stand"), 1) << "the pick action";
        }
        Step(*creature);
        EXPECT_TRUE(creature->IsInState(StateID_Stand)) << "the pick ends at the next step";
    }
}

TEST_F(CreatureBodyStatesTest, APickerWhoseRandomPointIsBlockedWalksToTheTargetItself) {
    // Every block a point up to one and a half units past (7, 2) can fall in.
    Walls({{15, 5}, {15, 6}, {15, 7}, {16, 5}, {16, 6}, {16, 7}, {17, 5}, {17, 6}, {17, 7}});
    // Blocks are half a unit wide. Past the target at (7, 2), x from 7.5 to 8.5 falls in columns
    // 15 to 17 and y from 2.5 to 3.5 in rows 5 to 7, so all nine are walled and no draw can find a
    // free point. The target's own block stays open as the fallback.
    auto creature = In(StateID_Auto, tEntity_Class_Player, true);
    auto target = Actor(tEntity_Class_Npc, false, 8);
    target->SetPos(7.0f, 2.0f, 0.0f);
    creature->SetPos(2.0f, 2.0f, 0.0f);
    creature->SetTarget(target);
    Command(*creature, StateID_Pick);
    ASSERT_EQ(creature->walks.size(), 1u);
    EXPECT_FLOAT_EQ(creature->walks[0].x, 7.0f);
    EXPECT_FLOAT_EQ(creature->walks[0].y, 2.0f);
}

TEST_F(CreatureBodyStatesTest, APickWithoutATargetGoesToAutoAndADeadTargetGetsNothing) {
    auto creature = In(StateID_Pick);
    NextFrame();
    // No target was set, so the state gives up at its start and aims at Auto instead of Stand.
    creature->m_curState->StartCommand(Now(), StateID_Auto);
    EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_Auto);

    auto picker = In(StateID_Auto);
    auto target = Actor(tEntity_Class_Npc, false, 8);
    // A dead target is still a target: the pick is accepted and ends in Stand as usual, but
    // without a dialog or a clip.
    target->died = true;
    picker->SetTarget(target);
    Command(*picker, StateID_Pick);
    EXPECT_EQ(picker->dialogs, 0);
    EXPECT_TRUE(picker->played.empty());
    Step(*picker);
    EXPECT_TRUE(picker->IsInState(StateID_Stand));
}

TEST_F(CreatureBodyStatesTest, APickRefusesPickAndDance) {
    // Idle is the control that shows the state does not refuse everything. PermitCommand and
    // PermitState must agree on each of the three.
    for (StateID eNext : {StateID_Pick, StateID_Dance, StateID_Idle}) {
        SCOPED_TRACE(eNext);
        auto creature = In(StateID_Pick);
        EXPECT_EQ(creature->m_curState->PermitCommand(0.0f, eNext), eNext == StateID_Idle);
        EXPECT_EQ(creature->m_curState->PermitState(0.0f, eNext), eNext == StateID_Idle);
    }
}

// ---- Shake, navigate, sit -----------------------------------------------------------------------

TEST_F(CreatureBodyStatesTest, AFailedPickAttachesItsClipWhenMissingAndShakesUntilACommandComes) {
    for (bool bHasClip : {false, true}) {
        SCOPED_TRACE(bHasClip);
        auto creature = In(StateID_Auto);
        // The clip name is registered in only one of the two runs. A creature that already has the
        // clip must not have it attached a second time.
        if (bHasClip) creature->clips.insert("anim_PickFailed");
        creature->lengths["anim_PickFailed"] = 1.5f;
        Command(*creature, StateID_Shake);
        ASSERT_TRUE(creature->IsInState(StateID_Shake));
        EXPECT_EQ(creature->attached,
                  bHasClip ? std::vector<std::string>{} : std::vector<std::string>{"anim_PickFailed"});
        const AnimationAction* shake = creature->Action("anim_PickFailed");
        ASSERT_NE(shake, nullptr);
        EXPECT_EQ(shake->eMode, WrapMode::Once);
        EXPECT_FLOAT_EQ(shake->crosstime_callback, 1.5f);
        // Thirty steps make about 3 seconds, twice the length of the clip. The shake is still on,
        // so only a command ends it and not the end of its animation.
        for (int i = 0; i < 30; ++i) Step(*creature);
        EXPECT_TRUE(creature->IsInState(StateID_Shake));
        Command(*creature, StateID_Stand);
        EXPECT_TRUE(creature->IsInState(StateID_Stand));
    }
}

TEST_F(CreatureBodyStatesTest, ANavigationStepMovesTheRouteOnTalksToASoulAndStands) {
    GraphNode goal;
    GraphNode here;
    // The route is a chain of parent links, and one navigation step moves the creature's node to
    // its parent, from here to goal. The creature refers to these local nodes, so they must
    // outlive its use of them.
    here.parent = &goal;
    auto creature = In(StateID_Auto);
    creature->navigateNode = &here;
    auto soul = Actor(tEntity_Class_Soul, false, 8);
    creature->SetTarget(soul);
    Command(*creature, StateID_Navigate);
    EXPECT_EQ(creature->navigateNode, &goal);
    EXPECT_EQ(creature->LastPushed(), StateID_Dialog);
    // With neither a route nor a target the step must still be harmless and end in Stand.
    auto walker = In(StateID_Auto);
    Command(*walker, StateID_Navigate);
    Step(*walker);
    EXPECT_TRUE(walker->IsInState(StateID_Stand));
}

TEST_F(CreatureBodyStatesTest, ASitRefusesToBeSatAgainAndItsRegisteredExitPushesIdle) {
    auto creature = In(StateID_Auto);
    Command(*creature, StateID_Sit);
    ASSERT_TRUE(creature->IsInState(StateID_Sit));
    EXPECT_EQ(creature->Played("sit"), 1);
    auto* sit = creature->StateAs<SitState>();
    // The exit is due 0.3 seconds from now. It belongs to this state object, so the second Sit
    // command must not put a new one in its place.
    sit->RegisetrEvent(Now(), 0.3f);
    Command(*creature, StateID_Sit);
    EXPECT_EQ(creature->m_curState.get(), sit);
    int steps = 0;
    // The cap of ten steps lets a missing exit fail the check below instead of looping forever.
    for (; steps < 10 && creature->LastPushed() != StateID_Idle; ++steps) Step(*creature);
    EXPECT_EQ(creature->LastPushed(), StateID_Idle);
    EXPECT_GE(steps, 2) << "not before its time";
    // The exit only pushes Idle; one more Step is needed before the creature is in it.
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Idle));
}

}  // namespace
}  // namespace tolvane::test
