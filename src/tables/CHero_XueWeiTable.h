#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "platform/Vector3.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One acupoint of a meridian: where its button stands in the meridian
// picture, the level-2 attribute bonuses it adds once learned and the items
// learning it consumes.
struct CHero_XueWeiPair {
    DictionaryView<int32_t, int32_t> m_dicXueWeiPro;  // enumFightingLV2 index -> amount, cell order
    DictionaryView<int32_t, int32_t> m_dicNeedItem;   // item id -> count
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strDesc;
    int32_t m_nJIngMainID = 0;  // the owning meridian
    float m_vecShowPos_x = 0;   // local UI units
    float m_vecShowPos_y = 0;
    float m_vecShowPos_z = 0;
    int32_t m_nShowNamePos = 0;     // 1 above, 2 right, 3 below, 4 left, else centred
    int32_t m_nNeedTime = 0;        // read by nothing
    std::string m_strActiveEffect;  // index*amount|...
    std::string m_strNeedItem;      // item*count|...

    // Split at '|' and '*' themselves, as the meridian cells are.
    void InitXueWeiAddPro();
    void InitNeedItem();

    // Every bonus with a positive amount and a key of 0 or more, each
    // followed by a line break or three blanks.
    std::string GetProInfo(bool bLine) const;
    // The pivot of the name label: 3 (left edge) on the right of the button,
    // 5 (right edge) on its left, else 4 (centre).
    int32_t GetXueWeiNameShowPivot() const;
    // The name label's offset from the button.
    platform::Vector3 GetXueWeiNameShowPos() const;
};

// The acupoints, in file order.
class CHero_XueWeiTable : public CsvTable<CHero_XueWeiTable, CHero_XueWeiPair, &CHero_XueWeiPair::m_nID> {
public:
    enum eHero_XueWeiCSV_Enum : int32_t {
        eHer_ID = 0,
        eHer_Name = 1,
        eHer_Desc = 2,
        eHer_JIngMainID = 3,
        eHer_ShowPos = 4,
        eHer_ShowNamePos = 5,
        eHer_NeedTime = 6,
        eHer_ActiveEffect = 7,
        eHer_NeedItem = 8,
    };

    static constexpr eAllTables kTableId = eTable_Hero_XueWei;
    static const std::vector<CTableColumn<CHero_XueWeiPair>>& Columns();

    const CHero_XueWeiPair* GetHero_XueWeiPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
