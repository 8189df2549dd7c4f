/*
 * Binds the two cells of a tip row to its fields and instantiates the factory function through
 * which the table is created.
 */
#include "tables/CLoadingTipsTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CLoadingTipsPair>>& CLoadingTipsTable::Columns() {
    using C = CTableColumn<CLoadingTipsPair>;
    using P = CLoadingTipsPair;
    static const std::vector<C> columns{C::Int(eLoa_ID, &P::m_nID), C::Text(eLoa_info, &P::m_strinfo)};
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CLoadingTipsTable>();

}  // namespace tolvane
