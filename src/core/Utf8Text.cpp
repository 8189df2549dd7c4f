/*
 * Checks a whole text sequence by sequence and stops at the first fault; decoding copies the bytes
 * and hands them out only if that check passes. Empty input counts as valid.
 */
#include "core/Utf8Text.h"

namespace tolvane {

bool IsStrictUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        uint32_t code = 0;
        // The smallest code point that needs this length. E0 80 AF decodes to 0x2F, below 0x800,
        // so it is refused as overlong.
        uint32_t lowest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1Fu;
            lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0Fu;
            lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07u;
            lowest = 0x10000;
        } else {
            return false;  // a continuation byte or 0xF8..0xFF as a lead
        }
        // Tested before the continuation bytes are read, so a sequence cut off at the end never
        // reads past the text.
        if (n - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = p[i + k];
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::optional<std::string> DecodeStrictUtf8(std::span<const uint8_t> bytes) {
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!IsStrictUtf8(text)) return std::nullopt;
    return text;
}

}  // namespace tolvane
