/*
 * Measures, cuts and converts UTF-8 text by walking it one character at a time. Decode gives each
 * step its code point and byte length, and Units turns the code point into one or two UTF-16
 * units, so lengths and cuts agree on every character. Invalid bytes pass through the cutting
 * functions unchanged but become U+FFFD when converted to UTF-16.
 */
#include "core/Utf16Text.h"

#include "core/Errors.h"

namespace tolvane {

namespace {

// Decodes one character at s[i]; sets its byte length and its code point
// (or -1 for a byte that starts no valid sequence).
int32_t Decode(std::string_view s, size_t i, size_t& bytes) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // Stays 1 on every failing return, so callers step over just the bad byte and always make
    // progress.
    bytes = 1;
    if (b0 < 0x80) return b0;
    size_t need;
    int32_t cp;
    if ((b0 & 0xe0) == 0xc0) {
        need = 2;
        cp = b0 & 0x1f;
    } else if ((b0 & 0xf0) == 0xe0) {
        need = 3;
        cp = b0 & 0x0f;
    } else if ((b0 & 0xf8) == 0xf0) {
        need = 4;
        cp = b0 & 0x07;
    } else {
        return -1;
    }
    if (i + need > s.size()) return -1;
    for (size_t k = 1; k < need; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xc0) != 0x80) return -1;
        cp = (cp << 6) | (b & 0x3f);
    }
    // Indexed by sequence length, the smallest code point that needs that many bytes. C0 80
    // decodes to 0, below 0x80, and is refused as overlong.
    static constexpr int32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[need] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return -1;
    bytes = need;
    return cp;
}

// The -1 of an invalid byte also lands on one unit.
int32_t Units(int32_t cp) { return cp >= 0x10000 ? 2 : 1; }

// Expects no surrogates; its caller has already paired or replaced them.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else {
        out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    }
}

}  // namespace

int32_t Utf16Length(std::string_view utf8) {
    int32_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        size_t bytes;
        units += Units(Decode(utf8, i, bytes));
        i += bytes;
    }
    return units;
}

std::string Utf16Substring(std::string_view utf8, int32_t start, int32_t length) {
    const int32_t total = Utf16Length(utf8);
    // Comparing with total - start avoids the overflow that start + length could cause.
    if (start < 0 || length < 0 || start > total || length > total - start)
        throw ArgumentOutOfRangeError("Index and length must refer to a location within the string.");
    std::string out;
    const int32_t end = start + length;
    int32_t unit = 0;
    for (size_t i = 0; i < utf8.size() && unit < end;) {
        size_t bytes;
        const int32_t n = Units(Decode(utf8, i, bytes));
        // A character is kept only if all its units lie in the range. With units a=0, U+1F600=1 to
        // 2, b=3, the range [0, 2) gives "a" and [2, 4) gives "b".
        if (unit >= start && unit + n <= end) out.append(utf8.substr(i, bytes));
        unit += n;
        i += bytes;
    }
    return out;
}

std::string Utf16Substring(std::string_view utf8, int32_t start) {
    // A start past the end makes this length negative, which the other overload rejects by
    // throwing.
    return Utf16Substring(utf8, start, Utf16Length(utf8) - start);
}

std::string Utf16Left(std::string_view utf8, int32_t maxUnits) {
    int32_t unit = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t bytes;
        const int32_t n = Units(Decode(utf8, i, bytes));
        // Stops before a pair that would only half fit; a zero or negative maxUnits stops at the
        // first character and gives an empty string.
        if (unit + n > maxUnits) break;
        unit += n;
        i += bytes;
    }
    return std::string(utf8.substr(0, i));
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no character takes more units than bytes.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        size_t bytes;
        int32_t cp = Decode(utf8, i, bytes);
        if (cp < 0) cp = 0xfffd;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the top ten bits give 0xD83D, the low ten 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xd800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xdc00 + (cp & 0x3ff)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += bytes;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        uint32_t u = utf16[i];
        if (u >= 0xd800 && u <= 0xdbff && i + 1 < utf16.size() && utf16[i + 1] >= 0xdc00 && utf16[i + 1] <= 0xdfff) {
            // Reverses the split: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            u = 0x10000 + ((u - 0xd800) << 10) + (utf16[i + 1] - 0xdc00u);
            ++i;
        } else if (u >= 0xd800 && u <= 0xdfff) {
            u = 0xfffd;
        }
        AppendUtf8(out, u);
    }
    return out;
}

}  // namespace tolvane
