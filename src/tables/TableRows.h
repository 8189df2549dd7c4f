#pragma once

#include <cstdint>

namespace tolvane {

struct CItemPair;
struct CIntensifyPair;
struct CEquipMakePair;

// The rows the windows only read, from the loaded tables: null without the
// table or the row.
const CItemPair* ItemRow(int32_t nItemID);  // null for ids below 1 too
const CIntensifyPair* IntensifyRow(int32_t nLevel);
const CEquipMakePair* EquipMakeRow(int32_t nID);  // null for ids below 1 too

}  // namespace tolvane
