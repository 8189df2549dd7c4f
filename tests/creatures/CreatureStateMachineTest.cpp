// The creature's state machine: command pushes and their same-frame filters,
// the processing step, time events and the visual state-machine hand-over.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GlobleConfig.h"
#include "creatures/BodyStates.h"
#include "creatures/ManualState.h"
#include "creatures/MoveState.h"
#include "creatures/RestStates.h"
#include "platform/GameObject.h"
#include "platform/StateMachine.h"
#include "scene/BiologyObjectHelper.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/StateTestKit.h"

namespace tolvane::test {
namespace {

using platform::LogLevel;

constexpr const char* kTooMany = "out of max commands  in same frame ,Please check commands ";

// A state whose refusal and release the test watches.
class ProbeState : public ObjectState {
public:
    ProbeState(const std::shared_ptr<CBiology>& obj, StateID eId, bool bPermit)
        : ObjectState(obj), id(eId), permit(bPermit) {
        m_aimStateID = eId;
    }
    StateID m_StateID() const override { return id; }
    // Notes the question before giving the fixed answer, so a test can tell a refusal that was
    // overruled from a state that was not asked at all.
    bool PermitCommand(float, StateID ToId) override {
        asked.push_back(ToId);
        return permit;
    }
    void Destroy() override { ++destroyed; }

    StateID id;
    bool permit;
    std::vector<StateID> asked;
    int destroyed = 0;
};

// A state with three recording event bodies.
class ScheduleState : public ObjectState {
public:
    // Keeps the time handed in by the check, not the begin time the event was added with; the test
    // of late events depends on the difference.
    void A(float fTime, float) { fired.emplace_back("A", fTime); }
    void B(float fTime, float) { fired.emplace_back("B", fTime); }
    void C(float fTime, float) { fired.emplace_back("C", fTime); }
    // Each call binds a new EventFunction to this object. ChangeEventTime still finds the queued
    // event through such a fresh one, so the match goes by what is bound and not by the wrapper's
    // identity.
    EventFunction Fa() { return EventFunction::Bind(this, &ScheduleState::A); }
    EventFunction Fb() { return EventFunction::Bind(this, &ScheduleState::B); }
    EventFunction Fc() { return EventFunction::Bind(this, &ScheduleState::C); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, time] : fired) names.push_back(name);
        return names;
    }

    std::vector<std::pair<std::string, float>> fired;
};

// A state whose first event pushes Stand; its second only records.
class PushingState : public ObjectState {
public:
    explicit PushingState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = StateID_Null; }
    // Pushes from inside the event check, while this state is still the current one. The command
    // stays pending until the next step.
    void Leave(float, float) {
        if (auto obj = Obj()) obj->PushCommand(StateID_Stand);
    }
    void Later(float, float) { later = true; }
    bool later = false;
};

using EventFunction = ObjectState::EventFunction;
using Names = std::vector<std::string>;

class CreatureStateMachineTest : public StateMachineTest {};

// ---- Pushes -------------------------------------------------------------------------------------

TEST_F(CreatureStateMachineTest, AStandAfterAPendingAttackInOneFrameIsDroppedSilently) {
    // Strike is in the list because it can itself hold off other commands when it follows a
    // Dialog; behind a pending Attack it is dropped like Stand and Auto.
    for (StateID eLate : {StateID_Stand, StateID_Auto, StateID_Strike}) {
        SCOPED_TRACE(eLate);
        auto creature = In(StateID_Auto);
        CapturedLog log;
        creature->PushCommand(StateID_Attack);
        creature->PushCommand(eLate);
        EXPECT_EQ(creature->GetPendingCommand(), StateID_Attack);
        EXPECT_TRUE(log.Texts().empty());
    }
}

// In each case Dialog is pushed first and gives way to the second command without a line. Once
// Move, Attack or Strike has entered in that way, even Die is turned away for the rest of the
// frame, and the refusal logs one line.
TEST_F(CreatureStateMachineTest, AMoveAttackOrStrikeEnteredInAFrameHoldsOffLaterPushesWithItsLine) {
    struct Case {
        StateID second;
        const char* line;
    };
    for (const Case& c : {Case{StateID_Move, "移动指令优先"}, Case{StateID_Attack, "攻击指令优先"},
                          Case{StateID_Strike, "被击指令优先"}}) {
        SCOPED_TRACE(c.second);
        auto creature = In(StateID_Auto);
        CapturedLog log;
        creature->PushCommand(StateID_Dialog);
        creature->PushCommand(c.second);
        creature->PushCommand(StateID_Die);
        EXPECT_EQ(creature->GetPendingCommand(), c.second);
        EXPECT_EQ(log.Texts(), Names{c.line});
    }
    // Attack, Move, Die: the move replaces the attack and holds off the death.
    auto creature = In(StateID_Auto);
    CapturedLog log;
    creature->PushCommand(StateID_Attack);
    creature->PushCommand(StateID_Move);
    creature->PushCommand(StateID_Die);
    EXPECT_EQ(creature->GetPendingCommand(), StateID_Move);
    EXPECT_EQ(log.Texts(), Names{"移动指令优先"});
    // A new frame weighs its pushes afresh.
    NextFrame();
    // No ProcessState ran in between, so the Move is still waiting. The same Die that was refused
    // above replaces it because the frame has changed.
    creature->PushCommand(StateID_Die);
    EXPECT_EQ(creature->GetPendingCommand(), StateID_Die);
}

// Counted through: pushes 1 to 10 are accepted and raise the count to 10, push 11 (Weapon) is
// refused with the error line and sets the count to 0, push 12 (Follow) is accepted and makes it
// 1.
TEST_F(CreatureStateMachineTest, TheEleventhPushOfAFrameIsRefusedAndTheCountStartsAgain) {
    auto creature = In(StateID_Auto);
    // The ids are all different and leave out Move, Attack and Strike. A repeated id or one of
    // those three could be refused by another filter before the limit of ten is reached.
    const StateID ids[] = {StateID_Idle,   StateID_Stand,     StateID_Dialog, StateID_Auto,
                           StateID_Riding, StateID_BattleIng, StateID_Guide,  StateID_EndAttack,
                           StateID_Dodge,  StateID_Die,       StateID_Weapon, StateID_Follow};
    CapturedLog log;
    for (int i = 0; i < 12; ++i) {
        creature->PushCommand(ids[i]);
        const StateID expected = i == 10 ? ids[9] : ids[i];
        EXPECT_EQ(creature->GetPendingCommand(), expected) << "push " << i + 1;
    }
    EXPECT_EQ(log.Texts(LogLevel::Error), Names{kTooMany});
    EXPECT_EQ(creature->m_iPushCommandsCountInSameFrame, 1) << "the refusal restarts the count at 0";
}

// The repeat limit works apart from the limit of ten: two pushes of Dialog each make a command,
// and the third is refused though the count is far below ten. Both refusals share one log line.
TEST_F(CreatureStateMachineTest, TheSameIdAsFirstAndSecondPushPassesTheCheckButNotAThirdTime) {
    auto creature = In(StateID_Auto);
    CapturedLog log;
    creature->PushCommand(StateID_Dialog);
    // Taken as an address to compare, not to use: the second push replaces this command, and
    // nothing may read through the pointer afterwards.
    const ObjectState* first = creature->m_curState->m_command.get();
    creature->PushCommand(StateID_Dialog);
    const ObjectState* second = creature->m_curState->m_command.get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the second push made a new command";
    EXPECT_TRUE(creature->m_bCheckCommand);
    EXPECT_TRUE(log.Texts().empty());

    creature->PushCommand(StateID_Dialog);
    EXPECT_EQ(creature->m_curState->m_command.get(), second);
    EXPECT_FALSE(creature->m_bCheckCommand);
    EXPECT_EQ(log.Texts(LogLevel::Error), Names{kTooMany});
}

TEST_F(CreatureStateMachineTest, APushIsIgnoredWhileTheMachineIsOff) {
    auto creature = Make();
    creature->m_bProcessState = false;
    NextFrame();
    creature->PushCommand(StateID_Move);
    EXPECT_EQ(creature->m_curState, nullptr);
    // SetCurState works although the machine is off, which gives the second push a state that
    // could hold a command; the pending id still reads StateID_Null.
    creature->SetCurState(StateID_Auto);
    creature->PushCommand(StateID_Move);
    EXPECT_EQ(creature->GetPendingCommand(), StateID_Null);
}

// ---- Steps --------------------------------------------------------------------------------------

TEST_F(CreatureStateMachineTest, AFirstPushBecomesTheStateWithOnlyItsInitAndIsCheckedWithoutAStart) {
    // A pending command is kept in the current state. A creature without one has no place for it,
    // so the first push makes the state at once. m_bProcessedOnceCommand is false until the first
    // step has gone over it.
    auto creature = Make();
    NextFrame();
    creature->PushCommand(StateID_Move);
    ASSERT_NE(creature->StateAs<MoveState>(), nullptr);
    EXPECT_FALSE(creature->m_curState->m_bProcessedOnceCommand);
    Step(*creature);
    EXPECT_NE(creature->StateAs<MoveState>(), nullptr);
    EXPECT_TRUE(creature->m_curState->m_bProcessedOnceCommand);

    // The dance shows which entry ran: its init dances, its start would send
    // a level-1 creature to Auto at once.
    auto dancer = Make();
    NextFrame();
    dancer->PushCommand(StateID_Dance);
    EXPECT_EQ(dancer->dances, std::vector<bool>{true});
    Step(*dancer);
    Step(*dancer);
    EXPECT_TRUE(dancer->IsInState(StateID_Dance));
    EXPECT_EQ(dancer->Played("dance"), 2);
}

// The state is asked, but its refusal is overruled, because the creature is not native and Sit is
// not one of the states that may insist. The next test covers those.
TEST_F(CreatureStateMachineTest, ANonNativeCreatureIsForcedOutOfAStateThatRefusesAndTheOldStateIsDestroyed) {
    // A sitting NPC told to sit: the sit state refuses, the NPC sits anew.
    auto npc = In(StateID_Sit, tEntity_Class_Npc, false);
    const ObjectState* sitting = npc->m_curState.get();
    EXPECT_FALSE(npc->m_curState->PermitCommand(0.0f, StateID_Sit));
    npc->PushCommand(StateID_Sit);
    npc->ProcessState(Now(), kFrame);
    ASSERT_NE(npc->StateAs<SitState>(), nullptr);
    EXPECT_NE(npc->m_curState.get(), sitting);

    // The real sit state above shows the outcome; the probe in its place shows the way there, one
    // question about Sit, then one Destroy.
    auto probe = std::make_shared<ProbeState>(npc, StateID_Sit, false);
    npc->m_curState = probe;
    Step(*npc);
    npc->PushCommand(StateID_Sit);
    npc->ProcessState(Now(), kFrame);
    EXPECT_EQ(probe->asked, std::vector<StateID>{StateID_Sit}) << "asked although forced";
    EXPECT_EQ(probe->destroyed, 1);
    EXPECT_NE(npc->StateAs<SitState>(), nullptr);
}

TEST_F(CreatureStateMachineTest, ANativeStateOrANativeCreatureKeepsItsStateWhenItRefuses) {
    struct Case {
        StateID state;
        bool nativeCreature;
    };
    // The first five cases have a creature that is not native, so the state alone makes the
    // refusal count. The sixth takes Sit, which was overruled above, and makes the creature native
    // instead.
    for (const Case& c : {Case{StateID_Attack, false}, Case{StateID_Die, false}, Case{StateID_Blow, false},
                          Case{StateID_Riding, false}, Case{StateID_Reving, false}, Case{StateID_Sit, true}}) {
        SCOPED_TRACE(c.state);
        auto creature = Make(tEntity_Class_Npc, c.nativeCreature);
        auto probe = std::make_shared<ProbeState>(creature, c.state, false);
        creature->m_curState = probe;
        Step(*creature);
        creature->PushCommand(StateID_Sit);
        creature->ProcessState(Now(), kFrame);
        EXPECT_EQ(creature->m_curState, probe);
        EXPECT_EQ(probe->destroyed, 0);
        EXPECT_EQ(creature->GetPendingCommand(), StateID_Null) << "the refused command is dropped";
    }
}

TEST_F(CreatureStateMachineTest, AStateNumberWithoutAClassMakesNoStateAndTheNextStepStartsIdle) {
    auto creature = In(StateID_Auto);
    CapturedLog log;
    // Dialog is pushed in an earlier frame so that the failing push finds a command waiting. The
    // failure does not fall back to it: both are gone.
    creature->PushCommand(StateID_Dialog);
    NextFrame();
    creature->PushCommand(StateID_PlayAnim);
    EXPECT_EQ(log.Texts(LogLevel::Error), Names{"StateID_PlayAnim Get stateFunc failed"});
    EXPECT_EQ(creature->GetPendingCommand(), StateID_Null) << "the earlier command went too";

    // Reaches the same number by the other way, the state's own aim. The old state is left
    // although none can be made for the new one, so m_curState is null until the following step
    // starts Idle.
    creature->m_curState->m_aimStateID = StateID_PlayAnim;
    Step(*creature);
    EXPECT_EQ(creature->m_curState, nullptr);
    Step(*creature);
    EXPECT_NE(creature->StateAs<IdleState>(), nullptr);
}

// IsStateCommon answers for the pending Move, not for the current state: false before the push,
// true while the command waits, false again once the creature is really moving.
TEST_F(CreatureStateMachineTest, AMovePendsOnlyBetweenItsPushAndTheStepThatDecidesIt) {
    auto creature = In(StateID_Auto);
    EXPECT_FALSE(creature->IsStateCommon(StateID_Move));
    creature->PushCommand(StateID_Move);
    EXPECT_TRUE(creature->IsStateCommon(StateID_Move));
    EXPECT_FALSE(creature->IsStateCommon(StateID_Stand));
    creature->ProcessState(Now(), kFrame);
    EXPECT_TRUE(creature->IsInState(StateID_Move));
    EXPECT_FALSE(creature->IsStateCommon(StateID_Move)) << "moving without a pending move";
}

TEST_F(CreatureStateMachineTest, TheManualStateIsMadeAnewAtEveryStep) {
    auto creature = In(StateID_Manual);
    ASSERT_NE(creature->StateAs<ManualState>(), nullptr);
    // A ManualState reports StateID_Null as its id, so this test recognises it by its class and
    // not by IsInState.
    EXPECT_EQ(creature->GetCurStateID(), StateID_Null);
    for (int i = 0; i < 3; ++i) {
        const ObjectState* before = creature->m_curState.get();
        Step(*creature);
        ASSERT_NE(creature->StateAs<ManualState>(), nullptr);
        EXPECT_NE(creature->m_curState.get(), before);
    }
    creature->PushCommand(StateID_Stand);
    creature->ProcessState(Now(), kFrame);
    EXPECT_TRUE(creature->IsInState(StateID_Stand));
}

TEST_F(CreatureStateMachineTest, APushAfterTheUpdateTakesEffectInTheSameFrameOnce) {
    auto creature = In(StateID_Stand);
    creature->ProcessState(Now(), kFrame);
    creature->MakeSureStateProcessInOneFrame(Now(), kFrame);
    EXPECT_TRUE(creature->IsInState(StateID_Stand));
    creature->PushCommand(StateID_Dialog);
    creature->MakeSureStateProcessInOneFrame(Now(), kFrame);
    EXPECT_TRUE(creature->IsInState(StateID_Dialog));
    creature->m_bProcessState = false;
    NextFrame();
    // Cleared by hand so that the state looks like one no step has gone over yet; the new aim is
    // then acted on in this call even with m_bProcessState false.
    creature->m_curState->m_bProcessedOnceCommand = false;
    creature->m_curState->m_aimStateID = StateID_Auto;
    creature->MakeSureStateProcessInOneFrame(Now(), kFrame);
    EXPECT_TRUE(creature->IsInState(StateID_Auto)) << "the switch does not look at the machine's flag";
}

TEST_F(CreatureStateMachineTest, ClearingTheStateDestroysItAndLetsTheMachineStartIdle) {
    auto creature = Make();
    auto probe = std::make_shared<ProbeState>(creature, StateID_Stand, true);
    creature->m_curState = probe;
    creature->ClearState();
    EXPECT_EQ(probe->destroyed, 1);
    EXPECT_EQ(creature->m_curState, nullptr);
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Idle));

    // Tearing the creature down releases its state the same way.
    auto last = std::make_shared<ProbeState>(creature, StateID_Stand, true);
    creature->m_curState = last;
    creature->Destroy();
    EXPECT_EQ(last->destroyed, 1);
    EXPECT_EQ(creature->m_curState, nullptr);
}

// ---- Visual state machine --------------------------------------------------------------------------

TEST_F(CreatureStateMachineTest, WithAVisualStateMachineTheTemplateGetsTheStateAndNoCheckRuns) {
    // Declared before the creature and so destroyed after it: the creature gets plain pointers to
    // two components that belong to this object.
    auto object = platform::GameObject::Create("body");
    auto& fsm = object->AddComponent<platform::StateMachineComponent>();
    auto& helper = object->AddComponent<BiologyObjectHelper>();
    auto creature = Make();
    creature->m_bAddedStateFsmComponent = true;
    creature->m_StateFSM = &fsm;
    creature->m_pBiologyObjectStateHelper = &helper;

    auto schedule = std::make_shared<ScheduleState>();
    schedule->m_obj = creature;
    schedule->m_aimStateID = StateID_Null;
    // Due from time 0, so an event check in either of the two steps below would fire it. The empty
    // list proves that none ran.
    schedule->AddTimeEvent(0.0f, schedule->Fa());
    creature->m_curState = schedule;
    Step(*creature);
    Step(*creature);
    EXPECT_TRUE(schedule->fired.empty());
    EXPECT_EQ(helper.GetBiologyStateHelper(), schedule.get());

    // Replaced or cleared, the state is no longer handed over.
    creature->m_curState->m_aimStateID = StateID_Stand;
    // With the flag off for one step the machine itself makes the change to Stand, and the helper
    // loses the old state. Turning the flag on again hands over the new one at the next step.
    creature->m_bAddedStateFsmComponent = false;
    Step(*creature);
    EXPECT_EQ(helper.GetBiologyStateHelper(), nullptr);
    creature->m_bAddedStateFsmComponent = true;
    Step(*creature);
    EXPECT_EQ(helper.GetBiologyStateHelper(), creature->m_curState.get());
    creature->ClearState();
    EXPECT_EQ(helper.GetBiologyStateHelper(), nullptr);
}

// ---- Time events ------------------------------------------------------------------------------------

TEST_F(CreatureStateMachineTest, TimeEventsFireInBeginTimeOrderEqualTimesInOrderOfAddition) {
    struct Case {
        float a, b;
        float firstCheck;
        Names firstFired;
        Names allFired;
    };
    // In the second case both times lie between 1 and 2, so ordering by whole seconds would put A
    // first; the check at 1.3 must fire B (1.2) and leave A (1.5). In the third case the times are
    // equal and A goes first as the one added first.
    for (const Case& c : {Case{2.0f, 1.0f, 1.0f, {"B"}, {"B", "A"}}, Case{1.5f, 1.2f, 1.3f, {"B"}, {"B", "A"}},
                          Case{1.0f, 1.0f, 1.0f, {"A", "B"}, {"A", "B"}}}) {
        SCOPED_TRACE(c.a);
        ScheduleState state;
        state.AddTimeEvent(c.a, state.Fa());
        state.AddTimeEvent(c.b, state.Fb());
        state._CheckEvent(c.firstCheck, kFrame);
        EXPECT_EQ(state.Names(), c.firstFired);
        state._CheckEvent(2.0f, kFrame);
        EXPECT_EQ(state.Names(), c.allFired);
    }
}

// A long schedule, added out of order with times shared, and an event moved
// onto a time others hold: equal times fire in the order they stood.
TEST_F(CreatureStateMachineTest, AScheduleLongerThanAStatesRoomKeepsItsOrder) {
    ScheduleState state;
    // By time the queue reads 1: A B, 2: A, 3: B C A, 5: A C B, 7: C, 9: B. The C at 3 is the
    // first C in the queue, although the C at 5 was added before it. Taken out and put behind the
    // events at 1, it gives the expected A B C A B A A C B C B.
    const std::vector<std::pair<float, char>> added = {{5.0f, 'A'}, {3.0f, 'B'}, {5.0f, 'C'}, {1.0f, 'A'},
                                                       {3.0f, 'C'}, {9.0f, 'B'}, {2.0f, 'A'}, {3.0f, 'A'},
                                                       {1.0f, 'B'}, {7.0f, 'C'}, {5.0f, 'B'}};
    for (const auto& [fTime, name] : added)
        state.AddTimeEvent(fTime, name == 'A' ? state.Fa() : name == 'B' ? state.Fb() : state.Fc());
    // The first C (at 3) moves to 1, behind the two events already there.
    EXPECT_TRUE(state.ChangeEventTime(1.0f, state.Fc()));
    state._CheckEvent(10.0f, kFrame);
    EXPECT_EQ(state.Names(), (Names{"A", "B", "C", "A", "B", "A", "A", "C", "B", "C", "B"}));
}

TEST_F(CreatureStateMachineTest, LateEventsFireTogetherWithTheTimeOfTheCheckAndNeverTwice) {
    ScheduleState state;
    state.AddTimeEvent(3.0f, state.Fb());
    state.AddTimeEvent(1.0f, state.Fa());
    state.AddTimeEvent(90.0f, state.Fc());
    state._CheckEvent(5.0f, kFrame);
    // Both events were overdue, by 4 and by 2, yet each is handed 5, the time of the check. They
    // still run in order of begin time, though B was added first.
    const std::vector<std::pair<std::string, float>> expected = {{"A", 5.0f}, {"B", 5.0f}};
    EXPECT_EQ(state.fired, expected);
    for (int i = 0; i < 5; ++i) state._CheckEvent(6.0f + static_cast<float>(i), kFrame);
    EXPECT_EQ(state.fired, expected);
    EXPECT_EQ(state.TimeEventCount(), 3) << "fired events stay counted";

    state.ClearTimeEvent();
    EXPECT_EQ(state.TimeEventCount(), 0);
    state._CheckEvent(20.0f, kFrame);
    EXPECT_EQ(state.fired, expected);
}

TEST_F(CreatureStateMachineTest, MovingAnEventFindsTheFirstUnfiredOneWithThatBody) {
    ScheduleState state;
    state.AddTimeEvent(1.0f, state.Fa());
    state.AddTimeEvent(4.0f, state.Fb());
    state._CheckEvent(1.0f, kFrame);
    EXPECT_FALSE(state.ChangeEventTime(0.5f, state.Fa())) << "A has fired";
    EXPECT_FALSE(state.ChangeEventTime(0.5f, state.Fc())) << "C was never added";
    EXPECT_TRUE(state.ChangeEventTime(2.0f, state.Fb()));
    state._CheckEvent(2.0f, kFrame);
    EXPECT_EQ(state.Names(), (Names{"A", "B"}));

    ScheduleState stretched;
    stretched.AddTimeEvent(1.0f, stretched.Fa());
    stretched.AddTimeEvent(3.0f, stretched.Fb());
    // The event at 1 is not later than 2 and stays; the one at 3 is drawn forward to 2.5.
    stretched._ChangeEvent(2.0f, 0.5f);
    EXPECT_EQ(stretched.TimeEvents()[0].fBeginTime, 1.0f) << "not later than the time";
    EXPECT_EQ(stretched.TimeEvents()[1].fBeginTime, 2.5f);
}

TEST_F(CreatureStateMachineTest, AStateReplacedByTheCommandItsEventPushedNeverFiresTheRest) {
    auto creature = In(StateID_Auto);
    auto state = std::make_shared<PushingState>(creature);
    // Half a frame apart, so that the first step fires Leave and not Later. The bindings take
    // plain pointers, since a state whose queue owned the state would keep itself alive.
    state->AddTimeEvent(Now(), EventFunction::Bind(state.get(), &PushingState::Leave));
    state->AddTimeEvent(Now() + kFrame * 0.5f, EventFunction::Bind(state.get(), &PushingState::Later));
    creature->m_curState = state;
    creature->ProcessState(Now(), kFrame);
    EXPECT_EQ(creature->GetPendingCommand(), StateID_Stand);
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Stand));
    EXPECT_FALSE(state->later) << "the left state's queue died with it";
}

// ---- Targets ---------------------------------------------------------------------------------------

class CreatureTargetTest : public CreatureTest {};

TEST_F(CreatureTargetTest, ANewTargetTurnsThePushDirectionAlongTheGroundAndTheMainRoleRemembersTheOld) {
    auto creature = std::make_shared<StateCreature>(7, tEntity_Class_Player);
    auto near = std::make_shared<StateCreature>(8, tEntity_Class_Monster);
    auto far = std::make_shared<StateCreature>(9, tEntity_Class_Monster);
    Body(creature);
    Body(near);
    creature->SetPos(platform::Vector3{0.0f, 0.0f, 0.0f});
    // The offset (3, 0, 4) has length 5, so the unit direction is (0.6, 0, 0.8).
    near->SetPos(platform::Vector3{3.0f, 0.0f, 4.0f});
    creature->mainRole = true;
    creature->SetTarget(near);
    EXPECT_NEAR(creature->m_vPushDir.x, 0.6f, 1e-5f);
    EXPECT_EQ(creature->m_vPushDir.y, 0.0f);
    EXPECT_NEAR(creature->m_vPushDir.z, 0.8f, 1e-5f);

    // A target without a model leaves the direction; the dropped one is remembered.
    creature->SetTarget(far);
    EXPECT_NEAR(creature->m_vPushDir.x, 0.6f, 1e-5f);
    // m_lockTargetID is static and holds the id of the target given up, here near's 8, not the id
    // of the new target.
    EXPECT_EQ(CBiology::m_lockTargetID, 8u);
    EXPECT_EQ(creature->GetTarget(), far);

    // ResetTarget's line is expected with this flag on. Resetting counts as giving up a target
    // too, so the remembered id becomes far's 9.
    GlobleConfig::m_bLogAttackInfo = true;
    CapturedLog log;
    creature->ResetTarget();
    EXPECT_EQ(creature->GetTarget(), nullptr);
    EXPECT_EQ(log.Texts(), Names{"ResetTarget"});
    EXPECT_EQ(CBiology::m_lockTargetID, 9u);
}

}  // namespace
}  // namespace tolvane::test
