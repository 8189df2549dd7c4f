#pragma once

#include <cstdint>

namespace tolvane {

// A cell position that moving creatures queue for sending.
struct Point {
    uint32_t x = 0;
    uint32_t y = 0;

    // The byte size of the two fields.
    static constexpr int32_t GetSize() { return 8; }
    void Clear() { x = y = 0; }
};

}  // namespace tolvane
