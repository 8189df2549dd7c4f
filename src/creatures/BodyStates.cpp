/*
 * Holds the body states of a creature outside its own walking and attacking: standing, mounting,
 * reviving, being struck, drawing a weapon, picking, sitting and a few short ones. A state asks
 * the creature to play a clip and names the next state in m_aimStateID, with its own id meaning
 * stay. StartCommand or Enter sets it up, CheckState runs on each step, and time events end the
 * strike and the sitting. The creature is fetched through Obj() and may be gone, so methods test
 * it first. Where a clip request can be refused, bSync records the answer and the next step tries
 * again.
 */
#include "creatures/BodyStates.h"

#include <string>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/MathEx.h"
#include "creatures/CBiology.h"
#include "creatures/CItem.h"
#include "fight/CCharaFightStatus.h"
#include "fight/CFormularData.h"
#include "platform/Animator.h"
#include "platform/Random.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/SoundManager.h"
#include "tables/CMonsterTable.h"
#include "world/GameDropItemMgr.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

constexpr float kCrossFade = 0.2f;

// The clips of the body: a whole-body one, or an upper-body one over it.
AnimationAction UpperBodyAction(std::string_view full, std::string_view upper, AnimationCallBack callback) {
    // Starts from the full-body helper so that both kinds share the fade and looping; the type and
    // the second clip are then set on top.
    AnimationAction action = ObjectState::FullBodyAction(full, kCrossFade, WrapMode::Loop, std::move(callback));
    action.eType = EAT_upper;
    action.m_strUpper = std::string(upper);
    action.crosstime_callback = 0.2f;
    return action;
}

AnimationAction LoopingStand(const std::shared_ptr<CBiology>& obj) {
    // Stand, Riding and Reving each keep their own copy of this action, so changing one state's
    // copy does not affect the others.
    AnimationAction action = ObjectState::FullBodyAction(GlobleConfig::s_strStand, kCrossFade, WrapMode::Loop,
                                                         ObjectState::CreatureHook(obj, &CBiology::BattleSync));
    action.crosstime_callback = 1.0f;
    return action;
}

// Walks on to the aim point on the navigation agent.
void ResumeWalk(CBiology& obj) { obj.MoveToPos(obj.aimPoint.x, obj.aimPoint.y, eCM_auto, -1, nullptr, false); }

}  // namespace

int32_t CBiology::GetCurStatusAnim() {
    const std::shared_ptr<CFormularData> data = GetFormularData();
    // Status() gives a raw pointer, so the shared pointer above has to stay in scope while it is
    // read.
    const CCharaFightStatus* status = data ? data->Status() : nullptr;
    return status ? static_cast<int32_t>(status->GetCurStatusAnim()) : 0;
}

// ---- Stand ------------------------------------------------------------------------------------

StandState::StandState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Stand;
    tostand = LoopingStand(obj);
    standhold2null = UpperBodyAction(GlobleConfig::s_strStand, GlobleConfig::s_strWeaponSwarn,
                                     CreatureHook(obj, &CBiology::SwarnCallback));
}

void StandState::Enter(float fTime) {
    m_fStartTime = fTime;
    m_aimStateID = StateID_Stand;
    const auto obj = Obj();
    // The start time and the aim are already reset by now; only the random delay needs the
    // creature's interval limits.
    if (!obj) return;
    // Both ends of the delay can be drawn.
    m_fRandChangeToIdleTime =
        platform::GetRandomSource().Range(obj->s_fAutoIdleIntervalMin, obj->s_fAutoIdleIntervalMax);
}

void StandState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    // CheckStateOf reaches the same Hold with a creature its caller already has, so changes to the
    // standing logic belong in Hold.
    if (const auto obj = Obj()) Hold(*obj, fTime, fDTime);
}

void StandState::CheckStateOf(CBiology& owner, float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    // The owner's caller keeps it alive through its update; the hold only
    // tells whether the creature is still there for the stand.
    if (!m_obj.expired()) Hold(owner, fTime, fDTime);
}

void StandState::Hold(CBiology& obj, float fTime, float fDTime) {
    // The wait runs from Enter whether or not the stand clip has been accepted. With a start at 10
    // and a drawn delay of 4, the aim turns to Idle on the first step after 14, not at exactly 14.
    if (fTime - m_fStartTime > m_fRandChangeToIdleTime) m_aimStateID = StateID_Idle;
    // Once the clip is accepted only CheckStand runs; until then every step requests a clip again.
    if (bSync) {
        obj.CheckStand(fDTime);
    } else if (obj.m_bHoldWeapon) {
        bSync = obj.SyncStandAction(standhold2null);
        // Lowered even when the clip was refused. bSync then stays false, and the next step picks
        // the clip that fits the weapon flag at that time.
        obj.SyncHoldFlag(false);
    } else {
        bSync = obj.SyncStandAction(tostand);
    }
}

// ---- Riding -----------------------------------------------------------------------------------

RidingState::RidingState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj), tostand(LoopingStand(obj)) {
    m_aimStateID = StateID_Riding;
}

void RidingState::StartCommand(float /*fTime*/, StateID FromId) {
    const auto obj = Obj();
    if (!obj) return;
    bSync = obj->SyncRideAction(tostand);
    obj->SyncHoldFlag(false);
    // Kept so that CheckState can go back to the interrupted command once the clip is accepted.
    fromCommandId = FromId;
}

void RidingState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    if (!obj) return;
    if (!bSync) {
        obj->SyncHoldFlag(false);
        bSync = obj->SyncRideAction(tostand);
        // A retry that succeeds still ends this step, so the interrupted command resumes on the
        // following one at the earliest.
        return;
    }
    switch (fromCommandId) {
        case StateID_Null:
        case StateID_Idle:
        case StateID_Stand:
        case StateID_Riding:
        // These commands leave nothing to resume, so the choice of the next state is left to Auto.
        case StateID_Pick: m_aimStateID = StateID_Auto; break;
        case StateID_Move: ResumeWalk(*obj); break;
        // The interrupted command again, every step until it is taken.
        default: obj->PushCommand(fromCommandId); break;
    }
}

// ---- Reving -----------------------------------------------------------------------------------

RevingState::RevingState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj), tostand(LoopingStand(obj)) {
    m_aimStateID = StateID_Reving;
}

void RevingState::StartCommand(float /*fTime*/, StateID FromId) {
    // Stored before the creature is tested, so CheckState never acts on the command of an earlier
    // run.
    fromCommandId = FromId;
    const auto obj = Obj();
    if (!obj) return;
    obj->DownRide();
    bSync = obj->SyncRevoAction(tostand);
    obj->SyncHoldFlag(false);
}

void RevingState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    if (!obj) return;
    if (!bSync) {
        bSync = obj->SyncRevoAction(tostand);
        // As in RidingState, nothing is resumed in the step in which the clip is accepted.
        return;
    }
    switch (fromCommandId) {
        case StateID_Dodge:
            // Path style and control mode are written before the push, so that a command handled
            // at once already finds them set.
            obj->findStyle = eFR_Straight;
            obj->controlMode = eCM_keyboardCtrl;
            obj->PushCommand(StateID_Dodge);
            break;
        case StateID_Move: ResumeWalk(*obj); break;
        // Unlike RidingState, which pushes other commands again, this drops them: an interrupted
        // attack ends in Auto.
        default: m_aimStateID = StateID_Auto; break;
    }
}

// ---- Strike -----------------------------------------------------------------------------------

StrikeState::StrikeState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Strike;
    const AnimationCallBack strike = CreatureHook(obj, &CBiology::Strike);
    stand = FullBodyAction(GlobleConfig::s_strStand, kCrossFade, WrapMode::Loop, strike);
    holdstand = FullBodyAction(GlobleConfig::s_strHoldStand, kCrossFade, WrapMode::Loop, strike);
    // Plays once, because the exit event is timed by this clip's length; the two stands loop since
    // a lock can last any time.
    hold2strike = FullBodyAction(GlobleConfig::s_strStrike, kCrossFade, WrapMode::Once, strike);
    for (AnimationAction* action : {&stand, &holdstand, &hold2strike}) action->crosstime_callback = 0.2f;
}

bool StrikeState::ShowsStatusAnim() const {
    const auto obj = Obj();
    // A creature that is gone counts as showing no status animation.
    return obj && obj->GetCurStatusAnim() != eStatusAnim_None;
}

void StrikeState::StartCommand(float fTime, StateID FromId) {
    const auto obj = Obj();
    if (!obj) return;
    SetAnimOnceTrigger(obj.get(), false);
    FaceToAttackTarget();
    // A dying creature is not struck.
    if (FromId == StateID_Die) {
        // Returning here means this call adds no exit event, so it schedules nothing that would
        // later replace the Die aim.
        m_aimStateID = StateID_Die;
        return;
    }
    const int32_t s = obj->GetCurStatusAnim();
    if (s != eStatusAnim_None) {
        // The strike of a creature held by a status goes on as it is.
        if (FromId == StateID_Strike) return;
        // Status hits are also passed to the animator as parameters. Each is checked first,
        // because not every controller needs to declare it.
        if (DynamicEntity* body = obj->GetEntity()) {
            const auto& helper = body->GetAnimatorControllerHelper();
            platform::Animator* animator = body->GetAnimator();
            if (helper && animator) {
                if (helper->HasAnimatorParam("iAttackedType"))
                    animator->SetInteger(platform::StringToHash("iAttackedType"), 2);
                if (helper->HasAnimatorParam("bStun")) animator->SetBool(platform::StringToHash("bStun"), true);
            }
        }
    }
    StartTime = fTime;
    // The clip name is settled in three steps, and a later one wins: the creature's own
    // m_strBeAttackedAction, then the player's strike or stun clip, then a miss or block clip. A
    // player without a status thus loses the first choice, while other creatures keep it unless
    // the blow was a miss or a block.
    CaclNextStateCondition();
    if (obj->IsPlayer()) {
        if (s == eStatusAnim_None) {
            hold2strike.m_strFull = std::string(GlobleConfig::s_strStrike);
        } else if (s >= eStatusAnim_Stun && s <= eStatusAnim_Freeze) {
            // Only statuses from eStatusAnim_Stun to eStatusAnim_Freeze switch a player to this
            // clip; any other status leaves the name as it was.
            hold2strike.m_strFull = "stun";
        }
    }
    switch (obj->StrikeTypes) {
        case CBiology::eStrikeType_Miss: hold2strike.m_strFull = std::string(GlobleConfig::s_strMiss); break;
        case CBiology::eStrikeType_SpecialMiss:
            hold2strike.m_strFull = std::string(GlobleConfig::s_strSpecialMiss);
            break;
        case CBiology::eStrikeType_Block: hold2strike.m_strFull = std::string(GlobleConfig::s_strBlock); break;
        case CBiology::eStrikeType_SpecialBlock:
            hold2strike.m_strFull = std::string(GlobleConfig::s_strSpecialBlock);
            break;
        default: break;
    }
    obj->SyncAction(hold2strike, false);
    obj->SyncHoldFlag(true);
    // Has to follow the choice of the clip, since the length is looked up by the final name.
    RegisterEvent(fTime);
    // The early return for a held creature skips this line, so a repeated strike keeps the command
    // that the first one interrupted.
    fromCommandId = FromId;
}

void StrikeState::CaclNextStateCondition() {
    const auto obj = Obj();
    if (obj && !obj->m_strBeAttackedAction.empty()) hold2strike.m_strFull = obj->m_strBeAttackedAction;
    // The constructor sets this to 0.2; it does not depend on which clip is chosen.
    StrikeTime = hold2strike.crosstime_callback;
}

void StrikeState::RegisterEvent(float fTime) {
    const auto obj = Obj();
    const float fLength = obj ? obj->GetAnimationClipLength(hold2strike.m_strFull) : 0.0f;
    // A strike at 12.0 with a clip of 0.8 ends at 12.8. Without the creature the length is 0, so
    // the event is due at fTime itself.
    AddTimeEvent(fTime + fLength, EventFunction::Bind(this, &StrikeState::_TimeEvent_ExitState));
}

void StrikeState::_TimeEvent_ExitState(float /*fTime*/, float /*fDelayTime*/) {
    const auto obj = Obj();
    if (!obj) return;
    switch (fromCommandId) {
        case StateID_Move:
            if (obj->IsMainRole()) DebugCustom::LogError("调用了UpdateAutoBattleInMoveState ，是否有必要？？？？");
            // The walk goes on on the navigation agent; the aim stays Strike.
            ResumeWalk(*obj);
            break;
        case StateID_Dialog:
        case StateID_Attack:
        // These three commands are returned to directly; anything else except a walk goes to Auto.
        case StateID_Pick: m_aimStateID = fromCommandId; break;
        default: m_aimStateID = StateID_Auto; break;
    }
}

void StrikeState::CanCheckNextState() { bCanCheckNextState = !ShowsStatusAnim(); }

void StrikeState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    // Asked again on every step, since a status animation can begin or end while the strike runs.
    CanCheckNextState();
}

void StrikeState::HoldStand() {
    const auto obj = Obj();
    if (!obj) return;
    AnimationAction& action = obj->m_bHoldWeapon ? holdstand : stand;
    // Refusals can come step after step; testing IsPlaying first keeps the loop from being
    // restarted each time.
    if (!obj->IsPlaying(action.m_strFull)) obj->SyncAction(action, false);
}

bool StrikeState::PermitCommand(float /*fTime*/, StateID ToId) {
    // Death is let through before any lock is looked at, here and in PermitState.
    if (ToId == StateID_Die) return true;
    const auto obj = Obj();
    if (obj && (ShowsStatusAnim() || obj->bHasLockBuffTime > 0.0f)) {
        // A refusal also puts the body into a stand, so it does not freeze at the end of the
        // strike clip while it is locked.
        HoldStand();
        return false;
    }
    return true;
}

bool StrikeState::PermitState(float /*fTime*/, StateID ToId) {
    if (ToId == StateID_Die) return true;
    const auto obj = Obj();
    // Looser than PermitCommand: a status animation alone does not refuse the change here; that
    // condition is carried by bCanCheckNextState.
    if (obj && obj->bHasLockBuffTime > 0.0f) {
        HoldStand();
        return false;
    }
    return true;
}

// ---- Weapon -----------------------------------------------------------------------------------

WeaponState::WeaponState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Weapon;
    const AnimationCallBack swarn = CreatureHook(obj, &CBiology::SwarnCallback);
    // The pair lays the same upper-body clip over two different runs, so the legs keep moving
    // while the weapon changes; TerminalCommand picks between them.
    null2movehold = UpperBodyAction(GlobleConfig::s_strHoldRun, GlobleConfig::s_strWeaponSwarn, swarn);
    movehold2null = UpperBodyAction(GlobleConfig::s_strRun, GlobleConfig::s_strWeaponSwarn, swarn);
}

void WeaponState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    if (!obj) return;
    // With the weapon drawn the stand puts it away; without, the fight pass.
    m_aimStateID = obj->m_bHoldWeapon ? StateID_Stand : StateID_BattleIng;
}

void WeaponState::TerminalCommand(StateID FromId) {
    // When the refused command came over anything but a walk, the body and the hold flag stay as
    // they are.
    if (FromId != StateID_Move) return;
    const auto obj = Obj();
    if (!obj) return;
    // Refused over a walk: the upper body draws or sheathes, the walk goes on.
    if (obj->m_bHoldWeapon) {
        obj->SyncAction(movehold2null, false);
        obj->SyncHoldFlag(false);
    } else {
        obj->SyncAction(null2movehold, false);
        // Each branch sends the opposite of the current flag, so the command works as a toggle.
        obj->SyncHoldFlag(true);
    }
}

// ---- Pick -------------------------------------------------------------------------------------

PickState::PickState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Pick;
    pickAction = FullBodyAction(GlobleConfig::s_strStand, kCrossFade, WrapMode::PingPong,
                                CreatureHook(obj, &CBiology::BattleSync));
    pickAction.crosstime_callback = 1.0f;
}

void PickState::StartCommand(float /*fTime*/, StateID /*FromId*/) {
    const auto obj = Obj();
    if (!obj) return;
    const std::shared_ptr<CBiology> target = obj->GetTarget();
    if (!target) {
        // Without a target there is nothing to approach or pick, and no clip is requested.
        m_aimStateID = StateID_Auto;
        return;
    }
    // A target gone before the pick: the next check ends it.
    if (target->IsDied() || target->beKilled) return;
    const platform::Vector3 vTarget = target->GetPos();
    // Only native creatures have to be within kPickReach, measured on the ground plane in x and z.
    // Others act at once wherever they stand.
    if (obj->IsInValidRadius(vTarget.x, vTarget.z, kPickReach) || !obj->IsNative()) {
        // Gathering points use the pick clip; drops and all other targets use the plain stand.
        pickAction.m_strFull = std::string(target->IsCollection() ? GlobleConfig::s_strPick : GlobleConfig::s_strStand);
        obj->SyncPickAction(pickAction);
        const platform::Vector3 vPos = obj->GetPos();
        obj->SetRot(MathEx::CalDirection(vTarget.x, vTarget.z, vPos.x, vPos.z));
        // Dropped items are handed to the drop registry; gathering points
        // without a monster row give nothing.
        if (target->IsDropItem()) {
            if (const auto item = std::dynamic_pointer_cast<CItem>(target))
                GameDropItemMgr::GetInstance().PickItem(item->GetUid(), item->m_owner_data, false, 0xFFFF, 1);
            // Drops end here even when the cast fails, so no dialog is sent for them.
            return;
        }
        if (target->IsCollection()) {
            const CMonsterTable* monsters = CMonsterTable::Instance();
            if (!monsters || !monsters->GetMonsterPair(static_cast<int32_t>(target->GetConfigureID()))) return;
        }
        // Reached by gathering points that have a monster row and by targets that are neither
        // drops nor gathering points.
        obj->SendDialog();
        return;
    }
    // Out of reach: a native creature walks up to a free point near its
    // target first, or to the target itself when none is found.
    platform::Vector2 vWalk{vTarget.x, vTarget.z};
    // The search works on vWalk in place, so a failure writes the target's point back. The
    // vector's y holds the world z throughout.
    if (!GameLogicManager::FindRandomPos(vWalk, 1.0f)) vWalk = {vTarget.x, vTarget.z};
    obj->MoveToPos(vWalk.x, vWalk.y, eCM_mouse, -1, nullptr, false);
}

void PickState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    if (!obj) return;
    // Set on every check whatever StartCommand left, so the pick asks to leave after one step. The
    // choice is the reverse of WeaponState's: a drawn weapon leads to the fight pass, an empty
    // hand to the stand.
    m_aimStateID = obj->m_bHoldWeapon ? StateID_BattleIng : StateID_Stand;
}

bool PickState::Leave(StateID ToId) {
    // A following pick or dance is answered with false and leaves the pick sound playing; every
    // other state stops it first.
    if (ToId == StateID_Pick || ToId == StateID_Dance) return false;
    _StopPick(ToId);
    return true;
}

void PickState::_StopPick(StateID /*ToId*/) {
    // The largest uint32_t value stands for no sound, so there is nothing to stop.
    if (soundHandle != std::numeric_limits<uint32_t>::max())
        SoundManager::GetInstance().StopSound(soundHandle, true, false);
}

void PickState::Destroy() {
    // Calls the stop directly instead of going through Leave, which can answer false without
    // stopping anything.
    _StopPick(StateID_Null);
    m_bPicking = false;
}

// ---- Navigate ---------------------------------------------------------------------------------

void NavigateState::StartCommand(float /*fTime*/, StateID /*FromId*/) {
    const auto obj = Obj();
    if (!obj) return;
    float fx = 0.0f;
    float fy = 0.0f;
    obj->FindCloseMastCoordinate(fx, fy);
    const std::shared_ptr<CBiology> target = obj->GetTarget();
    // A soul is spoken to through a pushed command; the aim is not touched here, and the next
    // check sets it to Stand either way.
    if (target && target->IsSoul()) obj->PushCommand(StateID_Dialog);
}

void NavigateState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    m_aimStateID = StateID_Stand;
}

// ---- Shake ------------------------------------------------------------------------------------

void ShakeState::StartCommand(float /*fTime*/, StateID /*FromId*/) {
    const auto obj = Obj();
    if (!obj) return;
    // A clip that cannot be attached still gets its play request.
    if (!obj->HasAnimation(kPickFailedClip)) obj->AttachAnimation(kPickFailedClip);
    AnimationAction action = FullBodyAction(kPickFailedClip, kCrossFade, WrapMode::Once);
    // Read after the attach attempt, since the length is looked up by clip name. The callback time
    // is the whole clip, not the 0.2 used for strikes.
    action.crosstime_callback = obj->GetAnimationClipLength(kPickFailedClip);
    action.playSpeed = 1.0f;
    obj->SyncAction(action, false);
}

void ShakeState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    // Aims at itself, so this check does not ask to leave; the state lasts until something else
    // replaces it.
    m_aimStateID = StateID_Shake;
}

// ---- Sit --------------------------------------------------------------------------------------

SitState::SitState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Sit;
    const AnimationCallBack sync = CreatureHook(obj, &CBiology::BattleSync);
    // ClampForever holds the last frame, so the creature stays down once the clip has ended, while
    // getting up plays once.
    toDown = FullBodyAction(GlobleConfig::s_strSit, kCrossFade, WrapMode::ClampForever, sync);
    toUp = FullBodyAction(GlobleConfig::s_strRelive, kCrossFade, WrapMode::Once, sync);
}

void SitState::SitDown() {
    const auto obj = Obj();
    if (!obj) return;
    SetAnimOnceTrigger(obj.get(), false);
    obj->SyncAction(toDown, false);
}

void SitState::RegisetrEvent(float fTime, float fLastTime) {
    // fLastTime is a duration, not a point in time: called at 5 with 3, the exit comes at 8.
    AddTimeEvent(fTime + fLastTime, EventFunction::Bind(this, &SitState::TimeEvent_ExitState));
}

void SitState::TimeEvent_ExitState(float /*fTime*/, float /*fDTime*/) {
    // Leaves through the command queue instead of setting m_aimStateID as the strike does, so the
    // change to Idle is handled like any other command.
    if (const auto obj = Obj()) obj->PushCommand(StateID_Idle);
}

}  // namespace tolvane
