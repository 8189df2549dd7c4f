#pragma once

#include <cstdint>

namespace tolvane::platform {

// Whole-block compression as the network plug-in offers it: the zlib format
// (RFC 1950), the form the game server produces and expects. Both return 0 on
// success and a non-zero code on failure (bad arguments, damaged input, output
// too small). `*destLen` holds the capacity of `dest` on entry and the number
// of bytes produced on return; on failure it is left at 0.
int32_t CompressBlock(uint8_t* dest, uint64_t* destLen, const uint8_t* src, uint64_t srcLen);
int32_t UncompressBlock(uint8_t* dest, uint64_t* destLen, const uint8_t* src, uint64_t srcLen);

}  // namespace tolvane::platform
