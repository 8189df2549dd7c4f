/*
 * Drives a creature through spawning, scene entry, death and being knocked down. The start methods
 * play a clip and set its end, either as a time event or as a time that CheckState compares with
 * the clock; scene entry instead polls whether its clip is still playing. The end then pushes a
 * command or changes m_aimStateID. For death and knock-down, m_Restore is the gate the Permit
 * methods read, and leaving through them also undoes what the state did to the creature's looks.
 */
#include "creatures/LifeStates.h"

#include <string>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/CBiology.h"
#include "world/GameEffectMgr.h"

namespace tolvane {

// ---- Birth --------------------------------------------------------------------------------------

void BornState::StartState(float /*fTime*/, StateID FromId) { fromId = FromId; }

void BornState::StartCommand(float fTime, StateID FromId) {
    fromId = FromId;
    m_fBornTime = fTime;
    // Events left from an earlier start go first, or an old exit could cut this birth short.
    ClearTimeEvent();
    if (!Obj()) return;
    AddTimeEvent(fTime, EventFunction::Bind(this, &BornState::TimeEvent_Play));
    // The exit follows the clock, not the clip: a start at 10.0 plays at 10.0 and exits at 11.0,
    // however long the clip is.
    AddTimeEvent(fTime + kExitDelay, EventFunction::Bind(this, &BornState::TimeEvent_Exit));
}

void BornState::TimeEvent_Play(float /*fTime*/, float /*fDTime*/) {
    const auto obj = Obj();
    if (!obj) return;
    SetAnimOnceTrigger(obj.get(), false);
    AnimationAction born = FullBodyAction(GlobleConfig::s_strBorn, 0.0f, WrapMode::Once);
    born.crosstime_callback = 2.0f;
    obj->SyncAction(born, false);
}

void BornState::TimeEvent_Exit(float /*fTime*/, float /*fDTime*/) {
    // Set before the push, because PermitCommand reads it: the Stand pushed below gives way to
    // Auto there.
    m_bExited = true;
    ReleaseBornEffect();
    if (const auto obj = Obj()) obj->PushCommand(StateID_Stand);
}

bool BornState::PermitCommand(float /*fTime*/, StateID /*ToId*/) {
    if (m_bExited) {
        ReleaseBornEffect();
        // Whatever was pending, the birth ends in Auto: this push takes the
        // pending command's place.
        if (const auto obj = Obj()) obj->PushCommand(StateID_Auto);
    }
    // No command is refused, so one that comes before the exit event simply ends the birth early.
    return true;
}

void BornState::ReleaseBornEffect() {
    if (m_uBornEffectID != 0) GameEffectMgr::GetInstance().DeleteEffect(m_uBornEffectID);
    // Zeroing the id makes a second call harmless; both the exit event and PermitCommand come
    // through here.
    m_uBornEffectID = 0;
}

// ---- Scene entry --------------------------------------------------------------------------------

EnterSceneState::EnterSceneState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    // Aiming at its own number keeps the state in place until CheckState aims at Auto.
    m_aimStateID = StateID_EnterSceneJoy;
    toEnterSceneJoy = FullBodyAction(GlobleConfig::s_strEnterSceneJoy, 0.2f, WrapMode::Once,
                                     CreatureHook(obj, &CBiology::EnterSceneJoySync));
}

void EnterSceneState::StartState(float /*fTime*/, StateID FromId) { fromId = FromId; }

void EnterSceneState::StartCommand(float /*fTime*/, StateID FromId) {
    fromId = FromId;
    ClearTimeEvent();
}

void EnterSceneState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    if (!obj) return;
    // The clip is offered again at each check until the creature accepts it.
    if (!bSync) {
        DebugCustom::Log(FormatComposite("播放进场动画时间：{0}", {fTime}));
        bSync = obj->SyncEnterSceneJoyAction(toEnterSceneJoy);
    }
    // Without the bSync test, a clip not yet accepted would count as finished and the entry would
    // end at once.
    if (bSync && !obj->IsPlaying(toEnterSceneJoy.m_strFull)) m_aimStateID = StateID_Auto;
}

// ---- Death --------------------------------------------------------------------------------------

DieState::DieState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Die;
    // ClampForever holds the last frame, so the body stays down; toUp runs once.
    toDie =
        FullBodyAction(GlobleConfig::s_strDie, 0.2f, WrapMode::ClampForever, CreatureHook(obj, &CBiology::BattleSync));
    toDie.m_bOrigFullName = true;
    toUp = FullBodyAction(GlobleConfig::s_strRelive, 0.2f, WrapMode::Once, CreatureHook(obj, &CBiology::BattleSync));
}

// Entry by state has no test for a repeated death. The hold flag is raised and the target dropped
// even for a creature that is still alive, while the clip and OnDead are for a dead one.
void DieState::StartState(float fTime, StateID /*FromId*/) {
    const auto obj = Obj();
    if (!obj) return;
    SetAnimOnceTrigger(obj.get(), false);
    fDieTime = fTime + obj->GetAnimationClipLength(toDie.m_strFull);
    if (obj->IsDied()) {
        obj->SyncAction(toDie, false);
        obj->OnDead();
    }
    obj->SyncHoldFlag(true);
    obj->SetTarget(nullptr);
}

void DieState::StartCommand(float fTime, StateID FromId) {
    const auto obj = Obj();
    if (!obj) return;
    SetAnimOnceTrigger(obj.get(), false);
    obj->StopCastRangeEffect();
    // Set ahead of the early return, so a repeated death moves the end time too: a command at 20.0
    // with a 1.5 second clip gives 21.5.
    fDieTime = fTime + obj->GetAnimationClipLength(toDie.m_strFull);
    // A repeated death does not replay; a living creature starts no death.
    if (FromId == StateID_Die || !obj->IsDied()) return;
    obj->SyncDieAction(toDie, m_Restore);
    obj->OnDead();
    if (GlobleConfig::m_bLogKeyAction)
        DebugCustom::LogWarning(std::string(obj->bHitToDie ? "Has setHitToDie and PlayDieAction ID "
                                                           : "Hasn't setHitToDie PlayDieAction ID ") +
                                UIntToString(obj->GetUid()));
    DynamicEntity* body = obj->GetEntity();
    if (body && body->GetObject() && (obj->IsMonster() || obj->IsPet())) body->SetLayer(kDeadLayer);
}

void DieState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    if (!obj) return;
    if (obj->IsDied()) {
        ActionTime += fDTime;
        // With an end time of 21.5, a check at 21.4 only adds up time, while one at 21.5 hides the
        // shadow. Creatures other than base monsters stay lying in the scene.
        if (fTime >= fDieTime) {
            if (ActionTime > 0.0f) ActionTime = 0.0f;
            obj->ShowFootShadow(false);
            if (obj->IsBaseMonster()) obj->LeaveScene();
        }
    } else {
        // Opens both Permit methods, which hold the creature here until now. OnLive is not called
        // yet; it follows when the state is left.
        m_Restore = true;
        m_aimStateID = StateID_Stand;
        obj->SyncDieAction(toUp, true);
        if (ActionTime > 0.0f) ActionTime = 0.0f;
    }
}

bool DieState::PermitCommand(float /*fTime*/, StateID ToId) {
    const auto obj = Obj();
    if (!obj) return m_Restore;
    if (obj->IsNative()) {
        // A native creature may take a new Die command while still dead, but Stand, for instance,
        // is refused until m_Restore is set. A creature that is not native is refused even Die.
        if (ToId != StateID_Die && !m_Restore) return false;
        if (m_Restore) {
            // Skipped when one death follows another, so the shadow stays hidden and OnLive does
            // not run for a body that was not revived.
            obj->ShowFootShadow(true);
            obj->OnLive();
        }
        obj->RestoreMaterial();
        obj->SimualtionSleep();
        return true;
    }
    if (!m_Restore) return false;
    obj->ShowFootShadow(true);
    obj->RestoreMaterial();
    obj->SimualtionSleep();
    obj->OnLive();
    return true;
}

// Unlike a command, a state change gets no exception for Die: m_Restore alone decides, native or
// not.
bool DieState::PermitState(float /*fTime*/, StateID /*ToId*/) {
    if (!m_Restore) return false;
    if (const auto obj = Obj()) {
        obj->ShowFootShadow(true);
        obj->RestoreMaterial();
        obj->SimualtionSleep();
        obj->OnLive();
    }
    return true;
}

// Only the material and simulation are put back. The shadow and OnLive belong to a revival, which
// dropping the state does not imply.
void DieState::Destroy() {
    if (const auto obj = Obj()) {
        obj->RestoreMaterial();
        obj->SimualtionSleep();
    }
}

// ---- Down ---------------------------------------------------------------------------------------

DownState::DownState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Down;
    toDown =
        FullBodyAction(GlobleConfig::s_strDown, 0.2f, WrapMode::ClampForever, CreatureHook(obj, &CBiology::BattleSync));
    toUp = FullBodyAction(GlobleConfig::s_strRelive, 0.2f, WrapMode::Once, CreatureHook(obj, &CBiology::BattleSync));
}

void DownState::Fall(float fTime) {
    const auto obj = Obj();
    if (!obj) return;
    const float fLength = obj->GetAnimationClipLength(toDown.m_strFull);
    // Event and fDieTime share one moment: a fall at 5.0 with a 1.2 second clip ends at 6.2. The
    // event gets the creature up again, while fDieTime matters only if it died meanwhile.
    AddTimeEvent(fTime + fLength, EventFunction::Bind(this, &DownState::TimeEvent_Exit));
    fDieTime = fTime + fLength;
    obj->SyncAction(toDown, false);
}

void DownState::StartState(float fTime, StateID /*FromId*/) {
    SetAnimOnceTrigger(Obj().get(), false);
    Fall(fTime);
    // Only entry by state holds the creature and drops its target; entry by command stops the cast
    // range effect instead.
    if (const auto obj = Obj()) {
        obj->SyncHoldFlag(true);
        obj->SetTarget(nullptr);
    }
}

void DownState::StartCommand(float fTime, StateID /*FromId*/) {
    const auto obj = Obj();
    SetAnimOnceTrigger(obj.get(), false);
    if (obj) obj->StopCastRangeEffect();
    Fall(fTime);
}

void DownState::TimeEvent_Exit(float /*fTime*/, float /*fDTime*/) {
    // Must come before the push, since PermitCommand turns BattleIng down while this is false.
    m_Restore = true;
    if (const auto obj = Obj()) obj->PushCommand(StateID_BattleIng);
}

void DownState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    // A living creature needs nothing more here, as the exit event ends its fall. One that died
    // while down is handled below much as in DieState.
    if (!obj || !obj->IsDied()) return;
    ActionTime += fDTime;
    if (fTime >= fDieTime) {
        if (ActionTime > 0.0f) ActionTime = 0.0f;
        obj->ShowFootShadow(false);
        obj->SimualtionSleep();
        if (obj->IsBaseMonster()) obj->LeaveScene();
    }
}

bool DownState::PermitCommand(float /*fTime*/, StateID ToId) {
    const auto obj = Obj();
    if (!obj) return m_Restore;
    if (obj->IsNative()) {
        // Lets a native creature die while still falling; any other command waits for the end of
        // the clip.
        if (ToId != StateID_Die && !m_Restore) return false;
        // A Die command let through early leaves the shadow as it is. OnLive has no part in
        // leaving this state.
        if (m_Restore) obj->ShowFootShadow(true);
    } else {
        if (!m_Restore) return false;
        obj->ShowFootShadow(true);
    }
    obj->RestoreMaterial();
    obj->SimualtionSleep();
    return true;
}

// Die has to wait for m_Restore as well when it comes as a state change.
bool DownState::PermitState(float /*fTime*/, StateID /*ToId*/) {
    if (!m_Restore) return false;
    if (const auto obj = Obj()) {
        obj->ShowFootShadow(true);
        obj->RestoreMaterial();
        obj->SimualtionSleep();
    }
    return true;
}

void DownState::Destroy() {
    if (const auto obj = Obj()) {
        obj->RestoreMaterial();
        obj->SimualtionSleep();
    }
}

}  // namespace tolvane
