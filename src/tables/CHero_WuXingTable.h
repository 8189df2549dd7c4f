#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// The caps one comprehension value sets and the item one cultivation step
// costs.
struct CHero_WuXingPair {
    int32_t m_nMaterialID = 0;  // from the material pair, 0 without one
    int32_t m_nMaterialCnt = 0;
    int32_t m_nWuXingValue = 0;  // the key
    int32_t m_nLevelMax = 0;     // read by nothing
    int32_t m_nSkillCntMax = 0;
    int32_t m_nQualityMax = 0;
    std::string m_strNeedMaterial;  // item id*count

    // The material pair, split at '*' itself: exactly two numbers, else both 0.
    void InitMaterialInfo();
};

// One row per comprehension value, keyed by the value.
class CHero_WuXingTable : public CsvTable<CHero_WuXingTable, CHero_WuXingPair, &CHero_WuXingPair::m_nWuXingValue> {
public:
    enum eHero_WuXingCSV_Enum : int32_t {
        eHer_WuXingValue = 0,
        eHer_LevelMax = 1,
        eHer_SkillCntMax = 2,
        eHer_QualityMax = 3,
        eHer_NeedMaterial = 4,
    };

    static constexpr eAllTables kTableId = eTable_Hero_WuXing;
    static const std::vector<CTableColumn<CHero_WuXingPair>>& Columns();

    const CHero_WuXingPair* GetHero_WuXingPair(int32_t nID) const { return GetPair(nID); }
    // The lowest comprehension value of the rows capped at that quality; 0
    // when no row names it.
    int32_t GetMinWuXingValueByQuality(int32_t nQuality) const;
    void AddWuXingRange(const CHero_WuXingPair* pair);

    int32_t m_nMaxWuXingValue = 1;                    // the highest value of the table, at least 1
    DictionaryView<int32_t, int32_t> dicWuXingRange;  // quality -> lowest value

    void ClearData() override;

protected:
    void LoadPair(CHero_WuXingPair& pair) override;
};

}  // namespace tolvane
