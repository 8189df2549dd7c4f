/*
 * Declares the three columns of the timeline objects and adds a search by timeline name to the
 * table's lookup by id.
 */
#include "tables/CGameAnimtionsTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CGameAnimtionsPair>>& CGameAnimtionsTable::Columns() {
    using C = CTableColumn<CGameAnimtionsPair>;
    using P = CGameAnimtionsPair;
    static const std::vector<C> columns{C::Int(eGam_ID, &P::m_nID),
                                        C::Text(eGam_TimeLinePrefab, &P::m_strTimeLinePrefab),
                                        C::Text(eGam_Desc, &P::m_strDesc)};
    return columns;
}

const CGameAnimtionsPair* CGameAnimtionsTable::GetGameAnimtionsPair(std::string_view aniName) const {
    // The names have no index, so each call walks the rows until one matches. The row returned
    // still belongs to the table, and callers must not keep it past a reload.
    for (const auto& pair : m_lst)
        if (pair->m_strTimeLinePrefab == aniName) return pair.get();
    return nullptr;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CGameAnimtionsTable>();

}  // namespace tolvane
