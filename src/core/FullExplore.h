#pragma once

#include <cstdint>

namespace tolvane {

// An item id and a count: one item handed out by a table row or a server
// message.
struct FullExplore {
    int32_t nItemID = 0;
    int32_t nCnt = 0;
};

}  // namespace tolvane
