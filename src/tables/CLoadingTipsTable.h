#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

enum eLoadingTipsCSV_Enum : int32_t {
    eLoa_ID = 0,
    eLoa_info = 1,
};

// One numbered tip shown while a map loads.
struct CLoadingTipsPair {
    int32_t m_nID = 0;
    std::string m_strinfo;
};

class CLoadingTipsTable : public CsvTable<CLoadingTipsTable, CLoadingTipsPair, &CLoadingTipsPair::m_nID> {
public:
    static constexpr eAllTables kTableId = eTable_LoadingTips;
    static const std::vector<CTableColumn<CLoadingTipsPair>>& Columns();

    const CLoadingTipsPair* GetLoadingTipsPair(int32_t nID) const { return GetPair(nID); }

protected:
    // The tips are never written back by the tools.
    void _Save() override {}
};

}  // namespace tolvane
