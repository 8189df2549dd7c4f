/*
 * Pins down how the text of a table cell is cut up and turned into numbers, lists, maps, tuples,
 * pairs and ranges. The tests call static functions on literal text and share no state, so they
 * can run in any order. By default '|' parts the pieces of a cell and '*' the fields of a piece.
 * CellOptions decides what happens to empty pieces, bad numbers, wrong field counts and repeated
 * keys. Bad numbers surface as TableCellError, while a single value that is absent comes back as
 * nullopt.
 */
#include "tables/TableCell.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {
namespace {

// Copies the entries in iteration order, so the comparisons below check the order of the map as
// well as its values.
std::vector<std::pair<int32_t, int32_t>> Entries(const DictionaryView<int32_t, int32_t>& map) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& entry : map) out.emplace_back(entry.Key, entry.Value);
    return out;
}

TEST(TableCell, SplitKeepsEmptyPieces) {
    using V = std::vector<std::string_view>;
    // Split gives one empty piece for the empty text. Pieces gives none by default, and one again
    // with bEmptyCellIsEmpty off.
    EXPECT_EQ(TableCell::Split("", '|'), V{""});
    EXPECT_EQ(TableCell::Split("a|", '|'), (V{"a", ""}));
    EXPECT_EQ(TableCell::Split("|a||b", '|'), (V{"", "a", "", "b"}));
    EXPECT_EQ(TableCell::Pieces("", '|', {}), V{});
    EXPECT_EQ(TableCell::Pieces("", '|', {.bEmptyCellIsEmpty = false}), V{""});
    EXPECT_EQ(TableCell::Pieces("1||2|", '|', {.bSkipEmptyPieces = true}), (V{"1", "2"}));
}

TEST(TableCell, StrictNumbersParseLikeTheRuntime) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Outer spaces and one sign are accepted. 2147483648 is one above the int32_t maximum and must
    // be refused, not wrapped. The last entry is a full-width digit, which is not an ASCII digit.
    const Case cases[] = {
        {"12", true, 12},   {" -7 ", true, -7}, {"+3", true, 3},          {"2147483647", true, 2147483647},
        {"", false, 0},     {" ", false, 0},    {"2147483648", false, 0}, {"1.5", false, 0},
        {"0x10", false, 0}, {"1 2", false, 0},  {"--1", false, 0},        {"１", false, 0},
    };
    for (const auto& c : cases) {
        if (c.ok) {
            EXPECT_EQ(TableCell::ParseInt(c.text), c.value) << c.text;
        } else {
            EXPECT_THROW(TableCell::ParseInt(c.text), TableCellError) << c.text;
            // With strictness off, the same texts give 0, never a partial value: "1.5" does not
            // become 1.
            EXPECT_EQ(TableCell::ToInt(c.text, {.bStrict = false}), 0) << c.text;
        }
    }
    EXPECT_EQ(TableCell::ParseInt64("9000000000"), 9000000000);
    EXPECT_EQ(TableCell::ParseUInt("4294967295"), 4294967295u);
    // A wrapped -1 would be 4294967295, the valid value just above, so it has to throw.
    EXPECT_THROW(TableCell::ParseUInt("-1"), TableCellError);
    EXPECT_FLOAT_EQ(TableCell::ParseFloat("2.5"), 2.5f);
    EXPECT_THROW(TableCell::ParseFloat("a"), TableCellError);
}

TEST(TableCell, IntListsAndTheEmptyPieceRule) {
    EXPECT_EQ(TableCell::IntList("1|2|3"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(TableCell::IntList(""), std::vector<int32_t>{});
    // An empty piece within a filled cell is a bad number, in the middle as well as after a
    // trailing bar.
    EXPECT_THROW(TableCell::IntList("1||3"), TableCellError);
    EXPECT_THROW(TableCell::IntList("1|2|"), TableCellError);
    EXPECT_THROW(TableCell::IntList("", {.bEmptyCellIsEmpty = false}), TableCellError);
    EXPECT_EQ(TableCell::IntList("1|2|", {.bSkipEmptyPieces = true}), (std::vector<int32_t>{1, 2}));
    // The bad piece becomes 0 instead of vanishing, so later numbers keep their positions.
    EXPECT_EQ(TableCell::IntList("1|x|3", {.bStrict = false}), (std::vector<int32_t>{1, 0, 3}));
    EXPECT_EQ(TableCell::IntList("1;2", {.cPart = ';'}), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(TableCell::FloatList("0.5|2"), (std::vector<float>{0.5f, 2.0f}));
    // Ids below the floor are parsed (and refused when no number) but left out.
    EXPECT_EQ(TableCell::IntList("101|0|102|-3|101", {.nKeepFrom = 1}), (std::vector<int32_t>{101, 102, 101}));
    EXPECT_THROW(TableCell::IntList("1|0|x", {.nKeepFrom = 1}), TableCellError);
    // Appending: the numbers before a failing piece are in the list already.
    std::vector<int32_t> into{7};
    EXPECT_THROW(TableCell::IntList("1| 2|x|4", into), TableCellError);
    // The 7 stays in front and the 4 is never reached. A caller that catches the error still holds
    // a partly extended list.
    EXPECT_EQ(into, (std::vector<int32_t>{7, 1, 2}));
}

TEST(TableCell, MapsKeepCellOrderAndTheirRepeatedKeyRule) {
    using E = std::vector<std::pair<int32_t, int32_t>>;
    // The keys are unsorted on purpose: a container ordered by key would give 3, 5, 9 and fail
    // here.
    EXPECT_EQ(Entries(TableCell::IntMap("9*1|3*2|5*3")), (E{{9, 1}, {3, 2}, {5, 3}}));
    // A piece with another field count is skipped, or ends the map, or fails.
    EXPECT_EQ(Entries(TableCell::IntMap("1*2|7|3*4*5|6*7")), (E{{1, 2}, {6, 7}}));
    using W = CellOptions::eWrongCount;
    EXPECT_EQ(Entries(TableCell::IntMap("1*2|7|6*7", {.eWrongFieldCount = W::Stop})), (E{{1, 2}}));
    EXPECT_THROW(TableCell::IntMap("1*2|7", {.eWrongFieldCount = W::Error}), TableCellError);
    using R = CellOptions::eRepeatedKey;
    EXPECT_THROW(TableCell::IntMap("1*2|1*3"), TableCellError);
    EXPECT_EQ(Entries(TableCell::IntMap("1*2|4*4|1*3", {.eRepeated = R::KeepFirst})), (E{{1, 2}, {4, 4}}));
    // Replace and Sum change the entry in place, so key 1 stays ahead of key 4 although its second
    // value comes last.
    EXPECT_EQ(Entries(TableCell::IntMap("1*2|4*4|1*3", {.eRepeated = R::Replace})), (E{{1, 3}, {4, 4}}));
    EXPECT_EQ(Entries(TableCell::IntMap("1*2|4*4|1*3", {.eRepeated = R::Sum})), (E{{1, 5}, {4, 4}}));
    // The sum wraps from the maximum to INT32_MIN. Plain signed overflow is undefined in C++, so
    // the addition must not rely on it.
    EXPECT_EQ(Entries(TableCell::IntMap("1*2147483647|1*1", {.eRepeated = R::Sum})), (E{{1, INT32_MIN}}));
    EXPECT_FLOAT_EQ(TableCell::IntFloatMap("1*0.5|1*0.25", {.eRepeated = R::Sum}).Get(1), 0.75f);
    EXPECT_EQ(Entries(TableCell::IntMap("5*2|6*1|5*3", {.eRepeated = R::Sum})), (E{{5, 5}, {6, 1}}));
    EXPECT_THROW(TableCell::IntMap("1*x"), TableCellError);
    const auto rates = TableCell::IntFloatMap("3*0.25");
    EXPECT_FLOAT_EQ(rates.Get(3), 0.25f);
}

TEST(TableCell, TuplesRecordsPairsAndRanges) {
    EXPECT_EQ(TableCell::Tuples<3>("1*2*3|4*5*6"), (std::vector<std::array<int32_t, 3>>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(TableCell::Tuples<2>("1*2|3|4*5"), (std::vector<std::array<int32_t, 2>>{{1, 2}, {4, 5}}));
    EXPECT_EQ(TableCell::Rewards("1001*5*2|1002*1*0"), (std::vector<SReward>{{1001, 5, 2}, {1002, 1, 0}}));

    EXPECT_EQ(TableCell::Tuple<3>("1*2*3"), (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(TableCell::Tuple<3>("1*2"), std::nullopt);
    EXPECT_EQ(TableCell::Tuple<3>(""), std::nullopt);
    // The field count is right here, so the bad number decides: it throws, whereas a wrong count
    // gives nullopt.
    EXPECT_THROW(TableCell::Tuple<3>("1*2*x"), TableCellError);

    EXPECT_EQ(TableCell::Pair("3*9"), (std::pair<int32_t, int32_t>{3, 9}));
    EXPECT_EQ(TableCell::Pair(""), std::nullopt);
    EXPECT_EQ(TableCell::Pair("3"), std::nullopt);
    EXPECT_THROW(TableCell::Pair("3", {.eWrongFieldCount = CellOptions::eWrongCount::Error}), TableCellError);

    EXPECT_EQ(TableCell::Range("5*9"), (CellRange{5, 9}));
    // A single field serves as both ends of the range.
    EXPECT_EQ(TableCell::Range("7"), (CellRange{7, 7}));
    EXPECT_EQ(TableCell::Range(""), std::nullopt);
    EXPECT_EQ(TableCell::Range("1*2*3"), std::nullopt);
    EXPECT_THROW(TableCell::Range("a*2"), TableCellError);
}

TEST(TableCell, HalvesAndLineBreaks) {
    EXPECT_EQ(TableCell::Halves("a|b#c"), (std::pair<std::string_view, std::string_view>{"a|b", "c"}));
    EXPECT_EQ(TableCell::Halves("abc"), (std::pair<std::string_view, std::string_view>{"abc", ""}));
    // The cell holds a backslash and an n as two characters, which become one line break. Of two
    // backslashes before an n, the first stays, and so does a lone one at the end.
    EXPECT_EQ(TableCell::LineBreaks("一\\n二\\\\n\\"), "一\n二\\\n\\");
}

}  // namespace
}  // namespace tolvane
