#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tolvane::platform {

// Reading a JSON text forward, once, from the index of its structural
// characters (the brackets, commas, colons and the first byte of every text,
// number and word) that the parser's first, SIMD pass makes. That pass has
// checked the UTF-8 of the whole text and closed every text's quotes; what
// it leaves, the grammar, the numbers, the words and the escapes, is checked
// by whoever reads each value: the record decoders for the values they take,
// JsonSkipValue for every other one.
//
// A reader takes a cursor by value and returns the cursor past what it read,
// or a failed cursor. Passed by value, the two pointers stay in registers
// through a decoder the compiler specialises; this header holds no parser
// machinery, so the many files that name a record pay nothing for it.
//
// The index is closed by entries that repeat the root's opening bracket, so
// that a reader running past the text's end (a truncated text) meets a
// character that is valid nowhere it could stand, and fails. The root is
// read as an object or an array; a text whose root is a lone text, number
// or word is refused (the document reader tells what it is).
struct JsonCursor {
    const char* text = nullptr;
    const uint32_t* at = nullptr;  // null after a fault

    [[gnu::always_inline]] bool Failed() const { return at == nullptr; }
    [[gnu::always_inline]] char Peek() const { return text[*at]; }
    [[gnu::always_inline]] const char* Here() const { return text + *at; }
    [[gnu::always_inline]] JsonCursor Next() const { return {text, at + 1}; }
    [[gnu::always_inline]] JsonCursor Skip(std::size_t n) const { return {text, at + n}; }
};

// The cursor a fault gives.
inline constexpr JsonCursor kJsonFault{};

[[gnu::always_inline]] inline bool JsonIsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The end of the text, number or word at the cursor: the last byte before
// the next structural character that is not a blank; null when there is no
// next character (the index's closing entries).
[[gnu::always_inline]] inline const char* JsonScalarEnd(JsonCursor c) {
    if (c.at[1] <= c.at[0]) return nullptr;
    const char* end = c.text + c.at[1];
    while (JsonIsSpace(end[-1])) --end;
    return end;
}

// The raw bytes between the quotes of the text at the cursor (Peek() is
// '"'), escapes as written; false when the text has no end.
[[gnu::always_inline]] inline bool JsonRawText(JsonCursor c, std::string_view& raw) {
    const uint32_t open = c.at[0];
    const uint32_t next = c.at[1];
    // Compact text: the closing quote stands right before the next
    // structural character. Blanks between them are taken off first.
    const char* end = c.text + next;
    if (next <= open + 1 || end[-1] != '"') {
        end = JsonScalarEnd(c);
        if (end == nullptr || end - (c.text + open) < 2 || end[-1] != '"') return false;
    }
    raw = std::string_view(c.text + open + 1, static_cast<std::size_t>(end - (c.text + open) - 2));
    return true;
}

[[gnu::always_inline]] inline bool JsonHasEscape(std::string_view raw) {
    return std::memchr(raw.data(), '\\', raw.size()) != nullptr;
}

// A text's raw bytes with its escapes resolved, into `out`; false for an
// escape JSON does not have (a lone surrogate included).
bool JsonUnescape(std::string_view raw, std::string& out);

// The text at the cursor with its escapes resolved: the raw bytes where it
// has none (no copy), else `scratch` filled. False on a fault.
[[gnu::always_inline]] inline bool JsonTextAt(JsonCursor c, std::string_view& text, std::string& scratch) {
    if (!JsonRawText(c, text)) return false;
    if (!JsonHasEscape(text)) return true;
    if (!JsonUnescape(text, scratch)) return false;
    text = scratch;
    return true;
}

// A JSON number: its kind as the document reader gives it (an integer within
// int64, one beyond it within uint64, every other number a double) and its
// value.
enum class JsonNumberKind : uint8_t { Int64, UInt64, Double, Invalid };

struct JsonNumber {
    JsonNumberKind kind = JsonNumberKind::Invalid;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
};

// A number that is not a plain integer of at most 18 digits.
JsonNumber JsonParseNumberSlow(const char* begin, const char* end);

// The number in [begin, end): nearly every number of a body is a short
// integer, read here; every other form goes out of line.
[[gnu::always_inline]] inline JsonNumber JsonParseNumber(const char* begin, const char* end) {
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    p += negative;
    const std::size_t digits = static_cast<std::size_t>(end - p);
    if (digits == 0 || digits > 18 || (*p == '0' && digits > 1)) return JsonParseNumberSlow(begin, end);
    uint64_t m = 0;
    for (; p != end; ++p) {
        const auto d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (d > 9) return JsonParseNumberSlow(begin, end);
        m = m * 10 + d;
    }
    JsonNumber n;
    n.kind = JsonNumberKind::Int64;
    n.i = negative ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
    return n;
}

// The number at the cursor (Invalid when the bytes there are none).
[[gnu::always_inline]] inline JsonNumber JsonNumberAt(JsonCursor c) {
    const char* end = JsonScalarEnd(c);
    if (end == nullptr) return {};
    return JsonParseNumber(c.Here(), end);
}

// Whether the word at the cursor is exactly `word` (true, false or null).
[[gnu::always_inline]] inline bool JsonWordIs(JsonCursor c, std::string_view word) {
    const char* end = JsonScalarEnd(c);
    return end != nullptr && static_cast<std::size_t>(end - c.Here()) == word.size() &&
           std::memcmp(c.Here(), word.data(), word.size()) == 0;
}

// Past a null at the cursor; a fault when the word there is not exactly null.
[[gnu::always_inline]] inline JsonCursor JsonSkipNull(JsonCursor c) {
    return JsonWordIs(c, "null") ? c.Next() : kJsonFault;
}

// Past the value at the cursor, checking all of it as the document reader
// would (grammar, nesting depth, numbers, words, escapes); a fault otherwise.
// `depth` is how many objects and arrays hold the value, or a bound above
// it: a value that then nests too deep is a fault only while
// JsonTrustDepth is off.
JsonCursor JsonSkipValue(JsonCursor c, std::size_t depth);

// While it lives, JsonSkipValue leaves the nesting depth unchecked: for a
// second read of a text the document reader has accepted whole, when the
// first read stopped at a depth it could only bound.
class JsonTrustDepth {
public:
    JsonTrustDepth();
    ~JsonTrustDepth();
    JsonTrustDepth(const JsonTrustDepth&) = delete;
    JsonTrustDepth& operator=(const JsonTrustDepth&) = delete;

private:
    bool m_saved;
};

// Whether the key at the cursor (a text followed by its colon) is the short
// key whose packed form (platform::PackShortKey) is `kPacked`: the opening
// quote, the key's bytes and the closing quote are compared in one word,
// and the colon is the next structural character (blanks may stand before
// it). A key with escapes goes the long way (JsonKeyAt).
template <uint64_t kPacked>
[[gnu::always_inline]] inline bool JsonKeyIs(JsonCursor c) {
    constexpr uint32_t kSize = static_cast<uint32_t>(kPacked >> 56);
    static_assert(kSize <= 7);
    constexpr uint64_t kBytes = kPacked & ((uint64_t{1} << (8 * kSize)) - 1);
    const char* at = c.Here();
    if constexpr (kSize <= 6) {
        constexpr uint64_t kMask = kSize == 6 ? ~uint64_t{0} : (uint64_t{1} << (8 * (kSize + 2))) - 1;
        constexpr uint64_t kWant = uint64_t{'"'} | (kBytes << 8) | (uint64_t{'"'} << (8 * (kSize + 1)));
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if ((word & kMask) != kWant) return false;
    } else {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if (word != (uint64_t{'"'} | (kBytes << 8))) return false;
        if (at[8] != '"') return false;
    }
    return c.text[c.at[1]] == ':';
}

// The key at the cursor with its escapes resolved (see JsonTextAt) and the
// cursor at its value; a fault when the cursor is not at a key and a colon.
[[gnu::always_inline]] inline JsonCursor JsonKeyAt(JsonCursor c, std::string_view& key, std::string& scratch) {
    if (c.Peek() != '"' || !JsonTextAt(c, key, scratch) || c.text[c.at[1]] != ':') return kJsonFault;
    return c.Skip(2);
}

// The most objects and arrays a text may nest (as the document reader).
inline constexpr std::size_t kJsonMaxDepth = 1024;

// Runs the parser's first pass over a text and holds its index, for texts
// read forward (see JsonCursor). Keep one and reuse it: its buffers (about
// four times the text's size, and a padded copy of a text that comes
// without room after it) are made up front for texts of up to `kept` bytes
// and reused; a longer text grows them until Trim.
class JsonScanner {
public:
    explicit JsonScanner(std::size_t kept = 0);
    ~JsonScanner();
    JsonScanner(const JsonScanner&) = delete;
    JsonScanner& operator=(const JsonScanner&) = delete;

    // False when the first pass refuses the text (bad UTF-8, an unclosed
    // text, a control character in a text, no value at all); ErrorMessage()
    // then says why. `readableAfter` as for JsonReader::Parse.
    bool Scan(std::string_view text, std::size_t readableAfter = 0);
    // The first structural character of the last text scanned.
    JsonCursor Root() const;
    // Whether `c` stands just past the last structural character.
    bool AtEnd(JsonCursor c) const;
    const std::string& ErrorMessage() const;
    void Trim();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace tolvane::platform
