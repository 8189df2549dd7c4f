#pragma once

#include <cstdint>

namespace tolvane {

// An integer point of the path search and navigation code (y up). The
// ground-plane geometry reads only x and z.
struct Int3 {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

}  // namespace tolvane
