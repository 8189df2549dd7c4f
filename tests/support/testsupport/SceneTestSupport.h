/*
 * Appends integers and length-prefixed text to a byte buffer, low byte first.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "testsupport/Bytes.h"

namespace tolvane::test {

// Little-endian pieces for hand-made scene files.
inline void PutInt(Bytes& out, int32_t v) {
    // The unsigned cast makes the shift bring in zeros; 258 appends 02 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
}
inline void PutString(Bytes& out, const std::string& text) {
    PutInt(out, static_cast<int32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace tolvane::test
