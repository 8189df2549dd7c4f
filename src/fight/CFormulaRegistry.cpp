/*
 * Keeps formula texts by id and turns them into numbers. EvaluateFormular copies a text,
 * InfoChangeToData puts the value of each term in its place as text, and Calculate runs the
 * finished expression. GetData supplies those values from the level-2 sets of attacker and target
 * or from the coefficient row. BalanceDamage builds on this and is the damage step BalanceAttack
 * takes when it has no full coefficient row.
 */
#include <algorithm>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "fight/CFormula.h"
#include "fight/CFormulaTerms.h"
#include "fight/Calculate.h"
#include "tables/CFormularTable.h"

// The formula registry of the formula table, the replacement of its
// placeholder terms and the rules that evaluate table formulas.
namespace tolvane {

namespace {

const std::string kNoFormular;

// Every occurrence, left to right; replaced text is not searched again.
void ReplaceAll(std::string& text, std::string_view term, std::string_view value) {
    // The term must not be empty, as find would match it at the same place forever. Replacing A by
    // 12 in A+A*2 gives 12+12*2.
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(term); at != std::string::npos; at = text.find(term, from)) {
        out.append(text, from, at - from);
        out.append(value);
        from = at + term.size();
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

}  // namespace

CFormula::FormularMap CFormula::GetFormularMap(const CFormularTable& table) {
    FormularMap map;
    for (const auto& pair : table.GetList()) map.Add(pair->m_nID, pair->m_strFormular);
    return map;
}

// Adds to what is registered and clears nothing, so loading a second map keeps the earlier text of
// each id they share.
void CFormula::InitFormular(const FormularMap& dicFormular) {
    for (const auto& [id, text] : dicFormular) AddFormular(id, text);
}

bool CFormula::AddFormular(int32_t nID, const std::string& strFormular) {
    if (m_dicFormular.ContainsKey(nID)) {
        DebugCustom::LogWarning("CFormula.AddFormular: formula " + IntToString(nID) + " is already registered");
        return false;
    }
    m_dicFormular.Add(nID, strFormular);
    return true;
}

// An unknown id gives a reference to one shared empty string, which EvaluateFormular reports as an
// empty formula.
const std::string& CFormula::GetSingleFormular(int32_t nID) const {
    const std::string* text = m_dicFormular.Find(nID);
    return text ? *text : kNoFormular;
}

// With no terms loaded it returns an empty string but leaves the argument as it was;
// EvaluateFormular, which ignores the return value, then runs the unreplaced text.
std::string CFormula::InfoChangeToData(std::string& strFormular, CFormularData* target, Coefficients m) {
    if (m_dicMacth.Count() == 0) {
        DebugCustom::LogError("战斗术语数据错误!");
        return std::string();
    }
    // Insertion order and plain substring replacement: a term that is part
    // of a longer one and was added first is replaced inside it, which leaves
    // the longer term broken; the evaluator then refuses that formula.
    for (const auto& [term, id] : m_dicMacth) {
        (void)id;
        if (strFormular.find(term) == std::string::npos) continue;
        ReplaceAll(strFormular, term, FloatToString(GetData(term, target, m)));
    }
    return strFormular;
}

std::string CFormula::CreateFormaularData(const std::string& strFormular, CFormularData* target, Coefficients m) {
    std::string text = strFormular;
    return InfoChangeToData(text, target, m);
}

float CFormula::GetData(std::string_view strTerm, CFormularData* target, Coefficients m) {
    if (strTerm.empty() || m_dicMacth.Count() == 0) return 0.0f;
    const int32_t* found = m_dicMacth.Find(std::string(strTerm));
    if (!found) return 0.0f;
    const int32_t id = *found;
    if (id <= kLastAttributeTermId) {
        // Odd ids read the attacker and even ids the target: id 3 gives h = 1 and reads attribute
        // 2 of the attacker, while id 4 gives h = 2 and reads attribute 2 of the target.
        const int32_t h = id / 2;
        if (id % 2 != 0) {
            CFightingLV2* at = LV2Of(m_pAttacker.get());
            return at ? at->GetFloatDataEx(static_cast<enumFightingLV2>(h + 1)) : 0.0f;
        }
        CFightingLV2* tg = LV2Of(target);
        return tg ? tg->GetFloatDataEx(static_cast<enumFightingLV2>(h)) : 0.0f;
    }
    // Either spelling of a term matches. An index beyond the row gives 0, so with the empty row
    // that BalanceDamage passes each coefficient term counts as 0.
    for (const FormulaCoefficientTerm& term : kFormulaCoefficientTerms) {
        if (strTerm != term.simplified && strTerm != term.traditional) continue;
        return term.index < m.size() ? m[term.index] : 0.0f;
    }
    return 0.0f;
}

float CFormula::EvaluateFormular(int32_t nID, CFormularData* target, Coefficients m, bool& bEmpty) {
    // Works on a copy, because the replacement overwrites its argument and the registered text
    // must keep its terms for the next attack.
    std::string text = GetSingleFormular(nID);
    bEmpty = text.empty();
    if (bEmpty) return 0.0f;
    InfoChangeToData(text, target, m);
    return Calculate::GetInstance().Run(text);
}

// Skills that are not normal get 10000 without any evaluation. Otherwise the value is scaled and
// truncated, so 0.857 gives 85; there is an upper cap but no lower one.
int32_t CFormula::FormularMiss(CFormularData* target, Coefficients m, bool bIsNormalSkill) {
    if (!bIsNormalSkill) return 10000;
    bool empty = false;
    const float value = EvaluateFormular(kFormularMiss, target, m, empty);
    if (empty) return 0;
    const int32_t v = SaturatingFloatToInt32(value * 100.0f);
    return v > 10000 ? 10000 : v;
}

float CFormula::FormularDamage(CFormularData* target, Coefficients m) {
    bool empty = false;
    return EvaluateFormular(kFormularDamage, target, m, empty);
}

float CFormula::FormularLuck(CFormularData* target, Coefficients m) {
    bool empty = false;
    return EvaluateFormular(kFormularLuck, target, m, empty);
}

float CFormula::FormularCritical(CFormularData* target, Coefficients m) {
    bool empty = false;
    const float v = EvaluateFormular(kFormularCritical, target, m, empty) * 100.0f;
    // The cap is 8000 after scaling: a formula value of 90 gives 9000 and is cut to 8000.
    const float cap = 10000.0f * 0.8f;
    return v > cap ? cap : v;
}

void CFormula::BalanceMiss(int32_t i, CFormularData* target, bool bNormalAttack, Coefficients m) {
    SResult* tag = GetTargetLastResult(i);
    if (!target || !HasMods(m) || !tag || !GetSrcLastResult(i)) return;
    const int32_t r = randMiss.GetRandom();
    // The card must exceed the formula value to miss: at 85, cards 86 to 99 miss and 85 still
    // hits.
    if (FormularMiss(target, m, bNormalAttack) < r) tag->m_bMiss = true;
}

// Table version of the damage step. The order matters: the crit doubles only the base damage, and
// the aura and flat damage terms come after it.
void CFormula::BalanceDamage(int32_t i, CFormularData* target, bool bNormalAttack) {
    if (!InitBalanceDamageData(i, target)) return;
    SResult& result = m_TargetLastResult[static_cast<size_t>(i)];
    if (result.m_bMiss || !m_pSkill) return;
    CFightingLV2* at = LV2Of(m_pAttacker.get());
    CFightingLV2* tg = LV2Of(target);
    const int32_t d = SaturatingFloatToInt32(FormularDamage(target, {}));
    const int32_t a = at ? SaturatingFloatToInt32(at->GetFloatDataEx(eFightingLV2_Attack) * 0.2f) : 0;
    // A fifth of the attacker's attack is the floor: a formula result of 30 with an attack of 400
    // gives 80. A missing damage formula counts as 0 and so leaves this floor.
    int32_t damage = std::max(d, a);
    if (bNormalAttack && m_pSkill->m_fRate > 0.0f)
        damage = SaturatingFloatToInt32(m_pSkill->m_fRate * static_cast<float>(damage));
    // A sec-kill replaces the damage worked out so far by the target's maximum HP. It cannot crit,
    // though the card below is still drawn.
    if (m_pSkill->m_bSecKill) damage = tg ? SaturatingFloatToInt32(tg->GetFloatDataEx(eFightingLV2_HPMax)) : 0;
    result.m_iPhysicalDamage = damage;

    const int32_t r = randDamage.GetRandom();
    if (r <= SaturatingFloatToInt32(FormularCritical(target, {})) && !m_pSkill->m_bSecKill) {
        result.m_iPhysicalDamage = WrapMul(result.m_iPhysicalDamage, 2);
        result.m_bCriticalHit = true;
    }

    const CCharaFightStatus* status = target->Status();
    // A stunned or frozen target, like any normal attack, keeps the damage as it stands here,
    // without the aura and flat damage terms.
    if (status && (status->SpecialStatusFlag() & (eSSF_Stun | eSSF_Freeze)) != 0) return;
    if (bNormalAttack || !at) return;

    // The aura is subtracted, so a negative one adds damage: -50 raises the hit by 50.
    result.m_iPhysicalDamage = WrapSub(result.m_iPhysicalDamage, at->Store(eFightingLV2_HP).auras_extra);
    if (const int32_t per = at->Store(eFightingLV2_HPPer).auras_extra; per != 0) {
        const float hpMax = tg ? tg->GetFloatDataEx(eFightingLV2_HPMax) : 0.0f;
        float e = hpMax * static_cast<float>(per) / GlobleConfig::m_fRate_Per_1000;
        // A positive share below one point counts as a full point: with a divisor of 1000, 3 on
        // 200 maximum HP gives 0.6 and becomes 1. Without this the truncation would drop it.
        if (e > 0.0f && e < 1.0f) e = 1.0f;
        result.m_iPhysicalDamage = WrapSub(result.m_iPhysicalDamage, SaturatingFloatToInt32(e));
    }
    result.m_iPhysicalDamage = WrapAdd(result.m_iPhysicalDamage, at->Store(eFightingLV2_Damage).GetFinalVal());
}

}  // namespace tolvane
