#pragma once

#include <cstdint>

// Plain item entries shared by the configuration tables and the server
// messages that hand out items.

namespace tolvane {

// An item id and a count.
struct FullExplore {
    int32_t nItemID = 0;
    int32_t nCnt = 0;
};

// A reward entry: item id, count and quality.
struct SReward {
    int32_t nItemID = 0;
    int32_t nItemCnt = 0;
    int32_t nQuality = 0;
};

}  // namespace tolvane
