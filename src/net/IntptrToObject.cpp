/*
 * Moves numbers, text and raw bytes between a transfer buffer and C++ values. Each primitive
 * claims its bytes through NativeCursor::Take, which checks the bounds and advances, and touches
 * memory only if that succeeds. Calls must therefore follow the layout's field order, and one
 * failed claim makes the later ones that need bytes fail too.
 */
#include "net/IntptrToObject.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/StringHelper.h"

namespace tolvane {

// The wire is little-endian; so is every machine the client runs on, which
// lets a value be copied as its native bytes.
static_assert(std::endian::native == std::endian::little);

namespace {

template <class T>
T Read(NativeCursor& p) {
    const uint8_t* at = p.Take(sizeof(T));
    if (!at) return T{};
    T value;
    // Copied rather than read through a cast pointer, because a field may start at an address not
    // aligned for T.
    std::memcpy(&value, at, sizeof(T));
    return value;
}

// T is deduced from the argument and sets the width written, so each setter's parameter type fixes
// its field size.
template <class T>
void Write(NativeCursor& p, T value) {
    uint8_t* at = p.Take(sizeof(T));
    if (at) std::memcpy(at, &value, sizeof(T));
}

}  // namespace

uint8_t IntptrToObject::GetByte(NativeCursor& p) { return Read<uint8_t>(p); }
int8_t IntptrToObject::GetSByte(NativeCursor& p) { return Read<int8_t>(p); }
int16_t IntptrToObject::GetShort(NativeCursor& p) { return Read<int16_t>(p); }
uint16_t IntptrToObject::GetUShort(NativeCursor& p) { return Read<uint16_t>(p); }
int32_t IntptrToObject::GetInt(NativeCursor& p) { return Read<int32_t>(p); }
uint32_t IntptrToObject::GetUInt(NativeCursor& p) { return Read<uint32_t>(p); }
float IntptrToObject::GetFloat(NativeCursor& p) { return Read<float>(p); }
int64_t IntptrToObject::GetInt64(NativeCursor& p) { return Read<int64_t>(p); }
uint64_t IntptrToObject::GetUInt64(NativeCursor& p) { return Read<uint64_t>(p); }

void IntptrToObject::SetByte(NativeCursor& p, uint8_t value) { Write(p, value); }
void IntptrToObject::SetSByte(NativeCursor& p, int8_t value) { Write(p, value); }
void IntptrToObject::SetShort(NativeCursor& p, int16_t value) { Write(p, value); }
void IntptrToObject::SetUShort(NativeCursor& p, uint16_t value) { Write(p, value); }
void IntptrToObject::SetInt(NativeCursor& p, int32_t value) { Write(p, value); }
void IntptrToObject::SetUInt(NativeCursor& p, uint32_t value) { Write(p, value); }
void IntptrToObject::SetFloat(NativeCursor& p, float value) { Write(p, value); }
void IntptrToObject::SetInt64(NativeCursor& p, int64_t value) { Write(p, value); }
void IntptrToObject::SetUInt64(NativeCursor& p, uint64_t value) { Write(p, value); }

std::string IntptrToObject::GetString(NativeCursor& p, int32_t n, std::size_t room) {
    if (n < 1) return {};
    const uint8_t* at = p.Take(static_cast<std::size_t>(n));
    if (!at) return {};
    // Decoded at full width first, so only NULs at the end are dropped; one inside the text stays.
    std::string text = StringHelper::BytesToString({at, static_cast<std::size_t>(n)}, room);
    // Dropping the NULs keeps the room: the allocation stays.
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

// With n = 4, "ab" is stored as 61 62 00 00 (hex) and "abcdef" as "abcd". A text that fills the
// field has no NUL after it, so a reader must go by the width.
void IntptrToObject::SetString(NativeCursor& p, int32_t n, std::string_view text) {
    if (n < 1) return;
    uint8_t* at = p.Take(static_cast<std::size_t>(n));
    if (!at) return;
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    std::memset(at, 0, static_cast<std::size_t>(n));
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(n));
    // The check avoids passing memcpy the null pointer that an empty view may hold.
    if (count > 0) std::memcpy(at, text.data(), count);
}

std::vector<uint8_t> IntptrToObject::GetBytes(NativeCursor& p, int32_t n) {
    if (n < 1) return {};
    const uint8_t* at = p.Take(static_cast<std::size_t>(n));
    if (!at) return {};
    // A copy, so the result does not depend on the buffer's lifetime.
    return std::vector<uint8_t>(at, at + n);
}

// Unlike SetString it does not clear the field first: 2 bytes written to a width of 4 leave the
// last 2 with their old content, so clear the buffer beforehand if that matters.
void IntptrToObject::SetBytes(NativeCursor& p, int32_t n, std::span<const uint8_t> bytes) {
    if (n < 1) return;
    uint8_t* at = p.Take(static_cast<std::size_t>(n));
    if (!at) return;
    const std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(n));
    if (count > 0) std::memcpy(at, bytes.data(), count);
}

uint8_t* IntptrToObject::IntPtrOffset(NativeCursor& p, int32_t n) {
    // Tested before the cast, which would turn a negative n into a huge unsigned count.
    if (n < 0) {
        p.Fail();
        return p.pos;
    }
    // The result is not needed: when Take fails it leaves pos alone, so the old position is
    // returned and ok tells the caller of the failure.
    p.Take(static_cast<std::size_t>(n));
    return p.pos;
}

}  // namespace tolvane
