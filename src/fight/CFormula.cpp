/*
 * Computes the numbers of one attack (hit, critical and damage-cut rates, damage, life absorbed or
 * reflected) and the growth of skills and tricks by level. The attack formulas read the attacker
 * and both skills from members, which must be set beforehand, while the target is passed in. The
 * main rates add up flat attributes from unit, skill, buffs and bonds, send each sum through
 * FormularValueToRate, subtract the opposing rate and clamp the result. FormularStrikeEx and
 * CalcAbsorbRestoreHP also draw from random decks the object holds, so their results can differ
 * between equal calls.
 */
#include "fight/CFormula.h"

#include <array>
#include <cmath>
#include <cstring>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "fight/CFormulaTerms.h"

namespace tolvane {

namespace {

// The decks receive this size once, at construction, whereas FormularStrikeEx reads the same
// setting again at each call as its divisor.
int32_t DeckSize() { return static_cast<int32_t>(GlobleConfig::m_fRate_Per_100); }

// The power of the fight rules: taken in double precision, narrowed to float.
float Pow(double base, double exponent) { return static_cast<float>(std::pow(base, exponent)); }

// The power of a rate. Rates raise the same few ratios to the row's exponent
// attack after attack, so a small memo keyed by the exact bits of both inputs
// answers most of them; a hit gives the very float the power gave before.
float RatePow(float ratio, float exponent) {
    // The used flag keeps an untouched slot from answering for ratio 0 and exponent 0, whose bits
    // equal the initial values.
    struct Entry {
        uint32_t ratio = 0;
        uint32_t exponent = 0;
        float value = 0.0f;
        bool used = false;
    };
    // Each thread has its own memo, so no lock is needed. The size of 64 is tied to the shift by
    // 26 below, which leaves six bits of index.
    thread_local std::array<Entry, 64> memo{};
    uint32_t r = 0;
    uint32_t e = 0;
    std::memcpy(&r, &ratio, sizeof r);
    std::memcpy(&e, &exponent, sizeof e);
    // The top six bits of the mixed word pick a slot from 0 to 63. Different inputs can share a
    // slot, so the stored bits are compared in full before a hit counts; a miss simply overwrites
    // the older entry.
    Entry& slot = memo[((r ^ (e * 0x85EBCA6Bu)) * 0x9E3779B1u) >> 26];
    if (slot.used && slot.ratio == r && slot.exponent == e) return slot.value;
    slot = {r, e, Pow(ratio, exponent), true};
    return slot.value;
}

// A unit without other data counts as having no buffs, so the formula goes on with 0 instead of
// failing.
float Buff(const CFormularData& unit, enumFightingLV2 eType) {
    const CCharOtherData* other = unit.CharOtherData();
    return other ? static_cast<float>(other->GetBuffAttr(eType)) : 0.0f;
}

float Bond(const CFormularData& unit, enumFightingLV2 eType) {
    const CCharOtherData* other = unit.CharOtherData();
    return other ? static_cast<float>(other->GetJiBanAttr(eType)) : 0.0f;
}

// This amount is added to the finished rate, whereas the amounts from Buff and Bond join the flat
// sum and pass through the power curve.
float BuffPer(const CFormularData& unit, enumFightingLV2 eType) {
    const CCharOtherData* other = unit.CharOtherData();
    return other ? other->GetBuffAttrPer(eType) : 0.0f;
}

}  // namespace

// Everything one rate or damage formula reads; Gather fails when any part is
// missing, and the formula then gives 0.
struct CFormula::Sides {
    // These pointers are borrowed, so they last only as long as the target and the formula's own
    // members do.
    CFormularData* attacker = nullptr;
    CFormularData* target = nullptr;
    CFightingLV2* at = nullptr;
    CFightingLV2* tg = nullptr;
    CSkillData* skill = nullptr;
    CSkillData* tagSkill = nullptr;
    CFightingLV2* sk = nullptr;
    CFightingLV2* tsk = nullptr;
};

// Callers use the attacker, target and both skills without another null check once this returns
// true, so no formula may touch them before testing the answer.
bool CFormula::Gather(CFormularData* target, Sides& s) const {
    s.attacker = m_pAttacker.get();
    s.target = target;
    s.at = LV2Of(s.attacker);
    s.tg = LV2Of(target);
    s.skill = m_pSkill.get();
    s.tagSkill = m_pTagSkill.get();
    s.sk = LV2Of(s.skill);
    s.tsk = LV2Of(s.tagSkill);
    return s.at && s.tg && s.sk && s.tsk;
}

CFormula::CFormula()
    : randMiss(DeckSize()),
      randDamage(DeckSize()),
      randGedang(DeckSize()),
      randStrick(DeckSize()),
      randDoubleHit(DeckSize()),
      randDamAddHP(DeckSize()),
      m_pSkill(std::make_shared<CSkillData>()),
      m_pTagSkill(std::make_shared<CSkillData>()),
      m_pStatus(std::make_unique<CStatusData>()) {
    // Without the display names no term is known, the coefficients neither.
    if (CFightingLV2::m_dicNameCN.Count() == 0) return;
    // Each kind takes two neighbouring ids, odd for the S name and even for the T name: kind 1
    // gives 1 and 2, kind 5 gives 9 and 10.
    for (const auto& [name, kind] : CFightingLV2::m_dicNameCN) {
        m_dicMacth.Add(name + "S", 2 * kind - 1);
        m_dicMacth.Add(name + "T", 2 * kind);
    }
    // Both spellings of a coefficient carry the same id, so either one finds it.
    for (const FormulaCoefficientTerm& term : kFormulaCoefficientTerms)
        m_dicMacth.Add(std::string(term.simplified), term.id);
    for (const FormulaCoefficientTerm& term : kFormulaCoefficientTerms)
        m_dicMacth.Add(std::string(term.traditional), term.id);
}

// ---- Rate and damage formulas ----------------------------------------------

float CFormula::FormularValueToRate(float fValue, float fPer, enumFightingLV2 eType, Coefficients m, bool bLog,
                                    int32_t nPos) {
    // The negated test also turns away NaN. A sum of 0 or less drops fPer as well, so a percentage
    // bonus counts only beside a positive flat value.
    if (!(fValue > 0.0f) || !HasMods(m)) return 0.0f;
    const float ratio = fValue / m[23];
    // With m[23] = 1000, m[24] = 0.5, m[25] = 2, a value of 200 and fPer 0.1, the ratio is 0.2,
    // its square 0.04, and the rate 0.5 x 0.04 + 0.1 = 0.12.
    const float r = m[24] * RatePow(ratio, m[25]) + fPer;
    if (bLog)
        DebugCustom::LogError(
            FormatComposite("Pos:{7}  ----{0}: {1} = {2} * （{3} / {4}）^{5} + {6}",
                            {EnumFightingLV2Name(eType), r, m[24], fValue, m[23], m[25], fPer, nPos}));
    return r;
}

float CFormula::FormularHitEx(CFormularData* target, Coefficients m) {
    Sides s;
    if (!Gather(target, s)) return 0.0f;
    // The flat parts are summed before the curve is applied. With an exponent other than 1,
    // converting each part separately would give a different rate.
    const float hit = s.sk->GetFloatDataEx(eFightingLV2_Hit) + s.at->GetFloatDataEx(eFightingLV2_Hit) +
                      static_cast<float>(s.skill->m_nExtraHit) + Buff(*s.attacker, eFightingLV2_Hit) +
                      Bond(*s.attacker, eFightingLV2_Hit);
    const float hitPer = s.at->GetFloatDataEx(eFightingLV2_HitPer) + s.sk->GetFloatDataEx(eFightingLV2_HitPer);
    const float a = FormularValueToRate(hit, hitPer, eFightingLV2_Hit, m);
    const float dodge = s.tg->GetFloatDataEx(eFightingLV2_Dodge) + s.tsk->GetFloatDataEx(eFightingLV2_Dodge) +
                        static_cast<float>(s.tagSkill->m_nExtraDodge) + Buff(*target, eFightingLV2_Dodge) +
                        Bond(*target, eFightingLV2_Dodge);
    const float dodgePer = s.tg->GetFloatDataEx(eFightingLV2_DodgePer) + s.tsk->GetFloatDataEx(eFightingLV2_DodgePer);
    const float d = FormularValueToRate(dodge, dodgePer, eFightingLV2_Dodge, m);
    // Equal rates leave a 95% chance, and so do absent coefficients, as both rates are then 0.
    // Rates of 0.10 against 0.30 give 0.75, while 0.10 against 0.95 gives 0.10 and is raised to
    // 0.2. A plain 0 therefore means that Gather failed, not that the chance is low.
    const float h = a - d + 0.95f;
    if (h > 1.0f) return 1.0f;
    if (h < 0.2f) return 0.2f;
    return h;
}

float CFormula::FormularCriticalEx(CFormularData* target, Coefficients m) {
    Sides s;
    if (!Gather(target, s)) return 0.0f;
    const float crit = s.sk->GetFloatDataEx(eFightingLV2_Crit) + s.at->GetFloatDataEx(eFightingLV2_Crit) +
                       static_cast<float>(s.skill->m_nExtraCrit) + Buff(*s.attacker, eFightingLV2_Crit) +
                       Bond(*s.attacker, eFightingLV2_Crit);
    // Of the rates here, only this one takes a percentage from buffs, and only on the attacker's
    // side.
    const float critPer = BuffPer(*s.attacker, eFightingLV2_CritPer) +
                          (s.at->GetFloatDataEx(eFightingLV2_CritPer) + s.sk->GetFloatDataEx(eFightingLV2_CritPer)) +
                          0.0f;
    const float critDef = s.tsk->GetFloatDataEx(eFightingLV2_CritDef) + s.tg->GetFloatDataEx(eFightingLV2_CritDef) +
                          static_cast<float>(s.tagSkill->m_nExtraCritDef) + Buff(*target, eFightingLV2_CritDef) +
                          Bond(*target, eFightingLV2_CritDef);
    const float critDefPer =
        s.tg->GetFloatDataEx(eFightingLV2_CritDefPer) + s.tsk->GetFloatDataEx(eFightingLV2_CritDefPer);
    // There is no base chance as there is for hits: 0.30 against 0.12 gives 0.18, and a defence
    // rate that is equal or higher gives 0.
    const float c = FormularValueToRate(crit, critPer, eFightingLV2_Crit, m) -
                    FormularValueToRate(critDef, critDefPer, eFightingLV2_CritDef, m);
    if (c > 1.0f) return 1.0f;
    if (c <= 0.0f) return 0.0f;
    return c;
}

float CFormula::FormularTargetGeDangEx(CFormularData* target, Coefficients m) {
    Sides s;
    if (!Gather(target, s)) return 0.0f;
    const float cut = s.tsk->GetFloatDataEx(eFightingLV2_DamCut) + s.tg->GetFloatDataEx(eFightingLV2_DamCut) +
                      static_cast<float>(s.tagSkill->m_nExtraWard) + Buff(*target, eFightingLV2_DamCut) +
                      Bond(*target, eFightingLV2_DamCut);
    const float cutPer = s.tg->GetFloatDataEx(eFightingLV2_DamCutPer) + s.tsk->GetFloatDataEx(eFightingLV2_DamCutPer);
    const float deepen = s.sk->GetFloatDataEx(eFightingLV2_DamDeepen) + s.at->GetFloatDataEx(eFightingLV2_DamDeepen) +
                         static_cast<float>(s.skill->m_nExtraDamDeepen) + Buff(*s.attacker, eFightingLV2_DamDeepen) +
                         Bond(*s.attacker, eFightingLV2_DamDeepen);
    const float deepenPer =
        s.at->GetFloatDataEx(eFightingLV2_DamDeepenPer) + s.sk->GetFloatDataEx(eFightingLV2_DamDeepenPer);
    // The target's rate comes first here, so a higher result favours the defender: a cut rate of
    // 0.25 against a deepen rate of 0.10 gives 0.15.
    const float b = FormularValueToRate(cut, cutPer, eFightingLV2_DamCut, m) -
                    FormularValueToRate(deepen, deepenPer, eFightingLV2_DamDeepen, m);
    if (b > 1.0f) return 1.0f;
    if (b <= 0.0f) return 0.0f;
    return b;
}

float CFormula::FormularDamageEx(CFormularData* target) {
    Sides s;
    if (!Gather(target, s)) return 0.0f;
    const float a = s.sk->GetFloatDataEx(eFightingLV2_Attack) + s.at->GetFloatDataEx(eFightingLV2_Attack) +
                    static_cast<float>(s.skill->m_nExtraAtt) + Buff(*s.attacker, eFightingLV2_Attack) +
                    Bond(*s.attacker, eFightingLV2_Attack);
    const float d = s.tsk->GetFloatDataEx(eFightingLV2_Def) + s.tg->GetFloatDataEx(eFightingLV2_Def) +
                    static_cast<float>(s.tagSkill->m_nExtraDef) + Buff(*target, eFightingLV2_Def) +
                    Bond(*target, eFightingLV2_Def);
    // Defence weakens only the second term, and 2% of the attack is added regardless. With a =
    // 1000 and d = 1000 this is 20 + 1000000 / 2000 = 520; with d = 0 it is 1020.
    return a * 0.02f + Pow(a, 2.0) / (a + d);
}

float CFormula::FormularStrikeEx(CFormularData* target, Coefficients m, int32_t& nFuDong) {
    (void)m;
    const float x = FormularDamageEx(target);
    const int32_t r = randDamage.GetRandom();
    // A non-negative draw becomes a percentage from 95 to 105, which the caller also receives
    // through nFuDong. A draw of 37 leaves 4, so nFuDong is 99, and with a divisor of 100 a base
    // of 520 becomes 514.8.
    nFuDong = r % 11 + 95;
    const float damage = x * (static_cast<float>(nFuDong) / GlobleConfig::m_fRate_Per_100);
    // A strike deals at least 1, even when Gather failed and the base is 0. NaN fails the
    // comparison too, so attack and defence sums that are both 0 also end up as 1.
    return damage > 1.0f ? damage : 1.0f;
}

int32_t CFormula::CalcAbsorbRestoreHP(int32_t nDamage) {
    CFightingLV2* at = LV2Of(m_pAttacker.get());
    CFightingLV2* sk = LV2Of(m_pSkill.get());
    if (!at || !sk) return 0;
    float a = at->GetFloatDataEx(eFightingLV2_AbsorbHp) + sk->GetFloatDataEx(eFightingLV2_AbsorbHp);
    CCharOtherData* other = m_pAttacker->CharOtherData();
    const CCharSkillOther* current = other ? other->GetCurAttackSkill() : nullptr;
    // The deck is drawn only for a current attack skill of this special type, so other attacks
    // leave it alone.
    if (current && current->m_eCurSpeAttrType == eSpeAttr_DamAddHP) {
        const int32_t r = randDamAddHP.GetRandom();
        // With a rate of 30, draws below 30 succeed. A special value of 150 over a divisor of 1000
        // then adds 0.15 to the absorbed share.
        if (r < current->m_nSpeAttrRate)
            a += static_cast<float>(current->m_nSpeAttrValue) / GlobleConfig::m_fRate_Per_1000;
    }
    // The sum is a share of the damage: 0.25 of 400 restores 100. A share of 0 or less restores
    // nothing, so negative attributes can't cost the attacker life here.
    return a > 0.0f ? SaturatingFloatToInt32(a * static_cast<float>(nDamage)) : 0;
}

int32_t CFormula::CalcDamageReflectedRatio(float fDamage, CFormularData* target) {
    CFightingLV2* tg = LV2Of(target);
    CFightingLV2* tsk = LV2Of(m_pTagSkill.get());
    if (!tg || !tsk) return 0;
    const float q = tg->GetFloatDataEx(eFightingLV2_DamReflectPer) + tsk->GetFloatDataEx(eFightingLV2_DamCutPer);
    return q > 0.0f ? SaturatingFloatToInt32(q * fDamage) : 0;
}

// The result grows with about the 0.4 power of the value, and a larger fMod lowers it. With fMod
// 0, a value of 32 gives 32 / 32^0.6 = 32 / 8 = 4. The product under the power must not be
// negative, or the result is NaN.
float CFormula::GetValueRate(float fValue, float fMod) {
    const float p = Pow(fValue * fMod + fValue, 0.6);
    // A value of 0 makes the power 0 as well, and returning it directly avoids 0 / 0.
    return p == 0.0f ? p : fValue / p;
}

float CFormula::FormularTargetCritDefEx(CFormularData* target, Coefficients m) {
    Sides s;
    // The coefficients are indexed directly below, without FormularValueToRate's own check, so
    // HasMods has to be tested here.
    if (!Gather(target, s) || !HasMods(m)) return 0.0f;
    const float c =
        GetValueRate(s.at->GetFloatDataEx(eFightingLV2_Crit) + static_cast<float>(s.skill->m_nExtraCrit), m[4]);
    const float d = GetValueRate(s.tg->GetFloatDataEx(eFightingLV2_CritDef), m[15]);
    // The attacker's part is taken off the target's: 4 against 3.5 gives 0.5, while 4 against 2
    // gives 2 and is cut to 0.8.
    float r = d - c;
    if (r < 0.0f) r = 0.0f;
    return r > 0.8f ? 0.8f : r;
}

float CFormula::FormularPoJiEx(CFormularData* target, Coefficients m) {
    (void)m;
    Sides s;
    if (!Gather(target, s)) return 0.0f;
    const CCharOtherData* ao = s.attacker->CharOtherData();
    const CCharOtherData* to = target->CharOtherData();
    // Both units need their other data here, unlike in Buff and Bond, where its absence counts as
    // 0.
    if (!ao || !to) return 0.0f;
    const float a = s.at->GetFloatDataEx(eFightingLV2_DamDeepen) + static_cast<float>(s.skill->m_nExtraDamDeepen);
    const float sa = static_cast<float>(ao->m_nShenFaXiuWei);
    const float c = s.tg->GetFloatDataEx(eFightingLV2_DamCut) + static_cast<float>(s.tagSkill->m_nExtraWard);
    const float t = static_cast<float>(to->m_nShenFaXiuWei);
    // Each quotient levels off below 1 for non-negative input: a = 1000 gives 0.5 and a = 3000
    // gives 0.75, while sa needs 2500 to reach 0.5. The result is signed: above 0 the attacker's
    // side is stronger, below 0 the target's.
    const float r = (s.skill->m_nExtraDeepenPer + a / (a + 1000.0f) + sa / (sa + 2500.0f) +
                     s.at->GetFloatDataEx(eFightingLV2_DamDeepenPer)) -
                    (s.tagSkill->m_nExtraWardPer + c / (c + 1000.0f) + t / (t + 2500.0f) +
                     s.tg->GetFloatDataEx(eFightingLV2_DamCutPer));
    if (r > 1.0f) return 1.0f;
    if (r < -1.0f) return -1.0f;
    return r;
}

// ---- Skill and trick growth ------------------------------------------------

namespace {

// nBaseValue x nSkillLv as the 32-bit product it is in the tables' code.
float LevelProduct(int32_t nBaseValue, int32_t nLv) { return static_cast<float>(WrapMul(nBaseValue, nLv)); }

}  // namespace

float CFormula::Formular_SkillProAdd(int32_t nBaseValue, int32_t nSkillLv, float fMod, int32_t nProIndex,
                                     int32_t nAddSkillStarValue, float fSkillStarLvUpScale) {
    // Kinds other than maximum life, attack and defence grow at a quarter of the weight. At level
    // 1 the power term is 0, so a base of 10 gives 120 for life, 10 for attack or defence and 2.5
    // for the rest.
    float w = 0.25f;
    if (nProIndex == eFightingLV2_HPMax) w = 12.0f;
    else if (nProIndex == eFightingLV2_Attack || nProIndex == eFightingLV2_Def) w = 1.0f;
    const float scale = fSkillStarLvUpScale > 0.0f ? fSkillStarLvUpScale + 1.0f : 1.0f;
    // The growth exponent is the single-precision 1.62 (1.6200000047683716).
    constexpr double kExponent = static_cast<double>(1.62f);
    // The level must be at least 1, because a negative number raised to this fractional exponent
    // is NaN.
    float v =
        scale *
        (w * (Pow(static_cast<double>(WrapSub(nSkillLv, 1)), kExponent) * fMod + LevelProduct(nBaseValue, nSkillLv)));
    // The star value is added after scaling, so fSkillStarLvUpScale doesn't multiply it.
    if (nAddSkillStarValue >= 1) v += static_cast<float>(nAddSkillStarValue);
    return v < 1.0f ? 1.0f : v;
}

float CFormula::Formular_SkillLelelUpNeedExp(int32_t nSkillLv, int32_t nSkillQuality, float fMod) {
    // The cube of fMod is a fixed part that doesn't depend on level or quality. Level 3, quality 2
    // and fMod 10 need 2 x 10 x 9 + 1000 = 1180.
    return static_cast<float>(nSkillQuality) * fMod * Pow(nSkillLv, 2.0) + Pow(fMod, 3.0);
}

float CFormula::Formular_SkillDamage(int32_t nBaseValue, int32_t nSkillLv, float fMod, float fComMod) {
    if (nBaseValue < 1 || nSkillLv < 1) return 0.0f;
    // Base 100, level 2, fMod 10 and fComMod 2 give (10 + 200) / 2 = 105. fComMod must not be 0.
    return (Pow(nSkillLv - 1, 1.7) * fMod + LevelProduct(nBaseValue, nSkillLv)) / fComMod;
}

float CFormula::Formular_SkillDamageNew(int32_t nBaseValue, int32_t nSkillLv, float fWeiLiMod) {
    if (nBaseValue < 1 || nSkillLv < 1) return 0.0f;
    const float steps = static_cast<float>(nSkillLv - 1);
    // The base counts once here instead of being multiplied by the level, so level 1 gives exactly
    // the base. Base 100, level 2 and fWeiLiMod 10 give 10 + 100 + 10 = 120.
    return steps * fWeiLiMod + static_cast<float>(nBaseValue) + Pow(nSkillLv - 1, 1.75) * fWeiLiMod;
}

float CFormula::Formular_SkillAttack(int32_t nBaseValue, int32_t nSkillLv, float fMod) {
    if (nBaseValue < 1 || nSkillLv < 1) return 0.0f;
    // This is the sum from Formular_SkillDamage without the division, so a change to one curve
    // usually concerns the other.
    return Pow(nSkillLv - 1, 1.7) * fMod + LevelProduct(nBaseValue, nSkillLv);
}

float CFormula::Formular_TrickProAdd(int32_t nBaseValue, int32_t nTrickLv) {
    const float base = static_cast<float>(nBaseValue);
    // The base itself scales the growth: a base of 10 gives 10 at level 1, 20 at level 2 and about
    // 53 at level 3. The level must be at least 1, as the exponent is fractional.
    const float x = base * Pow(static_cast<double>(WrapSub(nTrickLv, 1)), 2.1) + base;
    return x < 1.0f ? 1.0f : x;
}

// ---- Operations that carry no rule -----------------------------------------

void CFormula::CallByBalanceTypeRestorehp(Coefficients m) const {
    if (m_pSkill && m_pAttacker && !HasMods(m)) DebugCustom::LogError("CFormular::CallByBalanceTypeRestorehp Error");
}

void CFormula::CallCustomBanalance(SResult& result) const {
    if (!m_pSkill) return;
    // The type is matched by its exact text, and any other text leaves the result as it was.
    if (m_pSkill->m_strBalanceType == "物理结算") result.m_iPhysicalDamage = 0;
    else if (m_pSkill->m_strBalanceType == "魔法结算") result.m_iMagicDamage = 0;
}

}  // namespace tolvane
