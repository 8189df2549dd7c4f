/*
 * Reads JSON forward over the token positions found by simdjson's first stage, without building a
 * tree. JsonScanner::Scan indexes a text, Root gives a cursor on its first token, and
 * JsonSkipValue walks a value from there, checking its grammar, strings and numbers on the way.
 * Malformed values give kJsonFault instead of throwing. Cursors point into the scanner's index and
 * text, so they last only until its next Scan or Trim, or its destruction.
 */
#include "platform/JsonForward.h"

#include <simdjson.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/JsonReader.h"

namespace tolvane::platform {

static_assert(kJsonMaxDepth == simdjson::DEFAULT_MAX_DEPTH);
// Scan lets simdjson read the caller's buffer in place when kPadding bytes follow the text, so
// that padding must cover how far simdjson may read past the end.
static_assert(JsonReader::kPadding >= simdjson::SIMDJSON_PADDING);

namespace {

// Per thread, so one thread's JsonTrustDepth does not loosen the depth check for values skipped on
// another.
thread_local bool t_trustDepth = false;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits of a \u escape at `p` (end of the raw text at `end`).
bool ReadHex4(const char* p, const char* end, uint32_t& out) {
    if (end - p < 4) return false;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const int d = HexDigit(p[i]);
        if (d < 0) return false;
        // Each digit shifts in four bits, so 00e9 becomes 0xE9.
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    out = v;
    return true;
}

// Expects a code point up to 0x10FFFF that is not a surrogate; JsonUnescape has already sorted
// those out. For example, 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text at the cursor checked (its escapes); the raw bytes are valid UTF-8
// already.
bool CheckText(JsonCursor c, std::string& scratch) {
    std::string_view raw;
    if (!JsonRawText(c, raw)) return false;
    // Text without a backslash needs no further check, which spares the common case a copy into
    // scratch.
    return !JsonHasEscape(raw) || JsonUnescape(raw, scratch);
}

}  // namespace

// The earlier value is saved and put back by the destructor, so nested scopes work and the inner
// one does not end the outer one's effect.
JsonTrustDepth::JsonTrustDepth() : m_saved(t_trustDepth) { t_trustDepth = true; }
JsonTrustDepth::~JsonTrustDepth() { t_trustDepth = m_saved; }

bool JsonUnescape(std::string_view raw, std::string& out) {
    out.clear();
    out.reserve(raw.size());
    const char* p = raw.data();
    const char* const end = p + raw.size();
    while (p != end) {
        // Jumps from backslash to backslash and copies the plain run between them in one piece.
        const char* slash = static_cast<const char*>(std::memchr(p, '\\', static_cast<std::size_t>(end - p)));
        if (slash == nullptr) {
            out.append(p, end);
            break;
        }
        out.append(p, slash);
        p = slash + 1;
        if (p == end) return false;
        const char e = *p++;
        switch (e) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                uint32_t cp = 0;
                if (!ReadHex4(p, end, cp)) return false;
                p += 4;
                if (cp >= 0xD800 && cp < 0xDC00) {
                    // A high surrogate takes the low one that must follow.
                    uint32_t low = 0;
                    // The length test comes first, so the two characters after it can be read.
                    if (end - p < 6 || p[0] != '\\' || p[1] != 'u' || !ReadHex4(p + 2, end, low) || low < 0xDC00 ||
                        low > 0xDFFF)
                        return false;
                    p += 6;
                    // Each half carries ten bits. D83D followed by DE00 gives 0x10000 + (0x3D <<
                    // 10) + 0x200 = 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    // A low surrogate with no high one before it is not a character and has no
                    // valid UTF-8 form.
                    return false;
                }
                AppendUtf8(out, cp);
                break;
            }
            default: return false;
        }
    }
    return true;
}

// Checks the whole JSON number grammar first and only then computes a value. Each refusal returns
// n just as it was constructed.
JsonNumber JsonParseNumberSlow(const char* begin, const char* end) {
    JsonNumber n;
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    p += negative;
    const char* const intBegin = p;
    if (p == end) return n;
    // A leading zero stands alone: for 012 the scan stops at the 1, which is neither a point nor
    // an exponent, and the p != end test refuses it.
    if (*p == '0') {
        ++p;
    } else if (IsDigit(*p)) {
        while (p != end && IsDigit(*p)) ++p;
    } else {
        return n;
    }
    const char* const intEnd = p;
    bool real = false;
    if (p != end && *p == '.') {
        real = true;
        ++p;
        if (p == end || !IsDigit(*p)) return n;
        while (p != end && IsDigit(*p)) ++p;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        real = true;
        ++p;
        if (p != end && (*p == '+' || *p == '-')) ++p;
        if (p == end || !IsDigit(*p)) return n;
        while (p != end && IsDigit(*p)) ++p;
    }
    if (p != end) return n;
    if (!real) {
        // An integer: within int64, or beyond it within uint64.
        uint64_t m = 0;
        for (const char* d = intBegin; d != intEnd; ++d) {
            const auto digit = static_cast<uint64_t>(*d - '0');
            // Tests before multiplying, so m cannot wrap. With m = 1844674407370955161 a next
            // digit of 5 fits exactly, while 6 lowers the bound to 1844674407370955160 and is
            // refused.
            if (m > (std::numeric_limits<uint64_t>::max() - digit) / 10) return n;
            m = m * 10 + digit;
        }
        if (negative) {
            // The negative side reaches one further than the positive, so 2^63 itself is allowed.
            // Negating in unsigned arithmetic avoids the overflow that a signed negation would
            // have there.
            if (m > uint64_t{1} << 63) return n;
            n.kind = JsonNumberKind::Int64;
            n.i = static_cast<int64_t>(0 - m);
        } else if (m <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            n.kind = JsonNumberKind::Int64;
            n.i = static_cast<int64_t>(m);
        } else {
            n.kind = JsonNumberKind::UInt64;
            n.u = m;
        }
        return n;
    }
    double d = 0;
    // from_chars alone would also take words such as inf and nan; the grammar check above has
    // already ruled them out.
    const auto [ptr, ec] = std::from_chars(begin, end, d);
    if (ec == std::errc::result_out_of_range) {
        // Out of a double's range: too small reads as zero, too large is
        // refused. Which one is told by the decimal exponent of the first
        // digit that is not zero.
        int64_t magnitude = 0;
        const char* first = intBegin;
        while (first != intEnd && *first == '0') ++first;
        if (first != intEnd) {
            // Counts the digits before the point, or, below, minus the zeros after it. So 1e400
            // gives 1 + 400 = 401 and is refused, while 0.001e-400 gives -2 - 400 = -402 and reads
            // as zero.
            magnitude = intEnd - first;
        } else if (intEnd != end && *intEnd == '.') {
            const char* f = intEnd + 1;
            while (f != end && *f == '0') ++f;
            magnitude = -(f - (intEnd + 1));
        }
        const char* e = intEnd;
        while (e != end && *e != 'e' && *e != 'E') ++e;
        if (e != end) {
            ++e;
            const bool minus = *e == '-';
            if (*e == '+' || *e == '-') ++e;
            int64_t exponent = 0;
            // Stops taking digits once the exponent reaches 100000, so a very long exponent cannot
            // overflow; its sign still decides the outcome.
            for (; e != end && exponent < 100000; ++e) exponent = exponent * 10 + (*e - '0');
            magnitude += minus ? -exponent : exponent;
        }
        if (magnitude > 0) return n;
        d = negative ? -0.0 : 0.0;
    } else if (ec != std::errc() || ptr != end) {
        return n;
    }
    n.kind = JsonNumberKind::Double;
    n.d = d;
    return n;
}

// Returns the cursor just past the value, or kJsonFault. It loops with a bitmap of open brackets
// rather than recursing, so deep nesting costs no call stack. The depth argument is how many
// brackets already surround the value.
JsonCursor JsonSkipValue(JsonCursor c, std::size_t depth) {
    // Which open brackets are objects, innermost last.
    uint64_t objects[(kJsonMaxDepth + 63) / 64 + 1] = {};
    std::size_t level = 0;
    std::string scratch;
    // Needs level to be at least 1, since level - 1 would wrap at 0; the loop below returns at
    // level 0 before calling it.
    const auto inObject = [&] { return (objects[(level - 1) / 64] >> ((level - 1) % 64)) & 1; };
    for (;;) {
        // A value at c.
        const char ch = c.Peek();
        if (ch == '{' || ch == '[') {
            // The first test protects the bitmap and holds even under JsonTrustDepth. The second,
            // which that scope switches off, also counts the brackets around the starting point.
            if (level >= kJsonMaxDepth || (!t_trustDepth && depth + level + 1 > kJsonMaxDepth)) return kJsonFault;
            const uint64_t bit = uint64_t{1} << (level % 64);
            if (ch == '{') {
                objects[level / 64] |= bit;
            } else {
                // The bit must be cleared, not assumed zero: in [{},[1]] the closed object leaves
                // its bit set at the level the inner array then takes.
                objects[level / 64] &= ~bit;
            }
            ++level;
            c = c.Next();
            // An empty container closes here, because its closing bracket would be refused as a
            // value at the top of the loop.
            if (c.Peek() == (ch == '{' ? '}' : ']')) {
                --level;
                c = c.Next();
            } else {
                if (ch == '{') {
                    // A key takes two tokens, the string and its colon, and skipping both puts the
                    // cursor on the member's value.
                    if (c.Peek() != '"' || !CheckText(c, scratch) || c.text[c.at[1]] != ':') return kJsonFault;
                    c = c.Skip(2);
                }
                continue;
            }
        } else if (ch == '"') {
            if (!CheckText(c, scratch)) return kJsonFault;
            c = c.Next();
        } else if (ch == 't') {
            if (!JsonWordIs(c, "true")) return kJsonFault;
            c = c.Next();
        } else if (ch == 'f') {
            if (!JsonWordIs(c, "false")) return kJsonFault;
            c = c.Next();
        } else if (ch == 'n') {
            if (!JsonWordIs(c, "null")) return kJsonFault;
            c = c.Next();
        } else if (ch == '-' || IsDigit(ch)) {
            if (JsonNumberAt(c).kind == JsonNumberKind::Invalid) return kJsonFault;
            c = c.Next();
        } else {
            return kJsonFault;
        }
        // After a value: the separator or the closing brackets.
        for (;;) {
            if (level == 0) return c;
            const char sep = c.Peek();
            const bool object = inObject();
            if (sep == ',') {
                c = c.Next();
                if (object) {
                    // Requiring a key after the comma also refuses a trailing comma in an object.
                    // In an array the closing bracket reaches the value check and fails there.
                    if (c.Peek() != '"' || !CheckText(c, scratch) || c.text[c.at[1]] != ':') return kJsonFault;
                    c = c.Skip(2);
                }
                break;
            }
            // A text cut short, such as [1, fails here too: the entry after its last token repeats
            // the opening bracket, which is not the closing one expected.
            if (sep != (object ? '}' : ']')) return kJsonFault;
            --level;
            c = c.Next();
        }
    }
}

struct JsonScanner::Impl {
    explicit Impl(std::size_t keep) : kept(keep) { Reserve(kept); }

    bool Reserve(std::size_t size) {
        // Room for the closing entries past the last structural character.
        const std::size_t want = size + 8;
        // An index that is already large enough is reused, so scanning texts of similar size does
        // not allocate each time.
        if (stage1 && capacity >= want) return true;
        // The old index goes before the new one is made, so the two are not held at once. If
        // creation fails, capacity is 0 and the next call tries again.
        stage1.reset();
        capacity = 0;
        if (simdjson::get_active_implementation()->create_dom_parser_implementation(want, kJsonMaxDepth, stage1) !=
            simdjson::SUCCESS) {
            stage1.reset();
            return false;
        }
        capacity = want;
        return true;
    }

    std::size_t kept;
    std::unique_ptr<simdjson::internal::dom_parser_implementation> stage1;
    std::size_t capacity = 0;
    std::vector<char> padded;
    const char* text = nullptr;
    uint32_t count = 0;
    std::string error;
};

// A failed reservation here goes unreported, but Scan reserves again and reports it then.
JsonScanner::JsonScanner(std::size_t kept) : m_impl(std::make_unique<Impl>(kept)) {}
JsonScanner::~JsonScanner() = default;

bool JsonScanner::Scan(std::string_view text, std::size_t readableAfter) {
    Impl& impl = *m_impl;
    // Cleared before anything can fail, so after a failed Scan Root gives kJsonFault rather than a
    // cursor into the earlier text.
    impl.text = nullptr;
    impl.count = 0;
    impl.error.clear();
    if (text.size() > simdjson::SIMDJSON_MAXSIZE_BYTES) {
        impl.error = simdjson::error_message(simdjson::CAPACITY);
        return false;
    }
    const char* at = text.data();
    // With enough readable bytes after it, the text is used in place and must outlive the cursors.
    // Otherwise, or when it is empty, it is copied into padded storage.
    if (readableAfter < JsonReader::kPadding || text.empty()) {
        const std::size_t need = text.size() + simdjson::SIMDJSON_PADDING;
        if (impl.padded.size() < need) impl.padded.resize(need);
        if (!text.empty()) std::memcpy(impl.padded.data(), text.data(), text.size());
        // The buffer is reused between scans, so bytes of an earlier, longer text could otherwise
        // follow this one.
        std::memset(impl.padded.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        at = impl.padded.data();
    }
    if (!impl.Reserve(text.size())) {
        impl.error = simdjson::error_message(simdjson::MEMALLOC);
        return false;
    }
    // This stage finds the tokens and checks the UTF-8, which is why CheckText looks only at
    // escapes. Whether the tokens form valid JSON is left to whoever walks them.
    const auto err =
        impl.stage1->stage1(reinterpret_cast<const uint8_t*>(at), text.size(), simdjson::stage1_mode::regular);
    if (err != simdjson::SUCCESS) {
        impl.error = simdjson::error_message(err);
        return false;
    }
    const uint32_t count = impl.stage1->n_structural_indexes;
    if (count == 0) {
        impl.error = simdjson::error_message(simdjson::EMPTY);
        return false;
    }
    uint32_t* index = impl.stage1->structural_indexes.get();
    // The closing entries: the root's first character again (see JsonCursor).
    for (uint32_t i = 0; i < 3; ++i) index[count + i] = index[0];
    impl.text = at;
    impl.count = count;
    return true;
}

JsonCursor JsonScanner::Root() const {
    const Impl& impl = *m_impl;
    if (!impl.text) return kJsonFault;
    return {impl.text, impl.stage1->structural_indexes.get()};
}

// True just past the last real token, where the closing entries begin. For the text 1 2 the cursor
// after the first number stands at entry 1 of 2, so trailing content is detected.
bool JsonScanner::AtEnd(JsonCursor c) const {
    const Impl& impl = *m_impl;
    return impl.text && c.at == impl.stage1->structural_indexes.get() + impl.count;
}

const std::string& JsonScanner::ErrorMessage() const { return m_impl->error; }

void JsonScanner::Trim() {
    Impl& impl = *m_impl;
    impl.text = nullptr;
    impl.count = 0;
    // Swapping with an empty vector gives the memory back; clear or resize would keep the
    // capacity.
    if (impl.padded.size() > impl.kept + simdjson::SIMDJSON_PADDING) std::vector<char>().swap(impl.padded);
    // Reserve records eight more than the size asked for, so the comparison adds the same eight;
    // without it each Trim would rebuild an index of the kept size.
    if (impl.capacity <= impl.kept + 8) return;
    impl.stage1.reset();
    impl.capacity = 0;
    impl.Reserve(impl.kept);
}

}  // namespace tolvane::platform
