#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tolvane::platform {

// The cryptographically strong random source of the device. Fails (throws
// std::runtime_error) only when the system cannot supply random bytes.
void FillSecureRandom(std::span<uint8_t> bytes);

// A new random (version 4, RFC 4122 variant) UUID in the platform's 16-byte
// GUID form: the first three fields (32, 16 and 16 bits) little-endian, then
// the remaining 8 bytes in order. The version nibble is therefore the high
// nibble of byte 7 and the variant bits the top of byte 8.
std::array<uint8_t, 16> NewGuidBytes();

}  // namespace tolvane::platform
