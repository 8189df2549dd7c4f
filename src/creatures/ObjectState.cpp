#include "creatures/ObjectState.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/AttackState.h"
#include "creatures/BodyStates.h"
#include "creatures/CBiology.h"
#include "creatures/LifeStates.h"
#include "creatures/ManualState.h"
#include "creatures/MoveState.h"
#include "creatures/PassStates.h"
#include "creatures/RestStates.h"
#include "platform/Animator.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "scene/AnimatorHasID.h"
#include "scene/DynamicEntity.h"

namespace tolvane {

bool ObjectState::bDebug = false;

namespace {

const bool kResetObjectState = platform::RegisterProcessReset(&ObjectState::Reset);

struct StateTable {
    std::map<StateID, ObjectState::StateFunctor> m_mapState;
    std::set<StateID> m_setNativeState;
};

// Built on first use from the state classes; it never changes afterwards.
const StateTable& Table() {
    static const StateTable table = [] {
        StateTable t;
        // The order of registration is kept for readers who compare it with
        // the state numbers; the map itself is keyed by number.
        const std::pair<StateID, ObjectState::StateFunctor> rows[] = {
            {StateID_Idle, &MakeState<IdleState>},
            {StateID_Move, &MakeState<MoveState>},
            {StateID_Dialog, &MakeState<DialogState>},
            {StateID_BattleIng, &MakeState<BattleIngState>},
            {StateID_Auto, &MakeState<AutoState>},
            {StateID_Stand, &MakeState<StandState>},
            {StateID_Die, &MakeState<DieState>},
            {StateID_Dodge, &MakeState<DodgeState>},
            {StateID_Riding, &MakeState<RidingState>},
            {StateID_Strike, &MakeState<StrikeState>},
            {StateID_Weapon, &MakeState<WeaponState>},
            {StateID_Attack, &MakeState<AttackState>},
            {StateID_EndAttack, &MakeState<EndAttackState>},
            {StateID_Follow, &MakeState<FollowState>},
            {StateID_Pick, &MakeState<PickState>},
            {StateID_Reving, &MakeState<RevingState>},
            {StateID_Navigate, &MakeState<NavigateState>},
            {StateID_Guide, &MakeState<GuideState>},
            {StateID_Shake, &MakeState<ShakeState>},
            {StateID_Blow, &MakeState<BlowState>},
            {StateID_Dance, &MakeState<DanceState>},
            {StateID_Born, &MakeState<BornState>},
            {StateID_EnterSceneJoy, &MakeState<EnterSceneState>},
            {StateID_Down, &MakeState<DownState>},
            {StateID_Sit, &MakeState<SitState>},
            {StateID_Dig, &MakeState<DigState>},
            {StateID_Manual, &MakeState<ManualState>},
        };
        for (const auto& [id, fun] : rows) t.m_mapState.emplace(id, fun);
        t.m_setNativeState = {StateID_Die, StateID_Blow, StateID_Attack, StateID_Riding, StateID_Reving};
        return t;
    }();
    return table;
}

constexpr std::array<std::string_view, StateID_Max + 1> kStateNames = {
    "StateID_Null",      "StateID_Idle",   "StateID_Stand",     "StateID_Move",          "StateID_Dialog",
    "StateID_Auto",      "StateID_Riding", "StateID_BattleIng", "StateID_Guide",         "StateID_Attack",
    "StateID_EndAttack", "StateID_Strike", "StateID_Dodge",     "StateID_Die",           "StateID_Weapon",
    "StateID_Follow",    "StateID_Pick",   "StateID_Reving",    "StateID_Navigate",      "StateID_Shake",
    "StateID_Blow",      "StateID_Dance",  "StateID_Born",      "StateID_EnterSceneJoy", "StateID_Down",
    "StateID_Manual",    "StateID_Sit",    "StateID_Dig",       "StateID_PlayAnim",      "StateID_Max",
};

int32_t FrameCount() { return platform::Time::GetInstance().frameCount; }

}  // namespace

// ---- Time events ------------------------------------------------------------------------------

// The queue is kept in ascending begin time; events with equal begin times
// keep their order of addition. (A comparison by the whole seconds of the
// difference would leave events less than a second apart unordered, and the
// walk below stops at the first event not yet due, so a later event left in
// front would hold an earlier one back.)
namespace {

// Into begin-time order, events of equal times as they stood: each event is
// moved back into its place. A queue is a few events long and all but one
// of them already in order, and this asks for no room of its own.
template <class Events>
void KeepInTimeOrder(Events& events) {
    for (std::size_t i = 1; i < events.size(); ++i) {
        const ObjectState::TimeEvent moving = events[i];
        std::size_t at = i;
        for (; at > 0 && moving.fBeginTime < events[at - 1].fBeginTime; --at) events[at] = events[at - 1];
        events[at] = moving;
    }
}

}  // namespace

void ObjectState::AddTimeEvent(const TimeEvent& event) {
    if (m_lstTimeEventHelper.capacity() == 0) m_lstTimeEventHelper.reserve(kTimeEventRoom);
    m_lstTimeEventHelper.push_back(event);
    KeepInTimeOrder(m_lstTimeEventHelper);
}

void ObjectState::_CheckEvent(float fTime, float fDTime) {
    // Handlers do not edit the queue; should one clear it all the same, the
    // walk ends where the queue does.
    for (size_t i = 0; i < m_lstTimeEventHelper.size(); ++i) {
        if (m_lstTimeEventHelper[i].fBeginTime > fTime) break;
        if (m_lstTimeEventHelper[i].bFired) continue;
        const EventFunction fun = m_lstTimeEventHelper[i].fun;
        fun(fTime, fDTime);
        if (i < m_lstTimeEventHelper.size()) m_lstTimeEventHelper[i].bFired = true;
    }
}

bool ObjectState::ChangeEventTime(float fTime, const EventFunction& eventFun) {
    for (TimeEvent& event : m_lstTimeEventHelper) {
        if (event.bFired || !(event.fun == eventFun)) continue;
        event.fBeginTime = fTime;
        KeepInTimeOrder(m_lstTimeEventHelper);
        return true;
    }
    return false;
}

void ObjectState::_ChangeEvent(float fTime, float fChangeRate) {
    for (TimeEvent& event : m_lstTimeEventHelper) {
        if (event.bFired || event.fBeginTime <= fTime) continue;
        event.fBeginTime = (event.fBeginTime - fTime) * fChangeRate + fTime;
    }
}

// ---- Factory --------------------------------------------------------------------------------

void ObjectState::RegisterAllStateFunc() { (void)Table(); }

bool ObjectState::HasStateFunc(StateID stateID) { return Table().m_mapState.count(stateID) != 0; }

bool ObjectState::IsNativeState(StateID stateID) { return Table().m_setNativeState.count(stateID) != 0; }

std::string ObjectState::StateName(StateID stateID) {
    if (stateID >= 0 && stateID <= StateID_Max) return std::string(kStateNames[static_cast<size_t>(stateID)]);
    return IntToString(stateID);
}

std::shared_ptr<ObjectState> ObjectState::CreateState(const std::shared_ptr<CBiology>& obj, StateID stateID) {
    const auto& states = Table().m_mapState;
    const auto found = states.find(stateID);
    if (found == states.end()) {
        DebugCustom::LogError(StateName(stateID) + " Get stateFunc failed");
        return nullptr;
    }
    std::shared_ptr<ObjectState> state = found->second(obj);
    state->m_iStateSetFrameCount = FrameCount();
    state->m_bProcessedWhenPushCommand = false;
    state->m_bProcessedOnceCommand = false;
    return state;
}

void ObjectState::Reset() { bDebug = false; }

AnimationAction ObjectState::FullBodyAction(std::string_view clip, float fCrossTime, WrapMode eMode,
                                            AnimationCallBack callback) {
    AnimationAction action;
    action.eType = EAT_full;
    action.m_strFull = std::string(clip);
    action.crosstime = fCrossTime;
    action.eMode = eMode;
    action.m_EventCallBack = std::move(callback);
    return action;
}

AnimationCallBack ObjectState::CreatureHook(const std::shared_ptr<CBiology>& obj, void (CBiology::*hook)()) {
    return AnimationCallBack::WhileAlive(obj, [hook](CBiology& creature, AnimationAction&) { (creature.*hook)(); });
}

// ---- Processing step --------------------------------------------------------------------------

void ObjectState::ProcessState(CBiology& obj, std::shared_ptr<ObjectState>& curState, float fTime, float fDTime) {
    // The caller holds the creature through its whole update; its own share
    // is taken only for a state being made (every creature, every frame).
    const auto self = [&obj] { return obj.weak_from_this().lock(); };
    if (!curState) {
        curState = CreateState(self(), StateID_Idle);
        if (curState) curState->StartState(fTime, StateID_Null);
    } else {
        // The state being decided stays alive through its own calls, whatever
        // they push or clear.
        const std::shared_ptr<ObjectState> cur = curState;
        cur->CheckInterrupt(fTime, fDTime);
        const StateID FromId = cur->m_StateID();
        if (cur->m_command) {
            const StateID ToId = cur->m_command->m_StateID();
            const bool bForced = !obj.IsNative() && !IsNativeState(FromId);
            // Asked in every case: a state may push a command of its own here.
            const bool bPermitted = cur->PermitCommand(fTime, ToId);
            if (bForced || bPermitted) {
                if (bForced) cur->Destroy();
                std::shared_ptr<ObjectState> next = std::move(cur->m_command);
                curState = next;
                obj.ForgetHandedState(cur.get());
                if (!next) return;
                if (GlobleConfig::m_bLogState && obj.IsBaseMonster())
                    DebugCustom::Log(FormatComposite("外部压入主角执行命令{0}=>{1}",
                                                     {StateName(FromId), StateName(next->m_StateID())}));
                next->StartCommand(fTime, FromId);
                if (bDebug && GlobleConfig::m_bLocalVersion) obj.ChangeCreatureName(StateName(next->m_StateID()));
            } else {
                std::shared_ptr<ObjectState> refused = std::move(cur->m_command);
                if (refused) refused->TerminalCommand(FromId);
            }
        } else if (cur->m_aimStateID != FromId && cur->PermitState(fTime, cur->m_aimStateID)) {
            std::shared_ptr<ObjectState> next = CreateState(self(), cur->m_aimStateID);
            curState = next;
            obj.ForgetHandedState(cur.get());
            if (next) {
                if (GlobleConfig::m_bLogState)
                    DebugCustom::Log(FormatComposite("状态内部逻辑决定，主角创建并执行状态{0}=>{1} ",
                                                     {StateName(FromId), StateName(next->m_StateID())}));
                next->StartState(fTime, FromId);
            }
        }
    }

    const std::shared_ptr<ObjectState> now = curState;
    if (!now) return;
    if (!now->m_bProcessedWhenPushCommand) now->m_bProcessedWhenPushCommand = true;
    if (obj.m_bAddedStateFsmComponent) {
        obj.UpdateStateVariables(now.get());
    } else {
        now->CheckStateOf(obj, fTime, fDTime);
    }
    now->m_bProcessedOnceCommand = true;
}

// ---- Animation trigger ------------------------------------------------------------------------

void ObjectState::SetAnimOnceTrigger(DynamicEntity* entity, bool bReSet) {
    if (!entity) return;
    platform::Animator* animator = entity->GetAnimator();
    if (!animator) return;
    const int32_t hash = platform::StringToHash(AnimatorHasID::g_strOnceTrigger);
    if (bReSet) {
        animator->ResetTrigger(hash);
    } else {
        animator->SetTrigger(hash);
    }
}

void ObjectState::SetAnimOnceTrigger(CBiology* obj, bool bReSet) {
    if (obj) SetAnimOnceTrigger(obj->GetEntity(), bReSet);
}

}  // namespace tolvane
