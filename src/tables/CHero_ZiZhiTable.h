#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One aptitude range: its genius slots, the chances of the genius qualities
// (thousandths) and the items of a cultivation step and of a genius reroll.
struct CHero_ZiZhiPair {
    int32_t m_nID = 0;
    std::string m_strName;
    int32_t m_nZiZhiValue = 0;     // first value of the range
    int32_t m_nZiZhiEndValue = 0;  // last value, inclusive
    int32_t m_nNeedID = 0;
    int32_t m_nNeedCount = 0;
    int32_t m_nGeniusCount = 0;
    int32_t m_nRate1 = 0;
    int32_t m_nRate2 = 0;
    int32_t m_nRate3 = 0;
    int32_t m_nRate4 = 0;
    int32_t m_nRate5 = 0;
    int32_t m_nRate6 = 0;
    int32_t m_nResetItemID = 0;
    int32_t m_nResetNeedCount = 0;
};

// The aptitude scale in ranges. Overlapping ranges resolve to the earlier
// row; a gap between ranges holds no row.
class CHero_ZiZhiTable : public CsvTable<CHero_ZiZhiTable, CHero_ZiZhiPair, &CHero_ZiZhiPair::m_nID> {
public:
    enum eHero_ZiZhiCSV_Enum : int32_t {
        eHer_ID = 0,
        eHer_Name = 1,
        eHer_ZiZhiValue = 2,
        eHer_ZiZhiEndValue = 3,
        eHer_NeedID = 4,
        eHer_NeedCount = 5,
        eHer_GeniusCount = 6,
        eHer_Rate1 = 7,
        eHer_Rate2 = 8,
        eHer_Rate3 = 9,
        eHer_Rate4 = 10,
        eHer_Rate5 = 11,
        eHer_Rate6 = 12,
        eHer_ResetItemID = 13,
        eHer_ResetNeedCount = 14,
    };

    static constexpr eAllTables kTableId = eTable_Hero_ZiZhi;
    static const std::vector<CTableColumn<CHero_ZiZhiPair>>& Columns();

    const CHero_ZiZhiPair* GetHero_ZiZhiPair(int32_t nID) const { return GetPair(nID); }
    // The first row in file order whose range holds the value; null for a
    // negative value or one no range holds.
    const CHero_ZiZhiPair* GetHero_ZiZhiPairByValue(int32_t nValue) const;
    // The first row in file order with that many genius slots.
    const CHero_ZiZhiPair* GetHero_ZiZhiPairByCount(int32_t nGeiusCount) const;

    int32_t m_nMaxZiZhiValue = 0;  // the highest range end
    int32_t m_nMaxZiZhiCount = 1;  // the most genius slots, at least 1

    void ClearData() override;

protected:
    void LoadPair(CHero_ZiZhiPair& pair) override;
};

}  // namespace tolvane
