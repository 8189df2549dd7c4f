#pragma once

#include <cstdint>

namespace tolvane {

class CPack;

// The main role's main bag; null without a main role.
CPack* MainBag();
// How many of an item id the main bag holds, counting bag entries only:
// currencies live in attributes, which CMainRole::GetItemCount adds. 0
// without a main role and for ids outside 1..65534.
int32_t MainBagCount(int32_t nItemID);

}  // namespace tolvane
