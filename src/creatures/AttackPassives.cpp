// What a hit adds beyond the plain formula: the skill's special passive
// (chained damage, instant kill, fast play, life steal), the reflect of a
// hit monster, the statuses of skills, hero geniuses and results, and the
// skill records the formula reads for attacker and defender.

#include <algorithm>
#include <memory>
#include <vector>

#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "creatures/AttackState.h"
#include "creatures/AttackStateDetail.h"
#include "creatures/CMonster.h"
#include "fight/CFormula.h"
#include "fight/CSkillData.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/Time.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CStatusTable.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/SkillCastInfo.h"

namespace tolvane {

using attack_detail::IsAlive;
using attack_detail::NewSkillData;
using attack_detail::OtherDataOf;

namespace {

// Works out the extra effects of a skill and of a hit monster around the damage formula, and fills
// the skill records the formula takes. A passive first gets its row through TriggeredPassive and
// then acts by the row's effect type: it changes the running skill record or play speed, swaps the
// creature's target lists and calculates again, or ends in ReturnDamage. CheckSkillData and
// CheckSkillData_Target build the attacker's and the defender's record by adding up three skills.
// The target lists, the cast's result list and the fight's formula object are shared state, so the
// order of calls matters throughout.
CFormula* FightFormula() {
    const std::shared_ptr<Fight>& fight = GameLogicManager::GetInstance().m_Fight;
    return fight ? fight->Formula() : nullptr;
}

// The passive row when it exists and its condition holds (a new draw on
// every ask).
const CSpecialPassivePair* TriggeredPassive(int32_t nID) {
    if (nID < 1) return nullptr;
    const CSpecialPassiveTable* table = CSpecialPassiveTable::Instance();
    const CSpecialPassivePair* row = table ? table->GetSpecialPassivePair(nID) : nullptr;
    if (!row || !GameLogicManager::CanConditionPassive(row)) return nullptr;
    return row;
}

// The table holds the effect type as text, and it is parsed again on every call. Callers therefore
// ask only after a row has triggered.
int32_t EffectTypeOf(const CSpecialPassivePair& row) {
    return CSpecialPassiveTable::GetPassiveEffectType(NullableText(row.m_strPassiveEffectType));
}

// A percent roll: a draw from 0 to 99 below the chance.
bool RollPercent(int32_t nChance) {
    return UnManagedHelper::rand(static_cast<int32_t>(GlobleConfig::m_fRate_Per_100)) < nChance;
}

// Callers must check for null: the answer is null when the status table has no instance, not only
// when the row is absent.
const CStatusPair* StatusRow(int32_t nID) {
    const CStatusTable* table = CStatusTable::Instance();
    return table ? table->GetStatusPair(nID) : nullptr;
}

// An advantageous status goes to the attacker, any other to a living
// monster target.
void AddSideStatus(int32_t nStatusID, const std::shared_ptr<CBiology>& attacker,
                   const std::shared_ptr<CBiology>& target) {
    const CStatusPair* row = StatusRow(nStatusID);
    if (!row) return;
    // The row is looked up with the full number, but the creature gets the id narrowed to 16 bits.
    // Ids up to 32767 pass unchanged, so 300 stays 300.
    const auto nID = static_cast<int32_t>(static_cast<int16_t>(nStatusID));
    if (row->m_bIfStatusAdvantageous) {
        attacker->AddStatus(nID, attacker->GetUId(), attacker->GetUId(), true, 1, 0, true, true);
    } else if (IsAlive(target) && dynamic_cast<CMonster*>(target.get())) {
        target->AddStatus(nID, target->GetUId(), attacker->GetUId(), true, 1, 0, true, true);
    }
}

// Gives 0 for a null creature, for anything that is not a monster and for a monster without a
// final result, so callers can multiply the answer without checks.
int32_t FinalTagNum(const std::shared_ptr<CBiology>& creature) {
    const auto* monster = dynamic_cast<const CMonster*>(creature.get());
    const CAttTargetDamResult* final = monster ? monster->GetFinalResult() : nullptr;
    return final ? final->result.stTagNum : 0;
}

}  // namespace

// ---- The attacking skill's passive ---------------------------------------------------------------

void AttackState::ApplyPassive(bool& bApplied, const std::shared_ptr<CSkillData>& itemSkill, bool bNormalSkill,
                               const std::vector<float>* fMods) {
    // The three outputs are bApplied, the flags and rate in itemSkill, and the creature's target
    // lists. bApplied becomes true only for the instant kill; the other effects leave it as the
    // caller set it.
    const auto obj = Obj();
    if (!obj || obj->m_Targets_FormularData.empty() || !m_skill || m_skill->m_nSpecialPassiveID < 1 || !itemSkill)
        return;
    // One call makes one request for the row. Asking a second time could give a different answer,
    // so the row is kept and used for the whole switch.
    const CSpecialPassivePair* row = TriggeredPassive(m_skill->m_nSpecialPassiveID);
    if (!row) return;
    switch (EffectTypeOf(*row)) {
        case ePassiveEffectType_LianJi: obj->SetFastPlaySpeed(row->m_fPassiveEffectValue2); break;
        case ePassiveEffectType_SiWangNingShi:
            bApplied = true;
            itemSkill->m_bSecKill = true;
            break;
        case ePassiveEffectType_ShangDianLian: {
            // The rate is stored before the target count is checked, so it takes effect on the
            // record even when nothing is chained below.
            itemSkill->m_fRate = row->m_fPassiveEffectValue2;
            // Chaining starts from exactly one target. A hit that already has several, say three,
            // keeps its lists and goes no further here.
            if (obj->m_Targets_FormularData.size() != 1) break;
            const std::shared_ptr<CFormularData> first = obj->m_Targets_FormularData.front();
            GameLogicManager::PassiveTargets groups;
            GameLogicManager::GetInstance().FillTargetsByPassiveEffect(static_cast<int32_t>(row->m_fPassiveEffectValue),
                                                                       row->m_bIsMutAttack, first.get(), &groups);
            if (groups.Count() == 0) break;
            // The id is taken before the loop because ApplyPassive_Signle clears the list it comes
            // from. It is the starting point of the first line when the groups form a chain.
            auto previous = static_cast<uint64_t>(first ? first->GetCharAttr(eCharAttr_OnlyID) : 0);
            float fTime = platform::Time::GetInstance().realtimeSinceStartup;
            bool bLines = false;
            uint32_t uTemplate = 0;
            if (const CSkillInfoTable* infos = CSkillInfoTable::Instance()) {
                const CSkillInfoPair* info = infos->GetSkillInfoPair(row->m_nSkillInfoID);
                if (info && CSkillInfoTable::GetmiagcType(NullableText(info->m_strmiagcType)) == emiagcType_XianXing) {
                    bLines = true;
                    // The line effect is taken from the hit point only when there is exactly one.
                    // With none or several the template stays 0 while the damage is still chained.
                    if (info->m_listHitPointReAction.size() == 1)
                        uTemplate = static_cast<uint32_t>(info->m_listHitPointReAction.front().m_iCastEffectID);
                }
            }
            const std::shared_ptr<CBiology> mainTarget = obj->GetTarget();
            GameEffectMgr& effects = GameEffectMgr::GetInstance();
            for (const auto& [nGroup, ids] : groups) {
                if (bLines) {
                    // A single group is drawn as a star: one line from the main target to each id.
                    // Several groups of one creature each are drawn as a chain instead. With
                    // groups {B}, {C} after first target A, the lines are A to B and B to C. A
                    // group of several creatures among several groups gets no line and leaves the
                    // chain's last point where it was.
                    if (groups.Count() == 1) {
                        for (uint64_t id : ids)
                            effects.CreateLineShapEffect(uTemplate, mainTarget ? mainTarget->GetUId() : 0, id, 0.0f,
                                                         1.0f, 1.0f);
                    } else if (ids.size() == 1) {
                        effects.CreateLineShapEffect(uTemplate, previous, ids.front(), 0.0f, 1.0f, 1.0f);
                        previous = ids.front();
                    }
                }
                // The step comes before the damage, so the groups follow the moment of the hit by
                // 0.1 s, 0.2 s, 0.3 s and so on. From a start of 50.0 the second group is dealt at
                // 50.2.
                fTime += 0.1f;
                ApplyPassive_Signle(ids, fTime, itemSkill, bNormalSkill, fMods);
            }
            break;
        }
        default: break;
    }
}

// Runs the whole calculation once more for one group of the chain: it replaces the creature's
// targets, prepares both skill records, calculates, and deals just the new results at fTime. An
// empty group returns before the lists are touched.
void AttackState::ApplyPassive_Signle(const std::vector<uint64_t>& lstOnlyID, float fTime,
                                      const std::shared_ptr<CSkillData>& itemSkill, bool bNormalSkill,
                                      const std::vector<float>* fMods) {
    const auto obj = Obj();
    if (!obj || lstOnlyID.empty()) return;
    const bool bMany = FactsOfSkill().bMany;
    // The lists keep this group: the rest of the hit point works on it.
    obj->m_Targets.clear();
    // Both lists are cleared and refilled together, so that an index names the same creature in
    // each. An id that no longer finds a creature is left out of both.
    obj->m_Targets_FormularData.clear();
    for (uint64_t id : lstOnlyID) {
        const std::shared_ptr<CBiology> creature = GameMain::FindBiology(id);
        if (!creature) continue;
        obj->m_Targets.push_back(creature);
        obj->m_Targets_FormularData.push_back(creature->GetFormularData());
    }
    auto tagSkill = NewSkillData();
    // The attacker's record is the caller's own and is carried from group to group, while the
    // defender's is new for each group. Both must be filled before CalcLocally reads them.
    CheckSkillData(*itemSkill);
    CheckSkillData_Target(*tagSkill);
    const std::shared_ptr<SkillCastInfo> cast = obj->m_SkillCastInfo;
    if (!cast) return;
    // The result list gathers every group of the hit point; only this
    // group's results are its batch, so earlier groups are not dealt again.
    const size_t nBefore = cast->m_listResult.size();
    CalcLocally(obj, itemSkill, tagSkill, bNormalSkill, fMods, bMany);
    SkillCastInfo batch;
    batch.m_listResult.assign(cast->m_listResult.begin() + static_cast<std::ptrdiff_t>(nBefore),
                              cast->m_listResult.end());
    batch.FastDamageElement(fTime);
}

// ---- Reflect and life steal ----------------------------------------------------------------------

void AttackState::ApplyPassive(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker,
                               int32_t nValue) {
    // Reflect runs from the hit monster's side: the row comes from its own table entry, not from
    // the skill that hit it. A monster for which IsRed holds, or one without m_MonsterInfo, keeps
    // passive 0, which TriggeredPassive refuses without a draw.
    auto* monster = dynamic_cast<CMonster*>(target.get());
    if (!monster || !attacker) return;
    int32_t nPassive = 0;
    if (!monster->IsRed() && monster->m_MonsterInfo)
        nPassive = std::max(monster->m_MonsterInfo->m_nBeAttackedSpecialPassiveID, 0);
    const CSpecialPassivePair* row = TriggeredPassive(nPassive);
    if (!row || EffectTypeOf(*row) != ePassiveEffectType_FanShang) return;
    float fAmount = 0.0f;
    const CAttTargetDamResult* final = monster->GetFinalResult();
    // The base is chosen in three steps: the monster's final damage if above 0, else nValue if
    // above 0, else the attacker's attack value. With final damage 200 and an effect value of 0.3
    // the reflect is 60. With no final damage and nValue 50 it is 15.
    if (final && final->result.stTagNum > 0) {
        fAmount = static_cast<float>(final->result.stTagNum) * row->m_fPassiveEffectValue2;
    } else {
        float fBase = static_cast<float>(nValue);
        if (nValue <= 0) {
            const std::shared_ptr<CFormularData> data = attacker->GetFormularData();
            fBase = data && data->LV2() ? data->LV2()->GetFloatDataEx(eFightingLV2_Attack) : 0.0f;
        }
        fAmount = fBase * row->m_fPassiveEffectValue2;
    }
    // The hit monster is the source and the attacker the receiver, so the roles are the reverse of
    // the hit itself.
    ReturnDamage(target, attacker, fAmount);
}

// Life steal asks the attacking skill's passive, and only when a monster was hit. The parameter
// attacker is merely checked for null; the creature that gains is the state's own.
void AttackState::ApplyPassive_AddHP(const std::shared_ptr<CBiology>& target,
                                     const std::shared_ptr<CBiology>& attacker) {
    if (!target || !attacker || !target->IsMonster()) return;
    const CSpecialPassivePair* row = TriggeredPassive(m_skill ? m_skill->m_nSpecialPassiveID : 0);
    if (!row || EffectTypeOf(*row) != ePassiveEffectType_AddHP) return;
    // The amount is the main target's damage, whichever creature was hit.
    const auto fAmount = static_cast<float>(FinalTagNum(m_attacktarget.lock()));
    const auto obj = Obj();
    // The amount is negated so that the damage path gives health back. Damage of 200 at an effect
    // value of 0.1 passes -20, with the creature as both source and receiver.
    ReturnDamage(obj, obj, -(fAmount * row->m_fPassiveEffectValue2));
}

// Deals a flat amount outside the skill formula, for both reflect and life steal. Without a
// receiver or a running fight nothing happens; a missing source is entered as id 0.
void AttackState::ReturnDamage(const std::shared_ptr<CBiology>& source, const std::shared_ptr<CBiology>& receiver,
                               float fValue) {
    CFormula* formula = FightFormula();
    if (!receiver || !formula) return;
    // Both ids must be set before the balance, whose result is then read back from the same
    // formula object. Another calculation between these calls and ApplyStatusResult would replace
    // what is applied.
    formula->SetStatusTarget(static_cast<int64_t>(receiver->GetUId()));
    formula->SetStatusSrc(source ? static_cast<int64_t>(source->GetUId()) : 0);
    formula->BalanceStatusDamage(SaturatingFloatToInt32(fValue));
    CAttTargetDamResult entry;
    entry.fTime = platform::Time::GetInstance().time;
    // A dead receiver gets neither the change nor a damage number. The entry is filled by
    // ApplyStatusResult and is queued and shown only when that call reports success.
    if (!receiver->IsDied() &&
        receiver->ApplyStatusResult(receiver, source, &formula->GetTargetStatusResult(), &entry, 1.0f, true)) {
        receiver->AddDamageResult(entry);
        receiver->OnSeeDamage(platform::Time::GetInstance().time, false, true);
    }
}

// ---- Statuses ----------------------------------------------------------------------------------------

void AttackState::ProcessStatus(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker) {
    if (!attacker || !m_skill) return;
    auto* attackerMonster = dynamic_cast<CMonster*>(attacker.get());
    // The draw is made only when a status is set, but it is made before the monster check counts.
    // Moving the checks around would change how many random numbers are used up.
    if (m_skill->m_nAddStatuID_Me > 0 && RollPercent(m_skill->m_nAddStatuRate_Me) && attackerMonster)
        attacker->AddStatus(m_skill->m_nID, m_skill->m_nAddStatuID_Me, 1, attacker->GetUId());
    // The life check comes first, so a dead target costs no draw. The rate is in percent: 30
    // succeeds for draws 0 to 29.
    if (IsAlive(target) && m_skill->m_nAddStatuID_Target > 0 && RollPercent(m_skill->m_nAddStatuRate_Target) &&
        dynamic_cast<CMonster*>(target.get()))
        target->AddStatus(m_skill->m_nID, m_skill->m_nAddStatuID_Target, 1, target->GetUId());

    // What follows needs a main role and a monster as attacker. The skill's own statuses above do
    // not need the main role.
    if (!GameMain::MainRole() || !attackerMonster) return;
    if (attackerMonster->m_lHeroMonsterID >= 1) {
        if (const auto hero = GameHeroMgr::GetInstance().FindHero(attackerMonster->m_lHeroMonsterID, true)) {
            for (int32_t nStatus : hero->GetGeniusStatus()) AddSideStatus(nStatus, attacker, target);
        }
    }
    const std::shared_ptr<SkillCastInfo> cast = attacker->m_SkillCastInfo;
    if (!cast || !target) return;
    // A result counts when it names this target and carries a status id above 0. The list holds
    // results for the other targets of the cast too, and these are passed over.
    const auto bringsStatus = [&target](const std::shared_ptr<CAttTargetResult>& result) {
        return result && result->stTargetWho == target->GetUId() && result->m_nTargetStatusID > 0;
    };
    // Most hits bring the target no status of their own.
    if (std::none_of(cast->m_listResult.begin(), cast->m_listResult.end(), bringsStatus)) return;
    // A status may change the list: walk a copy.
    const auto results = cast->m_listResult;
    for (const auto& result : results) {
        if (bringsStatus(result)) AddSideStatus(result->m_nTargetStatusID, attacker, target);
    }
}

// ---- Skill records ----------------------------------------------------------------------------------

void AttackState::CheckSkillData(CSkillData& itemSkill) {
    // Totals the attack, defence and dodge skills into the attacker's record, then adds the
    // bonuses that belong to the creature. Without other data the record is left as it came.
    const auto obj = Obj();
    CCharOtherData* other = OtherDataOf(obj);
    if (!other) return;
    // CheckSkillDataByID adds to this sum, so it has to start from 0; a value left in the record
    // would be counted again.
    itemSkill.m_fSkillDamPer = 0.0f;
    const CCharSkillOther* attack = other->GetCurAttackSkill();
    if (attack) {
        const int64_t lAttack = attack->m_nSkillID;
        // The record should belong to one of the four skills the creature has set up. A mismatch
        // is only logged, and the numbers are still taken from the current attack skill.
        if (itemSkill.m_nID != lAttack && itemSkill.m_nID != other->m_nDefSkillID &&
            itemSkill.m_nID != other->m_nDogSkillID && itemSkill.m_nID != other->m_nStrikeID)
            DebugCustom::LogError("attack skill error,cur skillid=" + IntToString(itemSkill.m_nID) +
                                  ",new skillid=" + IntToString(lAttack));
        CheckSkillDataByID(itemSkill, lAttack, attack->m_nSkillLv);
        itemSkill.m_bHaveSkillWeapon = attack->m_bHaveSkillWeapon;
    }
    CheckSkillDataByID(itemSkill, other->m_nDefSkillID, other->m_nDefSkillLv);
    CheckSkillDataByID(itemSkill, other->m_nDogSkillID, other->m_nDogSkillLv);
    // The summed power never falls below 1. Shares of 0.5 and 0.3 give 0.8, which is raised to 1,
    // while 1.2 and 0.1 keep their 1.3.
    if (itemSkill.m_fSkillDamPer < 1.0f) itemSkill.m_fSkillDamPer = 1.0f;
    auto* monster = dynamic_cast<CMonster*>(obj.get());
    if (LogicCommon::Instance().IsSpeedFight() && monster && monster->m_lHeroMonsterID > 0)
        itemSkill.m_fMutDamDec = CommonXML::Instance().m_fMutDamDec;
    // Cleared first, so that a record used before does not keep an old weapon bonus when the
    // condition below fails.
    itemSkill.m_bAddDamPer = false;
    itemSkill.m_nAddDam = 0;
    CMainRole* const role = GameMain::MainRole();
    if (!other->IsCustomSkill() && role && role->IsOpenSpeWeapon() && monster && monster->m_lHeroMonsterID > 0) {
        // The dodge skill is the last one applied above; the server's
        // simulation hands over the same id.
        GameHeroMgr::GetInstance().UpdateSpeWeaponAddDam(monster->m_lHeroMonsterID, other->m_nDogSkillID,
                                                         itemSkill.m_bAddDamPer, itemSkill.m_nAddDam);
    }
    if (attack) itemSkill.m_lv2 = attack->m_lv2;
}

// The defender's counterpart of CheckSkillData. It adds up ward and dodge from the same three
// skills, but has neither a power share nor a weapon bonus. Without a target the record stays as
// NewSkillData made it.
void AttackState::CheckSkillData_Target(CSkillData& tagSkill) {
    CCharOtherData* other = OtherDataOf(m_attacktarget.lock());
    if (!other) return;
    const CCharSkillOther* attack = other->GetCurAttackSkill();
    if (attack) CheckSkillTargetDataByID(tagSkill, attack->m_nSkillID, attack->m_nSkillLv);
    CheckSkillTargetDataByID(tagSkill, other->m_nDefSkillID, other->m_nDefSkillLv);
    CheckSkillTargetDataByID(tagSkill, other->m_nDogSkillID, other->m_nDogSkillLv);
    if (attack) tagSkill.m_lv2 = attack->m_lv2;
}

// Adds one skill to the record, so the caller can total several: extra attack of 30, 10 and 5 from
// three custom skills ends as 45. Custom skills bring their own numbers; the others take them from
// the table row. A table id without a row adds nothing.
void AttackState::CheckSkillDataByID(CSkillData& record, int64_t lSkillID, int32_t nLevel) {
    const CSkillTable* skills = CSkillTable::Instance();
    if (!skills) return;
    const CSkillPair* row = nullptr;
    auto& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(lSkillID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(lSkillID);
        if (!skill) return;
        record.m_nExtraAtt +=
            LogicCommon::GetExtraAtt(nLevel, skill->nExtraAtt, skill->fWeiLiMod, 0, &skill->mapStrengthenMe);
        record.m_nExtraDam += LogicCommon::GetExtraDam_New(nLevel, skill->nExtraDamage, skill->fWeiLiMod);
        record.m_nExtraHit += LogicCommon::GetExtraValue(nLevel, skill->nExtraHit, 0);
        record.m_nExtraDamDeepen += LogicCommon::GetExtraValue(nLevel, skill->nExtraDamDeepen, 0);
        record.m_nExtraCrit += LogicCommon::GetExtraValue(nLevel, skill->nExtraCrit, 0);
        record.m_nExtraWard += LogicCommon::GetExtraDam(nLevel, skill->nExtraWard, skill->fWeiLiMod, 0);
        record.m_nExtraDodge += LogicCommon::GetExtraDam(nLevel, skill->nExtraMiss, skill->fWeiLiMod, 0);
        record.m_fSkillDamPer +=
            LogicCommon::GetSkillDamPer(nLevel, skill->fSkillPowerStartMod, skill->fSkillPowerUpMod);
        // A custom skill borrows the row named by its icon for the kind bonus, skill type and act
        // count. If that row is missing, the extras already added above stay in the record.
        row = skills->GetSkillPair(skill->nSkillIcon);
        if (!row) return;
        record.m_nAddSkillTypeDamPer += row->GetSkillTypeDamPer(skill->nChildType);
    } else {
        row = skills->GetSkillPair(static_cast<int32_t>(lSkillID));
        if (!row) return;
        // The row's extra values are the defender's business and the
        // formula's; only the power and the kind bonus are added here.
        record.m_fSkillDamPer +=
            LogicCommon::GetSkillDamPer(nLevel, row->m_fSkillPowerStartNum, row->m_fSkillPowerUpNum);
        record.m_nAddSkillTypeDamPer +=
            row->GetSkillTypeDamPer(CSkillTable::GetChildType(NullableText(row->m_strChildType)));
    }
    // The count is overwritten, not summed. When several of the skills have this type, the one
    // applied last decides it.
    if (row->m_eSkillType == eSkill_Type::eType_WaiGong) record.m_nCount = row->GetActCount();
}

// Takes ward and dodge only, with the same formula for custom and table skills. Unlike in
// CheckSkillDataByID, a table row's extras do count here, since they belong to the defending side.
void AttackState::CheckSkillTargetDataByID(CSkillData& record, int64_t lSkillID, int32_t nLevel) {
    const CSkillTable* skills = CSkillTable::Instance();
    if (!skills) return;
    const CSkillPair* row = nullptr;
    auto& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(lSkillID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(lSkillID);
        if (!skill) return;
        record.m_nExtraWard += LogicCommon::GetExtraDam(nLevel, skill->nExtraWard, skill->fWeiLiMod, 0);
        record.m_nExtraDodge += LogicCommon::GetExtraDam(nLevel, skill->nExtraMiss, skill->fWeiLiMod, 0);
        row = skills->GetSkillPair(skill->nSkillIcon);
        if (!row) return;
    } else {
        row = skills->GetSkillPair(static_cast<int32_t>(lSkillID));
        if (!row) return;
        record.m_nExtraWard += LogicCommon::GetExtraDam(nLevel, row->m_nExtraWard, row->m_fWeiLiMod, 0);
        record.m_nExtraDodge += LogicCommon::GetExtraDam(nLevel, row->m_nExtraMiss, row->m_fWeiLiMod, 0);
    }
    if (row->m_eSkillType == eSkill_Type::eType_WaiGong) record.m_nCount = row->GetActCount();
}

// Does nothing once the attacker is dead or no fight is running; otherwise the formula works on
// the values it already holds.
void AttackState::ProcessSkillSpeAttr() {
    const auto obj = Obj();
    CFormula* formula = FightFormula();
    if (IsAlive(obj) && formula) formula->CalcSkillSpeAttr();
}

}  // namespace tolvane
