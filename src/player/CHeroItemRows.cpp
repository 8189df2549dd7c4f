/*
 * Looks up item and equipment rows and hands back plain values, so that callers need no table
 * types. A missing table or row gives a HeroItemRow with bFound false, or false from the weapon
 * check.
 */
#include "player/CHeroItemRows.h"

#include "tables/CEquipTable.h"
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

bool IsSpeWeaponItem(int32_t nItemID, int32_t nSpeWeaponID) {
    const CEquipTable* table = CEquipTable::Instance();
    const CEquipPair* row = table ? table->GetEquipPair(nItemID) : nullptr;
    return row && row->m_bIsSpeWeapon && row->m_nID == nSpeWeaponID;
}

}  // namespace tolvane
