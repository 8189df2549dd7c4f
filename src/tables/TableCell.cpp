/*
 * Cuts compound cells into pieces and fields and turns them into numbers, lists, maps, pairs and
 * ranges. Lists and maps start from Pieces; maps, pairs and two-number ranges have Fields check
 * the field count, and ToInt and ToFloat then read the numbers strictly or leniently. The pieces
 * are views into the caller's text, so that text must outlive them. No state is kept between
 * calls; what differs between tables comes in through CellOptions.
 */
#include "tables/TableCell.h"

#include "core/NumberText.h"
#include "core/Rounding.h"

namespace tolvane {

namespace {

// The kind brings its own article, as in "x1" is not an integer.
[[noreturn]] void NotANumber(std::string_view piece, const char* kind) {
    throw TableCellError("\"" + std::string(piece) + "\" is not " + kind);
}

// Counts add up in 32 bits and wrap, as the tables' sums always have.
int32_t Sum(int32_t lhs, int32_t rhs) { return WrapAdd(lhs, rhs); }
// Overload for float values, so that Map can call Sum for both of its value types.
float Sum(float lhs, float rhs) { return lhs + rhs; }

}  // namespace

std::vector<std::string_view> TableCell::Split(std::string_view text, char cSeparator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t hit; (hit = text.find(cSeparator, start)) != std::string_view::npos; start = hit + 1)
        pieces.push_back(text.substr(start, hit - start));
    // The rest after the last separator. For "a|" the start is 2, the length of the text, where
    // substr is still valid and gives the empty last piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string_view> TableCell::Pieces(std::string_view text, char cSeparator, const CellOptions& options) {
    if (text.empty() && options.bEmptyCellIsEmpty) return {};
    auto pieces = Split(text, cSeparator);
    // Runs after the split, so "||" ends with no pieces, and so does an empty cell even when
    // bEmptyCellIsEmpty is off.
    if (options.bSkipEmptyPieces) std::erase_if(pieces, [](std::string_view piece) { return piece.empty(); });
    return pieces;
}

int32_t TableCell::ParseInt(std::string_view piece) {
    int32_t value = 0;
    if (!TryParseInt32(piece, value)) NotANumber(piece, "an integer");
    return value;
}

int64_t TableCell::ParseInt64(std::string_view piece) {
    int64_t value = 0;
    if (!TryParseInt64(piece, value)) NotANumber(piece, "a 64-bit integer");
    return value;
}

uint32_t TableCell::ParseUInt(std::string_view piece) {
    uint32_t value = 0;
    if (!TryParseUInt32(piece, value)) NotANumber(piece, "an unsigned integer");
    return value;
}

float TableCell::ParseFloat(std::string_view piece) {
    float value = 0;
    if (!TryParseFloat(piece, value)) NotANumber(piece, "a number");
    return value;
}

// In lenient mode a piece such as "abc" gives 0, which the caller can't tell from a written 0.
int32_t TableCell::ToInt(std::string_view piece, const CellOptions& options) {
    return options.bStrict ? ParseInt(piece) : ParseInt32OrZero(piece);
}

float TableCell::ToFloat(std::string_view piece, const CellOptions& options) {
    return options.bStrict ? ParseFloat(piece) : ParseFloatOrZero(piece);
}

// Only ever sets `stop` to true, so the caller must start it at false.
std::optional<std::vector<std::string_view>> TableCell::Fields(std::string_view piece, std::size_t count,
                                                               const CellOptions& options, bool& stop) {
    // Empty fields count as well: "3*" has two fields, and the second one fails later in a strict
    // number parse.
    auto fields = Split(piece, options.cField);
    if (fields.size() == count) return fields;
    switch (options.eWrongFieldCount) {
        case CellOptions::eWrongCount::Skip: return std::nullopt;
        case CellOptions::eWrongCount::Stop: stop = true; return std::nullopt;
        // Leaves the switch for the throw below.
        case CellOptions::eWrongCount::Error: break;
    }
    throw TableCellError("\"" + std::string(piece) + "\" does not have " + IntToString(static_cast<int64_t>(count)) +
                         " fields");
}

std::vector<int32_t> TableCell::IntList(std::string_view text, const CellOptions& options) {
    std::vector<int32_t> out;
    IntList(text, out, options);
    return out;
}

void TableCell::IntList(std::string_view text, std::vector<int32_t>& out, const CellOptions& options) {
    for (std::string_view piece : Pieces(text, options.cPart, options)) {
        const int32_t value = ToInt(piece, options);
        // Tested after parsing: with nKeepFrom 1, "5|0|-2|7" keeps 5 and 7, while a strict parse
        // still throws on "5|x".
        if (value >= options.nKeepFrom) out.push_back(value);
    }
}

// Does not apply nKeepFrom; each parsed number is kept.
std::vector<float> TableCell::FloatList(std::string_view text, const CellOptions& options) {
    std::vector<float> out;
    for (std::string_view piece : Pieces(text, options.cPart, options)) out.push_back(ToFloat(piece, options));
    return out;
}

// Shared body of IntMap and IntFloatMap. With eRepeatedKey::Sum, "3*100|7*250|3*50" gives 150 for
// key 3 and 250 for key 7.
template <class V>
DictionaryView<int32_t, V> TableCell::Map(std::string_view text, const CellOptions& options) {
    DictionaryView<int32_t, V> out;
    bool stop = false;
    for (std::string_view piece : Pieces(text, options.cPart, options)) {
        const auto fields = Fields(piece, 2, options, stop);
        // Fields returns none both for a skipped piece and for a stop, so the flag has to be
        // looked at first.
        if (stop) break;
        if (!fields) continue;
        const int32_t key = ToInt((*fields)[0], options);
        V value;
        if constexpr (std::is_same_v<V, float>) value = ToFloat((*fields)[1], options);
        else value = ToInt((*fields)[1], options);
        // Key and value are both parsed by now, so a strict parse refuses a bad value even where
        // KeepFirst would drop it.
        if (!out.ContainsKey(key)) {
            out.Add(key, value);
            continue;
        }
        // Lenient keys can collide too: "a*1|b*2" reads key 0 twice, and the default choice then
        // throws.
        switch (options.eRepeated) {
            case CellOptions::eRepeatedKey::Error: throw TableCellError("key " + IntToString(key) + " is repeated");
            case CellOptions::eRepeatedKey::KeepFirst: break;
            case CellOptions::eRepeatedKey::Replace: out.Set(key, value); break;
            case CellOptions::eRepeatedKey::Sum: out.Set(key, Sum(*out.Find(key), value)); break;
        }
    }
    return out;
}

DictionaryView<int32_t, int32_t> TableCell::IntMap(std::string_view text, const CellOptions& options) {
    return Map<int32_t>(text, options);
}

DictionaryView<int32_t, float> TableCell::IntFloatMap(std::string_view text, const CellOptions& options) {
    return Map<float>(text, options);
}

// The three members set the field count to 3, so a piece like "5*2" is handled as eWrongFieldCount
// says.
std::vector<SReward> TableCell::Rewards(std::string_view text, const CellOptions& options) {
    return Records<SReward>(text, options, &SReward::nItemID, &SReward::nItemCnt, &SReward::nQuality);
}

std::optional<std::pair<int32_t, int32_t>> TableCell::Pair(std::string_view text, const CellOptions& options) {
    // Tested before Fields, so an empty cell gives none even when a wrong count is an error.
    if (text.empty()) return std::nullopt;
    bool stop = false;
    const auto fields = Fields(text, 2, options, stop);
    // With a single piece there is nothing left to stop, so Skip and Stop both end in none.
    if (!fields) return std::nullopt;
    return std::pair{ToInt((*fields)[0], options), ToInt((*fields)[1], options)};
}

std::optional<std::pair<float, float>> TableCell::FloatPair(std::string_view text, const CellOptions& options) {
    if (text.empty()) return std::nullopt;
    bool stop = false;
    const auto fields = Fields(text, 2, options, stop);
    if (!fields) return std::nullopt;
    return std::pair{ToFloat((*fields)[0], options), ToFloat((*fields)[1], options)};
}

std::optional<CellRange> TableCell::Range(std::string_view text, const CellOptions& options) {
    if (text.empty()) return std::nullopt;
    const auto fields = Split(text, options.cField);
    // A single number is taken first, because Fields would treat it as a wrong count.
    if (fields.size() == 1) {
        const int32_t value = ToInt(fields[0], options);
        return CellRange{value, value};
    }
    bool stop = false;
    const auto pair = Fields(text, 2, options, stop);
    if (!pair) return std::nullopt;
    // The ends are stored in cell order and are not sorted.
    return CellRange{ToInt((*pair)[0], options), ToInt((*pair)[1], options)};
}

std::pair<std::string_view, std::string_view> TableCell::Halves(std::string_view text, const CellOptions& options) {
    const std::size_t hit = text.find(options.cVar);
    // A text without the separator and one that ends at its first separator give the same result,
    // an empty second half.
    if (hit == std::string_view::npos) return {text, {}};
    return {text.substr(0, hit), text.substr(hit + 1)};
}

std::string TableCell::LineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound check lets a lone backslash at the end of the text be copied as it stands.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Steps over the n, which belongs to the pair just replaced.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string TableCell::EscapeLineBreaks(std::string_view text) {
    std::string out;
    // Only a starting size: each line break makes the result one character longer.
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

}  // namespace tolvane
