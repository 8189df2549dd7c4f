#include "net/JsonHelper.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tolvane {

namespace {

// White space of the check: NUL, tab, line feed, carriage return, blank.
bool IsW(char c) { return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' '; }

bool IsQuote(char c) { return c == '"' || c == '\''; }

// A character with no structural meaning: it begins a bare key, array
// element or value.
inline bool OtherChar(JsonHelper::CharState& s) {
    s.escapeChar = false;
    if (!s.jsonStart && !s.arrayStart) return false;
    if (s.keyStart < 1 && s.state == 0) {
        s.keyStart = 1;
    } else if (s.valueStart < 1 && s.jsonStart && s.state == 1) {
        s.valueStart = 1;
    }
    return false;
}

// The two steps of the walk, kept inline in the loops below: the walk runs
// over every received body.
inline void CheckIsErrorOf(JsonHelper::CharState& s, char c) {
    if (s.keyStart > 1 || s.valueStart > 1 || IsW(c)) return;
    const bool kq = s.keyStart == -1;
    const bool vq = s.valueStart == -1;
    switch (c) {
        case '"':
        case '\'':
            if (!s.jsonStart && !s.arrayStart) {
                s.isError = true;
            } else {
                s.isError = (s.state == 0 && kq) || (s.state == 1 && vq) || (c == '\'' && s.arrayStart && !s.jsonStart);
            }
            break;
        case ',':
            if (s.jsonStart) {
                s.isError = s.state == 0;
            } else if (!s.arrayStart) {
                s.isError = true;
            } else {
                s.isError = s.keyStart == 0 && !s.setDicValue;
            }
            break;
        case ':': s.isError = !s.jsonStart || s.state == 1; break;
        case '[': s.isError = s.arrayStart && s.state == 0; break;
        case ']': s.isError = s.arrayStart ? s.jsonStart : true; break;
        case '{': s.isError = s.jsonStart && s.state == 0; break;
        case '}': s.isError = !s.jsonStart || (s.keyStart != 0 && s.state == 0); break;
        default: s.isError = (!s.jsonStart && !s.arrayStart) || (kq && s.state == 0) || (vq && s.state == 1); break;
    }
}

inline bool SetCharStateOf(char c, JsonHelper::CharState& s) {
    CheckIsErrorOf(s, c);
    if (IsW(c)) return s.keyStart <= 0 && s.valueStart <= 0;
    if (IsQuote(c)) {
        int32_t mark = c == '"' ? 3 : 2;
        if (!s.jsonStart && !s.arrayStart) return false;
        if (s.state == 1 && !s.jsonStart) return false;
        int32_t& slot = s.state == 1 ? s.valueStart : s.keyStart;
        if (slot > 0) {
            if (slot != mark) return false;
            if (s.escapeChar) {
                s.escapeChar = false;
                return false;
            }
            mark = -1;
        }
        slot = mark;
        return true;
    }
    switch (c) {
        case ',':
            if (s.jsonStart) {
                if (s.keyStart <= 1 && s.valueStart <= 1 && s.state == 1) {
                    s.state = s.keyStart = s.valueStart = 0;
                    s.setDicValue = true;
                    return true;
                }
                return false;
            }
            if (s.arrayStart && s.keyStart <= 2) {
                s.keyStart = 0;
                return true;
            }
            return false;
        case ':':
            if (s.jsonStart && s.keyStart <= 1 && s.valueStart <= 1 && s.state == 0) {
                if (s.keyStart == 1) s.keyStart = -1;
                s.state = 1;
                return true;
            }
            return false;
        case '[':
            // Not guarded by the quotes: an opening bracket inside a quoted
            // member value starts a nested walk too.
            if (s.jsonStart) {
                if (s.state != 1) return false;
                s.childrenStart = true;
                return true;
            }
            s.arrayStart = true;
            return true;
        case '\\':
            if (!s.escapeChar) {
                s.escapeChar = true;
                return true;
            }
            return OtherChar(s);
        case ']':
            if (s.arrayStart && !s.jsonStart && s.keyStart <= 2 && s.valueStart <= 0) {
                s.keyStart = s.valueStart = 0;
                s.arrayStart = false;
                return true;
            }
            return false;
        case '{':
            if (s.keyStart > 0 || s.valueStart > 0) return false;
            s.keyStart = s.valueStart = 0;
            if (s.jsonStart && s.state == 1) {
                s.childrenStart = true;
            } else {
                s.state = 0;
            }
            s.jsonStart = true;
            return true;
        case '}':
            if (s.keyStart > 0 || s.valueStart > 1 || !s.jsonStart) return false;
            s.state = s.keyStart = s.valueStart = 0;
            s.jsonStart = false;
            s.setDicValue = true;
            return true;
        default: return OtherChar(s);
    }
}

// ---- The same walk as a table ----
//
// Between two characters the walk's state is small: four flags, the key or
// value side, and the progress of the key and of the value (five values
// each): 800 states. Characters fall into eleven classes that the two steps
// above treat alike. The table holds, for every state and class, the next
// state and what the step reported (structural, a nested value starts, an
// offending character), made once by running the steps themselves, so the
// answers are theirs by construction; the walk then costs two lookups per
// character. The table starts from a state without an offending character
// and without a pending nested value, which is how the walks below reach
// every character.

enum CharClass : uint8_t {
    kWhite,
    kDoubleQuote,
    kSingleQuote,
    kComma,
    kColon,
    kOpenBracket,
    kCloseBracket,
    kOpenBrace,
    kCloseBrace,
    kBackslash,
    kOrdinary,
    kClassCount
};

constexpr char kClassSample[kClassCount] = {' ', '"', '\'', ',', ':', '[', ']', '{', '}', '\\', 'a'};

constexpr std::array<uint8_t, 256> kClassOf = [] {
    std::array<uint8_t, 256> table{};
    table.fill(kOrdinary);
    for (const char c : {'\0', '\t', '\n', '\r', ' '}) table[static_cast<unsigned char>(c)] = kWhite;
    for (uint8_t k = kDoubleQuote; k < kOrdinary; ++k) table[static_cast<unsigned char>(kClassSample[k])] = k;
    return table;
}();

constexpr int32_t kProgressValues = 5;  // -1, 0, 1, 2, 3
constexpr uint16_t kStateCount = 32 * kProgressValues * kProgressValues;

uint16_t Encode(const JsonHelper::CharState& s) {
    const int32_t flags = (s.jsonStart ? 16 : 0) | (s.setDicValue ? 8 : 0) | (s.escapeChar ? 4 : 0) |
                          (s.arrayStart ? 2 : 0) | (s.state != 0 ? 1 : 0);
    return static_cast<uint16_t>((flags * kProgressValues + s.keyStart + 1) * kProgressValues + s.valueStart + 1);
}

JsonHelper::CharState Decode(uint16_t code) {
    JsonHelper::CharState s;
    s.valueStart = code % kProgressValues - 1;
    code = static_cast<uint16_t>(code / kProgressValues);
    s.keyStart = code % kProgressValues - 1;
    const int32_t flags = code / kProgressValues;
    s.jsonStart = (flags & 16) != 0;
    s.setDicValue = (flags & 8) != 0;
    s.escapeChar = (flags & 4) != 0;
    s.arrayStart = (flags & 2) != 0;
    s.state = flags & 1;
    return s;
}

// An entry: the next state in the low bits, then the step's reports.
constexpr uint16_t kStateMask = 0x3FF;
constexpr uint16_t kStructural = 0x400;
constexpr uint16_t kChildren = 0x800;
constexpr uint16_t kError = 0x1000;
// Neither inside an object nor inside an array (per state, not per step).
constexpr uint16_t kOutside = 0x2000;
// The next state's Run (below), so that the walk needs no second lookup.
constexpr int32_t kRunShift = 14;

// Rows of 16 so that a state's row is found by a shift.
constexpr int32_t kRowShift = 4;
static_assert(kClassCount <= (1 << kRowShift));

// What a state does to runs of characters that leave it as it is.
enum class Run : uint8_t {
    None,
    // Only a quote, a backslash or an opening bracket can change it (inside a
    // quoted key or value).
    UntilQuoteEscapeOrBracket,
    // Ordinary characters leave it as it is (inside a bare key or value).
    Ordinary,
};

struct StepTable {
    std::array<uint16_t, kStateCount << kRowShift> next{};
    std::array<bool, kStateCount> outside{};
    std::array<Run, kStateCount> run{};
    // The state a level resumes in after a nested value: its value is done.
    std::array<uint16_t, kStateCount> resume{};
    // The state every walk starts in.
    uint16_t fresh = Encode(JsonHelper::CharState{});

    StepTable() {
        for (uint16_t code = 0; code < kStateCount; ++code) {
            JsonHelper::CharState from = Decode(code);
            outside[code] = !from.jsonStart && !from.arrayStart;
            from.valueStart = 0;
            resume[code] = Encode(from);
        }
        for (uint16_t code = 0; code < kStateCount; ++code) {
            const JsonHelper::CharState from = Decode(code);
            uint32_t stays = 0;
            for (uint8_t k = 0; k < kClassCount; ++k) {
                JsonHelper::CharState s = from;
                const bool structural = SetCharStateOf(kClassSample[k], s);
                uint16_t entry = Encode(s);
                if (structural) entry |= kStructural;
                if (s.childrenStart) entry |= kChildren;
                if (s.isError) entry |= kError;
                if (!s.jsonStart && !s.arrayStart) entry |= kOutside;
                next[(code << kRowShift) | k] = entry;
                if (entry == (code | (outside[code] ? kOutside : 0))) stays |= 1u << k;
            }
            const uint32_t inert = (1u << kWhite) | (1u << kComma) | (1u << kColon) | (1u << kCloseBracket) |
                                   (1u << kOpenBrace) | (1u << kCloseBrace) | (1u << kOrdinary);
            if (!outside[code] && (stays & inert) == inert) {
                run[code] = Run::UntilQuoteEscapeOrBracket;
            } else if (!outside[code] && (stays & (1u << kOrdinary)) != 0) {
                run[code] = Run::Ordinary;
            }
        }
        for (uint16_t& entry : next)
            entry = static_cast<uint16_t>(entry | static_cast<uint32_t>(run[entry & kStateMask]) << kRunShift);
    }
};

const StepTable& Steps() {
    static const StepTable table;
    return table;
}

uint16_t Step(const StepTable& steps, uint16_t code, char c) {
    return steps.next[(static_cast<uint32_t>(code) << kRowShift) | kClassOf[static_cast<unsigned char>(c)]];
}

#if defined(__SSE2__)
// Of sixteen characters, those that are c.
inline __m128i BytesAre(__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); }

// Of sixteen characters, those from first to last (by the wrapped
// difference from first, compared unsigned).
inline __m128i BytesIn(__m128i v, char first, char last) {
    const __m128i from = _mm_sub_epi8(v, _mm_set1_epi8(first));
    return _mm_cmpeq_epi8(_mm_min_epu8(from, _mm_set1_epi8(static_cast<char>(last - first))), from);
}
#endif

// The index of the next quote, backslash or opening bracket from `i` on, or
// the text's size.
std::size_t NextQuoteEscapeOrBracket(std::string_view text, std::size_t i) {
    const char* p = text.data();
    const std::size_t n = text.size();
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(BytesAre(v, '"'), BytesAre(v, '\'')),
                                         _mm_or_si128(BytesAre(v, '\\'), BytesAre(v, '[')));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == '"' || c == '\'' || c == '\\' || c == '[') return i;
    }
    return n;
}

// The index of the first character from `i` on that is not an ordinary one.
std::size_t NextNotOrdinary(std::string_view text, std::size_t i) {
    while (i < text.size() && kClassOf[static_cast<unsigned char>(text[i])] == kOrdinary) ++i;
    return i;
}

// Where the walk goes on after character i leaves it in state `code`: past
// the run of characters that would leave that state as it is.
std::size_t SkipRun(uint16_t entry, std::string_view text, std::size_t i) {
    switch (static_cast<Run>(entry >> kRunShift)) {
        case Run::UntilQuoteEscapeOrBracket: return NextQuoteEscapeOrBracket(text, i + 1) - 1;
        case Run::Ordinary: return NextNotOrdinary(text, i + 1) - 1;
        case Run::None: break;
    }
    return i;
}

// ---- Two characters per lookup ----
//
// A table walk costs one dependent lookup per character, which bounds it
// well below the speed of the parse that follows. Only 126 of the 800 states
// are reached by steps without an offending character, so a second table
// over those states and pairs of classes fits in 32 KiB and halves the
// chain. A pair whose steps report anything (an offending character, a
// nested value, the walk leaving every object and array) is left to the
// single-character walk, so every answer stays the single walk's.

constexpr int32_t kDenseShift = 7;  // a dense state's row: 128 pair entries
constexpr uint16_t kDenseCount = 1 << kDenseShift;
constexpr uint16_t kNoDense = 0xFFFF;
// The pair entry of a pair the single walk has to take: a row no state uses,
// so that the entry itself is the next row and the chain of lookups carries
// nothing else.
constexpr uint16_t kEventRow = (kDenseCount - 1) << kDenseShift;

struct PairTable {
    std::array<uint16_t, kDenseCount << kDenseShift> next{};
    std::array<uint16_t, kDenseCount> toCode{};
    std::array<uint16_t, kStateCount> toDense{};
    uint16_t count = 0;  // dense states in use

    // A step that reports nothing and leads to a dense state: the walks by
    // pairs, triples and runs take it without a look.
    bool IsQuiet(uint16_t entry) const {
        return (entry & (kError | kChildren | kOutside)) == 0 && toDense[entry & kStateMask] != kNoDense;
    }

    explicit PairTable(const StepTable& steps) {
        toDense.fill(kNoDense);
        const auto add = [&](uint16_t code) {
            if (toDense[code] != kNoDense || count == kDenseCount - 1) return;
            toDense[code] = count;
            toCode[count++] = code;
        };
        // Every state the walks reach without an offending character: the
        // steps' own next states, and the state after a nested value that
        // TableValueLength resumes from. (States beyond the table's rows
        // would just take the single walk.)
        add(Encode(JsonHelper::CharState{}));
        for (uint16_t d = 0; d < count; ++d) {
            for (uint8_t k = 0; k < kClassCount; ++k) {
                const uint16_t entry = steps.next[(static_cast<uint32_t>(toCode[d]) << kRowShift) | k];
                if (entry & kError) continue;
                JsonHelper::CharState s = Decode(entry & kStateMask);
                add(entry & kStateMask);
                s.valueStart = 0;
                add(Encode(s));
            }
        }
        next.fill(kEventRow);
        for (uint16_t d = 0; d < count; ++d) {
            for (uint8_t a = 0; a < kClassCount; ++a) {
                const uint16_t first = steps.next[(static_cast<uint32_t>(toCode[d]) << kRowShift) | a];
                if (!IsQuiet(first)) continue;
                for (uint8_t b = 0; b < kClassCount; ++b) {
                    const uint16_t second = steps.next[(static_cast<uint32_t>(first & kStateMask) << kRowShift) | b];
                    if (IsQuiet(second))
                        next[(d << kDenseShift) | (a * kClassCount + b)] =
                            static_cast<uint16_t>(toDense[second & kStateMask] << kDenseShift);
                }
            }
        }
    }
};
static_assert(kClassCount * kClassCount <= kDenseCount);

const PairTable& Pairs() {
    static const PairTable table(Steps());
    return table;
}

// Walks pairs of characters from `i` on while their steps report nothing,
// moving `row` (a dense state times 128) along; returns where the single
// walk has to take the next character (the text's size at the end).
std::size_t WalkPairs(const PairTable& pairs, std::string_view text, std::size_t i, uint16_t& row) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    const uint16_t* next = pairs.next.data();
    // The state is kept as its row's address: the chain of lookups then
    // carries one address computation and one load per pair.
    const uint16_t* at = next + row;
    while (i + 1 < n) {
        const std::size_t pair = std::size_t{kClassOf[p[i]]} * kClassCount + kClassOf[p[i + 1]];
        const uint16_t to = at[pair];
        if (to == kEventRow) break;
        at = next + to;
        i += 2;
    }
    row = static_cast<uint16_t>(at - next);
    return i;
}

// ---- Three characters per lookup ----
//
// Even at two characters per lookup the chain of dependent lookups is what
// bounds the walk. Over the same dense states a table of class triples
// takes three characters per lookup. It is larger than the first level
// cache, but a body meets only a few hundred of its entries, so the lines
// it uses stay cached. A triple whose steps report anything ends the walk
// here; the pair walk and then the single-character walk take over, so the
// answers stay the single walk's.

constexpr uint32_t kTripleCount = kClassCount * kClassCount * kClassCount;
// A row's length, padded to a multiple of 4 so that an entry (the next row's
// start over 4) fits 16 bits and the next row's address is one scaled add.
constexpr uint32_t kTripleRow = (kTripleCount + 3) & ~3u;
constexpr uint32_t kTripleRowScale = 4;
constexpr uint16_t kTripleEvent = 0xFFFF;
static_assert(kDenseCount * kTripleRow / kTripleRowScale < kTripleEvent);

struct TripleTable {
    std::vector<uint16_t> next;

    TripleTable(const StepTable& steps, const PairTable& pairs) {
        const uint16_t count = pairs.count;
        next.assign(static_cast<std::size_t>(count) * kTripleRow, kTripleEvent);
        const auto step = [&](uint16_t code, uint8_t k) {
            return steps.next[(static_cast<uint32_t>(code) << kRowShift) | k];
        };
        for (uint16_t d = 0; d < count; ++d) {
            for (uint8_t a = 0; a < kClassCount; ++a) {
                const uint16_t first = step(pairs.toCode[d], a);
                if (!pairs.IsQuiet(first)) continue;
                for (uint8_t b = 0; b < kClassCount; ++b) {
                    const uint16_t second = step(first & kStateMask, b);
                    if (!pairs.IsQuiet(second)) continue;
                    for (uint8_t c = 0; c < kClassCount; ++c) {
                        const uint16_t third = step(second & kStateMask, c);
                        if (!pairs.IsQuiet(third)) continue;
                        next[d * kTripleRow + (a * kClassCount + b) * kClassCount + c] =
                            static_cast<uint16_t>(pairs.toDense[third & kStateMask] * kTripleRow / kTripleRowScale);
                    }
                }
            }
        }
    }
};

const TripleTable& Triples() {
    static const TripleTable table(Steps(), Pairs());
    return table;
}

// Walks triples of characters from `i` on while their steps report nothing,
// moving the dense state `dense` along; returns where the pair walk takes
// over.
std::size_t WalkTriples(const TripleTable& triples, std::string_view text, std::size_t i, uint16_t& dense) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    const uint16_t* next = triples.next.data();
    const uint16_t* at = next + std::size_t{dense} * kTripleRow;
    while (i + 2 < n) {
        const std::size_t triple =
            (std::size_t{kClassOf[p[i]]} * kClassCount + kClassOf[p[i + 1]]) * kClassCount + kClassOf[p[i + 2]];
        const uint16_t to = at[triple];
        if (to == kTripleEvent) break;
        at = next + std::size_t{to} * kTripleRowScale;
        i += 3;
    }
    dense = static_cast<uint16_t>(static_cast<std::size_t>(at - next) / kTripleRow);
    return i;
}

// ---- Thirty-two characters per lookup, remembered ----
//
// Bodies are written by a program, so a few arrangements of characters recur
// all through a body ("1PE":"7","2PE":"14", ...): over the classes of
// thirty-two characters a body of megabytes shows a few hundred of them.
// Each thread keeps what the steps do to a run of thirty-two characters from
// a dense state: how many of them are quiet, and the dense state they lead
// to. A run met again costs one lookup. An entry is a fact about the steps,
// not about a text, so it holds for every later text.

constexpr std::size_t kWindow = 32;

// A run's characters as the memo tells runs apart: every ordinary character
// as 0, every other one as itself with its top bit flipped (never 0: the top
// bit of a character that is not ordinary is clear). Two runs with the same
// key have the same classes. The characters kept as themselves are found by
// three ranges and one character that hold all the ones that are not
// ordinary: up to ',', ':', and "[\]" or "{|}" (one range once the case bit
// is set); the few ordinary ones among them are kept too, which costs the
// memo nothing on bodies that hardly use them.
struct WindowKey {
    // Eight characters each, the first in the lowest bits.
    std::array<uint64_t, kWindow / 8> eights;
};

#if defined(__SSE2__)
// The key of sixteen characters.
inline __m128i KeyOfSixteen(const unsigned char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i upToComma = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(',')), v);
    const __m128i brackets = BytesIn(_mm_or_si128(v, _mm_set1_epi8(0x20)), '{', '}');
    const __m128i kept = _mm_or_si128(_mm_or_si128(upToComma, brackets), BytesAre(v, ':'));
    return _mm_and_si128(kept, _mm_xor_si128(v, _mm_set1_epi8(static_cast<char>(0x80))));
}

inline uint64_t LowEight(__m128i v) { return static_cast<uint64_t>(_mm_cvtsi128_si64(v)); }
inline uint64_t HighEight(__m128i v) { return static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v))); }
#endif

WindowKey WindowKeyAt(const unsigned char* p) {
#if defined(__SSE2__)
    const __m128i first = KeyOfSixteen(p);
    const __m128i second = KeyOfSixteen(p + 16);
    return {{LowEight(first), HighEight(first), LowEight(second), HighEight(second)}};
#else
    WindowKey key{};
    for (std::size_t k = 0; k < kWindow; ++k) {
        const uint64_t c = kClassOf[p[k]] == kOrdinary ? 0 : p[k] ^ 0x80u;
        key.eights[k / 8] |= c << (8 * (k % 8));
    }
    return key;
#endif
}

struct WindowMemo {
    // One slot per run and state: the run's key picks a place and the state
    // moves it by a multiple of 32, so two states never share the slot of
    // one run and the key alone tells whether a slot holds it. Keys and
    // results are kept apart so that the results stay in the first level
    // cache.
    static constexpr int32_t kSlotBits = 12;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
    static_assert((std::size_t{kDenseCount - 1} << 5) < kSlots);
    // No run has this key (a kept character is at most '}', 0x7D).
    static constexpr WindowKey kEmpty{{~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}}};

    struct Result {
        uint8_t to = 0;     // the dense state after the quiet steps
        uint8_t quiet = 0;  // how many of the steps are quiet, from the first
        // When fewer than all: the step of the character after them (an
        // entry of the step table).
        uint16_t step = 0;
    };

    const StepTable& steps = Steps();
    const PairTable& pairs = Pairs();
    const TripleTable& triples = Triples();
    // Where nested values may be walked by a level above their own again
    // (see WalkQuiet): each walk of a text starts it at 0.
    std::uintptr_t walkedFrom = 0;
    std::array<WindowKey, kSlots> keys;
    std::array<Result, kSlots> results{};

    WindowMemo() { keys.fill(kEmpty); }

    static WindowMemo& OfThisThread() {
        thread_local std::unique_ptr<WindowMemo> memo;
        if (!memo) memo = std::make_unique<WindowMemo>();
        return *memo;
    }

    // What the steps do to a run from a dense state, worked out now when it
    // is not kept.
    Result Find(WindowKey key, uint16_t dense) {
        const std::array<uint64_t, 4>& e = key.eights;
        const uint64_t mixed = ((e[0] ^ std::rotl(e[1], 29)) + (e[2] ^ std::rotl(e[3], 43))) * 0x9E3779B97F4A7C15ULL;
        const std::size_t slot = static_cast<std::size_t>((mixed >> (64 - kSlotBits)) ^ (uint64_t{dense} << 5));
        const std::array<uint64_t, 4>& kept = keys[slot].eights;
        if (((kept[0] ^ e[0]) | (kept[1] ^ e[1]) | (kept[2] ^ e[2]) | (kept[3] ^ e[3])) != 0) {
            keys[slot] = key;
            results[slot] = Make(key, dense);
        }
        return results[slot];
    }

private:
    Result Make(WindowKey key, uint16_t dense) const {
        uint16_t code = pairs.toCode[dense];
        for (uint8_t quiet = 0; quiet < kWindow; ++quiet) {
            const auto kept = static_cast<uint8_t>(key.eights[quiet / 8] >> (8 * (quiet % 8)));
            const uint8_t k = kept == 0 ? uint8_t{kOrdinary} : kClassOf[kept ^ 0x80u];
            const uint16_t next = steps.next[(static_cast<uint32_t>(code) << kRowShift) | k];
            if (!pairs.IsQuiet(next)) return {static_cast<uint8_t>(pairs.toDense[code]), quiet, next};
            code = next & kStateMask;
        }
        return {static_cast<uint8_t>(pairs.toDense[code]), static_cast<uint8_t>(kWindow), 0};
    }
};

// ---- Arrays of numbers ----
//
// The commonest nested value of a body is a short array of numbers
// ("[0,12,-3]"). From the fresh state a nested walk starts in, an array whose
// entries are runs of ordinary characters, with no comma right after the
// bracket or after another comma, reports nothing until its closing bracket
// (a comma after the last entry included), so its length is that of the text
// up to that bracket. The characters of numbers are checked sixteen at a
// time; any other text is left to the walk.

// Characters of a number: digits, signs, the point and the exponent marks.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// The length of the array of numbers that begins `text`, as the nested walk
// would give it; 0 when the text begins with anything else.
[[gnu::always_inline]] inline std::size_t NumberArrayLength(std::string_view text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    if (n < 2 || p[0] != '[') return 0;
    // Whether the character before is the bracket or a comma: a comma may
    // not follow it.
    bool afterSeparator = true;
    std::size_t i = 1;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const auto is = [&](char c) { return BytesAre(v, c); };
        const __m128i marks =
            _mm_or_si128(_mm_or_si128(is('-'), is('+')), _mm_or_si128(is('.'), _mm_or_si128(is('e'), is('E'))));
        const auto number = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(BytesIn(v, '0', '9'), marks)));
        const auto commas = static_cast<unsigned>(_mm_movemask_epi8(is(',')));
        const unsigned stop = ~(number | commas) & 0xFFFFu;
        // The characters before the first that is neither.
        const unsigned span = stop != 0 ? (stop & (0u - stop)) - 1 : 0xFFFFu;
        const unsigned separators = (commas << 1) | (afterSeparator ? 1u : 0u);
        if ((commas & separators & span) != 0) return 0;
        if (stop != 0) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(stop));
            return p[at] == ']' ? at + 1 : 0;
        }
        afterSeparator = (commas & 0x8000u) != 0;
    }
#endif
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == ',') {
            if (afterSeparator) return 0;
            afterSeparator = true;
        } else if (IsNumberChar(c)) {
            afterSeparator = false;
        } else {
            return c == ']' ? i + 1 : 0;
        }
    }
    return 0;
}

// From a dense state: the remembered runs, then for the last characters the
// triple walk and the pair walk. Returns where the single walk takes the next
// character, with the state the quiet steps led to in `code` and, before the
// text's end, that character's step in `step`.
//
// `levels` is how many levels may still open below this one without going
// too deep. A nested value that opens a member's value (the value not begun)
// is walked here, as its own walk would walk it, while that walk meets
// nothing but quiet steps, closings and nested values that open the same
// way: arrays of numbers whole, anything else one level after another over a
// small stack of the states to resume in. The member's state after it is the
// one it opened in, which is where both walks go on after a nested value that
// starts a value. When the nested walk meets anything else (an offending
// character, the text's end, too many levels), this walk goes back to where
// the outermost of them opened and returns there, so that the nested walks
// take it one by one; it does not walk nested values again before the
// character that sent it back, so no text is walked more than twice. A nested
// walk clears the offending index it shares with its caller; `nestedError`,
// when given, is that index.
std::size_t WalkQuiet(WindowMemo& memo, std::string_view text, std::size_t i, uint16_t dense, int32_t levels,
                      std::size_t* nestedError, uint16_t& code, uint16_t& step) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    const PairTable& pairs = memo.pairs;
    constexpr uint16_t kChildOpens = kStructural | kChildren;
    // The nested values open here: the dense state each level resumes in,
    // and where the outermost of them opened.
    constexpr int32_t kStackLevels = 32;
    std::array<uint8_t, kStackLevels> resumeIn;
    int32_t open = 0;
    std::size_t outerAt = 0;
    uint16_t outerDense = 0;
    uint16_t outerStep = 0;
    const auto goBack = [&](std::size_t at) {
        memo.walkedFrom = reinterpret_cast<std::uintptr_t>(p + at);
        code = pairs.toCode[outerDense];
        step = outerStep;
        return outerAt;
    };
    while (i < n) {
        uint16_t entry = 0;
        if (i + kWindow <= n) {
            const WindowMemo::Result run = memo.Find(WindowKeyAt(p + i), dense);
            dense = run.to;
            if (run.quiet == kWindow) {
                i += kWindow;
                continue;
            }
            i += run.quiet;
            entry = run.step;
        } else {
            // The last characters: this level's own are left to the triple
            // and pair walks below, those of nested values go one by one.
            if (open == 0) break;
            entry = Step(memo.steps, pairs.toCode[dense], text[i]);
            if (pairs.IsQuiet(entry)) {
                dense = pairs.toDense[entry & kStateMask];
                ++i;
                continue;
            }
        }
        const uint16_t opened = entry & kStateMask;
        if ((entry & kChildOpens) == kChildOpens && memo.steps.resume[opened] == opened && open < levels &&
            pairs.toDense[opened] != kNoDense) {
            if (const std::size_t numbers = NumberArrayLength(text.substr(i)); numbers != 0) {
                i += numbers;
                dense = pairs.toDense[opened];
                if (open == 0 && nestedError) *nestedError = 0;
                continue;
            }
            if (open < kStackLevels && reinterpret_cast<std::uintptr_t>(p + i) >= memo.walkedFrom) {
                if (open == 0) {
                    outerAt = i;
                    outerDense = dense;
                    outerStep = entry;
                }
                resumeIn[open++] = static_cast<uint8_t>(pairs.toDense[opened]);
                dense = pairs.toDense[memo.steps.fresh];
                continue;
            }
        }
        if (open == 0) {
            code = pairs.toCode[dense];
            step = entry;
            return i;
        }
        if ((entry & (kOutside | kStructural | kError)) != (kOutside | kStructural)) return goBack(i);
        // The closing of the innermost nested value.
        dense = resumeIn[--open];
        ++i;
        if (open == 0 && nestedError) *nestedError = 0;
    }
    if (open > 0) return goBack(i);
    i = WalkTriples(memo.triples, text, i, dense);
    uint16_t row = static_cast<uint16_t>(dense << kDenseShift);
    i = WalkPairs(pairs, text, i, row);
    code = pairs.toCode[row >> kDenseShift];
    if (i < n) step = Step(memo.steps, code, text[i]);
    return i;
}

std::size_t ValueLength(std::string_view text, bool breakOnErr, std::size_t& errIndex, int32_t depth, WindowMemo& memo);
std::size_t TableValueLength(std::string_view text, std::size_t& errIndex, int32_t depth, WindowMemo& memo);

}  // namespace

void JsonHelper::CharState::CheckIsError(char c) { CheckIsErrorOf(*this, c); }

bool JsonHelper::SetCharState(char c, CharState& s) { return SetCharStateOf(c, s); }

bool JsonHelper::IsJsonStart(std::string_view& text) {
    if (text.empty()) return false;
    const auto trimmed = [](char c) { return c == '\r' || c == '\n' || c == ' '; };
    while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
    if (text.size() < 2) return false;
    return (text.front() == '{' && text.back() == '}') || (text.front() == '[' && text.back() == ']');
}

bool JsonHelper::IsJson(std::string_view text) {
    std::size_t errIndex;
    return IsJson(text, errIndex);
}

bool JsonHelper::IsJson(std::string_view text, std::size_t& errIndex) {
    errIndex = 0;
    if (!IsJsonStart(text)) return false;
    WindowMemo& memo = WindowMemo::OfThisThread();
    memo.walkedFrom = 0;
    const StepTable& steps = memo.steps;
    const PairTable& pairs = memo.pairs;
    uint16_t code = steps.fresh;
    for (std::size_t i = 0; i < text.size(); ++i) {
        uint16_t entry = 0;
        if (const uint16_t dense = pairs.toDense[code]; dense != kNoDense) {
            i = WalkQuiet(memo, text, i, dense, JsonHelper::kMaxDepth, nullptr, code, entry);
            if (i >= text.size()) break;
        } else {
            entry = Step(steps, code, text[i]);
        }
        code = entry & kStateMask;
        if ((entry & (kChildren | kError)) == 0) {
            if (entry >> kRunShift) i = SkipRun(entry, text, i);
            continue;
        }
        if ((entry & (kStructural | kChildren)) == (kStructural | kChildren)) {
            std::size_t e = 0;
            const std::size_t n = ValueLength(text.substr(i), true, e, 1, memo);
            if (e > 0) {
                errIndex = i + e;
                return false;
            }
            if (n == 0) {
                errIndex = i;
                return false;
            }
            i = i + n - 1;
        }
        if (entry & kError) {
            errIndex = i;
            return false;
        }
    }
    return steps.outside[code];
}

std::size_t JsonHelper::GetValueLength(std::string_view text, bool breakOnErr, std::size_t& errIndex) {
    WindowMemo& memo = WindowMemo::OfThisThread();
    memo.walkedFrom = 0;
    return ValueLength(text, breakOnErr, errIndex, 0, memo);
}

namespace {

std::size_t ValueLength(std::string_view text, bool breakOnErr, std::size_t& errIndex, int32_t depth,
                        WindowMemo& memo) {
    errIndex = 0;
    if (text.empty() || depth > JsonHelper::kMaxDepth) return 0;
    if (breakOnErr) return TableValueLength(text, errIndex, depth, memo);
    JsonHelper::CharState s;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool r = SetCharStateOf(text[i], s);
        if (r && s.childrenStart) {
            const std::size_t n = ValueLength(text.substr(i), breakOnErr, errIndex, depth + 1, memo);
            s.childrenStart = false;
            s.valueStart = 0;
            // A nested value that runs to the end of the text takes this one
            // with it; stepping back by one here would walk the same
            // character again and again.
            if (n == 0) return 0;
            i = i + n - 1;
        }
        if (!r && !s.jsonStart && !s.arrayStart) return 0;
        if (breakOnErr && s.isError) {
            errIndex = i;
            return i;
        }
        ++i;
        if (!s.jsonStart && !s.arrayStart) return i;
    }
    return 0;
}

// ValueLength with breakOnErr, by the table: the walk stops at the first
// offending character, so every step starts without one.
std::size_t TableValueLength(std::string_view text, std::size_t& errIndex, int32_t depth, WindowMemo& memo) {
    if (const std::size_t numbers = NumberArrayLength(text); numbers != 0) return numbers;
    const StepTable& steps = memo.steps;
    const PairTable& pairs = memo.pairs;
    uint16_t code = steps.fresh;
    std::size_t i = 0;
    while (i < text.size()) {
        uint16_t entry = 0;
        if (const uint16_t dense = pairs.toDense[code]; dense != kNoDense) {
            i = WalkQuiet(memo, text, i, dense, JsonHelper::kMaxDepth - depth, &errIndex, code, entry);
            if (i >= text.size()) break;
        } else {
            entry = Step(steps, code, text[i]);
        }
        code = entry & kStateMask;
        if ((entry & (kStructural | kChildren)) == (kStructural | kChildren)) {
            const std::size_t n = ValueLength(text.substr(i), true, errIndex, depth + 1, memo);
            // The nested value's own walk has taken its characters; this
            // level's value is done with it.
            code = steps.resume[code];
            if (n == 0) return 0;
            i = i + n - 1;
        }
        const bool outside = steps.outside[code];
        if ((entry & kStructural) == 0 && outside) return 0;
        if (entry & kError) {
            errIndex = i;
            return i;
        }
        if (outside) return i + 1;
        // After a nested value the state is no longer the entry's.
        i = SkipRun(static_cast<uint16_t>(static_cast<uint32_t>(steps.run[code]) << kRunShift), text, i) + 1;
    }
    return 0;
}

}  // namespace

}  // namespace tolvane
