#pragma once

#include <cstdint>

namespace tolvane {

// One reward entry: an item id, a count and a quality. Server records carry
// the id and the count as pairs of a flat number array.
struct SReward {
    int32_t nItemID = 0;
    int32_t nItemCnt = 0;
    int32_t nQuality = 0;

    friend bool operator==(const SReward&, const SReward&) = default;
};

}  // namespace tolvane
