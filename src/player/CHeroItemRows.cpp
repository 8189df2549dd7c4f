#include "player/CHeroItemRows.h"

#include "tables/CItemTable.h"

namespace tolvane {

HeroItemRow DescribeItemRow(const CItemPair* pItem) {
    if (!pItem) return {};
    return HeroItemRow{true, pItem->m_nID, pItem->m_nAttrPro, pItem->m_nAddProType, pItem->m_nAddProValue};
}

HeroItemRow FindItemRow(int32_t nItemID) {
    const CItemTable* table = CItemTable::Instance();
    return DescribeItemRow(table ? table->GetItemPair(nItemID) : nullptr);
}

}  // namespace tolvane
