#pragma once

#include <cstdint>

namespace tolvane {

// An item that a row can hand out, with a count range and a rate. The tables
// that fill it from a cell piece (an item id and a count joined by '*') set
// the id and the greatest count only.
struct RewardItem {
    int32_t m_nItemID = 65535;  // none
    int32_t m_nItemCountMin = 0;
    int32_t m_nItemCountMax = 0;
    int32_t m_nRwardRate = 0;
};

}  // namespace tolvane
