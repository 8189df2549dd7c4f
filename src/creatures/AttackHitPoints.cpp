// The attack's hit points: which animation events count, the targets of a
// hit, where its results come from in each fight mode, the feedback of every
// hit creature, the caster's effect records and the bullets' arrival.

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "battle/ArenaFightMgr.h"
#include "battle/FightVerifyMgr.h"
#include "battle/FightVerifyRecords.h"
#include "battle/ServerFightMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/CCustomSkillInfo.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/ListPool.h"
#include "core/NumberText.h"
#include "creatures/AttackState.h"
#include "creatures/AttackStateDetail.h"
#include "creatures/CMonster.h"
#include "creatures/CPlayer2PlayerBullet.h"
#include "creatures/CPlayer2SceneBullet.h"
#include "creatures/GameHUDMgr.h"
#include "fight/CFormula.h"
#include "fight/CPhalanx.h"
#include "fight/CSkillData.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "scene/BiologyObjectHelper.h"
#include "scene/Entity.h"
#include "scene/GameObjectHelper.h"
#include "tables/CCharModulusTable.h"
#include "tables/CEffectTable.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CSkillTable.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/GamePointMgr.h"
#include "world/SkillCastInfo.h"

namespace tolvane {

using attack_detail::FighterOf;
using attack_detail::IsAlive;
using attack_detail::NewSkillData;
using attack_detail::SharedResult;

namespace {

constexpr const char* kHitPoint = "HitPoint";

float EngineTime() { return platform::Time::GetInstance().time; }

// Null while no fight exists. Callers then skip the calculation of damage but still play the
// feedback of the hit.
CFormula* FightFormula() {
    const std::shared_ptr<Fight>& fight = GameLogicManager::GetInstance().m_Fight;
    return fight ? fight->Formula() : nullptr;
}

CFormula::Coefficients Span(const std::vector<float>* fMods) {
    return fMods ? CFormula::Coefficients(*fMods) : CFormula::Coefficients();
}

}  // namespace

// Row 1 of the modulus table serves normal attacks, row 2 every other skill. The result points at
// the row's own list, not a copy, and is null when the table or the row is missing; Span turns
// that null into an empty coefficient set for the formula.
const std::vector<float>* AttackState::CoefficientsFor(int64_t lSkillID) {
    const CCharModulusTable* table = CCharModulusTable::Instance();
    if (!table) return nullptr;
    const bool bNormal = GameLogicManager::GetInstance().IsNormalAttack(static_cast<int32_t>(lSkillID));
    const CCharModulusPair* row = table->GetCharModulusPair(bNormal ? 1 : 2);
    return row ? &row->GetModsList() : nullptr;
}

// A custom skill takes precedence over the table skill. It sets neither the skill type nor the two
// status ids, which keep the defaults of SkillFacts, so code that tests those statuses sees no
// custom value. With no skill at all, only bMany is worked out, from the default object type.
AttackState::SkillFacts AttackState::FactsOfSkill() const {
    SkillFacts facts;
    if (m_pCustomSkill) {
        facts.lSkillID = m_pCustomSkill->lOnlyID;
        facts.nObjectType = m_pCustomSkill->nSkillObjectType;
        facts.strBufferType = CSkillTable::GetSkillBufferTypeString(m_pCustomSkill->nBufferType);
    } else if (m_skill) {
        facts.lSkillID = m_skill->m_nID;
        facts.nObjectType = CSkillTable::GetSkilObjectType(NullableText(m_skill->m_strSkilObjectType));
        facts.nSkillType = CSkillTable::GetType(NullableText(m_skill->m_strType));
        facts.strBufferType = m_skill->m_strBufferType;
        facts.nOwnStatus = m_skill->m_nAddStatuID_Me;
        facts.nTargetStatus = m_skill->m_nAddStatuID_Target;
    }
    facts.bMany = CSkillTable::IsMuchAtt(facts.nObjectType);
    return facts;
}

// Runs the local formula and appends what it yields to the cast's result list without clearing it
// first, so results left by an earlier hit would stay in front of the new ones. Without a formula,
// a creature or a cast it returns quietly and adds nothing. The results are moved out of the
// pooled list before that list goes back to the pool.
void AttackState::CalcLocally(const std::shared_ptr<CBiology>& obj, const std::shared_ptr<CSkillData>& itemSkill,
                              const std::shared_ptr<CSkillData>& tagSkill, bool bNormal,
                              const std::vector<float>* fMods, bool bMany) {
    CFormula* formula = FightFormula();
    if (!formula || !obj || !obj->m_SkillCastInfo) return;
    const ListPool<CAttTargetResult>::List results = ListPool<CAttTargetResult>::Claim();
    formula->OnceCalcByLocalVersion(&obj->m_Targets_FormularData, obj->GetFormularData(), itemSkill, results.get(),
                                    bNormal, Span(fMods), bMany, tagSkill);
    for (CAttTargetResult& result : *results)
        obj->m_SkillCastInfo->m_listResult.push_back(SharedResult(std::move(result)));
    ListPool<CAttTargetResult>::Release(results);
}

// ---- The relay's callback ----------------------------------------------------------------------

int32_t AttackState::GetHitPointIndex(const std::string& strEventName) {
    // The marker is cut out wherever it stands and the rest must be a number: "HitPoint" gives 0,
    // "HitPoint3" gives 3, "2HitPoint" gives 2. A name without the marker gives -1 silently, while
    // "HitPointA" gives -1 and a log entry.
    const size_t at = strEventName.find(kHitPoint);
    if (strEventName.empty() || at == std::string::npos) return -1;
    std::string rest = strEventName;
    rest.erase(at, std::char_traits<char>::length(kHitPoint));
    if (rest.empty()) return 0;
    int32_t nIndex = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), nIndex);
    // The end check rejects trailing characters, as in "3b", where the parse itself succeeds with
    // 3. A number too large for int32_t is caught by the error code.
    if (ec != std::errc() || end != rest.data() + rest.size()) {
        DebugCustom::LogError("hit point event without a number: " + strEventName);
        return -1;
    }
    return nIndex;
}

// Wraps the combo index for attacks whose action loops at least twice, so the reaction records are
// reused from the start: with 3 records, index 3 becomes 0 and index 4 becomes 1. The count test
// also keeps the modulo from dividing by zero.
void AttackState::ProcessLoopHitPoint() {
    if (!m_skillinfo || m_skillinfo->m_uAttackActionLoopCount < 2) return;
    const auto nCount = static_cast<int32_t>(m_skillinfo->m_listHitPointReAction.size());
    if (nCount > 0) m_iComboIndex %= nCount;
}

// Handles one animation event of the attack. The event name and the combo index select a launch
// record and a reaction record. Without a reaction record the event can only start the caster's
// effect; with one it is a hit: targets are filled, results fetched or calculated, the hit
// creatures fed back, and the end of the fight checked, in that order.
void AttackState::ProcessHitPointFeedback(float fTime, float fDTime, const std::string& /*strAction*/,
                                          bool /*bInterrupt*/) {
    m_bStartCheckInterrupt = true;
    const auto obj = Obj();
    DynamicEntity* entity = obj ? obj->GetEntity() : nullptr;
    GameObjectHelper* relay = entity ? entity->GetObjectHelper() : nullptr;
    if (!relay || !m_skillinfo) return;

    // Three cases count as a combo: a skill with several actions, which also sets IsDoubleHit for
    // the rest of the attack; a state where that flag is already set; and a normal attack of the
    // main role. The last leaves IsDoubleHit alone, so it uses the combo index for its records but
    // still deals a single hit point.
    bool bCombo = false;
    if (m_skill && m_skill->m_lstAction.size() > 1) {
        IsDoubleHit = true;
        bCombo = true;
    } else if (IsDoubleHit) {
        bCombo = true;
    } else if (obj->IsMainRole() && obj->m_SkillCastInfo) {
        const CMainRole* role = GameMain::MainRole();
        bCombo = role && role->IsNormalAttack(static_cast<int32_t>(obj->m_SkillCastInfo->uSkillID));
    }
    // Outside a combo the index restarts at each event, so the first record of the event's name is
    // the one looked up.
    if (!bCombo) {
        m_iComboIndex = 0;
        ProcessLoopHitPoint();
    }

    const ActionRecord record = relay->GetActionRecord();
    const std::string strEvent = record.m_strActionFuncName;
    // Launch and hit events share one counter, and a launch advances it before its hit arrives.
    // The first launch runs at index 0 and leaves 1, so the following hit must look one back to
    // reach reaction 0. The lower bound of 0 covers a hit that comes with no launch before it.
    const int32_t nReaction = bCombo ? std::max(m_iComboIndex - 1, 0) : 0;
    const HitPointFeedback* feedback = m_skillinfo->FXStartFeedBackRecord(strEvent, m_iComboIndex);
    const HitPointFeedbackParam* found = m_skillinfo->HasHitPointFeedbackRecord(strEvent, nReaction);
    // Reported before the early returns below, so an event that matches no record is marked as
    // processed too.
    relay->SetLastProcessedActionRecord(record.m_fActionProcessTime, strEvent);

    // A launch-only event: it plays the caster's effect and moves the combo on, but touches
    // neither the hit counters nor any results. Nothing is launched once the target is dead.
    if (!found) {
        if (!feedback || obj->IsTargetDie()) return;
        ProcessHitPointCaster(strEvent, feedback);
        if (bCombo) CheckEffectExit(fTime, feedback->m_fTimeEffectCastToMove);
        ++m_iComboIndex;
        return;
    }
    // A copy is needed because ProcessHitPoint_AllTargets switches m_bCaster on the parameter, and
    // the record found belongs to the skill's data.
    HitPointFeedbackParam param = *found;

    // A single attack deals its first hit point only.
    ++DoubleHitIndex;
    // True from the second hit point of a multi-hit attack onwards; it decides below whether the
    // target is kept and whether the combo can be closed.
    bool bFollowUp = false;
    if (IsDoubleHit) bFollowUp = DoubleHitIndex > 1;
    else if (DoubleHitIndex > 1) return;
    ++m_nHitPointCount;
    m_nHitPointIndex = GetHitPointIndex(param.m_strEventName);
    obj->StopCastRangeEffect();

    const SkillFacts facts = FactsOfSkill();
    // At least 1, so that a skill without reaction records cannot meet the closing test of the
    // combo at index 0.
    const auto nReactions = std::max<int32_t>(static_cast<int32_t>(m_skillinfo->m_listHitPointReAction.size()), 1);
    const int32_t nActCount = m_skill ? m_skill->GetActCount() : 1;
    // DoubleHitIndex counts from 1 here. A skill with 3 actions accepts hits 1 to 3, and a fourth
    // is logged and dropped. Without a table skill the limit is 1, so a custom skill's second hit
    // point ends here.
    if (nActCount < DoubleHitIndex) {
        DebugCustom::LogError("DoubleHitIndex > actcnt, src:" + IntToString(nActCount) +
                              ", skillid:" + IntToString(facts.lSkillID) +
                              ", DoubleHitIndex:" + IntToString(DoubleHitIndex) + ", actcnt:" + IntToString(nActCount));
        return;
    }

    const std::shared_ptr<CBiology> mainTarget = m_attacktarget.lock();
    // A later hit of a single-target skill stays on the attack's main target and is dropped if
    // that creature has died. First hits, and every hit of a skill with many targets, pass no
    // fixed target to FillTargets.
    if (bFollowUp && !facts.bMany) {
        if (!IsAlive(mainTarget)) {
            DebugCustom::LogError("doublehit, target is die");
            return;
        }
        obj->FillTargets(facts.nObjectType, m_skillinfo, -1, m_nHitPointIndex, 0.0f, 0.0f, mainTarget);
    } else {
        obj->FillTargets(facts.nObjectType, m_skillinfo, -1, m_nHitPointIndex, 0.0f, 0.0f, nullptr);
    }

    const bool bServerSteps = IsServerSteps();
    bool bStepFound = false;
    const bool bProjectile =
        CSkillInfoTable::GetattackType(NullableText(m_skillinfo->m_strattackType)) == eattackType_ZiDan;
    // Projectile skills skip the damage and the feedback here, because OnHitPoint deals with both
    // when the bullet arrives. The end-of-fight check and the combo steps below still run for
    // them.
    if (!bProjectile) {
        bool bPassiveApplied = false;
        bool bSecret = false;
        // Created before the formula test because the passive step at the end of this block takes
        // itemSkill even when there is no formula.
        auto itemSkill = NewSkillData();
        auto tagSkill = NewSkillData();
        const bool bNormal = GameLogicManager::GetInstance().IsNormalAttack(static_cast<int32_t>(facts.lSkillID));
        const std::vector<float>* fMods = nullptr;
        const std::shared_ptr<SkillCastInfo> cast = obj->m_SkillCastInfo;
        if (FightFormula()) {
            fMods = CoefficientsFor(facts.lSkillID);
            itemSkill->m_nID = facts.lSkillID;
            itemSkill->m_bStatus = facts.nOwnStatus > 0 || facts.nTargetStatus > 0;
            // Lets the given fetch fill a pooled list, moves the results into the cast and passes
            // on whether a step was found. It uses the cast without a test of its own, so every
            // caller must check it first.
            const auto serverResults = [&](auto&& fetch) {
                const ListPool<CAttTargetResult>::List results = ListPool<CAttTargetResult>::Claim();
                const bool bFound = fetch(*results);
                for (CAttTargetResult& result : *results) cast->m_listResult.push_back(SharedResult(std::move(result)));
                ListPool<CAttTargetResult>::Release(results);
                return bFound;
            };
            // The sources are tried by precedence: server steps, arena data, server simulation,
            // local formula. In the first two modes a creature that is no base monster, or has no
            // cast, gets no results at all; there is no fall back to the local formula.
            if (bServerSteps) {
                if (obj->IsBaseMonster() && cast) {
                    bStepFound = serverResults([&](std::vector<CAttTargetResult>& results) {
                        return ServerFightMgr::GetInstance().GetAttackFightData(FighterOf(obj), results);
                    });
                }
            } else if (IsArenaStyle()) {
                if (obj->IsBaseMonster() && cast) {
                    serverResults([&](std::vector<CAttTargetResult>& results) {
                        ArenaFightMgr::GetInstance().GetArenaFightData(FighterOf(obj), results);
                        return true;
                    });
                }
            } else {
                // bSecret records that the simulation supplied this hit. If it found no step, the
                // local calculation takes over, so a simulated fight can mix both sources from hit
                // to hit.
                if (IsServerSimulation() && cast) {
                    bSecret = serverResults([&](std::vector<CAttTargetResult>& results) {
                        return ServerFightMgrEx::Instance().GetServerFightData(FighterOf(obj).get(), results);
                    });
                }
                if (!bSecret) {
                    // Passives and skill checks come before the calculation because the formula
                    // receives itemSkill and tagSkill as its input.
                    ApplyPassive(bPassiveApplied, itemSkill, bNormal, fMods);
                    CheckSkillData(*itemSkill);
                    CheckSkillData_Target(*tagSkill);
                    CalcLocally(obj, itemSkill, tagSkill, bNormal, fMods, facts.bMany);
                }
            }
            // Has to follow the filling of the result list and precede the feedback below, which
            // reads that list.
            if (cast) cast->FastDamageElement();
            FightVerifyMgr& verify = FightVerifyMgr::GetInstance();
            if (verify.NeedFightVersify() && obj->IsBaseMonster()) {
                // The verification record counts hits from 0, so DoubleHitIndex 1 is stored as 0.
                if (const auto fighter = FighterOf(obj))
                    verify.AddFightData(fighter.get(), facts.bMany, bFollowUp, DoubleHitIndex - 1);
            }
            if (!bSecret) ProcessSkillSpeAttr();
        }
        // The feedback looks up each target's result in the cast's list, so it must run before the
        // list is cleared.
        ProcessHitPoint_AllTargets(param, obj, m_skillinfo, m_skill);
        if (bSecret) ShowHitPointServerFightSecretStateEffect();
        // The strike lookup stops at the first result matching attacker and target. Results kept
        // from this hit would therefore be found again by the next one, and a parry now would
        // replay as a parry then.
        if (cast) cast->m_listResult.clear();
        // Covers the paths that never reached the passive step above, such as hits supplied by a
        // server, or a hit without a formula.
        if (!bPassiveApplied) ApplyPassive(bPassiveApplied, itemSkill, bNormal, fMods);
    }

    // Checked after the feedback, so the last hit is shown before the fight can end. With server
    // steps the check waits for a hit that really found its step; the arena and the simulation
    // check at each hit point that gets this far.
    if (!bServerSteps) {
        if (IsArenaStyle()) ArenaFightMgr::GetInstance().CheckOver();
        else if (IsServerSimulation()) ServerFightMgrEx::Instance().CheckOver();
    } else if (bStepFound) {
        ServerFightMgr::GetInstance().CheckOver();
    }

    // Closes the combo once a later hit has reached the number of reaction records. With 3 records
    // this needs index 3 or more, tested before the increment below.
    if (bFollowUp && m_iComboIndex >= nReactions) obj->RestoreComboeBattle(fTime, fDTime, m_iComboIndex);
    // The index moves on only if the event has a launch record as well; a pure reaction event
    // leaves it where it is.
    if (!feedback) return;
    if (bFollowUp) CheckEffectExit(fTime, feedback->m_fTimeEffectCastToMove);
    ++m_iComboIndex;
}

// ---- Feeding the hit creatures back ------------------------------------------------------------

void AttackState::ProcessHitPoint_AllTargets(HitPointFeedbackParam& param, const std::shared_ptr<CBiology>& attacker,
                                             const CSkillInfoPair* skillinfo, const CSkillPair* /*skill*/) {
    // Feeds back the creatures hit first and the attacker last. Both use the same parameter
    // object, told apart by m_bCaster, so the order matters, and the flag is left true on return.
    // The targets come from the state's own creature, while the closing reaction goes to the
    // attacker passed in, which reacts even when nobody was hit.
    if (!attacker) return;
    const auto obj = Obj();
    if (obj && !obj->m_Targets.empty()) {
        param.m_bCaster = false;
        // A hit may change the list (a death, a counter): walk a copy.
        using Targets = ListPool<std::weak_ptr<CBiology>>;
        const Targets::List targets = Targets::Claim();
        targets->assign(obj->m_Targets.begin(), obj->m_Targets.end());
        for (const auto& weak : *targets)
            DirectHitPoint(param.m_iFeedbackHitEffectID, param, skillinfo, weak.lock(), attacker);
        Targets::Release(targets);
    }
    param.m_bCaster = true;
    attacker->UpdateHitPointFeedbackData(param, attacker->m_vPushDir, 0.0f, eHitType_Normal);
}

// The path of an arriving bullet. Unlike ProcessHitPoint_AllTargets it leaves m_bCaster as the
// record has it and gives the attacker no reaction.
void AttackState::ProcessHitPoint_SingleTarget(HitPointFeedbackParam& param, const std::shared_ptr<CBiology>& attacker,
                                               const std::shared_ptr<CBiology>& target,
                                               const CSkillInfoPair* skillinfo) {
    DirectHitPoint(param.m_iFeedbackHitEffectID, param, skillinfo, target, attacker);
}

// Deals the visible part of one hit on one creature. The camera shake is centred on the state's
// own creature and is requested again for each target. A target that has vanished since the list
// was filled still passes through the shake and ProcessStatus; the null test then stops the rest.
void AttackState::DirectHitPoint(int32_t nHitEffectID, HitPointFeedbackParam& param, const CSkillInfoPair* skillinfo,
                                 const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker) {
    if (skillinfo && CSkillInfoTable::GetcameraEffectType(NullableText(skillinfo->m_strcameraEffectType)) ==
                         ecameraEffectType_ZhengPin) {
        if (const auto obj = Obj()) {
            const platform::Vector3 vPos = obj->GetPos();
            GameLogicManager::ShakeCamera(vPos.x, vPos.z, skillinfo->m_fbeattackActionDuration);
        }
    }
    ProcessStatus(target, attacker);
    if (!target) return;
    HitPointEffectPorcess_SingleTarget(target, nHitEffectID, attacker);
    UpdateHitPointFeedbackData_SingleTarget(param, 0.0f, target);
}

// Applies the passives to the pair, shows the damage and then lets the target play its strike
// reaction. The reaction depends on the cast's result list, so without a cast the passives, the
// damage and the hit effect still happen and the strike is left out.
void AttackState::HitPointEffectPorcess_SingleTarget(const std::shared_ptr<CBiology>& target, int32_t nHitEffectID,
                                                     const std::shared_ptr<CBiology>& attacker) {
    if (!target || !attacker) return;
    ApplyPassive(target, attacker, 0);
    ApplyPassive_AddHP(target, attacker);
    target->OnSeeDamage(EngineTime(), false, true);
    if (IsArenaStyle()) {
        // The arena step gave the target its HP after the hit; the fight's
        // last step also shows what its poison took.
        if (auto* monster = dynamic_cast<CMonster*>(target.get())) monster->UpdateAttackHP();
    }
    if (!target->IsPlayer() && !target->IsMainRole()) GamePointMgr::GetInstance().AddElement_HTHL(EngineTime(), target);
    // An effect id of 0 means the hit has no effect of its own.
    if (nHitEffectID != 0)
        GameEffectMgr::GetInstance().CreateBindEffect(static_cast<uint32_t>(nHitEffectID), target->GetUId(), 0.0f, 1.0f,
                                                      1.0f);
    const std::shared_ptr<SkillCastInfo> cast = attacker->m_SkillCastInfo;
    if (!cast) return;
    for (const auto& result : cast->m_listResult) {
        // The list holds results for all targets of the hit, so both ids must match. The first
        // match decides the strike and ends the loop, giving one strike per hit even if several
        // results exist for this pair.
        if (!result || result->stAttackerWho != attacker->GetUId() || result->stTargetWho != target->GetUId()) continue;
        // Anything that is neither a parry nor a miss stays a normal strike. The trick flags
        // choose the special variant: a parry with bTrickWard becomes a special block, one without
        // it a plain block.
        CBiology::StrikeType eStrike = CBiology::eStrikeType_Normal;
        switch (GameHUDMgr::GetFightNumberType(*result)) {
            case FNT_ParryAttack:
                eStrike = result->bTrickWard ? CBiology::eStrikeType_SpecialBlock : CBiology::eStrikeType_Block;
                break;
            case FNT_Miss:
                eStrike = result->bTrickMiss ? CBiology::eStrikeType_SpecialMiss : CBiology::eStrikeType_Miss;
                break;
            default: break;
        }
        target->DoStrike(attacker, eStrike);
        break;
    }
}

void AttackState::UpdateHitPointFeedbackData_SingleTarget(const HitPointFeedbackParam& param, float fFreezeTime,
                                                          const std::shared_ptr<CBiology>& target) {
    if (!target) return;
    const auto obj = Obj();
    const platform::Vector3 vPush = obj ? obj->m_vPushDir : platform::Vector3{};
    eHitType eType = eHitType_Translate;
    // The target's current HP decides the reaction, so the damage must already be applied. At 0 it
    // is marked as dying before the feedback and reacts with the critical type; at 1 it is merely
    // pushed.
    if (target->GetHp() < 1) {
        target->SetHitToDie();
        if (GlobleConfig::m_bLogKeyAction)
            DebugCustom::LogWarning(" FrameCount " + IntToString(platform::Time::GetInstance().frameCount) +
                                    " SetHitToDie " + IntToString(static_cast<int64_t>(target->GetUId())));
        eType = eHitType_Critical;
    }
    target->UpdateHitPointFeedbackData(param, vPush, fFreezeTime, eType);
}

void AttackState::UpdateHitPointFeedbackData_AllTargets(const HitPointFeedbackParam& param, float fFreezeTime) {
    const auto obj = Obj();
    if (!obj) return;
    const std::shared_ptr<CBiology> mainTarget = m_attacktarget.lock();
    // The main target goes first and is judged by its current HP. The loop skips it, so it does
    // not react twice when it is also in the target list.
    UpdateHitPointFeedbackData_SingleTarget(param, fFreezeTime, mainTarget);
    const std::vector<std::weak_ptr<CBiology>> targets = obj->m_Targets;
    for (const auto& weak : targets) {
        const std::shared_ptr<CBiology> target = weak.lock();
        if (!target || target == mainTarget) continue;
        // The other targets are judged by the results instead of their current HP: a single result
        // leaving the target below 1 HP is enough to make the hit a killing one.
        bool bKilled = false;
        if (obj->m_SkillCastInfo) {
            for (const auto& result : obj->m_SkillCastInfo->m_listResult)
                if (result && result->stTargetWho == target->GetUId() && result->nTagHp < 1) bKilled = true;
        }
        if (bKilled) target->SetHitToDie();
        target->UpdateHitPointFeedbackData(param, obj->m_vPushDir, fFreezeTime,
                                           bKilled ? eHitType_Critical : eHitType_Translate);
    }
}

// ---- The caster's own events ---------------------------------------------------------------------

void AttackState::ProcessHitPointCaster(const std::string& strEventName, const HitPointFeedback* record) {
    const auto obj = Obj();
    if (!obj || !m_skillinfo) return;
    // Only a multi-hit attack may launch more than once. For any other, a launch after the first
    // successful one interrupts the state and returns before the effect or the move speed is
    // touched.
    if (!IsDoubleHit && m_iCasterComboIndex >= 1) {
        const platform::Time& time = platform::Time::GetInstance();
        InterruptState(time.realtimeSinceStartup, time.deltaTime);
        DebugCustom::LogError("中断非正常连击");
        return;
    }
    int32_t nEffectID = 0;
    // The lookup fills nEffectID for this event at the caster's combo index. The index rises only
    // on success, so a missing record does not shift later launches.
    if (m_skillinfo->HasActionNameRecord(strEventName, nEffectID, m_iCasterComboIndex)) {
        // The previous launch effect is stopped first because a single id is kept; once
        // overwritten, the older effect could no longer be stopped through it.
        StopEffect(m_uHitPointEffectID);
        std::shared_ptr<CBiology> on = obj;
        // The main role's effect is played on its current target, any other creature's on itself.
        if (obj->IsMainRole()) on = obj->GetTarget();
        m_uHitPointEffectID = DirectPlayEffect(nEffectID, on, record);
        ++m_iCasterComboIndex;
    } else {
        DebugCustom::LogError("strPlayEffectEvent has not record");
    }
    // Applied even when the event had no effect record, since the speed belongs to the launch
    // record.
    if (record) obj->SetMoveSpeed(record->m_fMoveSpeed);
}

// Keeps one pending exit and moves it, adding an event only when there is none to move. A launch
// at 10.0 with delay 0.5 plans the exit for 10.5; another at 10.3 with the same delay moves it to
// 10.8, so a combo is not cut short by its first launch.
void AttackState::CheckEffectExit(float fTime, float fDelay) {
    const EventFunction exit = EventFunction::Bind(this, &AttackState::_TimeEvent_ExitPlayEffect);
    if (!ChangeEventTime(fTime + fDelay, exit)) AddTimeEvent(fTime + fDelay, exit);
}

// ---- Bullets -------------------------------------------------------------------------------------------

namespace {

std::shared_ptr<const EffectData> EffectRow(int32_t nEffectID) {
    const CEffectTable* table = CEffectTable::Instance();
    return table ? std::shared_ptr<const EffectData>(table->GetEffect(nEffectID)) : nullptr;
}

// The bullet keeps its own copy of the launch record: the table row may be
// reloaded while it flies.
std::shared_ptr<HitPointFeedback> RecordCopy(const HitPointFeedback* record) {
    return record ? std::make_shared<HitPointFeedback>(*record) : nullptr;
}

using HitCallback = void (*)(const std::shared_ptr<AttackState>&, const HitPointFeedback*, uint32_t,
                             const std::shared_ptr<CBiology>&, const std::shared_ptr<CBiology>&, int64_t, int32_t);

// Adapts a static hit handler to the callback a bullet expects, dropping the cast info. The
// handler gets a bare pointer to the bullet's record, which it must copy if it needs the record
// after the call, as OnHitPointEx does for its own bullet.
BulletHitNotify NotifyThrough(HitCallback onHit) {
    return [onHit](const std::shared_ptr<AttackState>& state, const std::shared_ptr<HitPointFeedback>& record,
                   uint32_t uID, const std::shared_ptr<CBiology>& caster, const std::shared_ptr<CBiology>& target,
                   int64_t lSkillID, uint32_t uSkillLevel, const std::shared_ptr<SkillCastInfo>& /*castInfo*/) {
        onHit(state, record.get(), uID, caster, target, lSkillID, static_cast<int32_t>(uSkillLevel));
    };
}

// Makes the bullet's effect and hands it to the effect manager, which
// flies it; a bullet whose effect could not be made is dropped.
template <class Bullet>
void LaunchEffect(const std::shared_ptr<Bullet>& bullet, bool bSound) {
    GameEffectMgr::GetInstance().AddEffect(bullet->Init(bSound), bullet);
}

}  // namespace

// Sends one bullet to each living target, or a single one straight ahead when there is none.
// Damage is not worked out here: the bullets carry OnHitPoint as their callback, which does that
// on arrival. The hit point index passed to FillTargets is -1, as no hit has been chosen yet.
void AttackState::LaunchBullets(int32_t nEffectID, const HitPointFeedback* record) {
    const auto obj = Obj();
    if (!obj || !m_skillinfo) return;
    const int32_t nObjectType = m_pCustomSkill ? m_pCustomSkill->nSkillObjectType
                                : m_skill ? CSkillTable::GetSkilObjectType(NullableText(m_skill->m_strSkilObjectType))
                                          : 0;
    obj->FillTargets(nObjectType, m_skillinfo, -1, -1, 0.0f, 0.0f, nullptr);
    const auto fSpeed = static_cast<float>(m_skillinfo->m_uflySpeed);
    const auto uEffectID = static_cast<uint32_t>(nEffectID);
    if (obj->m_Targets.empty()) {
        // The aim is 20 units along the facing direction: from (0, 0, 0) facing (0, 0, 1) it is
        // (0, 0, 20). This bullet gets neither the state nor a hit callback, so it deals nothing.
        const platform::Vector3 vTo = obj->GetPos() + obj->GetForward() * 20.0f;
        LaunchEffect(std::make_shared<CPlayer2SceneBullet>(uEffectID, obj, vTo, fSpeed, nullptr, EffectRow(nEffectID)),
                     true);
        return;
    }
    const std::shared_ptr<SkillCastInfo> cast = obj->m_SkillCastInfo;
    // The bullets take their skill id and level from the cast, so without one none can be
    // launched.
    if (!cast) return;
    // The bullets hold the state: a hit that lands after the creature moved
    // on is still dealt by this attack.
    const std::shared_ptr<AttackState> self = weak_from_this().lock();
    bool bSound = true;
    // Filling another creature's targets on arrival may change the list.
    const std::vector<std::weak_ptr<CBiology>> targets = obj->m_Targets;
    for (const auto& weak : targets) {
        const std::shared_ptr<CBiology> target = weak.lock();
        if (!target || target->GetHp() < 1) continue;
        LaunchEffect(std::make_shared<CPlayer2PlayerBullet>(
                         self, RecordCopy(record), uEffectID, obj, target, cast->uSkillID, cast->uSkillLevel, fSpeed,
                         NotifyThrough(&AttackState::OnHitPoint), EffectRow(nEffectID), cast),
                     bSound);
        // Cleared only after a launch, so the first bullet that really flies makes the sound even
        // when earlier targets were dead or gone, and a volley sounds once.
        bSound = false;
    }
}

// Takes the new bullet's effect and speed from the launch record, where LaunchBullets uses its
// argument and the skill's fly speed. The record is copied again because the pointer belongs to
// the bullet that has just arrived.
void AttackState::OnHitPointEx(const std::shared_ptr<AttackState>& state, const HitPointFeedback* record,
                               uint32_t /*uUid*/, const std::shared_ptr<CBiology>& caster,
                               const std::shared_ptr<CBiology>& target, int64_t lSkillID, int32_t nSkillLevel) {
    if (!caster || !target) return;
    const int32_t nEffectID = record ? record->m_iCastEffectID : 0;
    const float fSpeed = record ? record->m_fMoveSpeed : 0.0f;
    LaunchEffect(std::make_shared<CPlayer2PlayerBullet>(state, RecordCopy(record), static_cast<uint32_t>(nEffectID),
                                                        caster, target, lSkillID, static_cast<uint32_t>(nSkillLevel),
                                                        fSpeed, NotifyThrough(&AttackState::OnHitPointEx),
                                                        EffectRow(nEffectID), nullptr),
                 true);
}

// Settles a bullet's arrival. The damage is worked out for the creature of the launching state,
// with the skill and hit point index that state holds now, while the feedback uses the caster and
// target the bullet brought along.
void AttackState::OnHitPoint(const std::shared_ptr<AttackState>& state, const HitPointFeedback* record,
                             uint32_t /*uUid*/, const std::shared_ptr<CBiology>& caster,
                             const std::shared_ptr<CBiology>& target, int64_t lSkillID, int32_t nSkillLevel) {
    if (!state) return;
    const auto obj = state->Obj();
    if (!obj || !state->m_skillinfo) return;
    const SkillFacts facts = state->FactsOfSkill();
    obj->FillTargets(facts.nObjectType, state->m_skillinfo, -1, state->m_nHitPointIndex, 0.0f, 0.0f, target);
    auto itemSkill = NewSkillData();
    const bool bNormal = GameLogicManager::GetInstance().IsNormalAttack(static_cast<int32_t>(facts.lSkillID));
    const std::vector<float>* fMods = nullptr;
    const bool bProjectile =
        CSkillInfoTable::GetattackType(NullableText(state->m_skillinfo->m_strattackType)) == eattackType_ZiDan;
    // Bullets of other attack types bring no damage: ProcessHitPointFeedback has already dealt it
    // at the hit event, and calculating it here would count it twice. They still play the feedback
    // below.
    if (bProjectile && FightFormula()) {
        fMods = CoefficientsFor(facts.lSkillID);
        itemSkill->m_nID = facts.lSkillID;
        itemSkill->m_bStatus = facts.nOwnStatus > 0 || facts.nTargetStatus > 0;
        // The skill's own value goes to the caster's aura layer for this hit.
        const int32_t nValue = GameHeroMgr::GetInstance().GetHeroSkillValue(lSkillID, nSkillLevel, nullptr, 1);
        // Has to come before CalcLocally, which hands this same formula data to the formula.
        if (const std::shared_ptr<CFormularData>& data = obj->GetFormularData(); data && data->LV2())
            CSkillTable::ApplyToLV2(facts.strBufferType, nValue, data->LV2(), !obj->IsRed(),
                                    DataWeight::DataFlag_auras);
        // The creature may have lost its cast while the bullet flew, and CalcLocally gives no
        // results without one.
        if (!obj->m_SkillCastInfo) obj->m_SkillCastInfo = std::make_shared<SkillCastInfo>();
        auto tagSkill = NewSkillData();
        state->CheckSkillData(*itemSkill);
        state->CheckSkillData_Target(*tagSkill);
        state->CalcLocally(obj, itemSkill, tagSkill, bNormal, fMods, facts.bMany);
        obj->m_SkillCastInfo->FastDamageElement();
        FightVerifyMgr& verify = FightVerifyMgr::GetInstance();
        if (verify.NeedFightVersify() && obj->IsBaseMonster()) {
            // Each arrival is recorded as a first hit, with no follow-up and index 0, since
            // bullets do not advance DoubleHitIndex.
            if (const auto fighter = FighterOf(obj)) verify.AddFightData(fighter.get(), facts.bMany, false, 0);
        }
        state->ProcessSkillSpeAttr();
    }
    // Only the first feedback entry of the launch record is used. It is copied because the
    // feedback methods take a parameter they may change.
    if (record && !record->m_ListFeedbackParam.empty()) {
        HitPointFeedbackParam param = record->m_ListFeedbackParam.front();
        state->ProcessHitPoint_SingleTarget(param, caster, target, state->m_skillinfo);
    }
    // The flag is local, so the passive step is run anew for each arriving bullet, whether or not
    // damage was calculated.
    bool bApplied = false;
    state->ApplyPassive(bApplied, itemSkill, bNormal, fMods);
}

// ---- Icons of server-decided statuses ---------------------------------------------------------------

namespace {

// Ids of 0 or below are skipped as empty entries.
void ShowIcons(CBiology& creature, const std::vector<int32_t>& lstStatusID) {
    for (const int32_t nStatusID : lstStatusID)
        if (nStatusID > 0) creature.UpdateStatusIcon({}, nStatusID);
}

}  // namespace

// Shows the statuses the simulation's step lists for this hit on the red side. The lists are keyed
// by creature id, so the order of members does not matter; dead members and those without an entry
// are passed over.
void AttackState::ShowHitPointServerFightSecretStateEffect() {
    const SVersifyFightDetail* step = ServerFightMgrEx::Instance().GetFightDetail(false, false);
    const std::shared_ptr<Fight>& fight = GameLogicManager::GetInstance().m_Fight;
    const CPhalanx* phalanx = fight ? fight->Phalanx() : nullptr;
    if (!step || !phalanx) return;
    for (int32_t i = 0; i < phalanx->GetRedCount(); ++i) {
        const CPhalanx::MemberPtr member = phalanx->GetRedMemberByIndex(i);
        const std::shared_ptr<CBiology> creature = member ? GameMain::FindBiology(member->m_nOnlyID) : nullptr;
        if (!IsAlive(creature) || !creature->IsRed()) continue;
        const auto found = step->m_dicHitPointEffSecretStateID.find(creature->GetUId());
        if (found != step->m_dicHitPointEffSecretStateID.end()) ShowIcons(*creature, found->second);
    }
}

// Shows the step's statuses on the acting creature first and then on its targets. Unlike the
// red-side lookup, targets are matched to results by position, so m_Targets must still be in the
// order of the step's results.
void AttackState::ShowServerFightSecretStateEffect() {
    const SVersifyFightDetail* step = ServerFightMgrEx::Instance().GetFightDetail(false, false);
    const auto obj = Obj();
    if (!step || !IsAlive(obj)) return;
    ShowIcons(*obj, step->m_lstShowEffSecretStateID);
    const std::vector<std::weak_ptr<CBiology>> targets = obj->m_Targets;
    // Skipped targets keep their place: if the second of three is dead, the third still reads
    // result 2. Targets beyond the end of the results show nothing.
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::shared_ptr<CBiology> target = targets[i].lock();
        if (!IsAlive(target) || !dynamic_cast<CMonster*>(target.get())) continue;
        if (i < step->lstResult.size() && step->lstResult[i])
            ShowIcons(*target, step->lstResult[i]->m_lstSecretStateID);
    }
}

}  // namespace tolvane
