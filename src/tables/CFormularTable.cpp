/*
 * Describes the five cells of a formula row to the shared table loader. Each is stored as read
 * with no parser attached, so loading a row does not evaluate its expression text.
 */
#include "tables/CFormularTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CFormularPair>>& CFormularTable::Columns() {
    using C = CTableColumn<CFormularPair>;
    using P = CFormularPair;
    static const std::vector<C> columns{
        C::Int(eFor_ID, &P::m_nID),     C::Text(eFor_Name, &P::m_strName), C::Text(eFor_Formular, &P::m_strFormular),
        C::Int(eFor_Type, &P::m_nType), C::Text(eFor_Desc, &P::m_strDesc),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CFormularTable>();

}  // namespace tolvane
