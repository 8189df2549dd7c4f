/*
 * Turns the property cells of an equipment row into numbers and computes scaled base values from
 * them. Parsing comes first: the getters and ScaledBaseValue read the parsed list and bounds, not
 * the cell text. Base properties are addressed by their position in the list, added ranges by
 * property type. ScaledBaseValue also draws on the quality and intensify tables, and copes with
 * either being absent.
 */
#include "tables/CEquipPro.h"

#include <cmath>

#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "tables/CEquipQualityTable.h"
#include "tables/CIntensifyTable.h"
#include "tables/TableCell.h"

namespace tolvane {

void CEquipProperties::UpdateProRange() {
    ParseBasePro();
    ParseRange(m_strAddAttackRange, m_nAttackMin, m_nAttackMax);
    ParseRange(m_strAddDefRange, m_nDefMin, m_nDefMax);
    ParseRange(m_strAddDodgeRange, m_nDodgeMin, m_nDodgeMax);
    ParseRange(m_strAddHitRange, m_nHitMin, m_nHitMax);
    ParseRange(m_strAddHPRange, m_nHpMin, m_nHpMax);
    ParseRange(m_strAddCritRange, m_nCriteMin, m_nCriteMax);
    ParseRange(m_strAddCritDefRange, m_nCritDefMin, m_nCritDefMax);
    ParseRange(m_strAddDamDeepenRange, m_nDamDeepenMin, m_nDamDeepenMax);
    ParseRange(m_strAddDamCutRange, m_nDamMin, m_nDamMax);
    ParseRange(m_strAddExpExRange, m_nAddExpExMin, m_nAddExpExMax);
    ParseRange(m_strAddMoneyExRange, m_nAddMoneyExMin, m_nAddMoneyExMax);
    ParseRange(m_strAddRestoreHPRange, m_nRestoreHPMin, m_nRestoreHPMax);
}

// Meant to run once per row: a second run adds the same records again, so two base properties
// would count as four.
void CEquipProperties::ParseBasePro() {
    for (const CEquipPro& pro :
         TableCell::Records<CEquipPro>(m_strBasePro, {}, &CEquipPro::m_nProType, &CEquipPro::m_nProValue))
        m_lstBasePro.push_back(pro);
}

void CEquipProperties::ParseRange(const std::string& text, int32_t& nMin, int32_t& nMax) {
    CellOptions range;
    // A range has the part separator between its two numbers, where a base property record uses
    // the default field separator.
    range.cField = GlobleConfig::m_cSplitSymbol_Part;  // min|max
    if (const auto pair = TableCell::Pair(text, range)) {
        // Both bounds are set together or not at all. On a fresh row, a cell that is no pair
        // therefore leaves the range at 0 to 0.
        nMin = pair->first;
        nMax = pair->second;
    }
}

void CEquipProperties::GetBasePro(int32_t nIndex, int32_t& nBaseType, int32_t& nBaseValue) const {
    nBaseType = 0;
    nBaseValue = 0;
    if (const CEquipPro* pro = GetBaseProByIndex(nIndex)) {
        nBaseType = pro->m_nProType;
        nBaseValue = pro->m_nProValue;
    }
}

const CEquipPro* CEquipProperties::GetBaseProByIndex(int32_t nIndex) const {
    // A negative index would pass the upper test and become huge in the cast below. The pointer
    // returned goes stale once ParseBasePro appends to the list.
    if (nIndex < 0 || nIndex >= GetBaseProCount()) return nullptr;
    return &m_lstBasePro[static_cast<size_t>(nIndex)];
}

void CEquipProperties::GetProRange(int32_t nIndex, int32_t& nMin, int32_t& nMax) const {
    // Each bound by its own field: the two are neighbours in the record,
    // but reading one through the other's address is not allowed.
    const auto range = [&](int32_t CEquipProperties::*min, int32_t CEquipProperties::*max) {
        nMin = this->*min;
        nMax = this->*max;
    };
    // The index is a property type, not a cell position: 1 is HP although its range is parsed
    // fifth, and 10 is the damage cut range, kept in m_nDamMin and m_nDamMax.
    switch (nIndex) {
        case 1: range(&CEquipProperties::m_nHpMin, &CEquipProperties::m_nHpMax); break;
        case 3: range(&CEquipProperties::m_nAttackMin, &CEquipProperties::m_nAttackMax); break;
        case 4: range(&CEquipProperties::m_nDefMin, &CEquipProperties::m_nDefMax); break;
        case 5: range(&CEquipProperties::m_nDodgeMin, &CEquipProperties::m_nDodgeMax); break;
        case 6: range(&CEquipProperties::m_nHitMin, &CEquipProperties::m_nHitMax); break;
        case 7: range(&CEquipProperties::m_nCriteMin, &CEquipProperties::m_nCriteMax); break;
        case 8: range(&CEquipProperties::m_nCritDefMin, &CEquipProperties::m_nCritDefMax); break;
        case 9: range(&CEquipProperties::m_nDamDeepenMin, &CEquipProperties::m_nDamDeepenMax); break;
        case 10: range(&CEquipProperties::m_nDamMin, &CEquipProperties::m_nDamMax); break;
        case 11: range(&CEquipProperties::m_nAddExpExMin, &CEquipProperties::m_nAddExpExMax); break;
        case 12: range(&CEquipProperties::m_nAddMoneyExMin, &CEquipProperties::m_nAddMoneyExMax); break;
        case 13: range(&CEquipProperties::m_nRestoreHPMin, &CEquipProperties::m_nRestoreHPMax); break;
        default: return;
    }
}

bool CEquipProperties::ScaledBaseValue(int32_t nIndex, int32_t nQuality, int32_t nQiangHuaLvl, int32_t& nValue) const {
    const CEquipPro* pro = GetBaseProByIndex(nIndex);
    if (!pro) return false;
    // Without the table or a row for the quality, the scale stays 1 and the quality changes
    // nothing.
    float q = 1.0f;
    if (const CEquipQualityTable* qualities = CEquipQualityTable::Instance())
        if (const CEquipQualityPair* row = qualities->GetEquipQualityPair(nQuality)) q = row->m_fQiHuaScale;
    float s = 1.0f;
    // The scale is asked for by property type, so one level can scale two properties differently.
    if (const CIntensifyTable* levels = CIntensifyTable::Instance())
        if (const CIntensifyPair* row = levels->GetIntensifyPair(nQiangHuaLvl))
            s = row->GetIntensifyScale(pro->m_nProType);
    if (s <= 1.0f) s = 1.0f;  // intensifying never lowers a value
    // Single precision in this order: 1.5 x 100 x 1.2 is exactly 180 here,
    // where a double product would round up to 181.
    const float x = (q * static_cast<float>(pro->m_nProValue)) * s;
    // With 1.5, 101 and 1 the product is 151.5 and the result 152. The conversion saturates, so a
    // product beyond the int32 range ends at the limit.
    nValue = SaturatingFloatToInt32(std::ceil(x));
    return true;
}

}  // namespace tolvane
