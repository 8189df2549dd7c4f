#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tolvane {

// A 128-bit id value with its own text form: the high half as 16 lower-case
// hex digits, a hyphen, the low half as 16 lower-case hex digits.
class ZelmGuid {
public:
    static constexpr std::string_view hex = "0123456789ABCDEF";

    ZelmGuid() = default;
    ZelmGuid(uint64_t a, uint64_t b) : _a(a), _b(b) {}
    // _a from bytes 0..7 and _b from bytes 8..15, each little-endian.
    // ArgumentError for fewer than 16 bytes.
    explicit ZelmGuid(std::span<const uint8_t> bytes);
    // The text form read back, as Parse.
    explicit ZelmGuid(std::string_view str);

    // Hyphens anywhere are skipped; the first 16 hex digits (either case) make
    // _a, the next 16 _b; anything after the 32nd digit is not looked at.
    // FormatError "Invalid Guid format" for a text shorter than 32 characters,
    // "Invalid Guid format : <c> is not a hexadecimal character" for any other
    // character, "Invalid Guid format. String too short" when the text ends
    // before 32 digits.
    static ZelmGuid Parse(std::string_view input);
    // A new random id from the class-wide generator.
    static ZelmGuid RandomGenerate();

    std::array<uint8_t, 16> ToByteArray() const;
    std::string ToString() const;

    int32_t GetHashCode() const { return static_cast<int32_t>(static_cast<uint32_t>(_a)); }
    uint32_t GetUidCode() const { return static_cast<uint32_t>(_a); }

    uint64_t High() const { return _a; }
    uint64_t Low() const { return _b; }

    friend bool operator==(const ZelmGuid&, const ZelmGuid&) = default;

private:
    uint64_t _a = 0;
    uint64_t _b = 0;
};

}  // namespace tolvane
