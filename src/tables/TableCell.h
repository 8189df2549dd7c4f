#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Errors.h"
#include "core/GlobleConfig.h"
#include "messages/SReward.h"

namespace tolvane {

// A piece of a compound cell that is not what the table's parser demands (a
// number that does not parse, a repeated map key). It ends the load of the
// table; the table adds the row and the column to the message.
struct TableCellError : FormatError {
    using FormatError::FormatError;
};

// What a compound-cell parser does with the pieces of one cell. The
// separators default to the configured ones of GlobleConfig, read when the
// options are made; tables that split at fixed characters set them.
struct CellOptions {
    // What happens to a piece whose field count is not the one asked for.
    enum class eWrongCount {
        Skip,   // the piece is left out, parsing goes on
        Stop,   // the piece and every later one are left out
        Error,  // TableCellError
    };
    // What happens to a map key met a second time.
    enum class eRepeatedKey {
        Error,      // TableCellError, as the plain dictionary's Add does
        KeepFirst,  // the first value stays
        Replace,    // the last value wins, in the first one's place
        Sum,        // the values add up, in the first one's place
    };

    char cPart = GlobleConfig::m_cSplitSymbol_Part;      // between the pieces
    char cField = GlobleConfig::m_cSplitSymbol_VarLink;  // between the fields of a piece
    char cVar = GlobleConfig::m_cSplitSymbol_Var;        // between the two halves of a cell
    // An empty cell gives an empty result instead of one empty piece (which
    // a strict number parse refuses).
    bool bEmptyCellIsEmpty = true;
    // Empty pieces ("1||2", a closing "|") are left out instead of parsed.
    bool bSkipEmptyPieces = false;
    // Numbers parse like int.Parse (blanks and a sign allowed, overflow
    // refused; a failure is TableCellError); lenient parsing gives 0 instead.
    bool bStrict = true;
    // Numbers of a list below this are parsed (and refused when they are no
    // number) but left out: 1 keeps positive ids only.
    int32_t nKeepFrom = INT32_MIN;
    eWrongCount eWrongFieldCount = eWrongCount::Skip;
    eRepeatedKey eRepeated = eRepeatedKey::Error;
};

// An inclusive range of two numbers.
struct CellRange {
    int32_t nMin = 0;
    int32_t nMax = 0;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// The compound-cell library of the table classes: splitting that keeps empty
// pieces, strict number parsing, and the list, map, tuple, pair and range
// forms the tables store. Every parser takes the cell text and the options
// in which the tables differ.
class TableCell {
public:
    TableCell() = delete;

    // Every piece between separators, empty ones included: "" gives one
    // empty piece, "a|" gives "a" and "".
    static std::vector<std::string_view> Split(std::string_view text, char cSeparator);
    // The pieces as the options ask: none for an empty cell when
    // bEmptyCellIsEmpty, empty pieces dropped when bSkipEmptyPieces.
    static std::vector<std::string_view> Pieces(std::string_view text, char cSeparator, const CellOptions& options);

    // Strict parses: TableCellError naming the piece when it is no number.
    static int32_t ParseInt(std::string_view piece);
    static int64_t ParseInt64(std::string_view piece);
    static uint32_t ParseUInt(std::string_view piece);
    static float ParseFloat(std::string_view piece);
    // Strict or lenient as the options say.
    static int32_t ToInt(std::string_view piece, const CellOptions& options);
    static float ToFloat(std::string_view piece, const CellOptions& options);

    // "1|2|3": one number per piece.
    static std::vector<int32_t> IntList(std::string_view text, const CellOptions& options = {});
    // The same, appended to `out` number by number: when a piece fails, the
    // numbers before it are in the list already.
    static void IntList(std::string_view text, std::vector<int32_t>& out, const CellOptions& options = {});
    static std::vector<float> FloatList(std::string_view text, const CellOptions& options = {});
    // "3*100|7*250": key and value joined by the field separator, in cell order.
    static DictionaryView<int32_t, int32_t> IntMap(std::string_view text, const CellOptions& options = {});
    static DictionaryView<int32_t, float> IntFloatMap(std::string_view text, const CellOptions& options = {});
    // Pieces of exactly N numbers joined by the field separator.
    template <std::size_t N>
    static std::vector<std::array<int32_t, N>> Tuples(std::string_view text, const CellOptions& options = {});
    // Pieces of numbers filling the given int fields of a record, in order.
    template <class T, class... Members>
    static std::vector<T> Records(std::string_view text, const CellOptions& options, Members... fields);
    // Item id, count and quality joined by the field separator.
    static std::vector<SReward> Rewards(std::string_view text, const CellOptions& options = {});
    // Exactly N numbers joined by the field separator (no piece separator);
    // none for an empty cell or another field count (Error: TableCellError).
    template <std::size_t N>
    static std::optional<std::array<int32_t, N>> Tuple(std::string_view text, const CellOptions& options = {});
    // Two numbers joined by the field separator; none for an empty cell or
    // another field count (Error: TableCellError).
    static std::optional<std::pair<int32_t, int32_t>> Pair(std::string_view text, const CellOptions& options = {});
    // The same with two decimal numbers.
    static std::optional<std::pair<float, float>> FloatPair(std::string_view text, const CellOptions& options = {});
    // "5*9" gives 5 to 9, a single number n gives n to n; none for an empty
    // cell or more fields (Error: TableCellError).
    static std::optional<CellRange> Range(std::string_view text, const CellOptions& options = {});
    // The texts before and after the first half separator; the second is
    // empty when there is none.
    static std::pair<std::string_view, std::string_view> Halves(std::string_view text, const CellOptions& options = {});

    // Every two-character backslash-n becomes a line break.
    static std::string LineBreaks(std::string_view text);
    // Every line break becomes the two characters backslash-n.
    static std::string EscapeLineBreaks(std::string_view text);

private:
    // The fields of one piece, or none when the count differs and the piece
    // is to be skipped; `stop` is set when parsing is to end.
    static std::optional<std::vector<std::string_view>> Fields(std::string_view piece, std::size_t count,
                                                               const CellOptions& options, bool& stop);
    template <class V>
    static DictionaryView<int32_t, V> Map(std::string_view text, const CellOptions& options);
};

template <std::size_t N>
std::vector<std::array<int32_t, N>> TableCell::Tuples(std::string_view text, const CellOptions& options) {
    std::vector<std::array<int32_t, N>> out;
    bool stop = false;
    for (std::string_view piece : Pieces(text, options.cPart, options)) {
        const auto fields = Fields(piece, N, options, stop);
        if (stop) break;
        if (!fields) continue;
        std::array<int32_t, N> tuple{};
        for (std::size_t i = 0; i < N; ++i) tuple[i] = ToInt((*fields)[i], options);
        out.push_back(tuple);
    }
    return out;
}

template <std::size_t N>
std::optional<std::array<int32_t, N>> TableCell::Tuple(std::string_view text, const CellOptions& options) {
    if (text.empty()) return std::nullopt;
    bool stop = false;
    const auto fields = Fields(text, N, options, stop);
    if (!fields) return std::nullopt;
    std::array<int32_t, N> tuple{};
    for (std::size_t i = 0; i < N; ++i) tuple[i] = ToInt((*fields)[i], options);
    return tuple;
}

template <class T, class... Members>
std::vector<T> TableCell::Records(std::string_view text, const CellOptions& options, Members... fields) {
    std::vector<T> out;
    for (const auto& tuple : Tuples<sizeof...(Members)>(text, options)) {
        T record{};
        std::size_t i = 0;
        ((record.*fields = tuple[i++]), ...);
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace tolvane
