#pragma once

#include <cstdint>
#include <vector>

namespace tolvane {

// A deck of the numbers 0 .. n-1 dealt without repetition: within one pass of
// n deals every number comes exactly once, then the deck is shuffled again.
// The shuffle draws from the engine's shared random source.
class CRandom {
public:
    explicit CRandom(int32_t nSize) { Create(nSize); }

    // A fresh deck 0, 1, .. nSize-1, then shuffled.
    void Create(int32_t nSize);
    // Drops the deck and records the new size; Create refills it.
    void Init(int32_t nSize);
    // Swaps each position in turn with a position drawn from the whole deck
    // (not only the untouched rest), then starts dealing from the top.
    void Reset();
    // The next card; after the last one the deck is reshuffled first.
    // InvalidOperationError for a deck with no cards.
    int32_t GetRandom();

    int32_t Size() const { return m_nSize; }
    const std::vector<int32_t>& Cards() const { return listRandom; }

private:
    std::vector<int32_t> listRandom;
    int32_t m_nCurr = 0;
    int32_t m_nSize = 0;
};

}  // namespace tolvane
