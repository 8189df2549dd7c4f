#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

// One base property of an equipment row: an enumFightingLV2 index and its
// base value.
struct CEquipPro {
    int32_t m_nProType = 0;
    int32_t m_nProValue = 0;
};

// The property cells that the equipment and the suit equipment rows share:
// the base properties and the ranges of the twelve random added properties,
// with the rules that read them.
struct CEquipProperties {
    std::string m_strBasePro;         // type*value|...
    std::string m_strAddAttackRange;  // min|max, the same for every range
    std::string m_strAddDefRange;
    std::string m_strAddDodgeRange;
    std::string m_strAddHitRange;
    std::string m_strAddHPRange;
    std::string m_strAddCritRange;
    std::string m_strAddCritDefRange;
    std::string m_strAddDamDeepenRange;
    std::string m_strAddDamCutRange;
    std::string m_strAddExpExRange;
    std::string m_strAddMoneyExRange;
    std::string m_strAddRestoreHPRange;

    std::vector<CEquipPro> m_lstBasePro;  // cell order
    int32_t m_nAttackMin = 0, m_nAttackMax = 0;
    int32_t m_nDefMin = 0, m_nDefMax = 0;
    int32_t m_nDodgeMin = 0, m_nDodgeMax = 0;
    int32_t m_nHitMin = 0, m_nHitMax = 0;
    int32_t m_nHpMin = 0, m_nHpMax = 0;
    int32_t m_nCriteMin = 0, m_nCriteMax = 0;
    int32_t m_nCritDefMin = 0, m_nCritDefMax = 0;
    int32_t m_nDamDeepenMin = 0, m_nDamDeepenMax = 0;
    int32_t m_nDamMin = 0, m_nDamMax = 0;
    int32_t m_nAddExpExMin = 0, m_nAddExpExMax = 0;
    int32_t m_nAddMoneyExMin = 0, m_nAddMoneyExMax = 0;
    int32_t m_nRestoreHPMin = 0, m_nRestoreHPMax = 0;

    // Appends the base properties (the list is not emptied first), then
    // reads the twelve ranges.
    void UpdateProRange();
    void ParseBasePro();
    // A range cell of exactly two pieces gives min and max; any other cell
    // leaves both as they are.
    static void ParseRange(const std::string& text, int32_t& nMin, int32_t& nMax);

    // Type and value of a base property; 0 and 0 outside the list.
    void GetBasePro(int32_t nIndex, int32_t& nBaseType, int32_t& nBaseValue) const;
    int32_t GetBaseProCount() const { return static_cast<int32_t>(m_lstBasePro.size()); }
    const CEquipPro* GetBaseProByIndex(int32_t nIndex) const;
    // The range of an added property by its enumFightingLV2 index (1 and 3
    // to 13); any other index leaves the values unchanged.
    void GetProRange(int32_t nIndex, int32_t& nMin, int32_t& nMax) const;

protected:
    // The base value of a base property before the level is added: the
    // quality scale times the value times the intensify scale (never below
    // 1), in single precision, rounded up. False outside the list.
    bool ScaledBaseValue(int32_t nIndex, int32_t nQuality, int32_t nQiangHuaLvl, int32_t& nValue) const;
};

}  // namespace tolvane
