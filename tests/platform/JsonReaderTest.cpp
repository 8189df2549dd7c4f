/*
 * Checks JsonReader from parsing to the typed handles it gives out. Parse builds a document, Root
 * returns a handle to it, and objects and arrays are walked from there by callback, iterator,
 * batch or member cursor. Getters return false on a kind or range that does not fit, and a
 * wrong-kind view is empty. The document belongs to the reader: the next Parse replaces it and
 * Trim drops it, so the tests read their handles before either. Further tests cover packed keys
 * and parsing a text where it lies.
 */
#include "platform/JsonReader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tolvane::platform {
namespace {

TEST(JsonReader, WalksMembersOnceInTextOrderWithDuplicates) {
    JsonReader reader;
    // The key 1OD stands twice, with 5 and then 6. A walk must show both, and Find must return the
    // earlier one.
    ASSERT_TRUE(reader.Parse(R"({"2HP":"120","1OD":"5","x":[1,"a",null,true,{"k":false}],"1OD":"6"})"));
    const JsonValue root = reader.Root();
    ASSERT_TRUE(root.IsObject());

    std::vector<std::string> keys;
    for (const JsonMember& m : root.GetObject()) keys.emplace_back(m.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"2HP", "1OD", "x", "1OD"}));

    JsonValue first;
    ASSERT_TRUE(root.GetObject().Find("1OD", first));
    std::string_view text;
    ASSERT_TRUE(first.GetString(text));
    EXPECT_EQ(text, "5");
    EXPECT_FALSE(root.GetObject().Find("missing", first));

    JsonValue x;
    ASSERT_TRUE(root.GetObject().Find("x", x));
    const JsonArray array = x.GetArray();
    // A nested container counts as one element, whatever it holds.
    EXPECT_EQ(array.Size(), 5u);
    std::vector<JsonType> types;
    for (const JsonValue v : array) types.push_back(v.Type());
    EXPECT_EQ(types, (std::vector<JsonType>{JsonType::Int64, JsonType::String, JsonType::Null, JsonType::Bool,
                                            JsonType::Object}));
}

TEST(JsonReader, IntegersAreExactAndGettersRefuseOtherKinds) {
    JsonReader reader;
    // The spelling decides the kind: 1.0 and 2e3 are whole numbers in value, but a fraction or an
    // exponent makes them doubles, so the integer getters refuse them.
    ASSERT_TRUE(reader.Parse("[-9223372036854775808,9223372036854775807,18446744073709551615,1.0,-1,2e3,true,\"7\"]"));
    // Copied handles remain usable after the loop because the reader parses nothing else in this
    // test.
    std::vector<JsonValue> v;
    for (const JsonValue e : reader.Root().GetArray()) v.push_back(e);
    ASSERT_EQ(v.size(), 8u);

    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    ASSERT_TRUE(v[0].GetInt64(i));
    EXPECT_EQ(i, std::numeric_limits<int64_t>::min());
    ASSERT_TRUE(v[1].GetInt64(i));
    EXPECT_EQ(i, std::numeric_limits<int64_t>::max());
    // A value that fits both integer types can be read through either getter. The next one, the
    // largest unsigned value, is too big for the signed getter.
    ASSERT_TRUE(v[1].GetUInt64(u));
    EXPECT_EQ(u, 9223372036854775807ULL);
    EXPECT_FALSE(v[2].GetInt64(i));
    ASSERT_TRUE(v[2].GetUInt64(u));
    EXPECT_EQ(u, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(v[2].Type(), JsonType::UInt64);

    // A marker value: if the failing call wrote a 1 or a 0 to its output, the check after it would
    // show that.
    i = 42;
    EXPECT_FALSE(v[3].GetInt64(i)) << "a number with a fraction is not an integer";
    EXPECT_EQ(i, 42) << "a failed getter leaves the output alone";
    EXPECT_FALSE(v[4].GetUInt64(u));
    EXPECT_FALSE(v[5].GetInt64(i));
    ASSERT_TRUE(v[5].GetDouble(d));
    EXPECT_EQ(d, 2000.0);
    // The double getter takes integers too, not just numbers spelled as doubles.
    ASSERT_TRUE(v[0].GetDouble(d));

    bool b = false;
    EXPECT_TRUE(v[6].GetBool(b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(v[7].GetInt64(i)) << "a decimal text is not a number";
    EXPECT_FALSE(v[7].GetBool(b));
    std::string_view s;
    EXPECT_FALSE(v[0].GetString(s));
    EXPECT_TRUE(v[7].IsString());
    EXPECT_TRUE(v[0].IsNumber() && v[2].IsNumber() && v[3].IsNumber());
    EXPECT_FALSE(v[7].IsNumber());
}

TEST(JsonReader, StringsDecodeEscapesToUtf8) {
    JsonReader reader;
    // The raw literal passes the escapes on undecoded. The pair d83d, de00 is one character:
    // 0x10000 + 0x3d * 0x400 + 0x200 = 0x1F600, four bytes in UTF-8. Decoding the halves
    // separately would give invalid text.
    ASSERT_TRUE(reader.Parse(R"(["a\"b\\c\/d\n\t","\u4e2d\u6587","\ud83d\ude00","x\u0000y","中文"])"));
    std::vector<std::string> texts;
    for (const JsonValue v : reader.Root().GetArray()) {
        std::string_view s;
        ASSERT_TRUE(v.GetString(s));
        texts.emplace_back(s);
    }
    EXPECT_EQ(texts[0], "a\"b\\c/d\n\t");
    EXPECT_EQ(texts[1], "中文");
    EXPECT_EQ(texts[2], "\xF0\x9F\x98\x80");
    // The explicit length 3 is needed, as building the expected string from the bare literal would
    // stop at its zero byte.
    EXPECT_EQ(texts[3], std::string("x\0y", 3));
    EXPECT_EQ(texts[4], "中文");
}

TEST(JsonReader, BadTextsAreRefusedWithAMessage) {
    // Balanced and well formed, so its nesting is the sole reason to refuse it.
    const std::string deep = std::string(2000, '[') + std::string(2000, ']');
    const std::string cases[] = {
        "",      "   ",        "{",        R"({"a":})", "[1,]",
        "{} x",  R"({'a':1})", R"({a:1})", "\"\xFF\"",  "99999999999999999999999",
        "1e400", "nul",        deep,
    };
    // One reader serves the whole list, so a document or message left over from an earlier text
    // would show up.
    JsonReader reader;
    // The printed text is cut to 40 characters because the nested case is 4000 long.
    for (const std::string& text : cases) {
        EXPECT_FALSE(reader.Parse(text)) << text.substr(0, 40);
        EXPECT_FALSE(reader.ErrorMessage().empty()) << text.substr(0, 40);
        // After a failure the root must be null, so a caller that overlooks the result reads no
        // stale data.
        EXPECT_TRUE(reader.Root().IsNull());
    }
    // A reader that failed parses the next text as usual.
    ASSERT_TRUE(reader.Parse(" {\"a\":1} "));
    EXPECT_TRUE(reader.ErrorMessage().empty());
    EXPECT_TRUE(reader.Root().IsObject());
}

TEST(JsonReader, ReuseAcrossTextsOfDifferentSizes) {
    JsonReader reader;
    std::string big = "[";
    // The first element, where i is 0, goes in without a comma, which keeps the list valid.
    for (int i = 0; i < 2000; ++i) big += i ? ",\"text\"" : "\"text\"";
    big += "]";
    ASSERT_TRUE(reader.Parse(big));
    EXPECT_EQ(reader.Root().GetArray().Size(), 2000u);
    ASSERT_TRUE(reader.Parse("[7]"));
    int64_t n = 0;
    ASSERT_TRUE((*reader.Root().GetArray().begin()).GetInt64(n));
    EXPECT_EQ(n, 7);
    // A size of 1 after a text of 2000 elements shows that nothing of the larger document remains.
    EXPECT_EQ(reader.Root().GetArray().Size(), 1u);
}

TEST(JsonReader, TrimmedBackToItsKeptSizeItStillParsesTextsOfEverySize) {
    // Kept for texts of 64 bytes: the long text grows the buffers, the trim
    // gives them back, and every later text, short or long, parses as well.
    JsonReader reader(64);
    std::string big = "[";
    for (int i = 0; i < 5000; ++i) big += i ? ",[1,\"a\"]" : "[1,\"a\"]";
    big += "]";
    // The second round matters: it makes the buffers grow again after they were given back.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& text : {std::string("[7]"), big, std::string(R"({"k":"v"})")}) {
            ASSERT_TRUE(reader.Parse(text)) << reader.ErrorMessage();
            const JsonValue root = reader.Root();
            if (text == big) {
                EXPECT_EQ(root.GetArray().Size(), 5000u);
            } else {
                EXPECT_TRUE(root.IsArray() || root.IsObject());
            }
            // Comes after the checks on root, because trimming takes the document away from its
            // handles.
            reader.Trim();
            EXPECT_TRUE(reader.Root().IsNull()) << "no document after a trim";
        }
    }
    // An error must still be reported by a reader that has been trimmed several times.
    ASSERT_FALSE(reader.Parse("[1,"));
    EXPECT_FALSE(reader.ErrorMessage().empty());
}

// The text of a value as one of the three walks sees it: ForEach, the
// iterators, or Take in batches of three.
enum class Walk { ForEach, Iterators, Batches, Members };

// Writes a value as compact text with a mark for its kind, so walks can be compared as strings.
// The chosen walk is passed down to nested values. Members exists for objects only; under that
// choice arrays are read in batches.
std::string Dump(const JsonValue& v, Walk walk) {
    std::string out;
    switch (v.Type()) {
        case JsonType::Object: {
            out += "{";
            // Shared by the four object walks. The returned true matters to ForEach, which would
            // stop at false; the other walks ignore it.
            const auto member = [&](std::string_view key, const JsonValue& value) {
                out.append(key).append("=").append(Dump(value, walk)).append(";");
                return true;
            };
            const JsonObject o = v.GetObject();
            if (walk == Walk::ForEach) {
                o.ForEach(member);
            } else if (walk == Walk::Iterators) {
                for (const JsonMember& m : o) member(m.key, m.value);
            } else if (walk == Walk::Members) {
                // The cursor reads key and value in place and moves on when Next is called, so
                // both are used before that step.
                for (JsonMembers m = o.Members(); !m.Done(); m.Next()) member(m.Key(), m.Value());
            } else {
                JsonMember batch[3];
                auto it = o.begin();
                // Take fills the batch, moves the iterator on and returns how many it stored, with
                // 0 for the end. The last batch can be short: the 8 elements of p come as 3, 3, 2
                // and then 0. That is why the inner loop runs to n, not to 3.
                while (const std::size_t n = o.Take(it, batch, 3))
                    for (std::size_t i = 0; i < n; ++i) member(batch[i].key, batch[i].value);
            }
            return out + "}";
        }
        case JsonType::Array: {
            // Writes the reported size ahead of the elements, so a size that disagrees with the
            // walk shows in the result.
            out += "[" + std::to_string(v.GetArray().Size()) + ":";
            const auto element = [&](const JsonValue& e) {
                out.append(Dump(e, walk)).append(";");
                return true;
            };
            const JsonArray a = v.GetArray();
            if (walk == Walk::ForEach) {
                a.ForEach(element);
            } else if (walk == Walk::Iterators) {
                for (const JsonValue e : a) element(e);
            } else {
                JsonValue batch[3];
                auto it = a.begin();
                while (const std::size_t n = a.Take(it, batch, 3))
                    for (std::size_t i = 0; i < n; ++i) element(batch[i]);
            }
            return out + "]";
        }
        case JsonType::String: {
            std::string_view s;
            v.GetString(s);
            return "'" + std::string(s) + "'";
        }
        case JsonType::Int64: {
            int64_t i = 0;
            v.GetInt64(i);
            return std::to_string(i);
        }
        case JsonType::UInt64: {
            uint64_t u = 0;
            v.GetUInt64(u);
            // The prefix tells an unsigned value from a signed one with the same digits, so a
            // wrong kind cannot go unnoticed.
            return "u" + std::to_string(u);
        }
        case JsonType::Double: {
            double d = 0;
            v.GetDouble(d);
            // Ten times the value, cut to an integer, avoids the formatting of doubles: 2.5
            // becomes d25. One decimal is enough for the numbers used here.
            return "d" + std::to_string(static_cast<int64_t>(d * 10));
        }
        case JsonType::Bool: {
            bool b = false;
            v.GetBool(b);
            return b ? "T" : "F";
        }
        case JsonType::Null: return "N";
    }
    // Reached if the type matches none of the cases above; the mark would then make the comparison
    // fail.
    return "?";
}

TEST(JsonReader, EveryWalkStepsOverEachKindOfValue) {
    // Numbers take more room in the document than texts, literals and empty
    // containers; a nested object or array is stepped over whole. Each kind
    // sits between members and elements here, in batches that end anywhere.
    JsonReader reader;
    ASSERT_TRUE(reader.Parse(R"({"a":-5,"b":18446744073709551615,"c":2.5,"d":"t","e":true,"f":false,"g":null,)"
                             R"("h":{},"i":[],"j":{"k":[1,{"l":[[],[2]]},"m"],"n":{"o":{}}},"p":[1.5,-1,"q",null,)"
                             R"(true,{},[],{"r":3}],"s":"")"
                             "}"));
    // One expected text for the four walks. A number before a colon is an array's size, so
    // [3:1;{...};'m';] is an array of three whose middle element is an object.
    const std::string want =
        "{a=-5;b=u18446744073709551615;c=d25;d='t';e=T;f=F;g=N;h={};i=[0:];j={k=[3:1;{l=[2:[0:];[1:2;];];};'m';];"
        "n={o={};};};p=[8:d15;-1;'q';N;T;{};[0:];{r=3;};];s='';}";
    for (const Walk walk : {Walk::ForEach, Walk::Iterators, Walk::Batches, Walk::Members})
        EXPECT_EQ(Dump(reader.Root(), walk), want) << static_cast<int>(walk);

    // A walk stopped early says so, and Find stops at the first match past
    // values of every size.
    int seen = 0;
    // The callback returns false at c, the third member, which ends the walk and becomes the
    // result of ForEach. Hence seen is 3, with c itself counted.
    EXPECT_FALSE(reader.Root().GetObject().ForEach([&](std::string_view key, const JsonValue&) {
        ++seen;
        return key != "c";
    }));
    EXPECT_EQ(seen, 3);
    JsonValue s;
    ASSERT_TRUE(reader.Root().GetObject().Find("s", s));
    EXPECT_TRUE(s.IsString());
    JsonValue p;
    // To reach p, Find has to step over the nested object j whole. Landing inside it would give a
    // wrong member or none.
    ASSERT_TRUE(reader.Root().GetObject().Find("p", p));
    EXPECT_EQ(Dump(p, Walk::ForEach), "[8:d15;-1;'q';N;T;{};[0:];{r=3;};]");
}

// Short keys a decoder compares members with, known when compiling: each
// length to seven, and near misses (one byte longer, shorter or other).
constexpr std::string_view kShortKeys[] = {"",       "a",      "z",       "1OD",    "1O",   "1ODX",
                                           "6ABCDE", "6ABCDF", "7chars!", "7chars", "侠客", "侠"};

// Compares one member's key with the whole list of short keys. The index arrives as a type because
// KeyIs takes its packed key as a template argument, which has to be known when compiling; a loop
// variable would not do.
template <std::size_t... I>
void ExpectKeyIsAsText(const JsonMembers& m, std::index_sequence<I...>) {
    const auto one = [&](auto index) {
        // Taken from the type of the parameter, not from its value, which keeps it a constant
        // expression inside the lambda.
        constexpr std::string_view key = kShortKeys[decltype(index)::value];
        // Plain text comparison is the reference: KeyIs must say yes exactly when the two texts
        // are equal, for near misses as well.
        EXPECT_EQ(m.KeyIs<PackShortKey(key)>(), m.Key() == key) << m.Key() << " against " << key;
    };
    (one(std::integral_constant<std::size_t, I>{}), ...);
}

TEST(JsonReader, MembersGiveEachKeyPackedAsItsText) {
    // Keys of every short length, one past it, non-ASCII and empty ones,
    // before values of each kind; the last key stands at the very end of the
    // document's texts, where nothing but padding follows it.
    JsonReader reader;
    ASSERT_TRUE(reader.Parse(R"({"":1,"a":"x","1OD":2.5,"7chars!":{"in":[]},"8chars!!":null,"侠客":true,)"
                             R"("9lettersX":[1,2],"6ABCDE":"long text of the value","z":{}})"));
    std::vector<std::string> keys;
    for (JsonMembers m = reader.Root().GetObject().Members(); !m.Done(); m.Next()) {
        keys.emplace_back(m.Key());
        // Two routes to the same number: packed from the document by the cursor, and packed here
        // from the key's text. Keys past the short length must agree as well, on kLongKey.
        EXPECT_EQ(m.PackedKey(), PackShortKey(m.Key())) << m.Key();
        ExpectKeyIsAsText(m, std::make_index_sequence<std::size(kShortKeys)>{});
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"", "a", "1OD", "7chars!", "8chars!!", "侠客", "9lettersX", "6ABCDE", "z"}));
    // Eight bytes are already too long, and different long keys share this one value. Equal packed
    // keys therefore prove equal texts only when they are not kLongKey; long keys need a
    // comparison of the text.
    EXPECT_EQ(PackShortKey("8chars!!"), kLongKey);
    EXPECT_EQ(PackShortKey("9lettersX"), kLongKey);
    // The limit counts bytes, not characters: two characters of three bytes each still fit.
    EXPECT_NE(PackShortKey("侠客"), kLongKey) << "six bytes of UTF-8";
    EXPECT_NE(PackShortKey("7chars!"), PackShortKey("7chars"));
    // An empty key and a key of one zero byte must differ, so the bytes alone, padded with zeros,
    // would not be enough to tell keys apart.
    EXPECT_NE(PackShortKey(""), PackShortKey(std::string_view("\0", 1)));
}

TEST(JsonReader, NoValueHandlesAreNullAndEmpty) {
    // A default-made handle belongs to no reader. Getters fail on it and its views are empty, so
    // code can go on without a null check first.
    const JsonValue none;
    EXPECT_TRUE(none.IsNull());
    std::string_view s;
    int64_t i;
    EXPECT_FALSE(none.GetString(s));
    EXPECT_FALSE(none.GetInt64(i));
    EXPECT_TRUE(none.GetObject().Empty());
    EXPECT_EQ(none.GetArray().Size(), 0u);

    JsonReader reader;
    ASSERT_TRUE(reader.Parse("{\"a\":[]}"));
    // Asking for the wrong kind gives an empty view, not an error.
    EXPECT_EQ(reader.Root().GetArray().Size(), 0u);
    JsonValue a;
    ASSERT_TRUE(reader.Root().GetObject().Find("a", a));
    // The same rule one level down: the member is an array, so its object view is empty, and the
    // array itself has nothing between begin and end.
    EXPECT_TRUE(a.GetObject().Empty());
    EXPECT_EQ(a.GetArray().begin(), a.GetArray().end());

    ASSERT_TRUE(reader.Parse("{}"));
    EXPECT_TRUE(reader.Root().GetObject().Empty());
    ASSERT_TRUE(reader.Parse("[]"));
    EXPECT_EQ(reader.Root().GetArray().Size(), 0u);
    EXPECT_EQ(reader.Root().GetArray().begin(), reader.Root().GetArray().end());
}

// A text parsed where it lies: the bytes after its end, whatever they hold,
// are neither part of it nor able to complete or break it.
TEST(JsonReader, TextsWithRoomAfterThemParseInPlaceOnTheirOwnBytes) {
    // One text, the bytes put behind it, and whether the text alone is valid JSON. The expected
    // verdict depends on the text and not on what follows.
    struct Case {
        std::string text;
        std::string after;  // what the memory past the text's end holds
        bool parses;
    };
    const std::vector<Case> cases = {
        {"{\"a\":\"x\",\"b\":[1,2]}", std::string(80, '}'), true},
        {"{\"a\":\"x\",\"b\":[1,2]}", std::string(80, '\0'), true},
        {"{\"a\":\"x", "\",\"b\":[1,2]}" + std::string(80, ' '), false},  // truncated inside a text
        {"{\"a\":\"x\",\"b\":[1,2", "]}" + std::string(80, ' '), false},  // truncated inside an array
        {"{\"a\":\"x\",\"b\":[1,2]}", "garbage" + std::string(80, '"'), true},
        {"[1,2]", std::string(80, '9'), true},  // a number at the end is not lengthened
    };
    JsonReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string held = c.text + c.after;
        // Making a string shorter does not reallocate it, so the memory past its new end still
        // belongs to it and can serve as the reader's room.
        held.resize(c.text.size());  // the rest stays in the capacity
        // With less room than the padding the reader would copy the text first, and the case would
        // no longer test parsing in place.
        ASSERT_GE(held.capacity() - held.size(), JsonReader::kPadding);
        // The second argument is the number of bytes available after the text's end, here the
        // spare capacity.
        EXPECT_EQ(reader.Parse(held, held.capacity() - held.size()), c.parses);
        if (!c.parses) {
            EXPECT_FALSE(reader.ErrorMessage().empty());
            // A refused text has no document to look into, so the checks on its contents are
            // skipped.
            continue;
        }
        if (c.text[0] == '[') {
            const JsonArray array = reader.Root().GetArray();
            ASSERT_EQ(array.Size(), 2u);
            int64_t last = 0;
            // The second and last element must be 2. Had the nines behind the text been read as
            // part of it, the number would be longer.
            EXPECT_TRUE((*++array.begin()).GetInt64(last));
            EXPECT_EQ(last, 2);
            continue;
        }
        JsonValue a;
        JsonValue b;
        ASSERT_TRUE(reader.Root().GetObject().Find("a", a));
        // b is the last member, so its two elements show that the end of the text was read
        // correctly whatever lay behind it.
        ASSERT_TRUE(reader.Root().GetObject().Find("b", b));
        std::string_view text;
        EXPECT_TRUE(a.GetString(text));
        EXPECT_EQ(text, "x");
        EXPECT_EQ(b.GetArray().Size(), 2u);
    }
    // Too little room: the text is copied first and parses the same.
    ASSERT_TRUE(reader.Parse("{\"a\":\"x\"}", JsonReader::kPadding - 1));
    JsonValue a;
    // With one byte less than the padding the parse still has to succeed and the member must be
    // found.
    EXPECT_TRUE(reader.Root().GetObject().Find("a", a));
}

}  // namespace
}  // namespace tolvane::platform
