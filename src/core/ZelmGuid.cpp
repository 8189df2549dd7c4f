/*
 * Converts a 128-bit id between two 64-bit halves, 16 raw bytes and hex text. Each half is stored
 * little-endian in the bytes but written most significant digit first in the text, so the two
 * forms show a half's bytes in opposite order. ToString output read back through Parse gives the
 * same halves, and the string constructor simply delegates to Parse. Random ids are drawn byte by
 * byte and go through the byte constructor.
 */
#include "core/ZelmGuid.h"

#include "core/Errors.h"
#include "core/Utf16Text.h"
#include "platform/Random.h"
#include "platform/WallClock.h"

namespace tolvane {

namespace {

// Runs from byte 7 down so that byte 0 ends in the low bits: 01 02 followed by six zeros gives
// 0x0201. Needs at least 8 bytes, which the constructor's size check guarantees.
uint64_t ReadLittleEndian64(std::span<const uint8_t> bytes) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | bytes[static_cast<size_t>(i)];
    return v;
}

void WriteLittleEndian64(uint64_t v, uint8_t* out) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

ZelmGuid::ZelmGuid(std::span<const uint8_t> bytes) {
    if (bytes.size() < 16) throw ArgumentError("ZelmGuid needs 16 bytes");
    _a = ReadLittleEndian64(bytes.first(8));
    _b = ReadLittleEndian64(bytes.subspan(8, 8));
}

ZelmGuid::ZelmGuid(std::string_view str) : ZelmGuid(Parse(str)) {}

ZelmGuid ZelmGuid::Parse(std::string_view input) {
    // Lengths and the reported character are in UTF-16 units, as the text
    // form was defined.
    const std::u16string text = Utf8ToUtf16(input);
    // Hyphens count towards this length, so 31 digits and a hyphen pass here and fail at the digit
    // count after the loop.
    if (text.size() < 32) throw FormatError("Invalid Guid format");
    uint64_t halves[2] = {0, 0};
    int digits = 0;
    for (char16_t c : text) {
        if (digits == 32) break;
        if (c == u'-') continue;
        const int v = HexValue(c);
        if (v < 0)
            throw FormatError("Invalid Guid format : " + Utf16ToUtf8(std::u16string_view(&c, 1)) +
                              " is not a hexadecimal character");
        uint64_t& half = halves[digits / 16];
        half = (half << 4) | static_cast<uint64_t>(v);
        ++digits;
    }
    if (digits < 32) throw FormatError("Invalid Guid format. String too short");
    return ZelmGuid(halves[0], halves[1]);
}

ZelmGuid ZelmGuid::RandomGenerate() {
    // Seeded once, on the first call; later calls continue the same sequence.
    static platform::SeededRandomSource random(static_cast<uint64_t>(platform::GetWallClock().LocalTicks()));
    std::array<uint8_t, 16> bytes{};
    for (auto& b : bytes) b = static_cast<uint8_t>(random.Range(0, 256));
    return ZelmGuid(std::span<const uint8_t>(bytes));
}

std::array<uint8_t, 16> ZelmGuid::ToByteArray() const {
    std::array<uint8_t, 16> bytes{};
    WriteLittleEndian64(_a, bytes.data());
    WriteLittleEndian64(_b, bytes.data() + 8);
    return bytes;
}

std::string ZelmGuid::ToString() const {
    static constexpr char kLower[] = "0123456789abcdef";
    // The fill supplies the hyphen at index 16: the loop writes only 0..15 and 17..32.
    std::string s(33, '-');
    for (int i = 0; i < 16; ++i) {
        s[static_cast<size_t>(i)] = kLower[(_a >> (60 - 4 * i)) & 0xF];
        s[static_cast<size_t>(17 + i)] = kLower[(_b >> (60 - 4 * i)) & 0xF];
    }
    return s;
}

}  // namespace tolvane
