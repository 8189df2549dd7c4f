#pragma once

#include <cstdint>

namespace tolvane {

// The shared random source for background-sound choice and random positions
// near a point. Nothing depends on its exact sequence, only on it being seeded.
struct GameSet {
    // A small seeded generator (splitmix64).
    class Generator {
    public:
        explicit Generator(int32_t seed) : m_state(static_cast<uint64_t>(static_cast<int64_t>(seed))) {}
        // A uniform integer in [0, maxExclusive); 0 for an empty range.
        int32_t Next(int32_t maxExclusive);
        // A uniform double in [0, 1).
        double NextDouble();

    private:
        uint64_t NextBits();
        uint64_t m_state;
    };

    static int32_t seed;
    static Generator random;

    // The background-sound player calls this before each choice: the seed
    // steps on modulo 100 and a new generator starts from it.
    static void Reseed();
    // Seed and generator back to 6 (registered with the process state).
    static void ResetToDefaults();
};

}  // namespace tolvane
