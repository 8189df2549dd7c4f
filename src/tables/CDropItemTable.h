#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One drop: how many draws it makes and the weighted elements a draw can
// give (the shared logic makes the draws).
struct CDropItemPair {
    // One element: its kind, the item (for kinds 5 and 6 an amount) and its
    // weight out of 100000.
    struct CElement {
        int32_t m_nType = 0;
        int32_t m_nItemID = 0;
        int32_t m_nMaxRandMod = 0;
    };

    int32_t m_nID = 0;
    int32_t m_nMinNum = 0;
    int32_t m_nMaxNum = 0;      // 0 or less: the drop gives nothing
    std::string m_strRandInfo;  // type*item*weight|...

    std::vector<CElement> m_lstElement;  // cell order

    // Appends the elements of the text; a piece without three numbers is
    // skipped.
    void ParseRandInfo();
};

class CDropItemTable : public CsvTable<CDropItemTable, CDropItemPair, &CDropItemPair::m_nID> {
public:
    enum eDropItemCSV_Enum : int32_t {
        eDro_ID = 0,
        eDro_MinNum = 1,
        eDro_MaxNum = 2,
        eDro_RandInfo = 3,
    };

    static constexpr eAllTables kTableId = eTable_DropItem;
    static const std::vector<CTableColumn<CDropItemPair>>& Columns();

    const CDropItemPair* GetDropItemPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
