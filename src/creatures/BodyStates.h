#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "creatures/ObjectState.h"
#include "scene/AnimationAction.h"

namespace tolvane {

// The states a creature's body passes through outside skills: standing,
// mounting and getting off, being struck, drawing the weapon, picking up,
// a navigation step, the failed-pick shake and sitting. Each answers for
// itself which pushed command or own aim may replace it.

// Stands, then becomes Idle after a random delay; a drawn weapon is
// sheathed first.
class StandState : public ObjectState {
public:
    explicit StandState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Stand; }
    void StartState(float fTime, StateID /*FromId*/) override { Enter(fTime); }
    void StartCommand(float fTime, StateID /*FromId*/) override { Enter(fTime); }
    void CheckState(float fTime, float fDTime) override;
    // A stand is made for the creature whose slot it goes into and never
    // handed to another: while its hold on the creature lives, the owner
    // handed in is that creature.
    void CheckStateOf(CBiology& owner, float fTime, float fDTime) override;

    // What every frame of a standing creature reads comes first, on the
    // state's first lines; the actions are read when the stand starts.
    float m_fStartTime = 0.0f;
    float m_fRandChangeToIdleTime = 0.0f;
    bool bSync = false;
    AnimationAction tostand;
    AnimationAction standhold2null;

private:
    void Enter(float fTime);
    void Hold(CBiology& obj, float fTime, float fDTime);
};

// Mounting: once the ride animation has started, resumes what it interrupted.
// Takes no Die while it lasts.
class RidingState : public ObjectState {
public:
    explicit RidingState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Riding; }
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return bSync && ToId != StateID_Die; }

    AnimationAction tostand;
    StateID fromCommandId = StateID_Null;
    bool bSync = false;
};

// Getting off the mount: once synced, resumes a dodge or a walk, else Auto.
class RevingState : public ObjectState {
public:
    explicit RevingState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Reving; }
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return bSync || ToId == StateID_Die; }

    AnimationAction tostand;
    bool bSync = false;
    StateID fromCommandId = StateID_Null;
};

// Being struck: plays the reaction the strike called for and holds while a
// status animation (stun, fall, freeze) or the buff lock runs.
class StrikeState : public ObjectState {
public:
    explicit StrikeState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Strike; }
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitCommand(float fTime, StateID ToId) override;
    bool PermitState(float fTime, StateID ToId) override;

    void RegisterEvent(float fTime);
    void _TimeEvent_ExitState(float fTime, float fDelayTime);
    void CaclNextStateCondition();
    // A struck monster stays as it is turned.
    void FaceToAttackTarget() {}
    void SetFreezeRecord(float /*fCurTime*/) {}
    void CanCheckNextState();

    float StrikeTime = 0.2f;
    float StartTime = 0.0f;
    AnimationAction stand;
    AnimationAction holdstand;
    AnimationAction hold2strike;
    StateID fromCommandId = StateID_Null;
    bool bCanCheckNextState = true;

private:
    bool ShowsStatusAnim() const;
    // Keeps the creature standing while it refuses to leave.
    void HoldStand();
};

// Draws or sheathes the weapon, then stands (drawn) or passes to the fight
// pass. Refused over a walk, it plays the change on the upper body.
class WeaponState : public ObjectState {
public:
    explicit WeaponState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Weapon; }
    void CheckState(float fTime, float fDTime) override;
    bool PermitState(float /*fTime*/, StateID ToId) override { return ToId != StateID_Weapon; }
    void TerminalCommand(StateID FromId) override;

    AnimationAction null2movehold;
    AnimationAction movehold2null;
};

// Picks up or talks to the target, walking up first when a native creature
// is out of reach.
class PickState : public ObjectState {
public:
    // Within this ground distance of its target a creature picks where it stands.
    static constexpr float kPickReach = 2.0f;

    explicit PickState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Pick; }
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitState(float /*fTime*/, StateID ToId) override { return Leave(ToId); }
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return Leave(ToId); }
    void Destroy() override;
    // Ends the pick by stopping its sound.
    void _StopPick(StateID ToId);

    uint32_t soundHandle = std::numeric_limits<uint32_t>::max();
    bool m_bPicking = false;
    AnimationAction pickAction;

private:
    bool Leave(StateID ToId);
};

// One step of a navigation walk: moves the route on and stands at the next
// processing step; meeting a soul opens the dialogue.
class NavigateState : public ObjectState {
public:
    explicit NavigateState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = StateID_Navigate; }
    StateID m_StateID() const override { return StateID_Navigate; }
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
};

// A failed pick: plays "anim_PickFailed" once and stays until a command comes.
class ShakeState : public ObjectState {
public:
    static constexpr const char* kPickFailedClip = "anim_PickFailed";

    explicit ShakeState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = StateID_Shake; }
    StateID m_StateID() const override { return StateID_Shake; }
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitState(float /*fTime*/, StateID /*ToId*/) override { return false; }
};

// Sits down; stays until a command (or a registered exit) ends it.
class SitState : public ObjectState {
public:
    explicit SitState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Sit; }
    void StartState(float /*fTime*/, StateID /*FromId*/) override { SitDown(); }
    void StartCommand(float /*fTime*/, StateID /*FromId*/) override { SitDown(); }
    bool PermitState(float /*fTime*/, StateID ToId) override { return ToId != StateID_Sit; }
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return ToId != StateID_Sit; }
    // Ends the sit fLastTime after fTime.
    void RegisetrEvent(float fTime, float fLastTime);
    void TimeEvent_ExitState(float fTime, float fDTime);

    AnimationAction toDown;
    // Kept ready for getting up; the state itself does not play it.
    AnimationAction toUp;

private:
    void SitDown();
};

}  // namespace tolvane
