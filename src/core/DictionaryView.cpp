#include "core/DictionaryView.h"

#include <random>

namespace tolvane::dictionary_detail {

uint64_t DrawIndexMultiplier() {
    std::random_device source;
    const uint64_t drawn = static_cast<uint64_t>(source()) << 32 ^ static_cast<uint64_t>(source());
    // Mixed with a fixed odd constant so that a source that gives little
    // still leaves a multiplier with bits throughout.
    return (drawn ^ 0x9E3779B97F4A7C15ULL) | 1u;
}

}  // namespace tolvane::dictionary_detail
