#include "net/JsonHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tolvane {
namespace {

TEST(JsonHelper, IsJsonAcceptsAndRejects) {
    struct Case {
        std::string text;
        bool json;
        std::size_t errIndex;
    };
    const Case cases[] = {
        {R"({"1OD":"5"})", true, 0},
        {" \r\n{\"1OD\":\"5\"}\r\n ", true, 0},
        {"\t{\"1OD\":\"5\"}", false, 0},  // tabs are not trimmed
        {"{}", true, 0},
        {"[]", true, 0},
        {"", false, 0},
        {"{", false, 0},
        {"plain text", false, 0},
        {"{\"a\":\"1\"]", false, 0},
        {R"({"1OD":"5","2HP":"120"})", true, 0},
        {R"({"a":[1,2],"b":{"c":"d"},"e":["x","y"]})", true, 0},
        {R"({"a":[{"b":"1"},{"c":"2"}]})", true, 0},
        {R"({"a":{"b":{"c":{}}}})", true, 0},
        {R"({"a":"x\"y","b":"\\"})", true, 0},
        {R"({"名":"少林寺"})", true, 0},
        {R"([{"a":"1"},{"b":"2"}])", true, 0},
        // The check is lenient inside objects.
        {R"({a:"1"})", true, 0},
        {R"({'a':'1'})", true, 0},
        {R"({"a":"1",})", true, 0},
        // ... and strict about arrays and runs of values.
        {"[[1]]", false, 1},
        {"['a']", false, 1},
        {R"({"a":"1" "2"})", false, 9},
        {R"({"a":"1",,"b":"2"})", false, 9},
        {R"({"a""1"})", false, 4},
        {R"([1,,2])", false, 3},
    };
    for (const Case& c : cases) {
        std::size_t errIndex = 77;
        EXPECT_EQ(JsonHelper::IsJson(c.text, errIndex), c.json) << c.text;
        EXPECT_EQ(errIndex, c.errIndex) << c.text;
        EXPECT_EQ(JsonHelper::IsJson(c.text), c.json) << c.text;
    }
}

TEST(JsonHelper, OpenBracketInsideATextValueEnds) {
    // An opening bracket inside a quoted member value starts a nested walk;
    // with no closing bracket after it the text is not JSON, however deep
    // the object that holds it.
    const std::string cases[] = {
        R"({"1OD":"a[b"})",
        R"({"a":{"b":"x[{"}})",
        R"({"a":{"b":{"c":"[{\"k\":"}}})",
        R"({"a":[{"b":"x[{"}]})",
        R"({"a":"[")"
        "}",
    };
    for (const std::string& text : cases) EXPECT_FALSE(JsonHelper::IsJson(text)) << text;
    // A bracket pair inside the text is walked over.
    EXPECT_TRUE(JsonHelper::IsJson(R"({"1OD":"a[b]c"})"));
}

TEST(JsonHelper, DeepNestingIsNotJson) {
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "{\"a\":";
    deep += "\"1\"";
    deep += std::string(5000, '}');
    EXPECT_FALSE(JsonHelper::IsJson(deep));

    std::string fine;
    for (int i = 0; i < 100; ++i) fine += "{\"a\":";
    fine += "\"1\"";
    fine += std::string(100, '}');
    EXPECT_TRUE(JsonHelper::IsJson(fine));
}

TEST(JsonHelper, IsJsonStartTrimsTheCallersText) {
    std::string_view text = " \n[1]\r ";
    EXPECT_TRUE(JsonHelper::IsJsonStart(text));
    EXPECT_EQ(text, "[1]");
    std::string_view one = " { ";
    EXPECT_FALSE(JsonHelper::IsJsonStart(one));
    EXPECT_EQ(one, "{");
    std::string_view mixed = "{]";
    EXPECT_FALSE(JsonHelper::IsJsonStart(mixed));
}

TEST(JsonHelper, GetValueLength) {
    std::size_t e = 5;
    EXPECT_EQ(JsonHelper::GetValueLength(R"({"a":"1"},"b")", true, e), 9u);
    EXPECT_EQ(e, 0u);
    EXPECT_EQ(JsonHelper::GetValueLength("[1,2]}", true, e), 5u);
    EXPECT_EQ(JsonHelper::GetValueLength(R"({"a":{"b":"1"}}x)", true, e), 15u);
    EXPECT_EQ(JsonHelper::GetValueLength(R"({"a":"1")", true, e), 0u) << "runs to the end";
    EXPECT_EQ(JsonHelper::GetValueLength("", true, e), 0u);
    EXPECT_EQ(JsonHelper::GetValueLength(R"(["a" "b"])", true, e), 5u) << "stops at the error";
    EXPECT_EQ(e, 5u);
}

TEST(JsonHelper, CharStateOfAMember) {
    JsonHelper::CharState s;
    const std::string text = R"({"k":"v")";
    bool structural[8];
    for (std::size_t i = 0; i < text.size(); ++i) structural[i] = JsonHelper::SetCharState(text[i], s);
    EXPECT_TRUE(structural[0]);   // {
    EXPECT_TRUE(structural[1]);   // opening quote of the key
    EXPECT_FALSE(structural[2]);  // k
    EXPECT_TRUE(structural[4]);   // :
    EXPECT_TRUE(s.jsonStart);
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.keyStart, -1);
    EXPECT_EQ(s.valueStart, -1);
    EXPECT_FALSE(s.isError);

    s.CheckIsError('"');
    EXPECT_TRUE(s.isError) << "a second value without a comma";
    s.CheckIsError(' ');
    EXPECT_TRUE(s.isError) << "white space changes nothing";
    s.CheckIsError(',');
    EXPECT_FALSE(s.isError);
}

// The check as a plain walk, one SetCharState per character: what IsJson
// answered before it walked by table. The table walk must give the same
// answer and the same offending index for every text.
std::size_t ReferenceLength(std::string_view text, std::size_t& errIndex, int32_t depth) {
    errIndex = 0;
    if (text.empty() || depth > JsonHelper::kMaxDepth) return 0;
    JsonHelper::CharState s;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool r = JsonHelper::SetCharState(text[i], s);
        if (r && s.childrenStart) {
            const std::size_t n = ReferenceLength(text.substr(i), errIndex, depth + 1);
            s.childrenStart = false;
            s.valueStart = 0;
            if (n == 0) return 0;
            i = i + n - 1;
        }
        if (!r && !s.jsonStart && !s.arrayStart) return 0;
        if (s.isError) {
            errIndex = i;
            return i;
        }
        ++i;
        if (!s.jsonStart && !s.arrayStart) return i;
    }
    return 0;
}

bool ReferenceIsJson(std::string_view text, std::size_t& errIndex) {
    errIndex = 0;
    if (!JsonHelper::IsJsonStart(text)) return false;
    JsonHelper::CharState s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool r = JsonHelper::SetCharState(text[i], s);
        if (r && s.childrenStart) {
            std::size_t e = 0;
            const std::size_t n = ReferenceLength(text.substr(i), e, 1);
            s.childrenStart = false;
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
        if (s.isError) {
            errIndex = i;
            return false;
        }
    }
    return !s.arrayStart && !s.jsonStart;
}

void ExpectSameAnswer(const std::string& text) {
    std::size_t want = 0;
    std::size_t got = 0;
    const bool json = ReferenceIsJson(text, want);
    ASSERT_EQ(JsonHelper::IsJson(text, got), json) << text;
    ASSERT_EQ(got, want) << text;
    std::size_t wantLength = 0;
    std::size_t gotLength = 0;
    ASSERT_EQ(JsonHelper::GetValueLength(text, true, gotLength), ReferenceLength(text, wantLength, 0)) << text;
    ASSERT_EQ(gotLength, wantLength) << text;
}

TEST(JsonHelper, TableWalkAnswersAsThePlainWalkOnEveryFixture) {
    std::vector<std::string> fixtures = {R"({"1OD":"5"})",
                                         " \r\n{\"1OD\":\"5\"}\r\n ",
                                         "\t{\"1OD\":\"5\"}",
                                         "{}",
                                         "[]",
                                         "",
                                         "{",
                                         "plain text",
                                         "{\"a\":\"1\"]",
                                         R"({"a":[1,2],"b":{"c":"d"},"e":["x","y"]})",
                                         R"({"a":[{"b":"1"},{"c":"2"}]})",
                                         R"({"a":"x\"y","b":"\\"})",
                                         R"({"名":"少林寺"})",
                                         R"({a:"1"})",
                                         R"({'a':'1'})",
                                         R"({"a":"1",})",
                                         "[[1]]",
                                         "['a']",
                                         R"({"a":"1" "2"})",
                                         R"({"a":"1",,"b":"2"})",
                                         R"({"a""1"})",
                                         "[1,,2]",
                                         R"({"1OD":"a[b"})",
                                         R"({"a":{"b":"x[{"}})",
                                         R"({"a":{"b":{"c":"[{\"k\":"}}})",
                                         R"({"a":[{"b":"x[{"}]})",
                                         R"({"1OD":"a[b]c"})",
                                         R"({"a":"\\\"[x"})",
                                         R"({"a":'it''s'})",
                                         R"([{"a":[{"b":["c"]}]}])",
                                         R"({"a":null,"b":true,"c":-1.5e3})"};
    // The checked-in bodies the receive path is fuzzed with.
    const std::filesystem::path corpus =
        std::filesystem::path(TOLVANE_SAMPLE_CONTENT_DIR) / ".." / ".." / "fuzz" / "corpus";
    for (const char* folder : {"json_parse", "message_receive"}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(corpus / folder, ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            fixtures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    for (const std::string& text : fixtures) ExpectSameAnswer(text);

    // And texts made of the characters the walk cares about, in every
    // arrangement a seeded generator comes up with.
    std::mt19937 random(76);
    const std::string alphabet = "{}[]\"':,\\ \t\r\nab1[[{\"\"";
    for (int n = 0; n < 60000; ++n) {
        std::string text = random() % 2 ? "{" : "[";
        const std::size_t length = random() % 24;
        for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        text += random() % 2 ? "}" : "]";
        ExpectSameAnswer(text);
        if (testing::Test::HasFatalFailure()) return;
    }

    // Longer texts of the fragments bodies are made of, so that every fragment
    // meets the walk at either character of a pair.
    const char* const fragments[] = {
        "{",       "}", "[",    "]",  "\"",      "'",     ":",       ",",  "\\", "1OD",      "\"5\"",
        "\"a[b\"", " ", "null", "\t", "{\"k\":", "\"x\"", ",\"y\":", "[{", "}]", "\"少林\"", "\"\\\"\""};
    for (int n = 0; n < 20000; ++n) {
        std::string text = random() % 2 ? "{" : "[";
        const std::size_t length = random() % 40;
        for (std::size_t i = 0; i < length; ++i) text += fragments[random() % std::size(fragments)];
        text += random() % 2 ? "}" : "]";
        ExpectSameAnswer(text);
        if (testing::Test::HasFatalFailure()) return;
    }
}

// One seeded change at a random place of the text: a character the walk
// cares about put over one, put in, or one taken out.
void MutateOnce(std::string& text, std::mt19937& random) {
    constexpr char kAlphabet[] = "{}[]\"':,\\ \t\r\nab1\0";  // NUL is white space here
    const std::string_view alphabet(kAlphabet, sizeof kAlphabet - 1);
    const std::size_t at = random() % text.size();
    const char c = alphabet[random() % alphabet.size()];
    switch (random() % 3) {
        case 0: text[at] = c; break;
        case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
        default: text.erase(at, 1); break;
    }
    if (text.empty()) text = "{";
}

// The key of member m of a generated body ("1AX":), after a comma from the
// second member on.
void AppendKey(std::string& text, std::size_t m) {
    if (m > 0) text += ',';
    text += "\"" + std::to_string(m + 1) + static_cast<char>('A' + m % 26) + "X\":";
}

// Bodies shaped like the server's answers (members of decimal texts, a list
// of records, a Chinese name), each walked as written and then with a few
// seeded mutations, so that every kind of character meets the walk at every
// place of a pair and of a triple, deep inside long texts.
TEST(JsonHelper, TableWalkAnswersAsThePlainWalkOnMutatedBodies) {
    std::mt19937 random(1155);
    const auto body = [&] {
        std::string text = "{";
        const std::size_t members = 1 + random() % 12;
        for (std::size_t m = 0; m < members; ++m) {
            AppendKey(text, m);
            switch (random() % 4) {
                case 0: text += "\"" + std::to_string(random()) + "\""; break;
                case 1: text += "\"少林寺 武当派\""; break;
                case 2: {
                    text += "[";
                    const std::size_t units = random() % 4;
                    for (std::size_t u = 0; u < units; ++u) {
                        if (u > 0) text += ',';
                        text += "{\"1AX\":\"" + std::to_string(random()) + "\",\"2BX\":\"-" +
                                std::to_string(random() % 1000) + ".5\"}";
                    }
                    text += "]";
                    break;
                }
                default: text += "{\"k\":\"v\\\"w\",\"n\":null}"; break;
            }
        }
        return text + "}";
    };
    for (int n = 0; n < 20000; ++n) {
        std::string text = body();
        ExpectSameAnswer(text);
        const std::size_t mutations = 1 + random() % 3;
        for (std::size_t m = 0; m < mutations; ++m) MutateOnce(text, random);
        ExpectSameAnswer(text);
        if (testing::Test::HasFatalFailure()) return;
    }
}

// Long bodies of one record repeated, as the server writes its lists: the
// walk meets the same runs of characters over and over, from every state,
// and a single change anywhere in them must still be found where the plain
// walk finds it.
TEST(JsonHelper, TableWalkAnswersAsThePlainWalkOnLongRepeatedBodies) {
    std::mt19937 random(2027);
    std::string list = "{\"1HO\":[";
    for (int u = 0; u < 150; ++u) {
        if (u > 0) list += ',';
        list += "{\"1PE\":\"" + std::to_string(u % 7) + "\",\"2PE\":\"" + std::to_string(u * 13) + "\",\"3PX\":[0,3," +
                std::to_string(u % 17) + "],\"4NM\":\"少林\",\"5SK\":{\"1ID\":\"" + std::to_string(u) + "\"}}";
    }
    list += "],\"2WO\":null}";
    ExpectSameAnswer(list);
    for (int n = 0; n < 400; ++n) {
        std::string text = list;
        MutateOnce(text, random);
        ExpectSameAnswer(text);
        if (testing::Test::HasFatalFailure()) return;
    }
}

// Bodies full of number arrays, as the server writes line-ups and attribute
// lists: arrays of every length (past sixteen characters too) with numbers of
// varied digits and signs, empty ones, ones with a blank, a doubled, leading
// or trailing comma, a point or an exponent, and arrays of arrays. Each is
// walked as written and with a seeded change, so that a change lands inside
// an array, on its brackets and just after it.
TEST(JsonHelper, TableWalkAnswersAsThePlainWalkOnNumberArrays) {
    std::mt19937 random(4242);
    const auto number = [&] {
        std::string n = random() % 5 == 0 ? "-" : "";
        return n + std::to_string(random() % (std::size_t{1} << (random() % 40)));
    };
    const auto array = [&] {
        std::string text = "[";
        const std::size_t entries = random() % 3 == 0 ? random() % 40 : random() % 6;
        for (std::size_t e = 0; e < entries; ++e) {
            if (e > 0) text += ',';
            text += number();
        }
        switch (random() % 12) {
            case 0: text += ","; break;
            case 1: text.insert(1, ","); break;
            case 2: text += ",,1"; break;
            case 3: text += ", 2"; break;
            case 4: text += ",1.5e3"; break;
            case 5: text += ",[1,2]"; break;
            default: break;
        }
        return text + "]";
    };
    for (int n = 0; n < 6000; ++n) {
        std::string text = "{";
        const std::size_t members = 1 + random() % 30;
        for (std::size_t m = 0; m < members; ++m) {
            AppendKey(text, m);
            switch (random() % 5) {
                case 0: text += "\"" + number() + "\""; break;
                case 1: text += "[{\"1AX\":" + array() + "},{\"2BX\":\"7\"}]"; break;
                case 2: text += "\"a" + array() + "\""; break;
                default: text += array(); break;
            }
        }
        text += "}";
        ExpectSameAnswer(text);
        ExpectSameAnswer("[" + text + "," + array() + "]");
        MutateOnce(text, random);
        ExpectSameAnswer(text);
        if (testing::Test::HasFatalFailure()) return;
    }

    // An array of numbers is a level of its own: at the deepest levels it is
    // walked as far as any other nested value.
    for (const int levels : {1023, 1024, 1025, 1026}) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += "{\"a\":";
        text += "[1,2]";
        text += std::string(static_cast<std::size_t>(levels), '}');
        ExpectSameAnswer(text);
    }
}

// Bodies of nested members as the server nests them (objects, lists of
// records, lists of numbers, one inside another down to past a thousand
// levels), with texts of every length in between so that every character
// lands at every place of a remembered run. The texts hold escapes, NUL,
// control and high bytes, and the characters on either side of each one that
// matters to the walk. Each body is walked as written, cut at a seeded place
// (the text then ends inside a nested value), and with a seeded change
// anywhere, in front of and behind later nested values.
TEST(JsonHelper, TableWalkAnswersAsThePlainWalkOnNestedValues) {
    std::mt19937 random(3141);
    // Characters a double-quoted text leaves as they are, and now and then
    // the ones that end it or start a nested walk inside it.
    constexpr char kInert[] = "+,-9:;Z]^z{|}~ \t\0\x01\x1f!\x7f\x80\xdb\xfb\xff'x";
    const std::string_view inert(kInert, sizeof kInert - 1);
    const std::string_view breaking = "\"[\\";
    const auto text = [&](bool mayBreak) {
        std::string t;
        const std::size_t length = random() % 3 == 0 ? random() % 40 : random() % 6;
        const bool breaks = mayBreak && random() % 16 == 0;
        for (std::size_t i = 0; i < length; ++i) {
            if (breaks && random() % 8 == 0) {
                t += breaking[random() % breaking.size()];
            } else {
                t += random() % 3 == 0 ? inert[random() % inert.size()] : static_cast<char>('0' + random() % 10);
            }
        }
        if (random() % 4 == 0) t += random() % 2 ? "\\\"" : "\\\\";
        return "\"" + t + "\"";
    };
    // The members of a record, the last of them holding the next level. The
    // texts of the deepest bodies never break, so that the walk gets down to
    // the depth limit.
    const auto members = [&](int levels) {
        const bool mayBreak = levels < 100;
        std::string open;
        std::string close;
        for (int l = 0; l < levels; ++l) {
            open += "\"" + std::to_string(l % 50) + "A\":" + text(mayBreak) + ",";
            std::string closing = random() % 2 ? "" : ",\"6SO\":null";
            switch (random() % 4) {
                case 0:
                    open += "\"1BO\":{";
                    closing += "}";
                    break;
                case 1:
                    open += "\"2RO\":[{";
                    closing += "}]";
                    break;
                case 2:
                    open += "\"3HE\":[0,3," + std::to_string(random() % 100) + "],\"4SK\":[{";
                    closing += "}]";
                    break;
                default:
                    open += "\"5LK\":[{\"1PE\":" + text(mayBreak) + "},{";
                    closing += "}]";
                    break;
            }
            close = closing + close;
        }
        return open + "\"7ID\":" + text(mayBreak) + close;
    };
    for (int n = 0; n < 3000; ++n) {
        const int levels = n % 50 == 0 ? 1020 + static_cast<int>(random() % 8) : static_cast<int>(random() % 48);
        std::string body = "{\"1HO\":[{" + members(levels) + "},{" + members(static_cast<int>(random() % 4)) + "}]}";
        ExpectSameAnswer(body);
        ExpectSameAnswer(body.substr(0, random() % body.size()));
        MutateOnce(body, random);
        ExpectSameAnswer(body);
        if (testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace tolvane
