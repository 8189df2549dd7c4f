/*
 * Maps the three cells of a resource row to its fields through a list built on the first call, and
 * instantiates the table's factory function.
 */
#include "tables/CNecessaryResTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CNecessaryResPair>>& CNecessaryResTable::Columns() {
    using C = CTableColumn<CNecessaryResPair>;
    using P = CNecessaryResPair;
    static const std::vector<C> columns{C::Int(eNec_ID, &P::m_nID), C::Text(eNec_Name, &P::m_strName),
                                        C::Text(eNec_intro, &P::m_strintro)};
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CNecessaryResTable>();

}  // namespace tolvane
