#include "core/StringHelper.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/CaseMapping.h"
#include "core/Errors.h"

namespace tolvane {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void AppendCodePoint(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at `i`, or 0 when the bytes there
// are not one. With 0, `*badLength` is the maximal ill-formed prefix (at least
// 1) that one replacement character stands for.
size_t WellFormedLength(std::span<const uint8_t> s, size_t i, size_t* badLength) {
    const uint8_t b = s[i];
    if (b < 0x80) return 1;
    size_t need;
    uint8_t lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        *badLength = 1;
        return 0;
    }
    size_t j = i + 1;
    for (size_t k = 0; k < need; ++k, ++j) {
        const uint8_t l = k == 0 ? lo : uint8_t{0x80};
        const uint8_t h = k == 0 ? hi : uint8_t{0xBF};
        if (j >= s.size() || s[j] < l || s[j] > h) {
            *badLength = j - i;
            return 0;
        }
    }
    return need + 1;
}

// The index of the first byte from `i` on that is not ASCII, or `n`. Whole
// tables and texts pass through here: sixteen or eight bytes at a time.
size_t SkipAscii(const char* p, size_t i, size_t n) {
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
        if (high != 0) return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(high)));
    }
#endif
    for (uint64_t word; i + 8 <= n; i += 8) {
        std::memcpy(&word, p + i, sizeof word);
        if (const uint64_t high = word & 0x8080808080808080ULL)
            return i + static_cast<size_t>(std::countr_zero(high) / 8);
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
    return i;
}

// The index of the first ill-formed sequence from `i` on, with its length in
// `*badLength`, or the size of `s` when the rest is well-formed.
size_t NextIllFormed(std::span<const uint8_t> s, size_t i, size_t* badLength) {
    const char* chars = reinterpret_cast<const char*>(s.data());
    while (i < s.size()) {
        i = SkipAscii(chars, i, s.size());
        if (i >= s.size()) break;
        // The common three-byte character (CJK text) without the general rule.
        if (i + 2 < s.size() && s[i] >= 0xE1 && s[i] <= 0xEF && s[i] != 0xED && (s[i + 1] & 0xC0) == 0x80 &&
            (s[i + 2] & 0xC0) == 0x80) {
            i += 3;
            continue;
        }
        const size_t len = WellFormedLength(s, i, badLength);
        if (!len) return i;
        i += len;
    }
    return s.size();
}

void AppendSanitizedUtf8(std::string& out, std::span<const uint8_t> s) {
    out.reserve(out.size() + s.size());
    const char* chars = reinterpret_cast<const char*>(s.data());
    size_t runStart = 0;  // start of the well-formed bytes not yet copied
    for (size_t bad = 0, i = NextIllFormed(s, 0, &bad); i < s.size(); i = NextIllFormed(s, i, &bad)) {
        out.append(chars + runStart, i - runStart);
        out += kReplacement;
        i += bad;
        runStart = i;
    }
    out.append(chars + runStart, s.size() - runStart);
}

// Each character of the basic plane through `map` (one UTF-16 unit each);
// characters beyond it and bytes that are not UTF-8 stay as they are.
std::string FoldCase(std::string_view text, char16_t (*map)(char16_t)) {
    std::string out;
    out.reserve(text.size());
    const auto bytes = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t b = bytes[i];
        if (b < 0x80) {
            out += static_cast<char>(map(b));
            ++i;
            continue;
        }
        size_t bad = 0;
        const size_t len = WellFormedLength(bytes, i, &bad);
        if (!len || len == 4) {
            const size_t n = len ? len : bad;
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        uint32_t cp = b & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (bytes[i + k] & 0x3F);
        AppendCodePoint(out, map(static_cast<char16_t>(cp)));
        i += len;
    }
    return out;
}

std::span<const uint8_t> AsBytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// The code point at byte `i` (a sequence start) and its byte length; a
// malformed sequence reads as U+FFFD.
uint32_t DecodeAt(std::string_view s, size_t i, size_t* length) {
    const auto bytes = AsBytes(s);
    size_t bad = 0;
    const size_t len = WellFormedLength(bytes, i, &bad);
    if (!len) {
        *length = bad;
        return 0xFFFD;
    }
    *length = len;
    const uint8_t b = bytes[i];
    if (len == 1) return b;
    uint32_t cp = b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (bytes[i + k] & 0x3F);
    return cp;
}

// Sort key that orders code points as their UTF-16 units order: the BMP
// characters above the surrogate block come after every supplementary one.
uint32_t Utf16OrderKey(uint32_t cp) { return (cp >= 0xE000 && cp <= 0xFFFF) ? cp + 0x200000 : cp; }

bool IsContinuation(std::string_view s, size_t i) {
    return i < s.size() && (static_cast<uint8_t>(s[i]) & 0xC0) == 0x80;
}

// Ordinal comparison in UTF-16 unit order.
int32_t CompareOrdinal(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    size_t p = 0;
    while (p < common && a[p] == b[p]) ++p;
    if (p == common) {
        if (a.size() == b.size()) return 0;
        return a.size() < b.size() ? -1 : 1;
    }
    // Back up to a character start shared by both texts, then compare the
    // characters found there.
    size_t q = p;
    while (q > 0 && (IsContinuation(a, q) || IsContinuation(b, q))) --q;
    size_t lenA = 0, lenB = 0;
    const uint32_t ka = Utf16OrderKey(DecodeAt(a, q, &lenA));
    const uint32_t kb = Utf16OrderKey(DecodeAt(b, q, &lenB));
    if (ka != kb) return ka < kb ? -1 : 1;
    // Two malformed sequences that both read as U+FFFD: order by the bytes.
    return static_cast<uint8_t>(a[p]) < static_cast<uint8_t>(b[p]) ? -1 : 1;
}

std::string Join(std::initializer_list<NullableText> parts) {
    size_t total = 0;
    for (const NullableText& part : parts) total += part.View().size();
    std::string out;
    out.reserve(total);
    for (const NullableText& part : parts) out += part.View();
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t pos; (pos = text.find(from, start)) != std::string::npos; start = pos + from.size()) {
        out.append(text, start, pos - start);
        out += to;
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

std::string StringHelper::StringFormat(NullableText str1, NullableText str2) { return Join({str1, str2}); }

std::string StringHelper::StringFormat(NullableText str1, NullableText str2, NullableText str3) {
    return Join({str1, str2, str3});
}

std::string StringHelper::StringFormat(NullableText str1, NullableText str2, NullableText str3, NullableText str4) {
    return Join({str1, str2, str3, str4});
}

int32_t StringHelper::EngineFunc_Strcmp(NullableText str1, NullableText str2) {
    if (str1.View().empty() || str2.View().empty()) return -1;
    return CompareOrdinal(str1.View(), str2.View());
}

int32_t StringHelper::EngineFunc_Strncmp(NullableText str1, NullableText str2) {
    if (str1.View().empty() || str2.View().empty()) return -1;
    // Both texts in upper case, unit by unit, as an ordinal comparison that
    // ignores case does it.
    return CompareOrdinal(FoldCase(str1.View(), &ToUpperInvariant), FoldCase(str2.View(), &ToUpperInvariant));
}

bool StringHelper::IsConvertedFileName(std::string_view strFileName) {
    return std::none_of(strFileName.begin(), strFileName.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 || (b >= 'A' && b <= 'Z') || b == '\\';
    });
}

std::string StringHelper::ConvFileName(std::string_view strFileName) {
    std::string out = FoldCase(strFileName, &ToLowerInvariant);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

void StringHelper::StandardPath(std::string& strPath) {
    ReplaceAll(strPath, "//", "\\");
    std::replace(strPath.begin(), strPath.end(), '/', '\\');
    const size_t lastDot = strPath.rfind('.');
    const bool hasExtension = lastDot != std::string::npos && lastDot > 0;
    if ((strPath.empty() || strPath.back() != '\\') && !hasExtension) strPath += '\\';
    strPath = FoldCase(strPath, &ToLowerInvariant);
}

void StringHelper::Strip(std::string& strOut, bool bR, bool bT, bool bSpace, bool bN, bool bLK, bool bRK, bool bC) {
    std::erase_if(strOut, [&](char c) {
        return (bR && c == '\r') || (bT && c == '\t') || (bSpace && c == ' ') || (bN && c == '\n') ||
               (bLK && c == '<') || (bRK && c == '>') || (bC && c == '"');
    });
}

std::vector<uint8_t> StringHelper::StringToBytes(std::string_view str) {
    const auto bytes = AsBytes(str);
    return {bytes.begin(), bytes.end()};
}

std::string StringHelper::BytesToString(std::span<const uint8_t> bytes) {
    std::string out;
    AppendSanitizedUtf8(out, bytes);
    return out;
}

bool StringHelper::IsWellFormedUtf8(std::span<const uint8_t> bytes) {
    size_t bad = 0;
    return NextIllFormed(bytes, 0, &bad) == bytes.size();
}

std::string StringHelper::BytesToString(std::span<const uint8_t> bytes, std::size_t room) {
    std::string out;
    out.reserve(bytes.size() + room);
    AppendSanitizedUtf8(out, bytes);
    KeepRoomAfter(out, room);
    return out;
}

void StringHelper::KeepRoomAfter(std::string& text, std::size_t room) {
    // Appending writes the room (growing the allocation only when it is
    // short); cutting back keeps the allocation and what was written.
    const std::size_t size = text.size();
    text.append(room, '\0');
    text.resize(size);
}

std::string StringHelper::GetString(std::span<const uint8_t> bytes, int32_t index, int32_t count) {
    if (index < 0 || count < 0) throw ArgumentOutOfRangeError(index < 0 ? "index" : "count");
    if (static_cast<size_t>(index) + static_cast<size_t>(count) > bytes.size())
        throw ArgumentOutOfRangeError("index and count do not denote a range of the bytes");
    return BytesToString(bytes.subspan(static_cast<size_t>(index), static_cast<size_t>(count)));
}

int32_t StringHelper::Strlen(std::span<const uint8_t> byArray) {
    const auto it = std::find(byArray.begin(), byArray.end(), uint8_t{0});
    return static_cast<int32_t>(it - byArray.begin());
}

std::string StringHelper::getUTF8StringByBytes(std::span<const uint8_t> byArray) {
    return BytesToString(byArray.first(static_cast<size_t>(Strlen(byArray))));
}

std::string StringHelper::getUnicodeStringByBytes(std::span<const uint8_t> byArray) {
    const size_t units = byArray.size() / 2;
    std::string out;
    out.reserve(units);
    auto unitAt = [&](size_t k) { return static_cast<uint32_t>(byArray[2 * k] | (byArray[2 * k + 1] << 8)); };
    for (size_t k = 0; k < units; ++k) {
        const uint32_t u = unitAt(k);
        if (u == 0) break;
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
            const uint32_t low = unitAt(k + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendCodePoint(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++k;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF) out += kReplacement;
        else AppendCodePoint(out, u);
    }
    return out;
}

std::vector<uint8_t> StringHelper::GBKToUTF8(std::span<const uint8_t> byGBK) {
    return StringToBytes(BytesToString(byGBK));
}

std::string StringHelper::GBKToUTF8String(std::span<const uint8_t> byGBK) { return BytesToString(byGBK); }

std::vector<uint8_t> StringHelper::UTF8ToGBK(std::span<const uint8_t> byUTF8) {
    return StringToBytes(BytesToString(byUTF8));
}

std::vector<uint8_t> StringHelper::UTF8ToGBK(std::string_view strUTF8) { return UTF8ToGBK(AsBytes(strUTF8)); }

}  // namespace tolvane
