#pragma once

#include <cstdint>

// What the hero unit reads of an item row, for the files that cannot see the
// item table next to the wire records (both name an eType_Max).

namespace tolvane {

struct CItemPair;

struct HeroItemRow {
    bool bFound = false;
    int32_t nID = 0;
    int32_t nAttrPro = 0;  // 1: a level-1 pill, 2: a level-2 pill
    int32_t nAddProType = 0;
    int32_t nAddProValue = 0;
};

HeroItemRow DescribeItemRow(const CItemPair* pItem);
HeroItemRow FindItemRow(int32_t nItemID);
// Whether the item's equipment row is a special weapon with that id.
bool IsSpeWeaponItem(int32_t nItemID, int32_t nSpeWeaponID);

}  // namespace tolvane
