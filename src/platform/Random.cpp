/*
 * Keeps one process-wide random source in a slot and implements the default generator behind it.
 * Seeding spreads one 64-bit value over two state words, and the draws take their bits from Next,
 * so they share a single sequence. A reset registered during static initialisation puts the
 * fixed-seed default back.
 */
#include "platform/Random.h"

#include <chrono>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/ProcessState.h"
#include "platform/SecureRandom.h"

namespace tolvane::platform {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Built on the first call, so code that runs during static initialisation can already use it.
std::shared_ptr<IRandomSource>& SourceSlot() {
    static std::shared_ptr<IRandomSource> source = std::make_shared<SeededRandomSource>();
    return source;
}

}  // namespace

SeededRandomSource::SeededRandomSource(uint64_t seed) { Seed(seed); }

void SeededRandomSource::Seed(uint64_t seed) {
    m_s0 = SplitMix(seed);
    m_s1 = SplitMix(seed);
    // From an all-zero state the shifts and xors in Next would yield zero forever.
    if (m_s0 == 0 && m_s1 == 0) m_s1 = 1;
}

uint64_t SeededRandomSource::Next() {
    uint64_t s1 = m_s0;
    const uint64_t s0 = m_s1;
    m_s0 = s0;
    s1 ^= s1 << 23;
    m_s1 = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return m_s1 + s0;
}

int32_t SeededRandomSource::Range(int32_t minInclusive, int32_t maxExclusive) {
    // An empty range returns without calling Next, so the sequence does not move on.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the full int32_t span, 4294967295, overflows 32 bits. For Range(-2, 3)
    // the span is 5, the remainder is 0 to 4 and the result -2 to 2.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(Next() % span));
}

float SeededRandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float SeededRandomSource::Value() {
    // 24 random bits over 2^24 - 1 so that both ends can be drawn.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

// The slot shares ownership of this object, so do not keep the reference across a SetRandomSource
// call, which may destroy it.
IRandomSource& GetRandomSource() { return *SourceSlot(); }

uint64_t SeedRandomSourceAtStartUp() {
    uint64_t seed = 0;
    try {
        uint8_t bytes[sizeof seed];
        FillSecureRandom(bytes);
        std::memcpy(&seed, bytes, sizeof seed);
    } catch (const std::exception&) {
        // No secure source: the clock still gives each run its own numbers.
        seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
               static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    SetRandomSource(std::make_shared<SeededRandomSource>(seed));
    return seed;
}

void SetRandomSource(std::shared_ptr<IRandomSource> source) {
    SourceSlot() = source ? std::move(source) : std::make_shared<SeededRandomSource>();
}

namespace {
void ResetRandomSource() { SetRandomSource(nullptr); }
const bool kResetRandom = RegisterProcessReset(&ResetRandomSource);
}  // namespace

}  // namespace tolvane::platform
