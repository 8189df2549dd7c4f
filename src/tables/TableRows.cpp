/*
 * Fetches single rows through each table's current instance on every call, keeping no pointer
 * between calls, so one null test covers both failures.
 */
#include "tables/TableRows.h"

#include "tables/CEquipMakeTable.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"

namespace tolvane {

const CItemPair* ItemRow(int32_t nItemID) {
    const CItemTable* table = CItemTable::Instance();
    return table && nItemID > 0 ? table->GetItemPair(nItemID) : nullptr;
}

// Level 0 and negative levels go to the table unfiltered, unlike the ids of the other two lookups.
const CIntensifyPair* IntensifyRow(int32_t nLevel) {
    const CIntensifyTable* table = CIntensifyTable::Instance();
    return table ? table->GetIntensifyPair(nLevel) : nullptr;
}

const CEquipMakePair* EquipMakeRow(int32_t nID) {
    const CEquipMakeTable* table = CEquipMakeTable::Instance();
    return table && nID > 0 ? table->GetEquipMakePair(nID) : nullptr;
}

}  // namespace tolvane
