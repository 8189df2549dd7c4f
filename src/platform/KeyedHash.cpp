/*
 * Hashes text with SipHash-2-4 under one random key shared by the whole process. SipHash24 seeds
 * four words from the key, absorbs the input eight bytes at a time, then a final word, and folds
 * the state to 64 bits. KeyedTextHash draws the key on its first call, so equal texts hash alike
 * within a run but not across runs.
 */
#include "platform/KeyedHash.h"

#include <random>

namespace tolvane::platform {

namespace {

constexpr uint64_t Rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct SipState {
    uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = Rotl(v1, 13);
        v1 ^= v0;
        v0 = Rotl(v0, 32);
        v2 += v3;
        v3 = Rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = Rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = Rotl(v1, 17);
        v1 ^= v2;
        v2 = Rotl(v2, 32);
    }

    void Absorb(uint64_t m) {
        v3 ^= m;
        Round();
        Round();
        v0 ^= m;
    }
};

// Building from the highest byte down puts at[0] lowest whatever the host's byte order, and needs
// no alignment.
uint64_t ReadLE64(const unsigned char* at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | at[i];
    return v;
}

struct ProcessKey {
    uint64_t k0;
    uint64_t k1;
};

ProcessKey DrawProcessKey() {
    std::random_device source;
    const auto draw64 = [&source] { return static_cast<uint64_t>(source()) << 32 ^ static_cast<uint64_t>(source()); };
    const uint64_t k0 = draw64();
    return {k0, draw64()};
}

}  // namespace

uint64_t SipHash24(uint64_t k0, uint64_t k1, std::string_view bytes) {
    SipState s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
               k1 ^ 0x7465646279746573ULL};
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() & ~static_cast<std::size_t>(7);
    for (std::size_t i = 0; i < whole; i += 8) s.Absorb(ReadLE64(at + i));
    // The final word is absorbed even without a tail. For 11 bytes, whole is 8: bytes 8 to 10 fill
    // the low 24 bits and 11 the top byte, which a tail of at most 7 never reaches.
    uint64_t last = static_cast<uint64_t>(bytes.size() & 0xFF) << 56;
    for (std::size_t i = whole; i < bytes.size(); ++i) last |= static_cast<uint64_t>(at[i]) << (8 * (i - whole));
    s.Absorb(last);
    s.v2 ^= 0xFF;
    for (int i = 0; i < 4; ++i) s.Round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

uint64_t KeyedTextHash(std::string_view text) {
    // Drawn on first use and kept for the life of the process (a process
    // reset keeps it too: indexes built before it may still be read).
    static const ProcessKey key = DrawProcessKey();
    return SipHash24(key.k0, key.k1, text);
}

}  // namespace tolvane::platform
