#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "creatures/ObjectState.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "scene/AStar.h"
#include "scene/AnimationAction.h"
#include "tables/CSkillInfoTable.h"

namespace tolvane {

// The states a command or a skill puts a creature into for a while: a
// dialogue, a dig, a dodge across the ground, the lead-in of a skill (its
// guide) and the wind-down after an attack. Targets are held weakly: one
// that is gone reads as none.

// The presentation row of the creature's cast skill (a custom skill is shown
// as its icon skill); none without a cast or for a custom skill that cannot
// be found.
const CSkillInfoPair* FindCastSkillInfo(const CBiology& obj);

// Turns toward the one the creature talks to, walking up first when too far.
class DialogState : public ObjectState {
public:
    explicit DialogState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = StateID_Dialog; }
    StateID m_StateID() const override { return StateID_Dialog; }
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
};

// Plays the digging animation once; as a command it then hands over to Idle.
class DigState : public ObjectState {
public:
    explicit DigState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Dig; }
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitState(float /*fTime*/, StateID ToId) override { return ToId != StateID_Dig; }
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return ToId != StateID_Dig; }
    void TimeEvent_ExitState(float fTime, float fDTime);

    AnimationAction Anim;
};

// Carries the creature along its path while it dodges; with the skill's hit
// times it is hidden at those moments instead and lands on the end cell.
class DodgeState : public ObjectState {
public:
    explicit DodgeState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Dodge; }
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitCommand(float fTime, StateID ToId) override;
    bool PermitState(float fTime, StateID ToId) override;
    void Destroy() override;

    void StopImp();
    // Hides the creature at a hit moment.
    void TimeEvent_Hit(float fTime, float fDTime);
    void TimeEvent_CastEffect(float /*fTime*/, float /*fDTime*/) {}
    // Shows the creature again, lands it out of a wall and reports the stop.
    void ClearState();

    CSkillInfoPair m_newskillinfo;
    uint32_t uEffectID = 0;
    bool bFired = false;
    float totaltimer = 0.0f;
    float perTiletimer = 0.0f;
    float curTiletimer = 0.0f;
    float fTimeTotal = 1.0f;
    float fTimePerTile = 1.0f;
    int32_t step = 0;
    std::optional<PathNode> endGrid;
    platform::Quaternion dq = platform::Quaternion::identity;
    platform::Vector2 vDir;
    float speed = 0.0f;
    AnimationAction dodgeAnim;
    AnimationAction dodgeAnim2hold;
    bool bHideMode = false;

private:
    void PlaceOnEndCell(CBiology& obj) const;
    // Runs the clean-up without letting the fight pass it orders replace the
    // command being decided.
    void ClearStateKeepingCommand();
};

// The lead-in of a skill: its effect, its animation and its wait, then the
// attack.
class GuideState : public ObjectState {
public:
    explicit GuideState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = StateID_Guide; }
    StateID m_StateID() const override { return StateID_Guide; }
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitState(float fTime, StateID ToId) override;
    bool PermitCommand(float fTime, StateID ToId) override;
    void Destroy() override { ReleaseEffect(); }

    void TimeEvent_GuideEffect(float /*fTime*/, float /*fDTime*/) {}
    void TimeEvent_GuideAction(float fTime, float fDTime);
    void TimeEvent_Exit(float fTime, float fDTime);

    CSkillInfoPair m_newskillinfo;
    uint32_t uGuideEffectID = 0;
    std::weak_ptr<CBiology> attacktarget;
    int64_t m_lSkillID = 0;

private:
    void Plan(float fTime);
    void ReleaseEffect();
};

// The wind-down after an attack: the end effect on the target, the end
// animation and the hold time, then the fight pass.
class EndAttackState : public ObjectState {
public:
    explicit EndAttackState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
        m_aimStateID = StateID_EndAttack;
    }
    StateID m_StateID() const override { return StateID_EndAttack; }
    void StartState(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitState(float fTime, StateID ToId) override;
    bool PermitCommand(float fTime, StateID ToId) override;
    void Destroy() override { ReleaseEffect(); }

    void TimeEvent_EndEffect(float fTime, float fDTime);
    void TimeEvent_EndAction(float fTime, float fDTime);
    void TimeEvent_Exit(float fTime, float fDTime);

    CSkillInfoPair m_newskillinfo;
    uint32_t uEndAttackEffectID = 0;
    std::weak_ptr<CBiology> attacktarget;

private:
    void ReleaseEffect();
};

}  // namespace tolvane
