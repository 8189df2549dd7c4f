#pragma once

#include <cstdint>
#include <memory>

#include "creatures/ObjectState.h"
#include "scene/AnimationAction.h"

namespace tolvane {

// The one-shot body animations at the two ends of a creature's life.

// The birth of a newly spawned creature: by command it plays the birth clip
// and a second later leaves into Auto.
class BornState : public ObjectState {
public:
    static constexpr float kExitDelay = 1.0f;

    explicit BornState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = StateID_Born; }
    StateID m_StateID() const override { return StateID_Born; }
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitCommand(float fTime, StateID ToId) override;

    void TimeEvent_Play(float fTime, float fDTime);
    void TimeEvent_Exit(float fTime, float fDTime);

    float m_fBornTime = 0.0f;
    StateID fromId = StateID_Null;
    bool m_bExited = false;
    uint32_t m_uBornEffectID = 0;

private:
    void ReleaseBornEffect();
};

// The joyful entry animation on entering a scene; Auto once it has played.
class EnterSceneState : public ObjectState {
public:
    explicit EnterSceneState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_EnterSceneJoy; }
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;

    StateID fromId = StateID_Null;
    AnimationAction toEnterSceneJoy;
    bool bSync = false;
};

// Death: the body plays "die" and holds it; once the clip has run the foot
// shadow goes and a base monster leaves the scene. A creature revived while
// here plays "up" and goes to Stand.
class DieState : public ObjectState {
public:
    static constexpr float fCheckTime = 0.2f;
    // Dead monsters and pets no longer collide with the living.
    static constexpr int32_t kDeadLayer = 15;

    explicit DieState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Die; }
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitCommand(float fTime, StateID ToId) override;
    bool PermitState(float fTime, StateID ToId) override;
    void Destroy() override;

    float ActionTime = 0.0f;
    float fDieTime = 0.0f;
    bool m_Restore = false;
    AnimationAction toDie;
    AnimationAction toUp;
};

// Knocked down: the fall clip plays and holds; at its end the creature
// fights on (BattleIng).
class DownState : public ObjectState {
public:
    explicit DownState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Down; }
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    void CheckState(float fTime, float fDTime) override;
    bool PermitCommand(float fTime, StateID ToId) override;
    bool PermitState(float fTime, StateID ToId) override;
    void Destroy() override;

    void TimeEvent_Exit(float fTime, float fDTime);

    float ActionTime = 0.0f;
    float fDieTime = 0.0f;
    bool m_Restore = false;
    AnimationAction toDown;
    AnimationAction toUp;

private:
    void Fall(float fTime);
};

}  // namespace tolvane
