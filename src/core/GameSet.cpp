/*
 * Keeps one shared pseudo-random generator and its seed; equal seeds give equal sequences, and
 * reseeding cycles through a small range of seeds.
 */
#include "core/GameSet.h"

#include "platform/ProcessState.h"

namespace tolvane {

int32_t GameSet::seed = 6;
GameSet::Generator GameSet::random{6};

uint64_t GameSet::Generator::NextBits() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int32_t GameSet::Generator::Next(int32_t maxExclusive) {
    if (maxExclusive <= 0) return 0;
    // Multiply-shift maps 32 random bits onto the range without division.
    const uint64_t bits = NextBits() >> 32;
    // With maxExclusive 10, bits 0x80000000 gives 5 and 0xFFFFFFFF gives 9, so the bound is never
    // reached.
    return static_cast<int32_t>((bits * static_cast<uint64_t>(maxExclusive)) >> 32);
}

// Keeps 53 bits, which a double holds exactly, so the result stays below 1.
double GameSet::Generator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

void GameSet::Reseed() {
    seed = (seed + 1) % 100;
    random = Generator(seed);
}

void GameSet::ResetToDefaults() {
    seed = 6;
    random = Generator(6);
}

namespace {
const bool kResetGameSet = platform::RegisterProcessReset(&GameSet::ResetToDefaults);
}  // namespace

}  // namespace tolvane
