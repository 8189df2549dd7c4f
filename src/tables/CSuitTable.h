#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One suit bonus: active while at least m_nCount worn pieces of the suit
// have at least m_nQuality and m_nLevel.
struct CSuitActive {
    int32_t m_nAttrType = 2;  // 2 a level-2 attribute, 3 a skill kind's damage, 4 the final damage
    int32_t m_nProType = 0;
    int32_t m_nProValue = 0;
    int32_t m_nCount = 0;
    int32_t m_nQuality = 1;
    int32_t m_nLevel = 1;
};

// One suit: its six pieces and its bonuses.
struct CSuitPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    int32_t m_nEquipID1 = 0;
    int32_t m_nEquipID2 = 0;
    int32_t m_nEquipID3 = 0;
    int32_t m_nEquipID4 = 0;
    int32_t m_nEquipID5 = 0;
    int32_t m_nEquipID6 = 0;
    std::string m_strAddFightLV2;  // six numbers joined by '*' per bonus, '|' between

    std::vector<CSuitActive> lstSuitProperty;

    // Rebuilds the bonuses from the text; a piece without six numbers is
    // skipped.
    void InitSuitProperty(const std::string& strInfo);
    const std::string& strName() const { return m_strName; }
};

class CSuitTable : public CsvTable<CSuitTable, CSuitPair, &CSuitPair::m_nID> {
public:
    enum eSuitCSV_Enum : int32_t {
        eSui_ID = 0,
        eSui_Name = 1,
        eSui_NameES = 2,
        eSui_EquipID1 = 3,
        eSui_EquipID2 = 4,
        eSui_EquipID3 = 5,
        eSui_EquipID4 = 6,
        eSui_EquipID5 = 7,
        eSui_EquipID6 = 8,
        eSui_AddFightLV2 = 9,
    };

    static constexpr eAllTables kTableId = eTable_Suit;
    static const std::vector<CTableColumn<CSuitPair>>& Columns();

    const CSuitPair* GetSuitPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
