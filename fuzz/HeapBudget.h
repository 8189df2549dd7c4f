#pragma once

// What one reader may cost: at its peak, reading an input holds at most
// sixteen times the input's bytes of heap, plus 256 KiB for what any read
// sets up. A target that reads within that budget declares one around its
// read; an input that takes more fails the run like a crash (its bytes are
// kept), so the corpus replayed by CI holds the shapes that once cost more.
// The count comes from the sanitizer allocator's hooks: without them (no
// sanitizer) nothing is checked.

#include <cstddef>
#include <cstdio>

#include "testsupport/PeakHeap.h"

namespace tolvane::fuzz {

class HeapBudget {
public:
    HeapBudget(const char* reader, std::size_t inputBytes)
        : m_reader(reader), m_limit(test::PeakHeap::Budget(inputBytes)) {}
    HeapBudget(const HeapBudget&) = delete;
    HeapBudget& operator=(const HeapBudget&) = delete;

    // Checks the peak since the budget began.
    ~HeapBudget() {
        if (!test::PeakHeap::Available()) return;
        const std::size_t peak = m_heap.Peak();
        if (peak <= m_limit) return;
        std::fprintf(stderr, "fuzz: %s held %zu bytes of heap at its peak, over its budget of %zu\n", m_reader, peak,
                     m_limit);
        __builtin_trap();
    }

private:
    const char* m_reader;
    std::size_t m_limit;
    test::PeakHeap m_heap;
};

}  // namespace tolvane::fuzz
