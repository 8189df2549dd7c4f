#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/RecycledBlocks.h"
#include "scene/AnimationAction.h"
#include "scene/BiologyStateBase.h"

namespace tolvane {

class CBiology;
class DynamicEntity;

// The game's base of every creature state. A creature owns its current state;
// the current state owns the pending command (itself a fresh state object)
// until the next processing step either starts it in its place or drops it.
// A state refers back to its creature weakly: a state that outlives its
// creature (held by a caller during a call) finds none and does nothing.
//
// A state schedules what it does later as time events with absolute begin
// times; the queue is kept in begin-time order and each event fires once.
class ObjectState : public BiologyStateBase {
public:
    // The body of a time event: one of the state's own methods, bound to the
    // state. Two are equal when they name the same state and the same method,
    // which is how a schedule finds the event it wants to move.
    struct EventFunction {
        using Method = void (ObjectState::*)(float, float);
        ObjectState* target = nullptr;
        Method method = nullptr;

        template <class S>
        static EventFunction Bind(S* state, void (S::*fun)(float, float)) {
            return {state, static_cast<Method>(fun)};
        }
        void operator()(float fTime, float fDeltaTime) const {
            if (target && method) (target->*method)(fTime, fDeltaTime);
        }
        bool operator==(const EventFunction&) const = default;
    };

    struct TimeEvent {
        float fBeginTime = 0.0f;
        EventFunction fun;
        bool bFired = false;
        int32_t m_iLoopCount = 0;  // carried, not used by the queue
    };

    using StateFunctor = std::shared_ptr<ObjectState> (*)(const std::shared_ptr<CBiology>& obj);

    // Timing constants of the states, in seconds.
    static constexpr float fImmediateAction = 0.0f;
    static constexpr float fFastAction = 0.2f;
    static constexpr float fBeAction = 1.0f;
    static constexpr float fMaxFixedTime = 0.1f;
    static constexpr float fAttackActionTime = 1.0f;

    // Shows the name of every newly started command on the creature's plate
    // (local-version builds only).
    static bool bDebug;

    ObjectState() = default;
    explicit ObjectState(const std::shared_ptr<CBiology>& obj) : m_obj(obj) {}
    ~ObjectState() override = default;
    ObjectState(const ObjectState&) = delete;
    ObjectState& operator=(const ObjectState&) = delete;

    // Runs the due time events.
    void CheckState(float fTime, float fDTime) override { _CheckEvent(fTime, fDTime); }
    // The check of a frame's processing step, handed the creature whose slot
    // holds the state. A state made for its creature and never handed to
    // another may read the creature from here instead of taking a share of
    // its own every frame; the others check as they always do.
    virtual void CheckStateOf(CBiology& owner, float fTime, float fDTime) {
        (void)owner;
        CheckState(fTime, fDTime);
    }
    // Releases what the state holds; called only on a forced change and when
    // the creature drops its state.
    virtual void Destroy() {}

    // ---- Time events ------------------------------------------------------------------
    void AddTimeEvent(const TimeEvent& event);
    void AddTimeEvent(float fBeginTime, EventFunction fun) { AddTimeEvent(TimeEvent{fBeginTime, fun}); }
    void ClearTimeEvent() { m_lstTimeEventHelper.clear(); }
    // Fires, in queue order, every unfired event whose begin time has come.
    void _CheckEvent(float fTime, float fDTime);
    // Moves the first unfired event with that body to the time; false when
    // there is none.
    bool ChangeEventTime(float fTime, const EventFunction& eventFun);
    // Stretches every unfired event later than fTime by the rate around it.
    void _ChangeEvent(float fTime, float fChangeRate);
    std::span<const TimeEvent> TimeEvents() const { return m_lstTimeEventHelper; }
    int32_t TimeEventCount() const { return static_cast<int32_t>(m_lstTimeEventHelper.size()); }

    // The owning creature; none once it is gone.
    std::shared_ptr<CBiology> Obj() const { return m_obj.lock(); }

    // ---- The machine ---------------------------------------------------------------------
    // Fills the factory table and the native set; the table is built once and
    // never changes, so asking again does nothing.
    static void RegisterAllStateFunc();
    static bool HasStateFunc(StateID stateID);
    static bool IsNativeState(StateID stateID);
    // A new state of that kind for the creature, stamped with the frame
    // count; none (and an error line) for a number without a state class.
    static std::shared_ptr<ObjectState> CreateState(const std::shared_ptr<CBiology>& obj, StateID stateID);
    // One processing step of the creature's machine over its current-state
    // slot.
    static void ProcessState(CBiology& obj, std::shared_ptr<ObjectState>& curState, float fTime, float fDTime);
    // Sets (or with bReSet resets) the one-shot animator trigger of the entity;
    // the creature form uses the body.
    static void SetAnimOnceTrigger(DynamicEntity* entity, bool bReSet);
    static void SetAnimOnceTrigger(CBiology* obj, bool bReSet);
    // Callers that want an immediate update call it; it does nothing.
    static void ProcessStateDirectly(CBiology* /*obj*/) {}
    // A whole-body action of one clip, as the states prepare them.
    static AnimationAction FullBodyAction(std::string_view clip, float fCrossTime, WrapMode eMode,
                                          AnimationCallBack callback = nullptr);
    // A callback that runs the creature's hook while the creature exists.
    static AnimationCallBack CreatureHook(const std::shared_ptr<CBiology>& obj, void (CBiology::*hook)());
    // "StateID_Idle" and so on; the number as text outside the enumeration.
    static std::string StateName(StateID stateID);
    static void Reset();

    int32_t m_iStateSetFrameCount = 0;
    bool m_bProcessedWhenPushCommand = false;
    bool m_bProcessedOnceCommand = false;
    std::weak_ptr<CBiology> m_obj;
    std::shared_ptr<ObjectState> m_command;
    // A state schedules a few events: their room is one run of blocks
    // recycled from state to state.
    static constexpr std::size_t kTimeEventRoom = 8;
    std::vector<TimeEvent, RecycledBlocks<TimeEvent, kTimeEventRoom>> m_lstTimeEventHelper;
};

// A state of one number that aims at itself: what the states without rules
// of their own share.
template <StateID Id>
class StateOfKind : public ObjectState {
public:
    StateOfKind() = default;
    explicit StateOfKind(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = Id; }
    StateID m_StateID() const override { return Id; }
};

// Makes the state S for a creature: the shape of every state's factory. A
// crowd changes states many times a frame; their blocks are recycled.
template <class S>
std::shared_ptr<ObjectState> MakeState(const std::shared_ptr<CBiology>& obj) {
    return std::allocate_shared<S>(RecycledBlocks<S>(), obj);
}

}  // namespace tolvane
