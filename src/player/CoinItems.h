#pragma once

#include <cstdint>

namespace tolvane {

// Items 1 to 4 are the main role's coin attributes of the same number.
inline constexpr int32_t kLastCoinID = 4;
constexpr bool IsCoinID(int32_t nItemID) { return nItemID >= 1 && nItemID <= kLastCoinID; }

}  // namespace tolvane
