#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One breakthrough requirement: a count of skills of a quality.
struct CSkillTuPoInfo {
    int64_t m_nItemID = 0;  // 0 when built from the table
    int32_t m_nCount = 0;
    int32_t m_nQuality = 0;
};

// The breakthrough needs of a skill per quality 1 to 7. A cell of one item
// "a*b" reads two ways: material item a and count b for the detail window,
// and one requirement of b skills of quality a for the hero code; a cell of
// several items gives requirements only.
struct CSkillTuPoPair {
    static constexpr int32_t kQualities = 7;

    int32_t m_nItemID1 = 0;
    int32_t m_nItemCount1 = 0;
    int32_t m_nItemID2 = 0;
    int32_t m_nItemCount2 = 0;
    int32_t m_nItemID3 = 0;
    int32_t m_nItemCount3 = 0;
    int32_t m_nItemID4 = 0;
    int32_t m_nItemCount4 = 0;
    int32_t m_nItemID5 = 0;
    int32_t m_nItemCount5 = 0;
    int32_t m_nItemID6 = 0;
    int32_t m_nItemCount6 = 0;
    int32_t m_nItemID7 = 0;
    int32_t m_nItemCount7 = 0;
    DictionaryView<int32_t, std::vector<CSkillTuPoInfo>> m_dicQuality;  // quality -> requirements

    int32_t m_nID = 0;
    std::string m_strQuality1;
    std::string m_strQuality2;
    std::string m_strQuality3;
    std::string m_strQuality4;
    std::string m_strQuality5;
    std::string m_strQuality6;
    std::string m_strQuality7;

    void InitData();
    // Copies of the requirements of a quality, in cell order; empty without.
    std::vector<CSkillTuPoInfo> GetNeedQuality(int32_t nQuality) const;
    // The material of a quality 1 to 7; any other quality leaves both outputs.
    void GetNeedMaterialByQuality(int32_t nQuality, int32_t& nItemID, int32_t& nCount) const;

private:
    // The material fields and the cell of quality n at index n - 1.
    static const std::array<int32_t CSkillTuPoPair::*, kQualities> kItemIDs;
    static const std::array<int32_t CSkillTuPoPair::*, kQualities> kItemCounts;
    static const std::array<std::string CSkillTuPoPair::*, kQualities> kCells;
};

class CSkillTuPoTable : public CsvTable<CSkillTuPoTable, CSkillTuPoPair, &CSkillTuPoPair::m_nID> {
public:
    enum eSkillTuPoCSV_Enum : int32_t {
        eSki_ID = 0,
        eSki_Quality1,
        eSki_Quality2,
        eSki_Quality3,
        eSki_Quality4,
        eSki_Quality5,
        eSki_Quality6,
        eSki_Quality7,
    };

    static constexpr eAllTables kTableId = eTable_SkillTuPo;
    static const std::vector<CTableColumn<CSkillTuPoPair>>& Columns();

    const CSkillTuPoPair* GetSkillTuPoPair(int32_t nID) const { return GetPair(nID); }

protected:
    void LoadPair(CSkillTuPoPair& pair) override { pair.InitData(); }
};

}  // namespace tolvane
