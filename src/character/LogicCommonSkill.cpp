// Skill values and skill texts of the common logic: the numbers fights use
// from a skill's table values and level, and the effect texts the skill,
// trick, learning and item windows show.

#include <algorithm>
#include <cmath>
#include <optional>

#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "environment/GameTime.h"
#include "fight/CFormula.h"
#include "player/GameHeroMgr.h"
#include "tables/CCharModulusTable.h"
#include "tables/CSkillLvUpTable.h"
#include "tables/CSkillSpeAttrTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "tables/CTrickTables.h"

namespace tolvane {

namespace {

// The per-mille divisor of trick rates.
constexpr float kRatePer1000 = 1000.0f;
// The attribute names are the strings from 15 (index 1) on.
constexpr int32_t kAttrNameBase = 14;

// The static empty string gives the returned reference something to bind to when the table is not
// loaded.
const std::string& StringText(int32_t nID) {
    static const std::string empty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : empty;
}

const std::string& AttrName(int32_t nAttr) { return StringText(kAttrNameBase + nAttr); }

// The tens of a level, as the skill power grows by them.
int32_t Tens(int32_t nLevel) { return static_cast<int32_t>(static_cast<float>(nLevel) / 10.0f); }

// k = ceil(level / 10) - 1; k^scale in double precision, kept as a float.
float OtherPowerFactor(int32_t nLevel, float fScale) {
    // Levels 1 to 10 give k = 0, 11 to 20 give 1, and level 25 gives ceil(2.5) - 1 = 2. This steps
    // one level later than Tens, which already counts 1 at level 10. With k = 0 a positive scale
    // gives 0, but a scale of 0 gives 1, as pow(0, 0) is 1.
    const double k = std::ceil(static_cast<double>(nLevel) / 10.0) - 1.0;
    return static_cast<float>(std::pow(k, static_cast<double>(fScale)));
}

// An object type outside the four cases gives an empty word, so the caller's template is still
// filled, with a blank in that place.
std::string ScopeWord(const CSkillPair& row) {
    switch (CSkillTable::GetSkilObjectType(row.m_strSkilObjectType)) {
        case eSkilObjectType_DiFangDanTi: return StringText(eEnumType_DiFangDanTi);
        case eSkilObjectType_DiFangQuanTi: return StringText(eEnumType_DiFangQuanTi);
        case eSkilObjectType_WoFangDanTi: return StringText(eEnumType_WoFangDanTi);
        case eSkilObjectType_WoFangQuanTi: return StringText(eEnumType_WoFangQuanTi);
        default: return {};
    }
}

// The special-attribute text of the row at the level (raised to 1 below 2,
// which the caller keeps); empty without a row, an entry or a known type.
std::string SpecialText(const CSkillPair& row, int32_t& nLevel) {
    if (row.m_nSpeAttrID <= 0) return {};
    const CSkillSpeAttrTable* table = CSkillSpeAttrTable::Instance();
    const CSkillSpeAttrPair* spe = table ? table->GetSkillSpeAttrPair(row.m_nSpeAttrID) : nullptr;
    if (!spe) return {};
    // This writes to the caller's variable, and only once the row's entry has been found; a skill
    // without a special attribute leaves the level as it was.
    if (nLevel < 2) nLevel = 1;
    const CSkillSpePro* pro = spe->GetSpePro(GameHeroMgr::GetBigLv(nLevel));
    if (!pro) return {};
    const float rate = static_cast<float>(pro->m_nProRate);
    const float value = static_cast<float>(pro->m_nProValue);
    // The type decides which of the two numbers the text gets and how each is scaled, so the
    // argument list must match the placeholders of that type's description.
    switch (static_cast<int32_t>(spe->m_eSpeAttrType)) {
        case 1:
        // Both numbers are stored in tenths here: a rate of 250 and a value of 35 are passed as 25
        // and 3.5.
        case 7: return FormatComposite(spe->m_strDesc, {rate / 10.0f, value / 10.0f});
        // The value goes in unscaled as an integer; the rate alone is in tenths.
        case 4: return FormatComposite(spe->m_strDesc, {rate / 10.0f, pro->m_nProValue});
        case 8: return FormatComposite(spe->m_strDesc, {value / 1000.0f});
        case 2:
        case 3:
        case 5:
        case 6: return FormatComposite(spe->m_strDesc, {value / 10.0f});
        default: return {};
    }
}

// The separator is written only between two texts that both exist, so an empty special text leaves
// no trailing comma or line break.
void AppendSpecial(std::string& text, const std::string& special, bool bOneLine) {
    if (special.empty()) return;
    if (!text.empty()) text += bOneLine ? "," : "\n";
    text += special;
}

}  // namespace

// bNext is added to the level: 0 asks for the value at the present level, 1 for the value one
// level up. The strengthening map is optional and is looked up with that same raised level.
int32_t LogicCommon::GetExtraAtt(int32_t nLevel, int32_t nBase, float fWeiLiMod, int32_t bNext,
                                 const DictionaryView<int32_t, float>* dicStrengthenMe) {
    const int32_t level = nLevel + bNext;
    float value = CFormula::Formular_SkillAttack(nBase, level, fWeiLiMod);
    // The walk follows the stored order and stops at the first level not yet
    // reached; the last entry passed gives the factor.
    std::optional<float> factor;
    if (dicStrengthenMe) {
        // With entries 10 -> 1.2 and 20 -> 1.5, level 15 takes 1.2, level 20 takes 1.5 and level 9
        // takes none. The entries must be stored by rising level, or the early stop misses some.
        for (const auto& [fromLevel, f] : *dicStrengthenMe) {
            if (fromLevel > level) break;
            factor = f;
        }
    }
    // A factor of zero or less is ignored instead of wiping out the attack value.
    if (factor && *factor > 0.0f) value *= *factor;
    return SaturatingFloatToInt32(value);
}

int32_t LogicCommon::GetExtraDam(int32_t nLevel, int32_t nBase, float fWeiLiMod, int32_t bNext) {
    const CCharModulusTable* table = CCharModulusTable::Instance();
    const CCharModulusPair* row = table ? table->GetCharModulusPair(2) : nullptr;
    // Without the modulus row the base damage comes back unchanged, whatever the level.
    if (!row) return nBase;
    return SaturatingFloatToInt32(
        CFormula::Formular_SkillDamage(nBase, nLevel + bNext, fWeiLiMod, row->m_fSkillDamageMod));
}

int32_t LogicCommon::GetExtraDam_New(int32_t nLevel, int32_t nBase, float fWeiLiMod) {
    // Level 1 and below, or a modifier that is not positive, skips the formula and gives the plain
    // base.
    if (nLevel > 1 && fWeiLiMod > 0.0f)
        return SaturatingFloatToInt32(CFormula::Formular_SkillDamageNew(nBase, nLevel, fWeiLiMod));
    return nBase;
}

float LogicCommon::GetSkillDamPer(int32_t nLevel, float fBase, float fLvUp) {
    // The bonus grows in steps of ten levels: with a base of 1.0 and 0.1 per step, levels 30 to 39
    // all give 3 * 0.1 + 1.0 = 1.3.
    return static_cast<float>(Tens(nLevel)) * fLvUp + fBase;
}

// Computes a skill's attribute bonus from the base, the level and the star row, then adds the
// trick and special bonuses for the same attribute. Both maps may be null, and a missing skill
// gives 0.
int32_t LogicCommon::GetExtraAddPro(const CCharSkill* pSkill, int32_t nAttr, int32_t nBase, int32_t bNext,
                                    const DictionaryView<int32_t, int32_t>* dicTrick,
                                    const DictionaryView<int32_t, int32_t>* dicSpe, int32_t nQuality, float fMod,
                                    int32_t nStar) {
    if (!pSkill) return 0;
    int32_t nStarValue = 0;
    float fStarScale = 0.0f;
    // Quality and star must both be at least 1 for a star row to be looked up. Otherwise, or when
    // no row is found, the formula gets 0 for both star terms.
    if (nQuality >= 1 && nStar >= 1) {
        const CSkillLvUpTable* table = CSkillLvUpTable::Instance();
        if (const CSkillLvUpPair* row =
                table ? table->GetSkillLvUpByStar(static_cast<int32_t>(pSkill->GetSkillID()), nQuality, nStar)
                      : nullptr) {
            nStarValue = row->GetLvUpValue(nAttr);
            fStarScale = row->m_fBaseValuePer;
        }
    }
    int32_t value = SaturatingFloatToInt32(
        CFormula::Formular_SkillProAdd(nBase, pSkill->GetSkillLv() + bNext, fMod, nAttr, nStarValue, fStarScale));
    // These bonuses are added after the formula, so neither level nor star scales them.
    if (dicTrick)
        if (const int32_t* trick = dicTrick->Find(nAttr)) value = WrapAdd(value, *trick);
    if (dicSpe)
        if (const int32_t* spe = dicSpe->Find(nAttr)) value = WrapAdd(value, *spe);
    return value;
}

int32_t LogicCommon::GetTrickValueByType(int32_t nAttr, const DictionaryView<int32_t, int32_t>* dicTrick,
                                         bool bHaveExtra) {
    // The lookups find the bonuses but nothing adds them: flat trick bonuses
    // of this kind stay 0 (the hero unit's move speed relies on it).
    (void)nAttr;
    (void)dicTrick;
    (void)bHaveExtra;
    return 0;
}

float LogicCommon::GetTrickPerValueByType(int32_t nAttr, const DictionaryView<int32_t, int32_t>* dicTrick,
                                          bool bHaveExtra) {
    // Attribute 0 has to be turned away: its negated key is 0 as well, so the extra lookup below
    // would count the same entry twice.
    if (nAttr == 0 || !dicTrick) return 0.0f;
    float rate = 0.0f;
    // The plain bonus is kept under the attribute and the extra one under its negative. With 150
    // under 5 and 50 under -5, attribute 5 gives 0.15, or 0.2 with the extra. Entries of zero or
    // less add nothing.
    if (const int32_t* v = dicTrick->Find(nAttr); v && *v > 0) rate = static_cast<float>(*v) / kRatePer1000;
    if (bHaveExtra)
        if (const int32_t* v = dicTrick->Find(-nAttr); v && *v > 0) rate += static_cast<float>(*v) / kRatePer1000;
    return rate;
}

int32_t LogicCommon::GetSkillOtherPower(int32_t nLevel, int32_t nBase, float fScale) {
    // Base 100 at level 25 with scale 1 gives a factor of 2, so 200 is added and the result is
    // 300. With a positive scale, levels 1 to 10 stay at the base.
    const float extra = OtherPowerFactor(nLevel, fScale) * static_cast<float>(nBase);
    return WrapAdd(nBase, SaturatingFloatToInt32(extra));
}

float LogicCommon::GetSkillAddPointPower(int32_t nLevel, int32_t nBase, float fScale) {
    // The same curve as GetSkillOtherPower, but the fraction is kept because the skill text prints
    // this value with one decimal.
    return static_cast<float>(nBase) + OtherPowerFactor(nLevel, fScale) * static_cast<float>(nBase);
}

// Builds the effect text in order: scope, power and damage, then the special attribute, then the
// other power with its add-point part. bOneLine affects only the separator before the special
// attribute.
std::string LogicCommon::GetSkillSpeProInfo(const CSkillPair* pSkill, int32_t nLevel, bool bOneLine) {
    if (!pSkill) return {};
    const CSkillPair& row = *pSkill;
    const std::string scope = ScopeWord(row);
    // The power is shown as a percentage: at level 25, with 0.05 per ten levels and a start of
    // 1.0, it is (2 * 0.05 + 1.0) * 100 = 110.
    const float p = (static_cast<float>(Tens(nLevel)) * row.m_fSkillPowerUpNum + row.m_fSkillPowerStartNum) * 100.0f;
    const int32_t d = GetExtraDam(nLevel, row.m_nExtraDamage, row.m_fWeiLiMod, 0);
    std::string text = d < 1 ? FormatComposite(StringText(eEnumType_SkillDamEffDesc1), {scope, p})
                             : FormatComposite(StringText(eEnumType_SkillDamEffDesc), {scope, p, d});
    // SpecialText may raise nLevel to 1 here. The powers below then use the raised level, while p
    // and d above used the level as passed, so moving this call changes the numbers for levels
    // under 1.
    AppendSpecial(text, SpecialText(row, nLevel), bOneLine);

    int32_t e = 0;
    if (row.m_nOtherPowerAttr >= 1 && row.m_nOtherPower >= 1)
        e = GetSkillOtherPower(nLevel, row.m_nOtherPower, row.m_fOtherPowerScale);
    float f = 0.0f;
    if (row.m_nAddPointAttr > 0 && row.m_nAddPointValue > 0)
        f = GetSkillAddPointPower(nLevel, row.m_nAddPointValue, row.m_fAddPointScale);
    // The add-point part has no line of its own: without an other power the text ends here, even
    // when f is above 0.
    if (e <= 0) return text;

    std::string n1 = AttrName(row.m_nOtherPowerAttr);
    const bool bPercent = IsAttrPer(row.m_nOtherPowerAttr);
    if (bPercent) {
        n1 = FormatComposite("%{0}", {n1});
        // Percentage attributes are held in tenths of a percent. The integer division drops the
        // rest, so 255 is shown as 25.
        e /= 10;
    }
    std::string n2 = AttrName(row.m_nAddPointLv2Attr);
    if (IsAttrPer(row.m_nAddPointLv2Attr)) n2 = FormatComposite("%{0}", {n2});

    std::string lineB;
    if (f > 0.0f) {
        // Add-point attributes 3 to 7 are named by strings 186 to 190; any other attribute leaves
        // this place in the template blank.
        const std::string base =
            row.m_nAddPointAttr >= 3 && row.m_nAddPointAttr <= 7 ? StringText(183 + row.m_nAddPointAttr) : "";
        // The add-point power is written with one decimal.
        lineB = FormatComposite(StringText(eEnumType_SkillFightPointAttr),
                                {e, n1, base, FormatComposite("{0:0.0}", {f}), n2});
    } else {
        lineB = FormatComposite(StringText(bPercent ? eEnumType_SkillFightPointAttr2 : eEnumType_SkillFightPointAttr1),
                                {e, n1});
    }
    if (!lineB.empty()) text += "," + lineB;
    return text;
}

// The numbers come from the player-made skill itself, while the scope word and the special text
// come from the table row that nSkillIcon points to. Without that row there is no text at all.
std::string LogicCommon::GetSkillSpeProInfo_Custom(const CCustomSkill* pSkill, int32_t nLevel, bool bOneLine) {
    if (!pSkill) return {};
    const CSkillTable* table = CSkillTable::Instance();
    const CSkillPair* row = table ? table->GetSkillPair(pSkill->nSkillIcon) : nullptr;
    if (!row) return {};
    const float p =
        (pSkill->fSkillPowerStartMod + static_cast<float>(Tens(nLevel)) * pSkill->fSkillPowerUpMod) * 100.0f;
    const int32_t d = GetExtraDam(nLevel, pSkill->nExtraDamage, pSkill->fWeiLiMod, 0);
    // Unlike GetSkillSpeProInfo, this uses the template with the damage number even when d is
    // below 1.
    std::string text = FormatComposite(StringText(eEnumType_SkillDamEffDesc), {ScopeWord(*row), p, d});
    AppendSpecial(text, SpecialText(*row, nLevel), bOneLine);
    return text;
}

std::string LogicCommon::GetTrickProInfo(int32_t nTrickID, int32_t nTrickLv, bool bHaveExPro) {
    (void)bHaveExPro;
    const CTrickTable* table = CTrickTable::Instance();
    const CTrickPair* row = table ? table->GetTrickPair(nTrickID) : nullptr;
    if (!row) return {};
    std::string main;
    if (row->m_nProIndex >= 1 && row->m_nProValue >= 1) {
        const int32_t a = SaturatingFloatToInt32(CFormula::Formular_TrickProAdd(row->m_nProValue, nTrickLv));
        const std::string& name = AttrName(row->m_nProIndex);
        // A percentage attribute is shown in whole percent: a result of 125 prints as +12%. Other
        // attributes print the number as it is.
        main = IsAttrPer(row->m_nProIndex) ? FormatComposite("{0} +{1}%", {name, a / 10})
                                           : FormatComposite("{0} +{1}", {name, a});
    }
    std::string extra;
    // The extra attribute is tested on its own, so a trick with no main attribute can still show
    // this part.
    if (row->m_nExtraIndex > 0 && row->m_nExtraValue > 0) {
        const int32_t a = SaturatingFloatToInt32(CFormula::Formular_TrickProAdd(row->m_nExtraValue, nTrickLv));
        const std::string& name = AttrName(row->m_nExtraIndex);
        extra = IsAttrPer(row->m_nExtraIndex)
                    ? FormatComposite(StringText(eEnumType_SkillFightPointAttr2), {a / 10, name})
                    : FormatComposite(StringText(eEnumType_SkillFightPointAttr1), {a, name});
    }
    if (main.empty()) return extra;
    if (extra.empty()) return main;
    return main + "," + extra;
}

std::string LogicCommon::GetSkillActString(const CSkillPair* pSkill) {
    if (!pSkill || pSkill->m_eSkillType != eSkill_Type::eType_WaiGong) return {};
    const std::string first = GameTime::GetNumberString(pSkill->GetFirstActID());
    const std::string next = GameTime::GetNumberString(pSkill->m_nNextActID);
    // The text names both ends of the chain, so it is dropped when either number has no text. The
    // start and end variants below make no such check.
    if (first.empty() || next.empty()) return {};
    return FormatComposite(StringText(eEnumType_SkillActInfo), {first, next});
}

std::string LogicCommon::GetSkillActStartString(const CSkillPair* pSkill) {
    if (!pSkill || pSkill->m_eSkillType != eSkill_Type::eType_WaiGong) return {};
    return FormatComposite(StringText(eEnumType_SkillActStartInfo),
                           {GameTime::GetNumberString(pSkill->GetFirstActID())});
}

std::string LogicCommon::GetSkillActEndString(const CSkillPair* pSkill) {
    if (!pSkill || pSkill->m_eSkillType != eSkill_Type::eType_WaiGong) return {};
    return FormatComposite(StringText(eEnumType_SkillActEndInfo), {GameTime::GetNumberString(pSkill->m_nNextActID)});
}

// Turns a percentage attribute into the flat attribute it raises. An index outside the list comes
// back unchanged, so a flat index may be passed in too.
int32_t LogicCommon::GetProIndexByPerIndex(int32_t nAttr) {
    switch (nAttr) {
        case 19: return 5;   // dodge
        case 20: return 16;  // HP
        case 21: return 4;   // defence
        case 22: return 3;   // attack
        case 23: return 6;   // hit
        case 24: return 7;   // crit
        case 25: return 14;  // speed
        case 26: return 1;   // HP maximum
        default: return nAttr;
    }
}

float LogicCommon::GetHeroSpeed(float fBase, int32_t nValue, float fPer) {
    // A value below 1 returns the base at once, so fPer has no effect in that case either.
    if (nValue < 1) return fBase;
    const float p = static_cast<float>(std::pow(static_cast<double>(nValue), 0.8));
    // The base is divided, so a larger value gives a smaller result. The p term stays below 1:
    // with fPer at 0 the result stays above half the base. A value near 22200 gives p of about
    // 3000, so the divisor is 1.5 and a base of 1.5 becomes about 1.0. A negative fPer counts as
    // 0.
    return fBase / (std::max(fPer, 0.0f) + p / (p + 3000.0f) + 1.0f);
}

}  // namespace tolvane
