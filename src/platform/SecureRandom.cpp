/*
 * Fills buffers from OpenSSL's random generator, and makes a GUID by filling 16 bytes the same way
 * and then overwriting its version and variant bits.
 */
#include "platform/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace tolvane::platform {

void FillSecureRandom(std::span<uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // RAND_bytes takes its length as an int, so a span longer than INT_MAX is filled over
        // several calls.
        const size_t chunk = std::min<size_t>(bytes.size() - done, INT_MAX);
        if (RAND_bytes(bytes.data() + done, static_cast<int>(chunk)) != 1)
            throw std::runtime_error("secure random source unavailable");
        done += chunk;
    }
}

std::array<uint8_t, 16> NewGuidBytes() {
    std::array<uint8_t, 16> g{};
    FillSecureRandom(g);
    g[7] = static_cast<uint8_t>((g[7] & 0x0F) | 0x40);  // version 4
    g[8] = static_cast<uint8_t>((g[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return g;
}

}  // namespace tolvane::platform
