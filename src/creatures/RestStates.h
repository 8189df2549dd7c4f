#pragma once

#include <memory>

#include "creatures/ObjectState.h"
#include "scene/AnimationAction.h"

namespace tolvane {

// The states that keep a creature alive between actions.

// The driver's default: plays "stand" once, then hands over to Auto.
class IdleState : public ObjectState {
public:
    explicit IdleState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Idle; }
    void CheckState(float fTime, float fDTime) override;

    AnimationAction nulltoIdle;
    bool bSync = false;
};

// Asks the creature's own behaviour what to do next, every frame.
class AutoState : public ObjectState {
public:
    explicit AutoState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = StateID_Auto; }
    StateID m_StateID() const override { return StateID_Auto; }
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;

    StateID fromId = StateID_Null;
    float m_fExecuteTime = 0.0f;
};

// Keeps the creature after its target; Auto once the target is gone.
class FollowState : public ObjectState {
public:
    explicit FollowState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Follow; }
    void CheckState(float fTime, float fDTime) override;
    bool PermitCommand(float fTime, StateID ToId) override;

    bool bSync = false;
    AnimationAction tostand;
    float fTick = 5.0f;
};

// The moment before death of a blown creature: refuses every command and
// passes to Die once the creature's blow time has run.
class BlowState : public ObjectState {
public:
    explicit BlowState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = StateID_Die; }
    StateID m_StateID() const override { return StateID_Blow; }
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float /*fTime*/, float /*fDTime*/) override {}
    bool PermitCommand(float /*fTime*/, StateID /*ToId*/) override { return false; }
    bool PermitState(float fTime, StateID ToId) override;

    float StartTime = 0.0f;
};

// The pass between fight actions: refuses Stand and goes to Auto.
class BattleIngState : public ObjectState {
public:
    explicit BattleIngState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_BattleIng; }
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return ToId != StateID_Stand; }

    // Prepared for the fight's stand poses; no operation plays them.
    AnimationAction null2standhold;
    AnimationAction tostandhold;
    AnimationAction tostand;

private:
    void EnterBattle();
};

// Plays the dance until something replaces it; leaving always stops it.
class DanceState : public ObjectState {
public:
    // Below this level a creature does not dance (unless it came from a fight pass).
    static constexpr int32_t kLeastDanceLevel = 10;

    explicit DanceState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Dance; }
    void StartState(float /*fTime*/, StateID FromId) override { Enter(FromId); }
    void StartCommand(float /*fTime*/, StateID FromId) override { Enter(FromId); }
    void InitCommand() override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitState(float /*fTime*/, StateID ToId) override { return Leave(ToId); }
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return Leave(ToId); }
    void Destroy() override;

    StateID fromId = StateID_Null;
    AnimationAction toDance;
    bool bDance = true;

private:
    void Enter(StateID from);
    bool Leave(StateID to);
};

}  // namespace tolvane
