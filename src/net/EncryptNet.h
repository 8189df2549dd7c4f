#pragma once

#include <cstdint>
#include <span>

namespace tolvane {

// A light packet scrambler: a random 16-bit key stored in the packet at
// start+2 and start+3, and every byte from start+4 on XORed with the key's
// low byte and then its high byte. Nothing in the transport uses it.
class EncryptNet {
public:
    // Scrambles bytes [start, start+count) with a new key (74..65073, never
    // the previous one). Refused, with the log line "*************** wStart="
    // start ",wCount=" count, for no bytes, a count below 10, bytes shorter
    // than twice the start, or a range that leaves the bytes.
    static bool Encode(std::span<uint8_t> bytes, int32_t start, int32_t count);
    // Unscrambles bytes 4..length-1 with the key at bytes 2 and 3 and
    // remembers that key. False for no bytes, a length of 0, or fewer than 4
    // bytes; a length beyond the bytes is cut to them.
    static bool Decode(std::span<uint8_t> bytes, int32_t length);

    static uint16_t LastKey() { return s_wKey; }
    // The remembered key forgotten (registered with the process state).
    static void Reset() { s_wKey = 0; }

private:
    static inline uint16_t s_wKey = 0;
};

}  // namespace tolvane
