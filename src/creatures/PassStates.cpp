/*
 * Runs the short passes a creature goes through: talking, digging, dodging, the lead-in of a skill
 * and the wind-down after an attack. The three skill states share a pattern: the entry call copies
 * the table row of the current cast into the state, drops old time events and schedules new ones
 * at the entry time plus offsets from that row. Later checks and events move the pass along, and
 * it ends by writing the next state into m_aimStateID; a dig ends by pushing an Idle command
 * instead. In the skill states the Permit methods also clean up when they accept a successor, so
 * asking them has side effects.
 */
#include "creatures/PassStates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/CCustomSkillInfo.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/CBiology.h"
#include "player/GameCustomSkillMgr.h"
#include "scene/SceneManager.h"
#include "tables/CSkillTable.h"
#include "world/GameEffectMgr.h"
#include "world/SkillCastInfo.h"

namespace tolvane {
namespace {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

constexpr float kCrossFade = 0.2f;
// Caps the time a dodge advances in one check: after a stall of 0.5 s its timers and movement go
// on by 0.1 s, so the creature cannot leap through a wall in one step.
constexpr float kMaxFrameDelta = 0.1f;

// The height difference is set to zero, so the creature turns on the ground plane and does not
// tilt toward a higher or lower point.
Quaternion LookFromTo(const Vector3& from, float toX, float toZ) {
    return Quaternion::LookRotation(Vector3{toX - from.x, 0.0f, toZ - from.z});
}

// A step is diagonal when both coordinates change: (3,4) to (4,5) is, (3,4) to (4,4) is not.
bool Diagonal(const PathNode& from, const PathNode& to) { return from.x != to.x && from.y != to.y; }

// A missing cast yields the invalid id, so callers test one value for both cases.
int64_t CastSkillID(const CBiology& obj) {
    return obj.m_SkillCastInfo ? obj.m_SkillCastInfo->uSkillID : GlobleConfig::s_nInvalidSkillID;
}

// A once-played whole-body action of a skill row.
AnimationAction SkillAction(const std::shared_ptr<CBiology>& obj, const std::string& clip, float fCallbackTime) {
    AnimationAction action = ObjectState::FullBodyAction(clip, kCrossFade, WrapMode::Once,
                                                         ObjectState::CreatureHook(obj, &CBiology::BattleSync));
    // The guide passes its action duration here and the wind-down its hold time.
    action.crosstime_callback = fCallbackTime;
    action.playSpeed = 1.0f;
    return action;
}

// Zero stands for no effect. The handle is taken by reference and zeroed after the delete, so the
// several exits of a state may all release it and the delete still happens once.
void DeleteEffect(uint32_t& uHandle) {
    if (uHandle == 0) return;
    GameEffectMgr::GetInstance().DeleteEffect(uHandle);
    uHandle = 0;
}

}  // namespace

const CSkillInfoPair* FindCastSkillInfo(const CBiology& obj) {
    if (!obj.m_SkillCastInfo) return nullptr;
    const int64_t lSkillID = obj.m_SkillCastInfo->uSkillID;
    // Table rows use 32-bit ids, so the low half of the skill id is taken: 0x100000005 gives row
    // 5.
    int32_t nRowID = static_cast<int32_t>(static_cast<uint32_t>(lSkillID));
    auto& custom = GameCustomSkillMgr::GetInstance();
    // The custom test needs the full 64-bit id, not the shortened row id. A custom skill then
    // swaps in its icon as the row to look up.
    if (custom.IsCustomSkill(lSkillID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(lSkillID);
        if (!skill) return nullptr;
        nRowID = skill->nSkillIcon;
    }
    const CSkillInfoTable* table = CSkillInfoTable::Instance();
    return table ? table->GetSkillInfoPair(nRowID) : nullptr;
}

// ---- Dialog -----------------------------------------------------------------------------------

void DialogState::StartCommand(float /*fTime*/, StateID /*FromId*/) {
    const auto obj = Obj();
    if (!obj) return;
    const std::shared_ptr<CBiology> target = obj->GetTarget();
    // An NPC stays where it is; the walk up to the partner is left to the other side.
    if (!target || obj->IsNpc()) return;
    const Vector3 vTarget = target->GetPos();
    if (!obj->IsInValidRadius(vTarget.x, vTarget.z, obj->fInteractiveRadius))
        obj->MoveToPos(vTarget.x, vTarget.z, eCM_mouse, -1, nullptr, false);
}

void DialogState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    if (!obj) return;
    const std::shared_ptr<CBiology> target = obj->GetTarget();
    if (target) {
        const Vector3 vTarget = target->GetPos();
        obj->SetRot(LookFromTo(obj->GetPos(), vTarget.x, vTarget.z));
        // An NPC keeps talking while its partner stays close.
        if (obj->IsNpc() &&
            obj->IsInValidRadius(vTarget.x, vTarget.z, obj->fInteractiveRadius + target->fInteractiveRadius))
            return;
    }
    // Reached when the target is gone, when an NPC's partner has walked off, or by a creature that
    // is no NPC, which turns to its partner and stops talking in the same check. With radii of 2
    // and 1.5 an NPC talks on up to a distance of 3.5.
    m_aimStateID = StateID_Stand;
}

// ---- Dig --------------------------------------------------------------------------------------

DigState::DigState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Dig;
    // ClampForever holds the last frame, so the pose stays in place between the end of the clip
    // and the change to Idle.
    Anim = FullBodyAction(GlobleConfig::s_strDig, kCrossFade, WrapMode::ClampForever,
                          CreatureHook(obj, &CBiology::BattleSync));
}

void DigState::StartState(float /*fTime*/, StateID /*FromId*/) {
    const auto obj = Obj();
    if (!obj) return;
    SetAnimOnceTrigger(obj.get(), false);
    obj->SyncAction(Anim, false);
}

void DigState::StartCommand(float fTime, StateID FromId) {
    // Both ways in play the animation, but just the command path adds the exit event below.
    StartState(fTime, FromId);
    const auto obj = Obj();
    if (!obj) return;
    // The dig lasts as long as its clip: started at 10.0 with a clip of 2.5 s, it leaves at 12.5.
    AddTimeEvent(fTime + obj->GetAnimationClipLength(std::string(GlobleConfig::s_strDig)),
                 EventFunction::Bind(this, &DigState::TimeEvent_ExitState));
}

void DigState::TimeEvent_ExitState(float /*fTime*/, float /*fDTime*/) {
    // The aim stays on Dig, so this command is what ends the pass; PermitCommand refuses nothing
    // but another Dig.
    if (const auto obj = Obj()) obj->PushCommand(StateID_Idle);
}

// ---- Dodge ------------------------------------------------------------------------------------

DodgeState::DodgeState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Dodge;
    // Two variants are prepared: this one for a creature with its weapon in hand, the next for one
    // that still has to take it up while dodging.
    dodgeAnim = FullBodyAction(GlobleConfig::s_strDodge, kCrossFade, WrapMode::Loop);
    dodgeAnim2hold =
        FullBodyAction(GlobleConfig::s_strHoldStand, kCrossFade, WrapMode::Loop, CreatureHook(obj, &CBiology::Dodge));
    // The body is split so that the legs play the dodge clip while the upper half plays its own
    // weapon clip.
    dodgeAnim2hold.eType = EAT_upperlower;
    dodgeAnim2hold.m_strUpper = std::string(GlobleConfig::s_strWeaponSwarn);
    dodgeAnim2hold.m_strLower = std::string(GlobleConfig::s_strDodge);
    dodgeAnim2hold.crosstime_callback = 0.2f;
}

void DodgeState::StartCommand(float fTime, StateID /*FromId*/) {
    const auto obj = Obj();
    // These checks come before the first change, so an entry without a cast or without the tables
    // leaves the events and path data as they were.
    if (!obj || !obj->m_SkillCastInfo || !CSkillTable::Instance() || !CSkillInfoTable::Instance()) return;
    const int64_t lSkillID = obj->m_SkillCastInfo->uSkillID;
    auto& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(lSkillID) && !custom.GetCustomSkill(lSkillID)) return;
    // The row is copied because the events read it later. When no row is found, the copy held so
    // far stays in use.
    if (const CSkillInfoPair* row = FindCastSkillInfo(*obj)) m_newskillinfo = *row;
    if (CastSkillID(*obj) == GlobleConfig::s_nInvalidSkillID) return;

    // Events left from an earlier dodge have to go first, or an old hit moment would hide the
    // creature during the new one.
    ClearTimeEvent();
    // Hide mode decides how the dodge travels: hidden creatures jump to the end cell, the others
    // are moved a little in each check. Hit times {0.2, 0.5} turn it on with two events; {0.2, 0}
    // schedules the event at 0.2 but leaves the mode off.
    bHideMode = !m_newskillinfo.lstHitTime.empty();
    for (float h : m_newskillinfo.lstHitTime) {
        // A zero hit time ends the list and the hiding with it.
        if (h == 0.0f) {
            bHideMode = false;
            break;
        }
        // Hit times count from the start of the cast action: entry at 10.0, action at 0.1 and a
        // hit time of 0.3 give an event at 10.4.
        AddTimeEvent(fTime + m_newskillinfo.m_fcastActionBeginTime + h,
                     EventFunction::Bind(this, &DodgeState::TimeEvent_Hit));
    }
    if (m_newskillinfo.m_ncastEffect != 0)
        AddTimeEvent(fTime + m_newskillinfo.m_fcastEffectBeginTime,
                     EventFunction::Bind(this, &DodgeState::TimeEvent_CastEffect));

    totaltimer = perTiletimer = curTiletimer = 0.0f;
    fTimePerTile = obj->CalcTimePerTile();
    const PathNode* last = nullptr;
    fTimeTotal = obj->SyncTotalTime(fTimePerTile, &last);
    // The end cell is kept as a copy, so it stays valid while the path is trimmed and cleared.
    endGrid = last ? std::optional<PathNode>(*last) : std::nullopt;

    if (obj->m_bHoldWeapon) {
        obj->SyncAction(dodgeAnim, false);
    } else {
        obj->SyncAction(dodgeAnim2hold, false);
        obj->SyncHoldFlag(true);
    }

    if (obj->movePaths.size() >= 2 && fTimeTotal > 0.0f && fTimePerTile > 0.0f) {
        // A diagonal step covers more ground than a straight one, so its time is scaled by the
        // diagonal factor.
        curTiletimer = Diagonal(obj->movePaths[0], obj->movePaths[1]) ? fTimePerTile * CBiology::kDiagonalStepFactor
                                                                      : fTimePerTile;
        const Vector3 vPos = obj->GetPos();
        // The aim point is flat: its y is the world z. The same holds for vDir from here on.
        vDir = Vector2{obj->aimPoint.x - vPos.x, obj->aimPoint.y - vPos.z};
        // A cell is half a world unit wide, so 0.25 s per cell gives a speed of 2 units per
        // second.
        speed = 0.5f / fTimePerTile;
        // The dodge runs straight to the aim point, so the path's total time is replaced by
        // distance over speed: 3 units at speed 2 take 1.5 s. This must precede the normalising
        // below, which would reduce the length to 1.
        fTimeTotal = vDir.magnitude() / speed;
        vDir = Vector2::Normalize(vDir);
        dq = LookFromTo(vPos, obj->aimPoint.x, obj->aimPoint.y);
        obj->SetRot(dq);
    }
    obj->DoDodge();
}

// Without a known end cell the creature stays where it is. The flat y of the cell's world position
// goes into the world z.
void DodgeState::PlaceOnEndCell(CBiology& obj) const {
    if (!endGrid) return;
    const Vector2 vEnd = SceneManager::BlockToWorldSpace(endGrid->x, endGrid->y);
    obj.SetPos(vEnd.x, vEnd.y, 0.0f);
}

void DodgeState::CheckState(float fTime, float fDTime) {
    const float d = std::min(fDTime, kMaxFrameDelta);
    // Due events run before the movement, so a hit moment reached in this check takes effect
    // first.
    _CheckEvent(fTime, d);
    const auto self = Obj();
    if (!self) return;
    CBiology& obj = *self;
    totaltimer += d;
    perTiletimer += d;
    // With no path left there is nothing to move or to time out. A native creature comes through
    // here once StopImp has cleared its path.
    if (obj.movePaths.empty()) return;

    if (totaltimer > fTimeTotal) {
        // A hidden creature was not moved on the way, so it is put on its goal before the dodge
        // stops.
        if (bHideMode) PlaceOnEndCell(obj);
        StopImp();
        return;
    }
    if (!bHideMode) {
        const Vector3 vPos = obj.GetPos();
        const float fx = vPos.x + d * vDir.x * speed;
        const float fz = vPos.z + d * vDir.y * speed;
        // The wall test of a native dodger rounds to the nearest cell, halves
        // to even.
        if (obj.IsNative() &&
            SceneManager::GetInstance().IsBlockInBlockSpace(static_cast<int32_t>(std::nearbyint(fx * 2.0f)),
                                                            static_cast<int32_t>(std::nearbyint(fz * 2.0f)))) {
            // Stopping before SetPos leaves the creature at its last position in front of the
            // wall.
            StopImp();
            return;
        }
        obj.SetPos(fx, fz, 0.0f);
    }

    if (perTiletimer <= curTiletimer || curTiletimer <= 0.0f) return;
    // Counts the whole steps that have elapsed; the test above makes it at least 1. With 0.7 s
    // gone and 0.3 s per step, n is 2 and one extra node is skipped here, while the regular one is
    // dropped further down.
    const int32_t n = static_cast<int32_t>(perTiletimer / curTiletimer);
    // The upper bound keeps at least one node in the path. It cannot be negative, because an empty
    // path has already returned.
    const int32_t passed = std::clamp(n - 1, 0, static_cast<int32_t>(obj.movePaths.size()) - 1);
    obj.movePaths.erase(obj.movePaths.begin(), obj.movePaths.begin() + passed);
    step += passed + 1;
    if (obj.movePaths.size() >= 2) {
        curTiletimer =
            Diagonal(obj.movePaths[0], obj.movePaths[1]) ? fTimePerTile * CBiology::kDiagonalStepFactor : fTimePerTile;
        obj.movePaths.erase(obj.movePaths.begin());
        perTiletimer = 0.0f;
    } else if (bHideMode) {
        // The last cell is reached; the time-up rule ends the dodge.
        PlaceOnEndCell(obj);
    }
}

void DodgeState::StopImp() {
    const auto obj = Obj();
    if (obj && obj->IsNative()) obj->movePaths.clear();
    m_aimStateID = StateID_BattleIng;
    // Resetting the timer keeps the time-up rule from firing again in the next check for a
    // creature whose path was not cleared.
    totaltimer = 0.0f;
}

void DodgeState::TimeEvent_Hit(float /*fTime*/, float /*fDTime*/) {
    // ClearState makes the creature active again, so each way out of the dodge has to run it.
    if (const auto obj = Obj()) obj->SetActive(false);
    bFired = true;
}

void DodgeState::ClearState() {
    const auto self = Obj();
    if (!self) return;
    CBiology& obj = *self;
    obj.RestoreBattling(0.0f, 0.0f);
    obj.SetActive(true);
    // Hit events still waiting are dropped, since one of them would hide the creature again after
    // it was shown.
    ClearTimeEvent();
    // The clean-up's wall test cuts toward zero.
    const Vector3 vPos = obj.GetPos();
    int32_t x = 0;
    int32_t z = 0;
    SceneManager::WorldSpaceToBlock(Vector2{vPos.x, vPos.z}, x, z);
    if (SceneManager::GetInstance().IsBlockInBlockSpace(x, z)) {
        // A creature that stopped inside a blocked cell is moved to the end cell, before the stop
        // is reported.
        PlaceOnEndCell(obj);
        m_aimStateID = StateID_BattleIng;
    }
    obj.SendStop(endGrid ? &*endGrid : nullptr);
    if (obj.IsNative()) obj.movePaths.clear();
    DeleteEffect(uEffectID);
    bFired = true;
}

void DodgeState::ClearStateKeepingCommand() {
    // RestoreBattling inside ClearState may set a command of its own. Putting the saved one back
    // means that an accepted Die, for example, is still the command that follows.
    std::shared_ptr<ObjectState> pending = m_command;
    ClearState();
    m_command = std::move(pending);
}

bool DodgeState::PermitCommand(float /*fTime*/, StateID ToId) {
    const auto obj = Obj();
    if (!obj) return true;
    // Death interrupts a dodge for everyone. Reviving and riding do so just for players other than
    // the main role; a refused command leaves the dodge untouched.
    const bool bPermitted = ToId == StateID_Die || (obj->IsPlayer() && !obj->IsMainRole() &&
                                                    (ToId == StateID_Reving || ToId == StateID_Riding));
    if (bPermitted) ClearStateKeepingCommand();
    return bPermitted;
}

bool DodgeState::PermitState(float /*fTime*/, StateID /*ToId*/) {
    // A state change is accepted without conditions, and the clean-up keeps whatever command
    // RestoreBattling may set.
    ClearState();
    return true;
}

void DodgeState::Destroy() {
    // Sets the fight pass as the aim and ends the path first, then the clean-up shows the creature
    // and releases what the dodge holds.
    StopImp();
    ClearStateKeepingCommand();
}

// ---- Guide ------------------------------------------------------------------------------------

void GuideState::StartCommand(float fTime, StateID /*FromId*/) {
    const auto obj = Obj();
    if (!obj || CastSkillID(*obj) == GlobleConfig::s_nInvalidSkillID) return;
    attacktarget = obj->GetTarget();
    Plan(fTime);
}

void GuideState::Plan(float fTime) {
    const auto obj = Obj();
    if (!obj) return;
    const int64_t lSkillID = CastSkillID(*obj);
    if (lSkillID == GlobleConfig::s_nInvalidSkillID) return;
    const CSkillInfoPair* row = FindCastSkillInfo(*obj);
    if (!row) return;
    m_newskillinfo = *row;
    // The id is remembered so that the exit hands over the skill this guide was planned for,
    // whatever the creature's cast is by then.
    m_lSkillID = lSkillID;
    // Cleared after the row is known, so a failed lookup does not disturb events that are already
    // planned.
    ClearTimeEvent();
    if (m_newskillinfo.m_nguideEffect != 0)
        AddTimeEvent(fTime + m_newskillinfo.m_fguideEffectBeginTime,
                     EventFunction::Bind(this, &GuideState::TimeEvent_GuideEffect));
    if (!m_newskillinfo.m_strguideAction.empty())
        AddTimeEvent(fTime + m_newskillinfo.m_fguideActionBeginTime,
                     EventFunction::Bind(this, &GuideState::TimeEvent_GuideAction));
    // The exit is scheduled even when the row has neither effect nor action: entry at 10.0 with a
    // guide time of 1.5 leaves at 11.5.
    AddTimeEvent(fTime + m_newskillinfo.m_fguideTime, EventFunction::Bind(this, &GuideState::TimeEvent_Exit));
}

void GuideState::TimeEvent_GuideAction(float /*fTime*/, float /*fDTime*/) {
    const auto obj = Obj();
    if (!obj) return;
    AnimationAction action = SkillAction(obj, m_newskillinfo.m_strguideAction, m_newskillinfo.m_fguideActionDuration);
    obj->SyncAction(action, false);
}

void GuideState::TimeEvent_Exit(float /*fTime*/, float /*fDTime*/) {
    ReleaseEffect();
    // The attack is restored before the aim changes.
    if (const auto obj = Obj()) obj->RestoreAttack(m_lSkillID, true);
    m_aimStateID = StateID_Attack;
}

void GuideState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    // No events left means that the exit has run or that nothing could be planned; either way the
    // state moves on and does not hang.
    if (TimeEventCount() == 0) m_aimStateID = StateID_Attack;
    const auto obj = Obj();
    if (obj && !obj->m_bHoldWeapon) obj->SyncHoldFlag(true);
}

bool GuideState::PermitCommand(float /*fTime*/, StateID ToId) {
    bool bPermitted = ToId == StateID_Attack || ToId == StateID_Die;
    // The row decides whether the guide can be broken off by moving, riding, dodging and the like.
    // Attack and Die pass regardless.
    if (!bPermitted && m_newskillinfo.m_bcanBreakguideTime)
        bPermitted = ToId == StateID_Move || ToId == StateID_Riding || ToId == StateID_BattleIng ||
                     ToId == StateID_Dodge || ToId == StateID_Reving;
    if (bPermitted) ReleaseEffect();
    return bPermitted;
}

bool GuideState::PermitState(float /*fTime*/, StateID ToId) {
    // Narrower than the command rule, and the break flag plays no part here.
    const bool bPermitted = ToId == StateID_Attack || ToId == StateID_Dodge;
    if (bPermitted) ReleaseEffect();
    return bPermitted;
}

void GuideState::ReleaseEffect() { DeleteEffect(uGuideEffectID); }

// ---- End attack -------------------------------------------------------------------------------

void EndAttackState::StartState(float fTime, StateID /*FromId*/) {
    const auto obj = Obj();
    if (!obj || CastSkillID(*obj) == GlobleConfig::s_nInvalidSkillID) return;
    attacktarget = obj->GetTarget();
    const CSkillInfoPair* row = FindCastSkillInfo(*obj);
    if (!row) return;
    m_newskillinfo = *row;
    ClearTimeEvent();
    DebugCustom::LogWarning("清除结束时间：" + FloatToString(fTime));
    if (m_newskillinfo.m_ubeattackEffect != 0)
        AddTimeEvent(fTime + m_newskillinfo.m_fbeattackActionBeginTime,
                     EventFunction::Bind(this, &EndAttackState::TimeEvent_EndEffect));
    if (!m_newskillinfo.m_strEndAttackAction.empty())
        AddTimeEvent(fTime + m_newskillinfo.m_fEndAttackBeginTime,
                     EventFunction::Bind(this, &EndAttackState::TimeEvent_EndAction));
    // The hold time sets the length of the whole pass: entry at 20.0 with 0.8 s of hold leaves at
    // 20.8.
    const float fExit = fTime + m_newskillinfo.m_fEndAttackHoldTime;
    AddTimeEvent(fExit, EventFunction::Bind(this, &EndAttackState::TimeEvent_Exit));
    DebugCustom::LogWarning("结束状态请求时间：" + FloatToString(fExit));
}

void EndAttackState::TimeEvent_EndEffect(float /*fTime*/, float /*fDTime*/) {
    const std::shared_ptr<CBiology> target = attacktarget.lock();
    if (!target) return;
    // An earlier effect is deleted first, because the new handle overwrites the old one and
    // nothing could release it afterwards.
    ReleaseEffect();
    uEndAttackEffectID = GameEffectMgr::GetInstance().CreateEffect(m_newskillinfo.m_ubeattackEffect, target->GetPos(),
                                                                   Quaternion::identity, 0.0f);
}

void EndAttackState::TimeEvent_EndAction(float /*fTime*/, float /*fDTime*/) {
    const auto obj = Obj();
    if (!obj) return;
    AnimationAction action = SkillAction(obj, m_newskillinfo.m_strEndAttackAction, m_newskillinfo.m_fEndAttackHoldTime);
    obj->SyncAction(action, false);
}

void EndAttackState::TimeEvent_Exit(float fTime, float /*fDTime*/) {
    ReleaseEffect();
    // Orders the return to the fight before the aim is set to the same pass.
    if (const auto obj = Obj()) obj->RestoreBattling(0.0f, 0.0f);
    m_aimStateID = StateID_BattleIng;
    DebugCustom::LogWarning("结束状态执行时间：" + FloatToString(fTime));
}

void EndAttackState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    // Also covers an entry that returned early without planning anything: the pass ends and does
    // not wait for an exit event.
    if (TimeEventCount() == 0) m_aimStateID = StateID_BattleIng;
    const auto obj = Obj();
    if (obj && !obj->m_bHoldWeapon) obj->SyncHoldFlag(true);
}

// Whatever replaces the wind-down takes its end effect with it: an effect
// of no duration lives until it is deleted.
bool EndAttackState::PermitState(float /*fTime*/, StateID ToId) {
    const bool bPermitted = ToId == StateID_Dodge || ToId == StateID_BattleIng;
    if (bPermitted) ReleaseEffect();
    return bPermitted;
}

bool EndAttackState::PermitCommand(float /*fTime*/, StateID ToId) {
    // Accepts Die in addition to what PermitState lets through, so a death order can cut the
    // wind-down short.
    const bool bPermitted = ToId == StateID_BattleIng || ToId == StateID_Die || ToId == StateID_Dodge;
    if (bPermitted) ReleaseEffect();
    return bPermitted;
}

void EndAttackState::ReleaseEffect() { DeleteEffect(uEndAttackEffectID); }

}  // namespace tolvane
