#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/StreamWrapper.h"

namespace tolvane {

// Checked reads for the block bodies of the character file. The file is
// outside input: StreamWrapper reads zeros past the end, which would pass for
// real values, so every read here tells whether the whole value arrived, and
// every count is checked against the bytes left before anything is sized by
// it. The first failure logs one line naming the block and makes the reader
// fail from then on; the block then keeps what it held before the read.
class BlockReader {
public:
    BlockReader(StreamWrapper& stream, const char* block) : m_stream(stream), m_block(block) {}

    bool Ok() const { return m_ok; }
    StreamWrapper& Stream() { return m_stream; }

    bool Bool(bool& value);
    bool UShort(uint16_t& value);
    bool Int(int32_t& value);
    bool Long(int64_t& value);
    bool Float(float& value);
    bool Vector3(float& x, float& y, float& z);
    // A text as StreamWrapper writes it; a count below 1 gives null.
    bool Text(std::optional<std::string>& value);
    // Exactly `length` raw bytes.
    bool Bytes(int32_t length, std::vector<uint8_t>& value);
    // An int32 count of elements of at least `elementBytes` each, refused when
    // negative or beyond what the bytes left can hold.
    bool Count(int32_t elementBytes, int32_t& count);
    // Marks the read failed with a line of its own.
    bool Fail(const std::string& why);

private:
    bool Arrived(int32_t got, int32_t want, const char* what);

    StreamWrapper& m_stream;
    const char* m_block;
    bool m_ok = true;
};

}  // namespace tolvane
