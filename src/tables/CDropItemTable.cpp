/*
 * Maps the columns of a drop row and turns its element text into the list of weighted elements.
 */
#include "tables/CDropItemTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CDropItemPair>>& CDropItemTable::Columns() {
    using C = CTableColumn<CDropItemPair>;
    using P = CDropItemPair;
    static const std::vector<C> columns{
        C::Int(eDro_ID, &P::m_nID),
        C::Int(eDro_MinNum, &P::m_nMinNum),
        C::Int(eDro_MaxNum, &P::m_nMaxNum),
        C::Text(eDro_RandInfo, &P::m_strRandInfo).Parsed(&P::ParseRandInfo),
    };
    return columns;
}

void CDropItemPair::ParseRandInfo() {
    using E = CElement;
    // Appends without clearing, so parsing one row twice would double its elements. "1*20*500"
    // becomes type 1, item 20, weight 500.
    for (const CElement& element :
         TableCell::Records<CElement>(m_strRandInfo, {}, &E::m_nType, &E::m_nItemID, &E::m_nMaxRandMod))
        m_lstElement.push_back(element);
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CDropItemTable>();

}  // namespace tolvane
