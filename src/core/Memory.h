#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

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

    // Room in the list for `more` elements about to be added together. A
    // reader that knows how many records an element of its input holds
    // sizes the list for them at once: grown one by one, a list of many tiny
    // records ends up to twice as large as it needs and, while it grows, has
    // both its old and its new array alive. Room still at least doubles, so
    // that many small batches cost linear time.
    template <class T>
    static void MakeRoom(std::vector<T>& list, size_t more) {
        if (list.size() + more <= list.capacity()) return;
        list.reserve(std::max(list.size() + more, 2 * list.capacity()));
    }
};

}  // namespace tolvane
