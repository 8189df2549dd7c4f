#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// A position in a native transfer buffer together with the end of the bytes
// that may be used there. Every primitive of IntptrToObject reads or writes at
// `pos` and advances it; one that would pass `end` does nothing, returns 0 or
// an empty result and clears `ok`. Once `ok` is clear the cursor stays
// failed: later reads give 0 and later writes are refused, so a decoder can
// read a whole layout and check `ok` once at the end.
struct NativeCursor {
    uint8_t* pos = nullptr;
    uint8_t* end = nullptr;
    bool ok = true;

    NativeCursor() = default;
    NativeCursor(uint8_t* data, std::size_t size) : pos(data), end(data ? data + size : data) {}

    std::size_t Remaining() const { return ok ? static_cast<std::size_t>(end - pos) : 0; }
    void Fail() { ok = false; }
    // The start of the next n bytes, advancing past them; null (and the
    // cursor failed) when fewer than n remain.
    uint8_t* Take(std::size_t n) {
        if (n > Remaining()) {
            ok = false;
            return nullptr;
        }
        uint8_t* at = pos;
        pos += n;
        return at;
    }
};

// The read and write primitives of headers and binary message bodies:
// little-endian values, fixed-width UTF-8 text fields and raw bytes.
class IntptrToObject {
public:
    static uint8_t GetByte(NativeCursor& p);
    static int8_t GetSByte(NativeCursor& p);
    static int16_t GetShort(NativeCursor& p);
    static uint16_t GetUShort(NativeCursor& p);
    static int32_t GetInt(NativeCursor& p);
    static uint32_t GetUInt(NativeCursor& p);
    static float GetFloat(NativeCursor& p);
    static int64_t GetInt64(NativeCursor& p);
    static int64_t GetLong(NativeCursor& p) { return GetInt64(p); }
    static uint64_t GetUInt64(NativeCursor& p);
    static uint64_t GetULong(NativeCursor& p) { return GetUInt64(p); }

    static void SetByte(NativeCursor& p, uint8_t value);
    static void SetSByte(NativeCursor& p, int8_t value);
    static void SetShort(NativeCursor& p, int16_t value);
    static void SetUShort(NativeCursor& p, uint16_t value);
    static void SetInt(NativeCursor& p, int32_t value);
    static void SetUInt(NativeCursor& p, uint32_t value);
    static void SetFloat(NativeCursor& p, float value);
    static void SetInt64(NativeCursor& p, int64_t value);
    static void SetLong(NativeCursor& p, int64_t value) { SetInt64(p, value); }
    static void SetUInt64(NativeCursor& p, uint64_t value);
    static void SetULong(NativeCursor& p, uint64_t value) { SetUInt64(p, value); }

    // A text field of n bytes: decoded as UTF-8 (a malformed sequence becomes
    // U+FFFD), trailing NUL characters dropped. Width below 1: the empty text,
    // the cursor stays. `room`: bytes the text's allocation keeps written
    // past its end (StringHelper::KeepRoomAfter), none by default.
    static std::string GetString(NativeCursor& p, int32_t n, std::size_t room = 0);
    // Zeroes the n bytes, then copies the text's UTF-8 bytes, without its
    // trailing NULs, over their start, cut at n bytes (even inside a
    // character). Width below 1: nothing is written, the cursor stays.
    static void SetString(NativeCursor& p, int32_t n, std::string_view text);

    // n raw bytes; width below 1 gives nothing and the cursor stays.
    static std::vector<uint8_t> GetBytes(NativeCursor& p, int32_t n);
    // Copies the first min(n, size) bytes, leaves the rest of the n bytes as
    // they were, advances by n.
    static void SetBytes(NativeCursor& p, int32_t n, std::span<const uint8_t> bytes);

    // Advances by n bytes and returns the new position. A negative or too
    // large n fails the cursor and leaves it where it was.
    static uint8_t* IntPtrOffset(NativeCursor& p, int32_t n);
};

}  // namespace tolvane
