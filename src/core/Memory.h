#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace tolvane {

// Fast fill of an array with one value (grid scans, slot tables).
class Memory {
public:
    // The first 32 elements are set one by one; after that the filled front is
    // copied onwards in blocks that double in size, which beats an element loop
    // on long arrays.
    template <class T>
    static void MemSet(std::span<T> array, const T& value) {
        const size_t length = array.size();
        constexpr size_t kFirst = 32;
        size_t filled = std::min(kFirst, length);
        for (size_t i = 0; i < filled; ++i) array[i] = value;
        for (size_t block = kFirst; filled < length; block *= 2) {
            const size_t n = std::min(block, length - filled);
            std::copy_n(array.begin(), n, array.begin() + static_cast<std::ptrdiff_t>(filled));
            filled += n;
        }
    }
};

}  // namespace tolvane
