/*
 * Runs one attack from start to finish and writes its outcome back to the fighters.
 * OnceCalcByLocalVersion replaces the targets, attacker and skills of the last attack,
 * BalanceAttack rolls miss and then damage for each target, and ApplyToAttTargetResult turns the
 * numbered result slots into records and new HP values. A target and its two result slots share
 * one index, and the miss flag must be set before the damage step, which keeps it. Results stay in
 * the slots afterwards, so CalcSkillSpeAttr can read them until ResetTarget clears them. The order
 * and number of card draws is part of the outcome, because the decks live on between attacks.
 */
#include <algorithm>
#include <cmath>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "fight/CFormula.h"
#include "fight/Calculate.h"

// One attack of a locally computed fight: the per-target procedure, the order
// of the random draws and the results handed to the game.
namespace tolvane {

namespace {

uint64_t OnlyID(const CFormularData& unit) { return static_cast<uint64_t>(unit.GetCharAttr(eCharAttr_OnlyID)); }

// This is a range test on the enumerators, so adding or reordering kinds between the two bounds of
// eJueJiActType changes its answer.
bool IsActingKind(eJueJiActType act) { return act >= eJueJiAct_BeAttacked && act <= eJueJiAct_Attack; }

// Raises damage by a per-mille bonus when the bonus is positive.
float RaiseByPerMille(float damage, int32_t perMille) {
    // With a divisor of 1000, a perMille of 150 turns 200 damage into 230. Zero and negative
    // bonuses return the damage unchanged, so this helper cannot lower it.
    const float bonus = static_cast<float>(perMille) / GlobleConfig::m_fRate_Per_1000;
    return bonus > 0.0f ? damage * (bonus + 1.0f) : damage;
}

}  // namespace

// The new records are appended to results, which is not cleared here. A null results list also
// skips the HP write-back, since both happen in ApplySingleTargetResult. Null targets or a null
// attacker leave those empty rather than keeping the previous ones.
void CFormula::OnceCalcByLocalVersion(const std::vector<FormularDataPtr>* targets, const FormularDataPtr& attacker,
                                      const SkillDataPtr& skill, std::vector<CAttTargetResult>* results, bool bIsNormal,
                                      Coefficients m, bool bMuchAtt, const SkillDataPtr& tagSkill) {
    m_pAttacker.reset();
    ResetTarget();
    if (targets) FastTarget(*targets);
    if (attacker) m_pAttacker = attacker;
    m_pSkill = skill;
    m_pTagSkill = tagSkill;
    BalanceAttack(bIsNormal, m, bMuchAtt);
    ApplyToAttTargetResult(results);
}

// Only the first m_nUsedResults slots are cleared, so each path that lets a slot be written has to
// raise that count first; a slot missed by it would carry old flags into the next attack.
void CFormula::ResetTarget() {
    m_pTarget.clear();
    for (int32_t i = 0; i < m_nUsedResults; ++i) {
        m_TargetLastResult[static_cast<size_t>(i)].Reset();
        m_SrcLastResult[static_cast<size_t>(i)].Reset();
    }
    m_nUsedResults = 0;
    m_iTotalTarget = 0;
}

// Null entries take no index: a list of A, null, B makes B target 1, so result indexes can differ
// from positions in the list.
void CFormula::FastTarget(const std::vector<FormularDataPtr>& list) {
    for (const FormularDataPtr& data : list)
        if (data) AddTarget(data);
}

// Keeps m_iTotalTarget equal to the size of m_pTarget, which the loops rely on when they index
// without a check. The limit matches the fixed size of the two result arrays.
void CFormula::AddTarget(const FormularDataPtr& data) {
    if (!data) return;
    if (m_iTotalTarget >= MAX_TARGET) {
        DebugCustom::LogWarning("警告，受攻击的数目过大,不能再增加了");
        return;
    }
    m_pTarget.push_back(data);
    ++m_iTotalTarget;
    m_nUsedResults = std::max(m_nUsedResults, m_iTotalTarget);
}

CFormularData* CFormula::GetTarget(int32_t i) const {
    if (i < 0 || i >= m_iTotalTarget) return nullptr;
    return m_pTarget[static_cast<size_t>(i)].get();
}

// The bound is the array size and not the target count, so a slot can be fetched with no target
// behind it. Since the caller may write through the pointer, the slot is counted as used for the
// next ResetTarget.
SResult* CFormula::GetTargetLastResult(int32_t i) {
    if (i < 0 || i >= MAX_TARGET) return nullptr;
    m_nUsedResults = std::max(m_nUsedResults, i + 1);
    return &m_TargetLastResult[static_cast<size_t>(i)];
}

SResult* CFormula::GetSrcLastResult(int32_t i) {
    if (i < 0 || i >= MAX_TARGET) return nullptr;
    m_nUsedResults = std::max(m_nUsedResults, i + 1);
    return &m_SrcLastResult[static_cast<size_t>(i)];
}

// The list holds status ids alone, without their target index, and keeps duplicates: slots with 7,
// 0 and 7 give 7, 7.
std::vector<int32_t> CFormula::GetTargetStatusList() const {
    std::vector<int32_t> list;
    for (int32_t i = 0; i < m_iTotalTarget; ++i) {
        const int32_t id = m_TargetLastResult[static_cast<size_t>(i)].m_ustDstAddStatusID;
        if (id > 0) list.push_back(id);
    }
    return list;
}

void CFormula::BalanceStatusDamage(int32_t nDamage) {
    m_TargetStatusResult.Reset();
    m_SrcStatusResult.Reset();
    m_TargetStatusResult.m_iPhysicalDamage = nDamage;
}

// ---- Balance -------------------------------------------------------------

void CFormula::BalanceAttack(bool bNormalAttack, Coefficients m, bool bMuchAtt) {
    if (!m_pAttacker || m_iTotalTarget == 0) {
        DebugCustom::LogWarning("BalanceAttack");
        return;
    }
    // Without a skill nothing is rolled, yet ApplyToAttTargetResult still runs afterwards and adds
    // a record for each target from its untouched slots.
    if (!m_pSkill) return;
    if (!m.empty() && !HasMods(m)) {
        // A coefficient row cut short by a bad table: never read past it.
        DebugCustom::LogError("BalanceAttack: a coefficient row needs 26 values");
        // An emptied row sends the attack down the same path as a call without coefficients:
        // BalanceMissEx returns without a draw and BalanceDamage uses the table formulas.
        m = {};
    }
    for (int32_t i = 0; i < m_iTotalTarget; ++i) {
        CFormularData* target = m_pTarget[static_cast<size_t>(i)].get();
        if (!target) continue;
        // The miss roll has to come first, because the damage step reads m_bMiss and returns early
        // on it.
        BalanceMissEx(i, target, m);
        if (HasMods(m)) BalanceDamageEx(i, target, m, bMuchAtt);
        else BalanceDamage(i, target, bNormalAttack);
        if (m_bElementNoDm) m_TargetLastResult[static_cast<size_t>(i)].m_bResist = true;
    }
}

void CFormula::BalanceMissEx(int32_t i, CFormularData* target, Coefficients m) {
    SResult* result = GetTargetLastResult(i);
    if (!target || !HasMods(m) || !result || !GetSrcLastResult(i)) return;
    // Levels 1 and 2 force a miss or a hit and return before the draw, so randMiss does not
    // advance for them.
    if (m_nNeedFightWaitLv == 1) {
        result->m_bMiss = true;
        return;
    }
    if (m_nNeedFightWaitLv == 2) {
        result->m_bMiss = false;
        return;
    }
    const float hit = FormularHitEx(target, m);
    const int32_t r = randMiss.GetRandom();
    // The draw misses from int(hit x 100) on: a rate of 0.2 misses 20..99.
    if (r >= SaturatingFloatToInt32(hit * 100.0f)) result->m_bMiss = true;
}

// Clears both slots for a fresh calculation but carries the miss and trick fields over the reset,
// since they were decided before the damage step. Without that, each miss would turn into a hit. A
// false return tells the caller to leave the slot alone; with no skill the slot is also marked
// failed.
bool CFormula::InitBalanceDamageData(int32_t i, CFormularData* target) {
    SResult* result = GetTargetLastResult(i);
    SResult* src = GetSrcLastResult(i);
    if (!result || !src || !target || !m_pAttacker) return false;
    const bool miss = result->m_bMiss;
    const bool trickMiss = result->m_bTrickMiss;
    const int16_t trickID = result->m_ustTrickID;
    result->Reset();
    src->Reset();
    result->m_bMiss = miss;
    result->m_bTrickMiss = trickMiss;
    result->m_ustTrickID = trickID;
    if (m_pSkill) {
        result->m_bCriticalHit = false;
        return true;
    }
    result->m_bFailed = true;
    DebugCustom::LogError("初始化结算数据失败!");
    return false;
}

void CFormula::BalanceDamageEx(int32_t i, CFormularData* target, Coefficients m, bool bMuchAtt) {
    if (!HasMods(m) || !InitBalanceDamageData(i, target)) return;
    SResult& result = m_TargetLastResult[static_cast<size_t>(i)];
    SResult& src = m_SrcLastResult[static_cast<size_t>(i)];
    CSkillData* skill = m_pSkill.get();
    CCharOtherData* ao = m_pAttacker->CharOtherData();
    CCharOtherData* to = target->CharOtherData();
    if (!skill || !ao || !to) return;

    result.m_nTargetSkillIndex = to->m_eAttackSkillType;

    // A counter-strike: one fluctuation draw, never a crit or a block.
    if (ao->m_bStrike) {
        // This branch returns before the damage, crit and block draws below, so a counter-strike
        // leaves those decks where they were.
        result.m_bStrike = true;
        int32_t fuDong = 0;
        result.m_iPhysicalDamage = SaturatingFloatToInt32(FormularStrikeEx(target, m, fuDong));
        result.m_nFuDongMod = fuDong;
        to->m_eCurAttackType = eJueJiAct_Strick;
        return;
    }
    // An aura hit deals its aura value as it stands.
    if (CFightingLV2* at = m_pAttacker->LV2()) {
        // The aura is tested before the miss flag and clears it, so an aura hit lands even after a
        // missed roll. The sign is flipped: an aura of -150 deals 150 damage, while +50 gives -50
        // damage, which raises the target's HP when the result is applied.
        if (const int32_t aura = at->Store(eFightingLV2_HP).auras_extra; aura != 0) {
            result.m_bMiss = false;
            result.m_iPhysicalDamage = 0 - SaturatingFloatToInt32(static_cast<float>(aura));
            return;
        }
    }
    if (result.m_bMiss) {
        to->m_eCurAttackType = eJueJiAct_Miss;
        return;
    }

    // The fluctuation runs from 95 to 105: a card of 37 gives 37 % 11 + 95 = 99. The card is drawn
    // even when level 2 fixes the value at 95, so randDamage moves on equally in both cases.
    const int32_t r1 = randDamage.GetRandom();
    const int32_t fuDong = m_nNeedFightWaitLv == 2 ? 95 : r1 % 11 + 95;
    result.m_nFuDongMod = fuDong;

    const float scale = m[5];
    const int32_t count = std::max(skill->m_nCount, 1);
    const float e = FormularDamageEx(target);
    const float b = FormularTargetGeDangEx(target, m);

    // The crit compares the float rate, the block its truncated percentage.
    const int32_t r2 = randDamage.GetRandom();
    result.m_nCritRandMod = r2;
    // With a rate of 0.255 the crit compares 25.5 and succeeds on cards 0 to 25, while the block
    // below truncates to 25 and succeeds on 0 to 24. The block card is drawn only when there is no
    // crit.
    const bool crit = FormularCriticalEx(target, m) * 100.0f > static_cast<float>(r2);
    if (crit) ao->m_eCurAttackType = eJueJiAct_Crit;
    bool blocked = false;
    if (!crit) {
        const int32_t r3 = randGedang.GetRandom();
        result.m_nGeDangRandMod = r3;
        blocked = r3 < SaturatingFloatToInt32(b * 100.0f);
        if (blocked) to->m_eCurAttackType = eJueJiAct_Dodge;
    }

    // The strike-back roll keeps the decks in step; its outcome is not used.
    CCharSkillOther* current = ao->GetCurAttackSkill();
    if (ao->m_bDoubleHit) {
        ao->m_bStrike = false;
        randDoubleHit.GetRandom();
    } else {
        const int32_t r4 = randStrick.GetRandom();
        float chance = m_pAttacker->LV2() ? m_pAttacker->LV2()->GetFloatDataEx(eFightingLV2_StrickBack) : 0.0f;
        if (ao->m_ePreAttackType == ePreAttack_Dodge && current && current->m_eCurSpeAttrType == eSpeAttr_WardDam)
            chance += static_cast<float>(current->m_nSpeAttrValue) / GlobleConfig::m_fRate_Per_1000;
        if (!(chance * 100.0f > static_cast<float>(r4))) randDoubleHit.GetRandom();
    }

    const float g =
        Calculate::GetInstance().IsGongFaYaZhi(ao->GetCurAttackGongFa(), to->GetCurAttackGongFa()) ? m[4] : 1.0f;

    // The skill factor is at least 1 before the star bonus is added: 0.8 with a star bonus of 0.25
    // gives 1.25.
    float k = std::max(skill->m_fSkillDamPer, 1.0f);
    if (const float starPer = ao->GetCurSkillLvUpStarDamPer(); starPer > 0.0f) k += starPer;
    // The nesting of the sums fixes the order of float rounding, so regrouping the terms can
    // change the last digits and, after truncation, the damage.
    const float x =
        (static_cast<float>(ao->GetCurSkillXiuWei()) - m[18] * static_cast<float>(to->m_nNeiGongXiuWei) -
         m[18] * static_cast<float>(to->m_nShenFaXiuWei)) /
            m[19] +
        (ao->m_fOtherDamPer +
         (ao->m_fEquipDamPer + (ao->m_fBuffDamPer + (skill->m_nExtraDamPer + (m[2] * 0.0f + m[3] * 0.0f)))));
    // The modifiers never lower damage below a tenth.
    const float f = x < -0.9f ? 0.100000024f : x + 1.0f;
    int32_t extra = skill->m_nExtraDam;
    if (const int32_t starAdd = ao->GetCurSkillLvUpStarAddDam(); starAdd >= 1) extra = WrapAdd(extra, starAdd);
    // The flat extra damage joins before the division by count, so it is shared out as well: a
    // product of 300 plus 30 extra over a count of 3 leaves 110. The raised, not the scaled, skill
    // value is what f multiplies.
    float h = static_cast<float>(extra) +
              scale * (g * (((static_cast<float>(fuDong) / GlobleConfig::m_fRate_Per_100) * (e * k)) * f));
    h = h / static_cast<float>(count);
    if (!skill->m_bHaveSkillWeapon) h = h * m[20];

    if (crit && m_nNeedFightWaitLv != 2) {
        // One to any power is 1, so p is 1 and the crit factor is 2 + m[16] / (m[22] + 1): with
        // 0.6 and 2 it is 2.2.
        const float p = static_cast<float>(std::pow(1.0, static_cast<double>(m[21])));
        h = h * (m[16] * (p / (m[22] + p)) + 2.0f);
        // Level 2 skips the crit branch and takes the block branch even after a successful crit
        // roll or a failed block roll.
        result.m_bCriticalHit = true;
    } else if (blocked || m_nNeedFightWaitLv == 2) {
        result.m_bWard = true;
        // With b at 0.5 and m[17] at 1 the divisor is 2.5, so 100 damage becomes 40.
        h = h / (b * m[17] + 2.0f);
    }
    if (h < 0.0f) DebugCustom::LogError("fDamage < 0");
    if (bMuchAtt) {
        h = h * m[9];
        if (skill->m_fMutDamDec > 0.0f) h = h * (1.0f - skill->m_fMutDamDec);
    }

    if (h > 0.0f) {
        // An attacker kind inside the range, or a target kind already set, is kept; the generic
        // kinds fill in only where nothing more specific stands.
        if (!IsActingKind(ao->m_eCurAttackType)) ao->m_eCurAttackType = eJueJiAct_Attack;
        if (to->m_eCurAttackType == eJueJiAct_None) to->m_eCurAttackType = eJueJiAct_BeAttacked;
        if (current && current->m_nSpeAttrValue >= 1) {
            const int32_t value = current->m_nSpeAttrValue;
            switch (current->m_eCurSpeAttrType) {
                case eSpeAttr_Dam: h = RaiseByPerMille(h, value); break;
                case eSpeAttr_BeAttackedDam:
                    // The bonus comes from m_nBeAttackedAddDamPer, but the outer test still needs
                    // m_nSpeAttrValue to be at least 1.
                    if (ao->m_ePreAttackType == ePreAttack_BeAttack)
                        h = RaiseByPerMille(h, current->m_nBeAttackedAddDamPer);
                    break;
                case eSpeAttr_DodgeDam:
                    if (ao->m_ePreAttackType == ePreAttack_Miss) h = RaiseByPerMille(h, value);
                    break;
                case eSpeAttr_DamBuff:
                    if (current->m_nSpeAttrRate >= 1) {
                        // The local deck takes no card from the six member decks. The roll leaves
                        // h unchanged and only records a status, whose id is the attribute value
                        // narrowed to 16 bits.
                        CRandom deck(1000);
                        if (deck.GetRandom() < current->m_nSpeAttrRate) {
                            result.m_ustDstAddStatusID = static_cast<int16_t>(value);
                            result.m_ustDstAddStatusLevel = 1;
                        }
                    }
                    break;
                default: break;
            }
        }
    }

    // A hit that gets this far deals at least 1, even when h is zero or negative. The second max
    // also holds for a NaN, which the first one lets through.
    const float d = std::max(h, 1.0f);
    result.m_iPhysicalDamage = std::max(SaturatingFloatToInt32(d), 1);
    // The drain works on the truncated damage, the reflection on the float. Both go to the source
    // slot, where m_iPhysicalDamage is what the attacker loses.
    src.m_iHPRestore = CalcAbsorbRestoreHP(SaturatingFloatToInt32(d));
    src.m_iPhysicalDamage = CalcDamageReflectedRatio(d, target);
}

// ---- Results ---------------------------------------------------------------

void CFormula::ApplyToAttTargetResult(std::vector<CAttTargetResult>* results, int32_t nSkillEnmity,
                                      bool bIsNormalSkill) {
    (void)nSkillEnmity;
    if (!results || m_iTotalTarget == 0) return;
    for (int32_t i = 0; i < m_iTotalTarget; ++i) {
        CFormularData* target = m_pTarget[static_cast<size_t>(i)].get();
        if (!target || !m_pAttacker) continue;
        ApplySingleTargetResult(results, &m_SrcLastResult[static_cast<size_t>(i)],
                                &m_TargetLastResult[static_cast<size_t>(i)], target, bIsNormalSkill);
    }
}

// Appends one record and stores the new HP in both bundles. The attacker's HP is read afresh for
// each target, so drain and reflection add up: from 100 HP, 30 restored and 10 reflected give 120,
// and the next target starts from 120.
void CFormula::ApplySingleTargetResult(std::vector<CAttTargetResult>* results, SResult* src, SResult* tag,
                                       CFormularData* target, bool bIsNormalSkill) {
    (void)bIsNormalSkill;
    if (!results || !src || !tag || !target || !m_pAttacker) return;
    CAttTargetResult c;
    c.stTargetWho = OnlyID(*target);
    c.stAttackerWho = OnlyID(*m_pAttacker);
    const int32_t dmg = WrapAdd(tag->m_iPhysicalDamage, tag->m_iMagicDamage);
    c.stTagNum = dmg;
    c.stSrcNum = src->m_iPhysicalDamage;
    c.stSrcHPRestore = src->m_iHPRestore;

    const int64_t targetHp = target->GetCharAttr(eCharAttr_HP);
    // Target HP stops at zero: 150 damage against 120 HP stores 0. The subtraction is done in 64
    // bits, and only its result is narrowed.
    c.nTagHp = dmg < targetHp ? static_cast<int32_t>(targetHp - dmg) : 0;
    // No bound either way: drain can lift the attacker above its maximum.
    const int64_t srcHp =
        static_cast<int64_t>(src->m_iHPRestore) - src->m_iPhysicalDamage + m_pAttacker->GetCharAttr(eCharAttr_HP);
    c.nSrcHp = static_cast<int32_t>(srcHp);
    m_pAttacker->SetCharAttr(eCharAttr_HP, c.nSrcHp);
    // The target is written last, so if attacker and target are the same bundle, the target's
    // value stands.
    target->SetCharAttr(eCharAttr_HP, c.nTagHp);

    // One outcome bit: a miss hides a crit, a crit a block.
    int32_t status = eFIGHT_NOFLAG;
    if (tag->m_bMiss) status = eFIGHT_MISS;
    else if (tag->m_bCriticalHit) status = eFIGHT_CRITICALHIT;
    else if (tag->m_bWard) status = eFIGHT_WARD;
    else if (tag->m_shImmunity == 0) status = eFIGHT_IMMUMITY_PHYSIC;
    else if (tag->m_shImmunity == 1) status = eFIGHT_IMMUMITY_MAGIC;
    // The status bit is added on top of the outcome bit, so readers of ucStatus have to test bits
    // and not compare the whole value.
    if (m_pSkill && m_pSkill->m_bStatus) status |= eFIGHT_STATUS;
    c.ucStatus = static_cast<int16_t>(status);

    c.bTrickMiss = tag->m_bTrickMiss;
    c.bTrickWard = tag->m_bTrickWard;
    c.m_ustTrickID = tag->m_ustTrickID;
    c.bIsStrike = tag->m_bStrike;
    c.m_nFuDongMod = tag->m_nFuDongMod;
    c.m_nCritRandMod = tag->m_nCritRandMod;
    c.m_nGeDangRandMod = tag->m_nGeDangRandMod;
    c.m_nTargetStatusID = tag->m_ustDstAddStatusID;
    c.m_nTargetSkillIndex = tag->m_nTargetSkillIndex;
    c.bWard = tag->m_bWard;
    results->push_back(c);
}

// ---- After the attack ------------------------------------------------------

void CFormula::CalcSkillSpeAttr() {
    if (!m_pAttacker) return;
    CCharOtherData* ao = m_pAttacker->CharOtherData();
    const CCharSkillOther* current = ao ? ao->GetCurAttackSkill() : nullptr;
    if (!current) return;
    const eSkillSpeAttrType type = current->m_eCurSpeAttrType;
    const int32_t value = current->m_nSpeAttrValue;
    const uint64_t id = OnlyID(*m_pAttacker);
    for (int32_t i = 0; i < m_iTotalTarget; ++i) {
        CFormularData* target = m_pTarget[static_cast<size_t>(i)].get();
        if (!target) continue;
        const SResult& result = m_TargetLastResult[static_cast<size_t>(i)];
        // Read again for each target, because SetPreSkillInfo may have been called on the same
        // attacker for an earlier one.
        const ePreSkillAttackType pre = ao->m_ePreAttackType;
        if (result.m_iPhysicalDamage < 1 && !result.m_bMiss) {
            if (pre >= ePreAttack_Miss && pre <= ePreAttack_BeAttack) ao->SetPreSkillInfo(ePreAttack_Normal, 0, id);
        } else if (result.m_iPhysicalDamage < 1) {
            if (type == eSpeAttr_DodgeDam && value >= 1) ao->SetPreSkillInfo(ePreAttack_Miss, value, id);
        } else {
            if (result.m_bCriticalHit) {
                if (type == eSpeAttr_CriteRate && value >= 1) ao->SetPreSkillInfo(ePreAttack_Crit, value, id);
            } else if (result.m_bWard) {
                if (type == eSpeAttr_WardDam && value >= 1) ao->SetPreSkillInfo(ePreAttack_Dodge, value, id);
            } else if (pre >= ePreAttack_Miss && pre <= ePreAttack_Dodge) {
                ao->SetPreSkillInfo(ePreAttack_Normal, 0, id);
            }
            FormularBeAttackDamPerEx(target);
        }
    }
}

void CFormula::FormularBeAttackDamPerEx(CFormularData* target) {
    CCharOtherData* to = target ? target->CharOtherData() : nullptr;
    if (!to) return;
    // A target that already holds another kind, such as ePreAttack_Crit, keeps it; being hit
    // replaces only the normal state or an earlier ePreAttack_BeAttack.
    if (to->m_ePreAttackType != ePreAttack_Normal && to->m_ePreAttackType != ePreAttack_BeAttack) return;
    const int32_t added = to->FormularBeAttackDamPer();
    if (added >= 1) to->SetPreSkillInfo(ePreAttack_BeAttack, added, OnlyID(*target));
    else to->SetPreSkillInfo(ePreAttack_Normal, 0, OnlyID(*target));
}

}  // namespace tolvane
