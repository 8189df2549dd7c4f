#include "net/JsonHelper.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace tolvane
