#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One reward box of the skill draw: two needed counts and their rewards.
struct CSkillTenConBoxPair {
    DictionaryView<int32_t, int32_t> m_dicReward;    // item -> count
    DictionaryView<int32_t, int32_t> m_dicRewardEx;  // item -> count

    int32_t m_nID = 0;  // the box number, 1 to the number of boxes
    int32_t m_nNeedCount = 0;
    std::string m_strReward;  // item*count|...
    int32_t m_nNeedCountEx = 0;
    std::string m_strRewardEx;

    // The reward maps from their cells; an item that is not two numbers is
    // left out, an item id named twice in one cell is an error of the cell.
    void InitData();
};

// The reward boxes, a cycle looked up by the running count of draws.
class CSkillTenConBoxTable : public CsvTable<CSkillTenConBoxTable, CSkillTenConBoxPair, &CSkillTenConBoxPair::m_nID> {
public:
    enum eSkillTenConBoxCSV_Enum : int32_t {
        eSki_ID = 0,
        eSki_NeedCount,
        eSki_Reward,
        eSki_NeedCountEx,
        eSki_RewardEx,
    };

    static constexpr eAllTables kTableId = eTable_SkillTenConBox;
    static const std::vector<CTableColumn<CSkillTenConBoxPair>>& Columns();

    const CSkillTenConBoxPair* GetSkillTenConBoxPair(int32_t nID) const { return GetPair(nID); }
    // The box of a running count: counts go round the boxes (with 5 boxes,
    // 0 to 4 give boxes 1 to 5 and 5 gives box 1 again); null without it.
    const CSkillTenConBoxPair* GetBoxPairByCount(int32_t nBoxCount) const;

    int32_t m_nMaxBoxCount = 0;  // the rows loaded

    // Empties the rows and counts the boxes from none again.
    void ClearData() override;

protected:
    void LoadPair(CSkillTenConBoxPair& pair) override;
};

}  // namespace tolvane
