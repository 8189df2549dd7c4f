/*
 * Describes the window label columns and indexes the rows by their own text, through plain
 * pointers to the rows.
 */
#include "tables/CString_UITable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CString_UIPair>>& CString_UITable::Columns() {
    using C = CTableColumn<CString_UIPair>;
    using P = CString_UIPair;
    static const std::vector<C> columns{C::Int(eStr_ID, &P::m_nID), C::Text(eStr_Info, &P::m_strInfo),
                                        C::Text(eStr_InfoES, &P::m_strInfoES),
                                        C::Text(eStr_InfoComCore, &P::StrInfoComCore)};
    return columns;
}

const CString_UIPair* CString_UITable::GetString_UIPair(const std::string& strID) const {
    CString_UIPair* const* found = m_dicEx.Find(strID);
    return found ? *found : nullptr;
}

// The index points at the rows, so both are emptied together; a leftover entry would also keep
// LoadPair from entering the new row of the same text.
void CString_UITable::ClearData() {
    CsvTable::ClearData();
    m_dicEx.Clear();
}

// If rows 5 and 9 hold the same text, the text leads to row 5 and row 9 is reached by its id
// alone.
void CString_UITable::LoadPair(CString_UIPair& pair) {
    if (!m_dicEx.ContainsKey(pair.m_strInfo)) m_dicEx.Add(pair.m_strInfo, &pair);
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CString_UITable>();

}  // namespace tolvane
