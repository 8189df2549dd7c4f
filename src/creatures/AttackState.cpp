// The attack state's life: the start of the command, the timeline of the
// cast, the double-hit and counter-attack rules, the permits, interruption,
// the effects and the exit.

#include "creatures/AttackState.h"

#include <string>

#include "battle/ArenaFightMgr.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/CCustomSkillInfo.h"
#include "core/DebugCustom.h"
#include "core/GameState.h"
#include "core/GlobleConfig.h"
#include "core/MathEx.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "creatures/AttackStateDetail.h"
#include "creatures/CMonster.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/AnimationCurve.h"
#include "platform/Animator.h"
#include "platform/Time.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "scene/AnimatorHasID.h"
#include "scene/EffectObject.h"
#include "scene/Entity.h"
#include "scene/GameObjectHelper.h"
#include "settings/CommonXML.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CSkillTable.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/SkillCastInfo.h"

namespace tolvane {

using platform::Vector3;

// Plays one attack as a timeline and decides who acts next. StartCommand finds the skill's rows,
// RegistEvent queues the effect, the action and the exit, CheckState runs what is due, and
// _TimeEvent_ExitState closes the cast, also when it is interrupted. For a counter-attack the exit
// swaps m_obj and m_attacktarget, and the exit of the counter swaps them back. Marks in
// CCharOtherData carry the double hit, the counter and the unique skill from one cast to the next.
// m_bExitedAttackState is the gate that PermitState and PermitCommand read before another state
// may take over.
AttackState::ConnectManualSkillFunction AttackState::m_ConnectManualSkillfun;

namespace attack_detail {

// The answer is a shared pointer, null for a null creature. Callers below pass its get() straight
// into a call: the temporary lives until that full expression ends, so the raw pointer must not be
// kept.
std::shared_ptr<IBattleCreature> FighterOf(const std::shared_ptr<CBiology>& obj) {
    return obj ? GameMonsterMgr::GetInstance().GetFighter(obj->GetUId()) : nullptr;
}

}  // namespace attack_detail

using attack_detail::FighterOf;
using attack_detail::IsAlive;
using attack_detail::OnlyIDOf;
using attack_detail::OtherDataOf;

namespace {

// Missing creature, data or attribute block gives 0, which both rolls below treat as no chance at
// all.
int32_t FinalLV2(const std::shared_ptr<CBiology>& obj, enumFightingLV2 eType) {
    if (!obj) return 0;
    const std::shared_ptr<CFormularData>& data = obj->GetFormularData();
    CFightingLV2* lv2 = data ? data->LV2() : nullptr;
    return lv2 ? lv2->GetData(eType, DataWeight::DataFlag_Max) : 0;
}

// A per-mille roll: a draw from 0 to 999 below the rate.
bool RollPerMille(int32_t nRate) {
    return UnManagedHelper::rand(static_cast<int32_t>(GlobleConfig::m_fRate_Per_1000)) < nRate;
}

// The instance is checked first because GetInstance is only asked when one exists.
bool InFightState() { return GameMain::HasInstance() && GameMain::GetInstance().GetGameState() == eGameState::eFight; }

// The weapon names looked for in action names are ASCII.
std::string LowerAscii(std::string text) {
    // Only the bytes A to Z are changed, whatever the locale; the bytes of multi-byte text stay as
    // they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The pointer is borrowed from the creature's entity. It is null for a creature without one, so
// every use has to be checked.
GameObjectHelper* RelayOf(const std::shared_ptr<CBiology>& obj) {
    DynamicEntity* entity = obj ? obj->GetEntity() : nullptr;
    return entity ? entity->GetObjectHelper() : nullptr;
}

}  // namespace

AttackState::AttackState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) { m_aimStateID = StateID_Attack; }

// True when the main role has the server fight open and the fight is not one that FightVerifyMgr
// has to check. The double hit and the follow-up at the exit both branch on it before any other
// mode.
bool AttackState::IsServerSteps() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsOpenServerFight() && !FightVerifyMgr::GetInstance().NeedFightVersify();
}

bool AttackState::IsArenaStyle() {
    return CartData::IsCartFight() || TournData::IsTournFight() || ArenaLogic::IsArenaFight();
}

bool AttackState::IsServerSimulation() { return ServerFightMgrEx::Instance().IsCanServerFight(); }

// Gives the table row behind a skill id. A custom skill has no row of its own and stands on the
// one named by its icon; with an icon below 1 or an unknown custom id the answer is null.
const CSkillPair* AttackState::TableSkillOf(int64_t lSkillID) {
    const CSkillTable* skills = CSkillTable::Instance();
    if (!skills) return nullptr;
    auto& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(lSkillID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(lSkillID);
        return skill && skill->nSkillIcon >= 1 ? skills->GetSkillPair(skill->nSkillIcon) : nullptr;
    }
    return skills->GetSkillPair(static_cast<int32_t>(lSkillID));
}

// ---- Starting the command -----------------------------------------------------------------

void AttackState::StartCommand(float fTime, StateID /*FromId*/) {
    // The rows are cleared before any check, so an early return leaves them null and later methods
    // see that no skill is loaded, not the previous cast's.
    m_skill = nullptr;
    m_skillinfo = nullptr;
    m_pCustomSkill = nullptr;
    const auto obj = Obj();
    if (!obj) return;
    if (obj->m_eAttackStage == eAttackStage_WaitGestureSkillEnd) obj->m_eAttackStage = eAttackStage_WaitInput;
    // The index is -1 until a hit point is reached, so the first one can be 0.
    m_nHitPointIndex = -1;
    m_nHitPointCount = 0;
    m_iComboIndex = 0;
    m_iCasterComboIndex = 0;
    DoubleHitIndex = 0;
    m_attacktarget = obj->m_Target;
    if (GlobleConfig::m_bLogAllState && obj->IsBaseMonster()) DebugCustom::LogWarning("士兵Step7");

    const std::shared_ptr<SkillCastInfo> cast = obj->m_SkillCastInfo;
    if (!cast) return;
    // The begin time is stored before the skill id is judged, so it is set even for a cast that is
    // then dropped as invalid.
    cast->m_fBeginTime = fTime;
    const int64_t lCastID = cast->uSkillID;
    if (lCastID == GlobleConfig::s_nInvalidSkillID) return;

    int64_t lTableID = lCastID;
    auto& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(lCastID)) {
        m_pCustomSkill = custom.GetCustomSkill(lCastID);
        if (!m_pCustomSkill) return;
        // From here two ids are in use. The icon's id finds both table rows, while the cast id
        // goes on to m_lSkillID and RegistEvent. A custom skill 9001 with icon 12 reads rows 12
        // and is remembered as 9001.
        lTableID = m_pCustomSkill->nSkillIcon;
    }
    const CSkillTable* skills = CSkillTable::Instance();
    m_skill = skills ? skills->GetSkillPair(static_cast<int32_t>(lTableID)) : nullptr;
    if (!m_skill) {
        DebugCustom::LogWarning("Can`t find skill info! ID:" + IntToString(lCastID) + " BY Skill.csv");
        return;
    }
    const CSkillInfoTable* infos = CSkillInfoTable::Instance();
    m_skillinfo = infos ? infos->GetSkillInfoPair(static_cast<int32_t>(lTableID)) : nullptr;
    if (!m_skillinfo) {
        DebugCustom::LogWarning("Can`t find skill info! ID: " + IntToString(lTableID) + " BY SkillInfo.csv");
        return;
    }
    m_lSkillID = lCastID;
    m_iLoopCount = static_cast<int32_t>(m_skillinfo->m_uAttackActionLoopCount);

    // Players are turned to their target here, before the first event can run. Without a target
    // they keep their direction.
    if (obj->IsPlayer()) {
        if (const std::shared_ptr<CBiology> target = obj->GetTarget()) {
            const Vector3 vOwn = obj->GetPos();
            const Vector3 vTarget = target->GetPos();
            obj->SetNewRot(MathEx::CalDirection(vTarget.x, vTarget.z, vOwn.x, vOwn.z));
        }
    }
    RegistEvent(lCastID, fTime);
}

// Connects the animation's events to this state and builds the timeline, with all times counted
// from fTime. A creature without an object helper gets no timeline at all.
void AttackState::RegistEvent(int64_t lSkillID, float fTime) {
    const auto obj = Obj();
    GameObjectHelper* relay = RelayOf(obj);
    if (!relay) return;
    // Hand the animation's events to this state while it runs. The state is
    // held weakly: the relay outlives states that the creature replaced.
    std::weak_ptr<AttackState> weak = weak_from_this();
    relay->SetCallBackOnHitPoint(
        [weak](float fEventTime, float fRealTime, const std::string& strAction, bool bInterrupt) {
            if (const auto state = weak.lock())
                state->ProcessHitPointFeedback(fEventTime, fRealTime, strAction, bInterrupt);
        });

    // Events left from an earlier cast would run on the new skill's rows, so the queue is emptied
    // before anything is added.
    ClearTimeEvent();
    if (lSkillID == 0) return;
    if (!m_skillinfo) {
        DebugCustom::LogWarning("Can`t find skill info! ID:" + IntToString(lSkillID));
        return;
    }
    const CSkillInfoPair& info = *m_skillinfo;
    if (info.m_ncastEffect != 0)
        AddTimeEvent(fTime + info.m_fcastEffectBeginTime,
                     EventFunction::Bind(this, &AttackState::_TimeEvent_PlayEffect));
    if (!info.m_strcastAction.empty())
        AddTimeEvent(fTime + info.m_fcastActionBeginTime,
                     EventFunction::Bind(this, &AttackState::_TimeEvent_PlayAction));

    if (!info.m_strBodyScaleChange.empty() && info.m_BodyScaleEffect &&
        !info.m_BodyScaleEffect->m_CurvePoints.empty()) {
        const auto& points = info.m_BodyScaleEffect->m_CurvePoints;
        // The span is taken from the first and last point, so the points must be in order of time.
        // Points from 0.2 to 1.0 give 0.8, and with fTime 10 the scaling ends at 10.8. With no
        // span the times stay unchanged, though the curve is still set.
        const float fSpan = points.back().m_fTime - points.front().m_fTime;
        if (fSpan > 0.0f) {
            obj->m_fCurveScaleStartTime = fTime;
            obj->m_fCurveScaleEndTime = fTime + fSpan;
        }
        auto curve = std::make_shared<platform::AnimationCurve>();
        // The curve holds its last value after the end: it plays once.
        for (const auto& point : points) curve->keys.push_back({point.m_fTime, point.m_fValue});
        obj->SetScaleAnimationCurve(curve);
    }

    // The exit is queued even when the skill has neither effect nor action, so the timeline has an
    // end. Start 10, action delay 0.2, duration 1.5 and 2 loops give 10 + 0.2 + 3.0 = 13.2. A loop
    // count of 0 puts the exit at the start of the action.
    const float fExit = fTime + info.m_fcastActionBeginTime +
                        info.m_fcastActionDuration * static_cast<float>(info.m_uAttackActionLoopCount);
    AddTimeEvent(fExit, EventFunction::Bind(this, &AttackState::_TimeEvent_ExitState));
    // The queue is checked at once, so that events without delay need not wait for the next
    // CheckState.
    _CheckEvent(fTime, 0.0f);
}

// ---- Timeline events ------------------------------------------------------------------------

void AttackState::_TimeEvent_PlayEffect(float /*fTime*/, float /*fDelayTime*/) {
    // There is one handle for this effect, so the old effect is released before it is overwritten.
    // For bullets the new handle is 0 and there is nothing to stop later.
    StopEffect(m_uPlayEffectID);
    if (m_skillinfo) m_uPlayEffectID = DirectPlayEffect(m_skillinfo->m_ncastEffect, Obj(), nullptr);
}

// Builds the action and settles whether this cast is a double hit, since SyncAction needs both
// together. A missing skill info is logged and the bare action still goes out; a missing creature
// ends the method.
void AttackState::_TimeEvent_PlayAction(float /*fTime*/, float /*fDelayTime*/) {
    const auto obj = Obj();
    AnimationAction action;
    action.crosstime = 0.2f;
    action.eType = EAT_full;
    action.eMode = WrapMode::Once;
    if (!m_skillinfo) {
        DebugCustom::LogError("m_skillinfo == null");
    } else {
        action.crosstime_callback = m_skillinfo->m_fcastActionDuration;
        action.m_strFull = m_skillinfo->m_strcastAction;
        if (!m_skillinfo->m_listHitPointReAction.empty()) {
            // The first hit point's clip takes the place of the cast action, and the flag tells
            // SyncAction's receiver that the name is already complete.
            action.m_strFull = m_skillinfo->m_listHitPointReAction.front().m_strClipName;
            action.m_bOrigFullName = true;
        }
        if (m_skillinfo->m_uAttackActionLoopCount > 1) action.eMode = WrapMode::Loop;
    }
    if (!obj) {
        DebugCustom::LogError("m_obj == null");
        return;
    }
    action.m_EventCallBack = CreatureHook(obj, &CBiology::BattleSync);
    SetAnimOnceTrigger(obj.get(), false);

    IsDoubleHit = false;
    CCharOtherData* other = OtherDataOf(obj);
    // Read before this cast can set the mark, because the last line removes only a mark left by
    // the cast before. First cast: the flag is false, a good roll sets it, and it stays. Second
    // cast: the flag is true, so the local rule rolls no further double hit, and the mark is
    // cleared at the end.
    const bool bWasDouble = other && other->m_bDoubleHit;
    bool bMark = false;
    const bool bServerSteps = IsServerSteps();
    if (!bServerSteps) {
        if (IsArenaStyle()) {
            bMark = InFightState() && obj->IsBaseMonster() &&
                    ArenaFightMgr::GetInstance().NeedDoubleHit(FighterOf(obj).get());
        } else if (IsServerSimulation()) {
            bMark = InFightState() && obj->IsBaseMonster() &&
                    ServerFightMgrEx::Instance().NeedDoubleHit(FighterOf(obj).get());
        } else {
            // The local rule makes no draw during a counter-attack or on the second half of a
            // double hit. In the other modes the fight's manager decides, and only for base
            // monsters while the game is in the fight state.
            bMark = !bWasDouble && !(other && other->m_bStrike) && CanDoubleHit(obj, m_attacktarget.lock());
        }
    } else {
        bMark =
            InFightState() && obj->IsBaseMonster() && ServerFightMgr::GetInstance().NeedDoubleHit(FighterOf(obj).get());
    }
    if (bMark) {
        IsDoubleHit = true;
        if (other) other->m_bDoubleHit = true;
    }
    // A skill with its own action list is sent as a double hit, but m_bDoubleHit is not set, so
    // the exit does not cast it again for that reason.
    if (m_skill && !m_skill->m_lstAction.empty()) IsDoubleHit = true;
    obj->SyncAction(action, IsDoubleHit);
    if (bWasDouble && other) other->m_bDoubleHit = false;
}

// Plays the closing action. A creature whose weapon is not in hand gets it back first, and the
// action's event percentage is then set to 0.
void AttackState::_TimeEvent_StopAction(float /*fTime*/, float /*fDelayTime*/) {
    const auto obj = Obj();
    if (!obj || !m_skillinfo) return;
    AnimationAction action = FullBodyAction(m_skillinfo->m_strEndAttackAction, 0.2f, WrapMode::Once,
                                            CreatureHook(obj, &CBiology::BattleSync));
    action.crosstime_callback = m_skillinfo->m_fbeattackActionDuration;
    if (!obj->m_bHoldWeapon) {
        obj->SyncHoldFlag(true);
        action.eevttime_percent = 0.0f;
    }
    obj->SyncAction(action, false);
}

// Works only while the creature waits for the attack's end. The exit moves that stage on to
// WaitRotateEnd, so a second call finds nothing to do.
void AttackState::_TimeEvent_ExitPlayEffect(float fTime, float fDelayTime) {
    const auto obj = Obj();
    if (!obj || obj->m_eAttackStage != eAttackStage_WaitAttackEnd) return;
    if (GlobleConfig::m_bLogAttackInfo) DebugCustom::LogError("try  _TimeEvent_ExitPlayEffect");
    const int32_t nFrame = platform::Time::GetInstance().frameCount;
    if (obj->m_SkillCastInfo)
        DebugCustom::LogError("InterruptState1 " + IntToString(obj->m_SkillCastInfo->uSkillID) + "Frame " +
                              IntToString(nFrame));
    else DebugCustom::LogError("InterruptState1 Frame " + IntToString(nFrame));
    InterruptState(fTime, fDelayTime);
}

// ---- The exit ---------------------------------------------------------------------------------

void AttackState::HandOverTurn() {
    // Swaps attacker and attacked and lets the new attacker cast its strike skill at level 1. The
    // former attacker is locked before m_obj is overwritten, or its reference would be lost. If
    // the attacked creature is gone, m_obj is left empty and no skill is used.
    const std::shared_ptr<CBiology> former = m_obj.lock();
    const std::shared_ptr<CBiology> striker = m_attacktarget.lock();
    m_obj = striker;
    m_attacktarget = former;
    if (!striker) return;
    // The striker's own old targets are dropped, so that the counter goes to the creature that
    // attacked it.
    striker->m_Targets.clear();
    striker->SetTarget(former);
    CCharOtherData* other = OtherDataOf(striker);
    const int64_t lStrikeID = other ? other->m_nStrikeID : 0;
    if (auto* monster = dynamic_cast<CMonster*>(striker.get())) monster->UseSkill(lStrikeID, 1, 0, true);
    else striker->UseSkill(lStrikeID, 1);
}

void AttackState::_TimeEvent_ExitState(float fTime, float fDelayTime) {
    // This copy and the one of the target below keep both creatures alive to the end of the
    // method, even after HandOverTurn has changed the members.
    std::shared_ptr<CBiology> obj = Obj();
    // The callback is removed first, so late events of the animation no longer reach this state as
    // hits.
    if (GameObjectHelper* relay = RelayOf(obj)) relay->SetCallBackOnHitPoint(nullptr);
    if (auto* monster = dynamic_cast<CMonster*>(obj.get())) monster->ResetActCount();
    if (GlobleConfig::m_bLogAttackInfo) DebugCustom::LogError("ExitState ");
    if (GlobleConfig::m_bLogAllState && obj && obj->IsBaseMonster()) DebugCustom::LogWarning("士兵Step8");
    if (GlobleConfig::m_bLogAction && obj && obj->IsMainRole())
        DebugCustom::LogWarning("SkillID=" + IntToString(m_lSkillID) + "退出攻击状态,Time=" + FloatToString(fTime));

    // Opens both permits. bFired below is set along with it, so that PermitCommand does not call
    // RestoreBattling for an attack that ended here.
    m_bExitedAttackState = true;
    m_nHitPointIndex = -1;
    --m_iLoopCount;
    StopEffect(m_uPlayEffectID);
    StopEffect(m_uHitPointEffectID);
    bFired = true;
    // Goes through StateID_EndAttack only when the skill has a closing action, otherwise straight
    // back to StateID_BattleIng.
    m_aimStateID = (m_skillinfo && !m_skillinfo->m_strEndAttackAction.empty()) ? StateID_EndAttack : StateID_BattleIng;
    if (!obj) return;
    if (obj->m_eAttackStage == eAttackStage_WaitAttackEnd) {
        obj->m_eAttackStage = eAttackStage_WaitRotateEnd;
        obj->PushCommand(StateID_BattleIng);
    }

    CCharOtherData* other = OtherDataOf(obj);
    // The marks are copied before any follow-up, because the steps below change them. bStriking
    // tells that the attack now ending was itself a counter.
    const bool bStriking = other && other->m_bStrike;
    const bool bUnique = other && other->m_bUniqueSkill;
    const bool bDouble = other && other->m_bDoubleHit;
    std::shared_ptr<CBiology> target = m_attacktarget.lock();
    CCharOtherData* targetOther = OtherDataOf(target);
    const bool bTargetUnique = targetOther && targetOther->m_bUniqueSkill;

    // Follow-up by who decides the fight: the turn goes to the attacked
    // creature for a counter-attack, or the attacker casts again.
    const auto strikeBack = [&]() {
        if (!target) return;
        if (targetOther) targetOther->m_bStrike = true;
        HandOverTurn();
    };
    if (!IsServerSteps()) {
        if (IsServerSimulation()) {
            ServerFightMgrEx& server = ServerFightMgrEx::Instance();
            if (server.IsNeedStrike()) {
                // The request is taken back before the turn is handed over. Left standing, it
                // would be found again at the end of the counter and cause another one.
                server.IsNeedStrike(false);
                strikeBack();
                return;
            }
            // The second half of a double hit repeats the same skill at the same level. Returning
            // here leaves out the settling and the walk home, which wait for the exit of the
            // repeated cast.
            if (bDouble && obj->m_SkillCastInfo) {
                const int64_t lID = obj->m_SkillCastInfo->uSkillID;
                const auto nLevel = static_cast<int32_t>(obj->m_SkillCastInfo->uSkillLevel);
                if (auto* monster = dynamic_cast<CMonster*>(obj.get())) monster->UseSkill(lID, nLevel, 0, false);
                else obj->UseSkill(lID, nLevel);
                return;
            }
        } else if (IsArenaStyle()) {
            ArenaFightMgr& arena = ArenaFightMgr::GetInstance();
            if (arena.IsNeedStrike()) {
                arena.IsNeedStrike(false);
                strikeBack();
                return;
            }
        } else {
            // A counter is never answered by a counter, and no draw is made for one. The arguments
            // are reversed on purpose: the attacked creature is the one whose rate is rolled.
            if (!bStriking && CanFanJi(target, obj)) {
                if (other) other->m_eCurAttackType = eJueJiAct_None;
                if (targetOther) targetOther->m_bStrike = true;
                HandOverTurn();
                DebugCustom::LogWarning("反击 AttackID:" + IntToString(OnlyIDOf(m_obj.lock())) +
                                        "  TargetID:" + IntToString(OnlyIDOf(m_attacktarget.lock())));
                return;
            }
            if (target && !bStriking && !bUnique && !bTargetUnique && IsAlive(target) && obj->IsBaseMonster()) {
                if (auto* monster = dynamic_cast<CMonster*>(obj.get())) monster->ClearAttIndex();
            }
        }
    } else {
        ServerFightMgr& server = ServerFightMgr::GetInstance();
        if (server.IsNeedStrike()) {
            server.IsNeedStrike(false);
            strikeBack();
            return;
        }
    }

    // Ends a counter by restoring the roles. A attacks B and B strikes back, so m_obj is B here;
    // after the swap it is A again. The local copies must be renewed as well, because the settling
    // and the walk home below are for the original attacker.
    if (bStriking) {
        if (other) other->m_bStrike = false;
        std::swap(m_obj, m_attacktarget);
        obj = m_obj.lock();
        target = m_attacktarget.lock();
        if (!obj) return;
        other = OtherDataOf(obj);
        targetOther = OtherDataOf(target);
    }
    // The two marks were read before the swap and may now belong to the other side. That does not
    // matter here, since they are always used together and both creatures are cleared.
    if (bUnique || bTargetUnique) {
        for (CCharOtherData* data : {other, targetOther}) {
            if (!data) continue;
            data->m_eCurAttackType = eJueJiAct_None;
            data->m_bUniqueSkill = false;
        }
    }
    // Makes a base monster ready for its next turn: attack index, waiting flag and attack kind are
    // reset. Other creatures are left alone, and the target is settled only while alive.
    const auto settle = [](const std::shared_ptr<CBiology>& creature) {
        auto* monster = dynamic_cast<CMonster*>(creature.get());
        if (!monster || !creature->IsBaseMonster()) return;
        monster->ClearAttIndex();
        monster->SetWaitUseSkill(false);
        if (CCharOtherData* data = OtherDataOf(creature)) data->m_eCurAttackType = eJueJiAct_None;
    };
    settle(obj);
    if (IsAlive(target)) settle(target);

    if (auto* monster = dynamic_cast<CMonster*>(obj.get())) {
        auto* targetMonster = dynamic_cast<CMonster*>(target.get());
        // A dead target sends the attacker to its born position. With a living one the manager
        // compares both positions; if it accepts the next attack, MoveToBornPosCallBack is called
        // directly in place of the walk.
        if (IsArenaStyle()) {
            if (!IsAlive(target)) {
                monster->MoveToBornPos(fTime, fDelayTime);
            } else if (targetMonster &&
                       ArenaFightMgr::GetInstance().CheckNextAttack(monster->m_nPosition, targetMonster->m_nPosition)) {
                monster->MoveToBornPosCallBack(obj, false);
            } else {
                monster->MoveToBornPos(fTime, fDelayTime);
            }
        } else if (IsServerSimulation() && IsAlive(target) && targetMonster &&
                   ServerFightMgrEx::Instance().CheckNextAttack(monster->m_nPosition, targetMonster->m_nPosition)) {
            monster->MoveToBornPosCallBack(obj, false);
        } else {
            monster->MoveToBornPos(fTime, fDelayTime);
        }
    }
    // After a unique skill the surviving target is sent back too, not the attacker alone.
    if ((bUnique || bTargetUnique) && IsAlive(target)) {
        if (auto* targetMonster = dynamic_cast<CMonster*>(target.get()))
            targetMonster->MoveToBornPos(fTime, fDelayTime);
    }
}

// ---- The driver's questions ---------------------------------------------------------------

void AttackState::CheckState(float fTime, float fDTime) {
    // An empty queue means that the timeline has run out or was never filled, for example after an
    // early return of StartCommand. Opening the gate here keeps such a state from holding the
    // creature for good.
    _CheckEvent(fTime, fDTime);
    if (TimeEventCount() == 0) {
        m_aimStateID = StateID_BattleIng;
        m_bExitedAttackState = true;
    }
}

// Refuses every change until the attack has ended. After that a stored move point takes
// precedence: the walk is started and only StateID_Move is let through.
bool AttackState::PermitState(float /*fTime*/, StateID ToId) {
    if (!m_bExitedAttackState) return false;
    StopEffect(m_uPlayEffectID);
    // The test compares squared lengths, so it stands for a distance of about 0.00001. A point (3,
    // 4) gives 25 and counts as a wish to move; the zero vector means none is stored.
    if (aimPos.sqrMagnitude() >= 9.99999944e-11f) {
        if (const auto obj = Obj()) obj->MoveToPos(aimPos.x, aimPos.y, eCM_mouse, -1, nullptr, false);
        m_aimStateID = StateID_Move;
        return ToId == StateID_Move;
    }
    return true;
}

// Answers whether a command may break into the attack. Strike, die and revive force the gate open;
// riding and moving in general have to wait for it. For a player a strike is refused outright, and
// a move is granted at once during a normal attack.
bool AttackState::PermitCommand(float /*fTime*/, StateID ToId) {
    const auto obj = Obj();
    if (!obj) return m_bExitedAttackState;
    bool bLeaving = true;
    bool bDecided = false;
    if (obj->IsPlayer() || obj->IsMainRole()) {
        if (ToId == StateID_Strike) return false;
        if (ToId == StateID_Riding) {
            // bLeaving says whether RestoreBattling may be called below. Riding, strike, death and
            // reviving take the creature elsewhere, so they turn it off.
            bLeaving = false;
            bDecided = true;
        } else if (ToId == StateID_Move) {
            const CMainRole* role = GameMain::MainRole();
            if (m_skillinfo && role && role->IsNormalAttack(m_skillinfo->m_nID)) return true;
            bDecided = true;
        }
    }
    if (!bDecided) {
        if (ToId == StateID_Riding) {
            bLeaving = false;
        } else if (ToId == StateID_Strike || ToId == StateID_Die || ToId == StateID_Reving) {
            m_bExitedAttackState = true;
            bLeaving = false;
            if (ToId == StateID_Die) {
                if (obj->IsBaseMonster()) {
                    const std::shared_ptr<Fight>& fight = GameLogicManager::GetInstance().m_Fight;
                    // When Pause(false) reports success on a base monster's death, the time
                    // manager is reset as well.
                    if (fight && fight->Pause(false)) GameLogicManager::GetInstance().ResetTimeManger(false);
                }
                // A speed set by a passive would otherwise outlast the attack that death cuts off.
                if (obj->FastSecondAttack()) obj->SetFastPlaySpeed(0.0f);
            }
        }
    }
    if (m_bExitedAttackState) {
        StopEffect(m_uPlayEffectID);
        // Needed when CheckState opened the gate on an empty queue. A regular exit has set bFired
        // already, so the creature is not restored twice.
        if (bLeaving && !bFired) obj->RestoreBattling(0.0f, 0.0f);
    }
    // The point is stored even when the move is refused now. A click at (3, 4) during the cast
    // returns false, and PermitState starts that walk after the exit. A move not made by mouse
    // stores the zero vector, which clears an earlier click.
    if (ToId == StateID_Move) aimPos = obj->controlMode == eCM_mouse ? obj->aimPoint : platform::Vector2{};
    if (aimPos.sqrMagnitude() >= 9.99999944e-11f && m_bExitedAttackState)
        obj->MoveToPos(aimPos.x, aimPos.y, eCM_mouse, -1, nullptr, false);
    return m_bExitedAttackState;
}

bool AttackState::CheckInterrupt(float fTime, float fDTime) {
    // Most frames of an attack come before the interrupt check opens: those
    // take no share of the creature.
    if (!m_bStartCheckInterrupt) return false;
    const auto obj = Obj();
    if (!obj) return false;
    DynamicEntity* entity = obj->GetEntity();
    platform::Animator* animator = entity ? entity->GetAnimator() : nullptr;
    if (!animator) return false;
    // A waiting strike command ends the attack before the animator is looked at. True is returned
    // only where InterruptState has run.
    if (m_command && m_command->m_StateID() == StateID_Strike) {
        InterruptState(fTime, fDTime);
        return true;
    }
    // The next state is examined, not the current one: an animator already heading for a stand or
    // attacked pose has left the attack. All weapon variants of the stand pose have to be in the
    // list.
    const platform::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    for (int32_t hash :
         {AnimatorHasID::g_iAttackByHashID, AnimatorHasID::g_iStandHashID, AnimatorHasID::g_iStandKnifeHashID,
          AnimatorHasID::g_iStandswordHashID, AnimatorHasID::g_iStandstickHashID, AnimatorHasID::g_iStandWhipHashID,
          AnimatorHasID::g_iStandgloveHashID}) {
        if (next.fullPathHash == hash) {
            InterruptState(fTime, fDTime);
            return true;
        }
    }
    CCharOtherData* other = OtherDataOf(obj);
    if (!other || other->m_bStrike) return false;
    const CSkillTable* skills = CSkillTable::Instance();
    // A skill for which IsAvail holds leaves here, and so does a custom skill whose icon's row
    // does. A counter-attack has left just above; none of them reaches the combo trigger or the
    // animation log.
    if (skills && m_skill && skills->IsAvail(m_skill->m_nID)) return false;
    if (skills && m_pCustomSkill && skills->IsAvail(m_pCustomSkill->nSkillIcon)) return false;
    for (int32_t hash : {AnimatorHasID::g_iAttack_com1bHashID, AnimatorHasID::g_iAttack_knife_comb1HashID,
                         AnimatorHasID::g_iAttack_sword_comb1HashID, AnimatorHasID::g_iAttack_stick_comb1HashID,
                         AnimatorHasID::g_iAttack_whip_comb1HashID}) {
        if (next.fullPathHash == hash) {
            // Going over into one of these combo states sets the once trigger and returns at once;
            // the attack goes on.
            SetAnimOnceTrigger(obj.get(), true);
            return false;
        }
    }
    // Still playing an attack is the normal case; anything else is logged
    // for the animation data, and the state stays.
    const platform::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    std::string strAction;
    if (m_skillinfo) {
        strAction = m_skillinfo->m_listHitPointReAction.empty()
                        ? m_skillinfo->m_strcastAction
                        : m_skillinfo->m_listHitPointReAction.front().m_strClipName;
    }
    bool bAttack = isAttackHash(strAction, false, current);
    for (int32_t hash :
         {AnimatorHasID::g_iAttackHashID, AnimatorHasID::g_iAttack_knife_HashID, AnimatorHasID::g_iAttack_sword_HashID,
          AnimatorHasID::g_iAttack_stick_HashID, AnimatorHasID::g_iAttack_whip_HashID,
          AnimatorHasID::g_iAttack_combHashID, AnimatorHasID::g_iAttack_knife_combHashID,
          AnimatorHasID::g_iAttack_sword_combHashID, AnimatorHasID::g_iAttack_stick_combHashID,
          AnimatorHasID::g_iAttack_whip_combHashID, AnimatorHasID::g_iAttack_com1bHashID,
          AnimatorHasID::g_iAttack_knife_comb1HashID, AnimatorHasID::g_iAttack_sword_comb1HashID,
          AnimatorHasID::g_iAttack_stick_comb1HashID, AnimatorHasID::g_iAttack_whip_comb1HashID,
          AnimatorHasID::g_iWarn_s_HashID, AnimatorHasID::g_iWarn_HashID, AnimatorHasID::g_iWarn_l_HashID})
        bAttack = bAttack || current.fullPathHash == hash;
    if (!bAttack && GlobleConfig::m_bLogAction) {
        const std::vector<platform::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
        const std::string strClip = clips.empty() ? std::string() : clips.front().clipName;
        const std::string strObject = animator->hasGameObject() ? animator->gameObject().name : std::string();
        DebugCustom::LogError("当前动作不是攻击动作，退出战斗状态！！！！！！！！！！！！" + strClip +
                              " 动作:" + strObject);
    }
    return false;
}

// The first weapon name found in the action decides, and bDefault then no longer counts.
// "Sword_01" is tested against the sword hashes alone and gives false if none fits. Without any
// weapon name the answer is bDefault.
bool AttackState::isAttackHash(const std::string& strAction, bool bDefault, const platform::AnimatorStateInfo& info) {
    const std::string strLower = LowerAscii(strAction);
    const std::pair<const char*, const AnimatorHasID::AttackHashes*> weapons[] = {
        {"sword", &AnimatorHasID::g_iAttack_sword_HashIDs},
        {"knife", &AnimatorHasID::g_iAttack_knife_HashIDs},
        {"glove", &AnimatorHasID::g_iAttack_glove_HashIDs},
        {"stick", &AnimatorHasID::g_iAttack_stick_HashIDs},
        {"whip", &AnimatorHasID::g_iAttack_whip_HashIDs}};
    for (const auto& [name, hashes] : weapons)
        if (strLower.find(name) != std::string::npos) return isAttackHashID(info, *hashes);
    return bDefault;
}

// Follows the animation's progress and ends the cast from there, not from the timeline. The result
// is true while the target is dying or the skill has its own action list; it does not tell whether
// the exit has run.
bool AttackState::PlayComboAction(const platform::AnimatorStateInfo& info) {
    const auto obj = Obj();
    if (!obj) return false;
    const platform::Time& time = platform::Time::GetInstance();
    if (obj->IsTargetDie()) {
        if (info.normalizedTime > CommonXML::Instance().DieExitPercent)
            _TimeEvent_ExitState(time.realtimeSinceStartup, time.deltaTime);
        return true;
    }
    auto* monster = dynamic_cast<CMonster*>(obj.get());
    // Only the skill's last animation state may lead on; earlier states of the chain play through.
    if (m_skill && monster && m_skill->isLastStateHash(info.shortNameHash)) {
        const int64_t lNext = monster->GetNextSkillID(false);
        const float t = info.normalizedTime;
        // With another skill waiting the change comes at AnimTransPercent; without one the action
        // runs on to TheLastActionPercentToExit. If these were 0.7 and 0.95, progress of 0.8 would
        // end the cast in the first case but not in the second.
        if (lNext != 0 && t > CommonXML::Instance().AnimTransPercent) {
            if (const std::shared_ptr<SkillCastInfo> cast = obj->m_SkillCastInfo) {
                const CSkillPair* from = TableSkillOf(cast->uSkillID);
                const CSkillPair* to = TableSkillOf(lNext);
                // The transition is worked out from the cast that is still running, so this has to
                // come before the exit, which may start another skill on the same creature.
                SetAnimOnceTrigger(obj.get(), true);
                const std::shared_ptr<CHero> hero = monster->GetHero();
                const int32_t nValue = CSkillPair::CalcTransitionValue(from, to, hero ? hero->GetSkillType() : 7);
                DynamicEntity* entity = obj->GetEntity();
                if (platform::Animator* animator = entity ? entity->GetAnimator() : nullptr)
                    animator->SetInteger(AnimatorHasID::g_iStateHashID, nValue);
            }
            _TimeEvent_ExitState(time.realtimeSinceStartup, time.deltaTime);
        } else if (lNext == 0 && t > CommonXML::Instance().TheLastActionPercentToExit) {
            _TimeEvent_ExitState(time.realtimeSinceStartup, time.deltaTime);
        }
    }
    return m_skill && !m_skill->m_lstAction.empty();
}

// An interrupted attack takes the same exit as a finished one, including a possible counter or
// repeat. The interrupt check is closed afterwards, so CheckInterrupt returns early until it is
// opened again.
void AttackState::InterruptState(float fTime, float fDTime) {
    const auto obj = Obj();
    if (GlobleConfig::m_bLogAction && obj && obj->IsMainRole())
        DebugCustom::LogError("SkillID=" + IntToString(m_lSkillID) + "m_iComboIndex=" + IntToString(m_iComboIndex) +
                              "中断攻击状态,Time=" + FloatToString(fTime));
    _TimeEvent_ExitState(fTime, fDTime);
    m_bStartCheckInterrupt = false;
}

// The relay's callback is not removed here. Once the state is gone its weak reference no longer
// locks, and late events do nothing.
void AttackState::Destroy() {
    StopEffect(m_uHitPointEffectID);
    StopEffect(m_uPlayEffectID);
    bFired = true;
}

// ---- Effects ------------------------------------------------------------------------------------

void AttackState::StopEffect(uint32_t& uHandle) {
    // The handle is taken by reference and set to 0, so stopping it again has no effect.
    if (uHandle == 0) return;
    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    const std::shared_ptr<EffectObject> effect = effects.GetEffect(uHandle);
    // An effect of another live type is left to end by itself and merely forgotten here. Manual
    // ones, and those without an object or a config, are deleted.
    if (!effect || !effect->m_config || effect->m_config->eLiveType == eELT_ManualDelete) effects.DeleteEffect(uHandle);
    uHandle = 0;
}

// Starts an effect according to the skill's attack type and returns the handle for StopEffect. 0
// means there is nothing to stop: missing input, an unlisted type, or bullets, which LaunchBullets
// takes over with the hit record. That record is null when the call comes from the cast effect.
uint32_t AttackState::DirectPlayEffect(int32_t nEffectID, const std::shared_ptr<CBiology>& obj,
                                       const HitPointFeedback* record) {
    if (nEffectID == 0 || !obj || !m_skillinfo) return 0;
    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    const auto uEffectID = static_cast<uint32_t>(nEffectID);
    switch (CSkillInfoTable::GetattackType(NullableText(m_skillinfo->m_strattackType))) {
        case eattackType_ZhaDan: return effects.CreateEffect(uEffectID, obj->GetPos(), obj->GetRotate(), 0.0f);
        case eattackType_ZiDan: LaunchBullets(nEffectID, record); return 0;
        case eattackType_BangDingJiNeng: return effects.CreateBindEffect(uEffectID, obj->GetUId(), 0.0f, 1.0f, 1.0f);
        default: return 0;
    }
}

// ---- Double hits and counter-attacks ------------------------------------------------------

bool AttackState::CanDoubleHit(const std::shared_ptr<CBiology>& attacker,
                               const std::shared_ptr<CBiology>& target) const {
    // The exclusions come before the roll, so dead creatures, skills for which IsAvail holds and
    // long-range custom skills use up no draw. The rate is per mille: 250 succeeds for draws 0 to
    // 249, one time in four.
    if (!IsAlive(attacker) || !IsAlive(target)) return false;
    const CSkillTable* skills = CSkillTable::Instance();
    if (skills && m_skill && skills->IsAvail(m_skill->m_nID)) return false;
    if (m_pCustomSkill && m_pCustomSkill->bIsLongRange) return false;
    const int32_t nRate = FinalLV2(attacker, eFightingLV2_DoubleHit);
    if (nRate <= 0) return false;
    return RollPerMille(nRate);
}

// Here striker is the creature that was attacked and might answer, and its rate is the one that
// counts. Both have to be alive.
bool AttackState::CanFanJi(const std::shared_ptr<CBiology>& striker, const std::shared_ptr<CBiology>& attacker) {
    if (!IsAlive(striker) || !IsAlive(attacker)) return false;
    int32_t nRate = FinalLV2(striker, eFightingLV2_StrickBack);
    if (CCharOtherData* other = OtherDataOf(striker); other && other->m_ePreAttackType == ePreAttack_Dodge) {
        DebugCustom::LogWarning("LastPreAttackType:ePreAttack_Dodge AttackID：" + IntToString(OnlyIDOf(striker)) +
                                "  FanJiRate Add :" + IntToString(other->m_nPreAttackAddValue));
        // A dodge just before raises the chance: 120 plus 80 gives 200, or 20 percent. Since the
        // bonus comes before the test for 0, a creature without a rate of its own can still strike
        // back. Negative values are ignored.
        if (other->m_nPreAttackAddValue >= 0) nRate += other->m_nPreAttackAddValue;
    }
    if (nRate <= 0) return false;
    return RollPerMille(nRate);
}

// ---- Facing -------------------------------------------------------------------------------------

void AttackState::FaceToAttackTarget(int32_t /*iCastType*/) {
    const auto obj = Obj();
    if (!obj) return;
    const std::shared_ptr<CBiology> target = obj->GetTarget();
    if (!target) return;
    // The main role needs a target that can be selected, while a monster faces its target without
    // that condition. Other creatures are passed over.
    if (obj->IsMainRole() ? target->CanBeSelected() : obj->IsMonster()) FaceToAttackTarget(obj, target);
}

// Turns nothing: it stores the direction in which from already looks. The target is checked for
// null, but its position does not enter into the result.
void AttackState::FaceToAttackTarget(const std::shared_ptr<CBiology>& from, const std::shared_ptr<CBiology>& to) {
    if (!from || !to || !from->GetEntity()) return;
    m_vPushDir = from->GetRotate() * Vector3::forward;
}

}  // namespace tolvane
