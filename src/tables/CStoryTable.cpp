/*
 * Describes the columns of a story row, pairing each column index with the CStoryPair field that
 * holds the cell, and instantiates the table's factory.
 */
#include "tables/CStoryTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CStoryPair>>& CStoryTable::Columns() {
    using C = CTableColumn<CStoryPair>;
    using P = CStoryPair;
    // Built once, on the first call, and shared afterwards; a new column needs its enum value, its
    // field and its entry here.
    static const std::vector<C> columns{
        C::Int(eSto_id, &P::m_nid),
        C::Int(eSto_NPCID, &P::m_nNPCID),
        C::Text(eSto_Name, &P::m_strName),
        C::Text(eSto_NameES, &P::m_strNameES),
        C::Text(eSto_Context, &P::m_strContext),
        C::Text(eSto_ContextES, &P::m_strContextES),
        C::Int(eSto_NextFlag, &P::m_nNextFlag),
        C::Int(eSto_ResID, &P::m_nResID),
        C::Text(eSto_nameplate, &P::m_strnameplate),
        C::Bool(eSto_ShowTextObj, &P::m_bShowTextObj),
        C::Text(eSto_BgPic, &P::m_strBgPic),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CStoryTable>();

}  // namespace tolvane
