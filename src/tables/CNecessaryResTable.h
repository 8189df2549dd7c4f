#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

enum eNecessaryResCSV_Enum : int32_t {
    eNec_ID = 0,
    eNec_Name = 1,
    eNec_intro = 2,
};

// One resource the launch loads before the game starts.
struct CNecessaryResPair {
    int32_t m_nID = 0;
    std::string m_strName;  // name in the resource catalogue
    std::string m_strintro;
};

// The resources loaded before the game starts, in file order.
class CNecessaryResTable : public CsvTable<CNecessaryResTable, CNecessaryResPair, &CNecessaryResPair::m_nID> {
public:
    static constexpr eAllTables kTableId = eTable_NecessaryRes;
    static const std::vector<CTableColumn<CNecessaryResPair>>& Columns();

    const CNecessaryResPair* GetNecessaryResPair(int32_t nID) const { return GetPair(nID); }

    // The rows stay for the whole process.
    void ClearData() override {}

protected:
    void _Save() override {}
};

}  // namespace tolvane
