#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

enum eGameAnimtionsCSV_Enum : int32_t {
    eGam_ID = 0,
    eGam_TimeLinePrefab = 1,
    eGam_Desc = 2,
};

// One timeline object by id.
struct CGameAnimtionsPair {
    int32_t m_nID = 0;
    std::string m_strTimeLinePrefab;
    std::string m_strDesc;
};

// The timeline objects. A repeated id keeps its first row in the dictionary
// and loading goes on: the shipped file relies on it.
class CGameAnimtionsTable
    : public CsvTable<CGameAnimtionsTable, CGameAnimtionsPair, &CGameAnimtionsPair::m_nID, eDuplicateKey::KeepFirst> {
public:
    static constexpr eAllTables kTableId = eTable_GameAnimtions;
    static const std::vector<CTableColumn<CGameAnimtionsPair>>& Columns();

    const CGameAnimtionsPair* GetGameAnimtionsPair(int32_t nID) const { return GetPair(nID); }
    // The first row in file order whose timeline name is aniName (exact).
    const CGameAnimtionsPair* GetGameAnimtionsPair(std::string_view aniName) const;
};

}  // namespace tolvane
