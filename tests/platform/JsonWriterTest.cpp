/*
 * Checks the exact text a JsonWriter builds from a sequence of calls, mostly against literals. The
 * calls name values, keys and containers but no commas or colons, so the writer must place those
 * from its own state. One case passes the output through JsonReader to show that both sides agree
 * on escaping, and the last reuses a writer after its text was taken.
 */
#include "platform/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/JsonReader.h"

namespace tolvane::platform {
namespace {

TEST(JsonWriter, CompactTextInTheOrderGiven) {
    JsonWriter w;
    w.BeginObject();
    w.Key("2HP");
    w.String("120");
    w.Key("1OD");
    w.String("5");
    w.Key("3AR");
    // Empty containers sit between scalars here, so a comma must follow a closed container just as
    // it follows a number, and none may appear inside {} or [].
    w.BeginArray();
    w.Int64(1);
    w.Int64(-2);
    w.BeginObject();
    w.EndObject();
    w.BeginArray();
    w.EndArray();
    w.Null();
    w.EndArray();
    w.Key("4RC");
    w.BeginObject();
    w.Key("a");
    w.Bool(true);
    w.Key("b");
    w.Bool(false);
    w.EndObject();
    w.Key("5NL");
    w.Null();
    w.EndObject();
    EXPECT_EQ(w.Text(), R"({"2HP":"120","1OD":"5","3AR":[1,-2,{},[],null],"4RC":{"a":true,"b":false},"5NL":null})");
}

TEST(JsonWriter, IntegersAreExact) {
    JsonWriter w;
    w.BeginArray();
    w.Int64(std::numeric_limits<int64_t>::min());
    w.Int64(std::numeric_limits<int64_t>::max());
    w.Int64(0);
    // This value does not fit int64_t, where the same bits would read as -1, so it needs the
    // unsigned call.
    w.UInt64(std::numeric_limits<uint64_t>::max());
    w.EndArray();
    EXPECT_EQ(w.Text(), "[-9223372036854775808,9223372036854775807,0,18446744073709551615]");
}

TEST(JsonWriter, StandardEscapesOnlyAndRawUtf8) {
    struct Case {
        std::string text;
        std::string json;
    };
    // The control-character text passes its length, 3, because its first byte is NUL and a plain
    // literal would end there as an empty string. The slash, 0x7F and U+2028 rows expect the bytes
    // unchanged.
    const Case cases[] = {
        {"plain 1.5 -7", R"("plain 1.5 -7")"},
        {"a\"b", R"("a\"b")"},
        {"a\\b", R"("a\\b")"},
        {"a\\nb", R"("a\\nb")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"/ \x7f", "\"/ \x7f\""},
        {"中文 \xF0\x9F\x98\x80 \xE2\x80\xA8", "\"中文 \xF0\x9F\x98\x80 \xE2\x80\xA8\""},
        {"", R"("")"},
    };
    for (const Case& c : cases) {
        JsonWriter w;
        w.String(c.text);
        EXPECT_EQ(w.Text(), c.json);
    }
    JsonWriter w;
    w.BeginObject();
    w.Key("k\"ey");
    w.Int64(1);
    w.EndObject();
    EXPECT_EQ(w.Text(), R"({"k\"ey":1})");
}

TEST(JsonWriter, EveryByteRoundTripsThroughTheReader) {
    std::string all;
    // The loop stops below 0x80 because higher bytes are valid UTF-8 only in sequences, which the
    // text appended next supplies.
    for (int c = 0; c < 0x80; ++c) all.push_back(static_cast<char>(c));
    all += "中文字";
    JsonWriter w;
    w.BeginArray();
    w.String(all);
    w.EndArray();
    JsonReader reader;
    ASSERT_TRUE(reader.Parse(w.Text())) << reader.ErrorMessage();
    std::string_view back;
    ASSERT_TRUE((*reader.Root().GetArray().begin()).GetString(back));
    EXPECT_EQ(back, all);
}

TEST(JsonWriter, TakeTextLeavesTheWriterEmpty) {
    JsonWriter w;
    w.BeginObject();
    w.EndObject();
    EXPECT_EQ(w.TakeText(), "{}");
    EXPECT_TRUE(w.Text().empty());
    w.BeginArray();
    w.Int64(3);
    w.EndArray();
    EXPECT_EQ(w.Text(), "[3]") << "no comma carried over from the previous text";
}

}  // namespace
}  // namespace tolvane::platform
