#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

enum eFormularCSV_Enum : int32_t {
    eFor_ID = 0,
    eFor_Name = 1,
    eFor_Formular = 2,
    eFor_Type = 3,
    eFor_Desc = 4,
};

// One fight formula: its id and its expression text.
struct CFormularPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strFormular;
    int32_t m_nType = 0;
    std::string m_strDesc;
};

// The fight formulas by id. The launch hands every row, in file order, to
// the fight rules' formula set. The texts come from the downloaded pack and
// are only held here: the fight rules' evaluator runs them, and it accepts
// nothing but arithmetic.
class CFormularTable : public CsvTable<CFormularTable, CFormularPair, &CFormularPair::m_nID> {
public:
    static constexpr eAllTables kTableId = eTable_Formular;
    static const std::vector<CTableColumn<CFormularPair>>& Columns();

    const CFormularPair* GetFormularPair(int32_t nID) const { return GetPair(nID); }

protected:
    // The formulas are never written back by the tools.
    void _Save() override {}
};

}  // namespace tolvane
