#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tolvane {

// Knuth's subtractive generator with the seed constant 161803398 and a
// 56-entry state (entry 0 unused), the general-purpose generator the map
// noise and the cave fill draw from. Raw values lie in [0, 2147483647).
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    // The next raw value.
    int32_t NextRaw();
    // A double in [0, 1): the next raw value times 1 / 2147483647.
    double NextDouble();
    // An integer in [minValue, maxValue): the integer part of
    // NextDouble() × (maxValue − minValue), plus minValue; minValue when the
    // range is empty.
    int32_t Next(int32_t minValue, int32_t maxValue);

    // The seed of a seed text: 32-bit FNV-1a over the text's UTF-8 bytes
    // (offset basis 2166136261, prime 16777619), read as a signed 32-bit
    // value. Saved maps keep their grid, so only fresh maps depend on it.
    static int32_t HashSeedText(std::string_view text);

private:
    static constexpr int32_t kBig = 2147483647;
    static constexpr int32_t kSeed = 161803398;

    std::array<int32_t, 56> m_state{};
    int32_t m_next = 0;
    int32_t m_nextP = 21;
};

}  // namespace tolvane
