// The item rows the hero unit tests use, looked up here: the item table and
// the hero unit's wire records cannot share a file.

#include "tables/CItemTable.h"

namespace tolvane::test {

const CItemPair* TestItemPair(int32_t nItemID) {
    const CItemTable* table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

}  // namespace tolvane::test
