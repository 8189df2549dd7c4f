/*
 * Holds the forward JSON read to the verdicts of JsonReader and checks what its cursor gives back.
 * A scanner first indexes the structural characters of a text, then a cursor moves along that
 * index to compare keys, read values or skip them. Scan can succeed on a malformed text, so a
 * verdict needs the walk as well as the scan. The tests cover agreement on good and bad texts, the
 * nesting limit, reading members in place and truncated input.
 */
#include "platform/JsonForward.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/JsonReader.h"

namespace tolvane::platform {
namespace {

// Whether the forward read takes the whole text: the first pass, then one
// checked skip over the root value, which must end at the last structural
// character.
bool ForwardAccepts(std::string_view text) {
    // A text can fail at three points: in the scan, in the skip, or by having something left after
    // the root. The last is what refuses two objects in a row, where the skip over the first
    // succeeds.
    JsonScanner scanner;
    if (!scanner.Scan(text)) return false;
    const JsonCursor end = JsonSkipValue(scanner.Root(), 0);
    return !end.Failed() && scanner.AtEnd(end);
}

// The yardstick for the comparison. A new reader per call means no verdict depends on the text
// parsed before.
bool DocumentAccepts(std::string_view text) {
    JsonReader reader;
    return reader.Parse(text);
}

// Every text the document reader refuses, the forward read refuses, and the
// other way round: the forward decode of a body must refuse what the
// document refused. (Bodies are objects; a root that is a lone text or
// number is left to the document reader.)
TEST(JsonForward, AcceptsExactlyWhatTheDocumentReaderAccepts) {
    // Borders of the grammar and of the number ranges: 18446744073709551615 is the largest
    // unsigned 64-bit value and the text after it is one more, -9223372036854775808 is the
    // smallest signed one, and 1e309 is too large for a double. Halves of surrogate pairs, raw
    // control bytes, invalid UTF-8 and misplaced commas or brackets follow. No verdict is written
    // down per text, since the test demands agreement, so a new case can be added without one.
    const std::vector<std::string> texts = {R"({})",
                                            R"([])",
                                            R"( {"a":1} )",
                                            "{\n\t\"a\" : [ 1 , 2 ] }",
                                            R"({"a":"1","b":[1,"x",null,true,false,{}]})",
                                            R"({"a":-0})",
                                            R"([1e400])",
                                            R"([1e-400])",
                                            R"([18446744073709551615])",
                                            R"([18446744073709551616])",
                                            R"([-9223372036854775808])",
                                            R"([-9223372036854775809])",
                                            R"([123456789012345678901])",
                                            R"([1.5e-3])",
                                            R"([1E+2])",
                                            R"([0.0])",
                                            R"([01])",
                                            R"([1.])",
                                            R"([.5])",
                                            R"([1e])",
                                            R"([-])",
                                            R"([00])",
                                            R"([-01])",
                                            R"([1.7976931348623157e308])",
                                            R"([1e309])",
                                            R"([4.9e-324])",
                                            R"(["\udc00"])",
                                            R"(["\ud800"])",
                                            R"(["\ud800\u0041"])",
                                            R"(["\ud800\udc00"])",
                                            R"(["\u00e9\n\"\\\/"])",
                                            R"(["\x"])",
                                            R"(["\u12"])",
                                            R"([tru])",
                                            R"([truex])",
                                            R"([true])",
                                            R"([nul])",
                                            R"([nulls])",
                                            R"({"a":1,})",
                                            R"([1,])",
                                            R"([,1])",
                                            R"({"a" 1})",
                                            R"({"a":1 "b":2})",
                                            R"([1 2])",
                                            R"({}x)",
                                            R"({} {})",
                                            R"({"a":1)",
                                            R"({"a":)",
                                            R"({"a")",
                                            R"({"a":"1")",
                                            R"({"a":[1,2)",
                                            R"([{"a":1]])",
                                            R"({"a":{"b":[}]})",
                                            R"({1:2})",
                                            R"({"a":1:2})",
                                            "",
                                            "   ",
                                            "{\"a\":\"\x01\"}",
                                            "{\"a\":\"\xff\"}",
                                            R"({"a":"unclosed})",
                                            R"([[[[]]]])"};
    for (const std::string& text : texts) EXPECT_EQ(ForwardAccepts(text), DocumentAccepts(text)) << text;
}

TEST(JsonForward, NestingDepthIsTheDocumentReadersToTheLevel) {
    // One level under the limit, at it and one over. Brackets are balanced, so depth is the sole
    // reason to refuse.
    for (const std::size_t depth : {kJsonMaxDepth - 1, kJsonMaxDepth, kJsonMaxDepth + 1}) {
        const std::string text = std::string(depth, '[') + std::string(depth, ']');
        EXPECT_EQ(ForwardAccepts(text), DocumentAccepts(text)) << depth;
        // Pins the limit itself; the check above would still pass if both readers were off by the
        // same level.
        EXPECT_EQ(ForwardAccepts(text), depth <= kJsonMaxDepth) << depth;
    }
    // A value skipped below a bound of its holders is refused while the
    // depth is not trusted, and taken when it is.
    const std::string deep = std::string(kJsonMaxDepth - 10, '[') + std::string(kJsonMaxDepth - 10, ']');
    JsonScanner scanner;
    ASSERT_TRUE(scanner.Scan(deep));
    // The second argument counts the levels already around the value. The text is 10 levels short
    // of the limit, so 64 more put it 54 over, though it passes on its own.
    EXPECT_TRUE(JsonSkipValue(scanner.Root(), 64).Failed());
    // Named, so that it lives to the end of the test and covers the skip below. An unnamed
    // temporary would be gone before that call.
    const JsonTrustDepth trust;
    EXPECT_TRUE(scanner.AtEnd(JsonSkipValue(scanner.Root(), 64)));
}

TEST(JsonForward, ReadsTextsNumbersAndKeysWhereTheyStand) {
    JsonScanner scanner;
    // In a raw literal the backslashes reach the scanner, so the second value holds real JSON
    // escapes. The blank before the first colon is deliberate too.
    const std::string text = R"({"1OD" : "5","2NM":"a\u00e9\"b","3N":-12,"4BIG":18446744073709551615,"5D":2.5})";
    ASSERT_TRUE(scanner.Scan(text));
    // Root stands on the opening brace, so one step leads to the first key. From there a member
    // takes four entries: key, colon, value and comma.
    JsonCursor c = scanner.Root().Next();
    std::string scratch;
    std::string_view key;
    // Blanks before the colon: the key is still the one compared.
    EXPECT_TRUE(JsonKeyIs<PackShortKey("1OD")>(c));
    // Near misses: one differs in the middle at equal length, the next is a mere prefix of the
    // key.
    EXPECT_FALSE(JsonKeyIs<PackShortKey("1ID")>(c));
    EXPECT_FALSE(JsonKeyIs<PackShortKey("1O")>(c));
    // Besides giving the key, this returns a cursor already past the colon, on the value.
    c = JsonKeyAt(c, key, scratch);
    ASSERT_FALSE(c.Failed());
    EXPECT_EQ(key, "1OD");
    std::string_view raw;
    ASSERT_TRUE(JsonRawText(c, raw));
    EXPECT_EQ(raw, "5");
    // Two entries on from a value, past the value and its comma, is the next key. Two on from a
    // key, past the colon, is its value. The moves below alternate between these.
    c = c.Skip(2);
    EXPECT_TRUE(JsonKeyIs<PackShortKey("2NM")>(c));
    c = c.Skip(2);
    std::string_view value;
    ASSERT_TRUE(JsonTextAt(c, value, scratch));
    // The escapes have been decoded here, so no plain slice of the source text would equal this
    // value.
    EXPECT_EQ(value, "a\u00e9\"b");
    c = c.Skip(2);
    EXPECT_TRUE(JsonKeyIs<PackShortKey("3N")>(c));
    c = c.Skip(2);
    const JsonNumber small = JsonNumberAt(c);
    EXPECT_EQ(small.kind, JsonNumberKind::Int64);
    EXPECT_EQ(small.i, -12);
    c = c.Skip(2);
    EXPECT_TRUE(JsonKeyIs<PackShortKey("4BIG")>(c));
    c = c.Skip(2);
    const JsonNumber big = JsonNumberAt(c);
    // The number is above the signed maximum, 9223372036854775807, so it needs the unsigned kind,
    // while -12 came back as signed.
    EXPECT_EQ(big.kind, JsonNumberKind::UInt64);
    EXPECT_EQ(big.u, 18446744073709551615u);
    // Four entries at once: the value, its comma, the key 5D and its colon.
    c = c.Skip(4);
    EXPECT_EQ(JsonNumberAt(c).kind, JsonNumberKind::Double);
    EXPECT_EQ(JsonNumberAt(c).d, 2.5);
    EXPECT_EQ(c.Next().Peek(), '}');
    // From the last value, one step is the closing brace and two are the end, which is the place
    // AtEnd accepts.
    EXPECT_TRUE(scanner.AtEnd(c.Skip(2)));
}

// A truncated text runs into the index's closing entries, which no reader
// takes for a value, a key or a separator.
TEST(JsonForward, TruncatedTextsEndInAFault) {
    for (const std::string_view text : {R"({"a":"1")", R"({"a":1)", R"({"a":{"b":"1"})", R"({"a":)", R"({"a",)"}) {
        JsonScanner scanner;
        // The scan is expected to succeed even on these texts. Missing brackets come to light in
        // the walk, so a caller that checked Scan alone would take them as complete.
        ASSERT_TRUE(scanner.Scan(text)) << text;
        const JsonCursor end = JsonSkipValue(scanner.Root(), 0);
        // Either sign will do: a failed cursor, or one that stopped somewhere other than the end.
        EXPECT_TRUE(end.Failed() || !scanner.AtEnd(end)) << text;
    }
}

}  // namespace
}  // namespace tolvane::platform
