/*
 * Spreads one integer seed over a 55-value table, then walks two cursors round it: each draw
 * subtracts one entry from another and stores the result back. Doubles and ranged integers are
 * both scaled from one such draw, so each call of either kind moves the shared sequence on by one
 * step.
 */
#include "mapgen/SubtractiveRandom.h"

#include <limits>

#include "core/Rounding.h"

namespace tolvane {

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The magnitude of the seed; the one seed without one counts as the largest.
    const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? kBig : (seed < 0 ? -seed : seed);
    int32_t mj = kSeed - subtraction;
    m_state[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each entry from 1 to 54 once: 21,
        // 42, 8 and so on.
        const int32_t ii = (21 * i) % 55;
        m_state[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, kBig);
        mj = m_state[ii];
    }
    for (int32_t k = 1; k < 5; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            // The state starts with a negative entry for seeds above the
            // seed constant; the generator's arithmetic wraps.
            m_state[i] = WrapSub(m_state[i], m_state[1 + (i + 30) % 55]);
            if (m_state[i] < 0) m_state[i] = WrapAdd(m_state[i], kBig);
        }
    }
}

int32_t SubtractiveRandom::NextRaw() {
    if (++m_next >= 56) m_next = 1;
    if (++m_nextP >= 56) m_nextP = 1;
    int32_t value = WrapSub(m_state[m_next], m_state[m_nextP]);
    // Keeps raw values below kBig, so NextDouble stays below 1.
    if (value == kBig) --value;
    if (value < 0) value = WrapAdd(value, kBig);
    m_state[m_next] = value;
    return value;
}

double SubtractiveRandom::NextDouble() { return NextRaw() * (1.0 / kBig); }

int32_t SubtractiveRandom::Next(int32_t minValue, int32_t maxValue) {
    if (maxValue <= minValue) return minValue;
    // Taken in 64 bits, since the span between two int32 values can exceed int32.
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    return static_cast<int32_t>(static_cast<int64_t>(NextDouble() * static_cast<double>(range)) + minValue);
}

int32_t SubtractiveRandom::HashSeedText(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace tolvane
