/*
 * Checks how attribute text in small in-memory XML documents becomes numbers, flags, lists, pairs
 * and vectors, and how Load guards the walk over a whole document. Small helpers build a
 * one-element document for each value and hand it to the static readers, so a case is little more
 * than a text and its expected result. A bad value is expected to throw SettingsLoadError out of a
 * reader, and Load is expected to turn that throw into a false result and one error line. Lists
 * and pairs are filled as the text is read, so several cases also pin what was stored before the
 * failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "settings/XmlSettingsReader.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

class XmlSettingsReaderTest : public test::ProcessStateTest {};

// A parsed element with the document it lives in.
struct OwnedElement {
    XmlDocument document;
    // Implicit, so that With(...) can stand directly where a reader takes an XmlElement. The
    // temporary document lives until the end of the full expression, which outlasts the reader
    // call.
    operator XmlElement() const { return document.Root(); }
};

// One element carrying the attribute "v" with the given text (written
// without characters that need escaping).
OwnedElement With(const std::string& value) { return {XML::Read("<e v=\"" + value + "\"/>")}; }

OwnedElement Without() { return {XML::Read("<e/>")}; }

TEST_F(XmlSettingsReaderTest, IntsAndFloatsParseStrictlyAndAbsentOrMalformedFails) {
    EXPECT_EQ(XmlSettingsReader::Int(With("42"), "v"), 42);
    EXPECT_EQ(XmlSettingsReader::Int(With(" -7 "), "v"), -7);
    EXPECT_FLOAT_EQ(XmlSettingsReader::Float(With("0.34"), "v"), 0.34f);
    // The number in the text is a hundred times the result, so 30 reads as 0.3.
    EXPECT_FLOAT_EQ(XmlSettingsReader::PerCent(With("30"), "v"), 0.3f);
    // 2147483648 is one above the largest int32_t and must fail rather than wrap. 1.5 and 0x10
    // begin with a valid integer, so they show that the whole text has to parse.
    for (const char* bad : {"abc", "", "1.5", "2147483648", "0x10"})
        EXPECT_THROW(XmlSettingsReader::Int(With(bad), "v"), SettingsLoadError) << bad;
    for (const char* bad : {"abc", "", "1,5.5.5"})
        EXPECT_THROW(XmlSettingsReader::Float(With(bad), "v"), SettingsLoadError) << bad;
    EXPECT_THROW(XmlSettingsReader::Int(Without(), "v"), SettingsLoadError);
    EXPECT_THROW(XmlSettingsReader::Float(Without(), "v"), SettingsLoadError);
    // Text reports a missing attribute as an empty optional, where the number readers above throw.
    EXPECT_FALSE(XmlSettingsReader::Text(Without(), "v").has_value());
    // The two flag readers part ways on negative numbers: -1 is not zero, so the first says true,
    // but it is below one, so the second says false.
    EXPECT_TRUE(XmlSettingsReader::FlagNotZero(With("-1"), "v"));
    EXPECT_FALSE(XmlSettingsReader::FlagAtLeastOne(With("-1"), "v"));
}

TEST_F(XmlSettingsReaderTest, TwoPlaceFloatRoundsHalvesAwayFromZero) {
    struct Case {
        const char* text;
        float expected;
    };
    // 0.125 and 0.375 are exact in binary, so they are true halves at the third place: 12.5
    // hundredths become 13, and -12.5 become -13. Rounding halves to even would give 0.12 for the
    // first case.
    for (const Case& c : {Case{"0.125", 0.13f}, Case{"-0.125", -0.13f}, Case{"0.375", 0.38f}, Case{"2.5", 2.5f},
                          Case{"0.333", 0.33f}, Case{"1.004", 1.0f}, Case{"7", 7.0f}})
        EXPECT_EQ(XmlSettingsReader::TwoPlaceFloat(With(c.text), "v"), c.expected) << c.text;
}

TEST_F(XmlSettingsReaderTest, IdListsKeepOrSkipPiecesAndFailOnEmptyPieces) {
    struct Case {
        const char* text;  // null: the attribute is absent
        bool skipBelowOne;
        bool absentAddsNothing;
        // What the list must hold afterwards, also when the read throws.
        std::vector<int32_t> expected;
        bool fails;
    };
    // The list grows piece by piece, so "1||2" and "1|x" leave the 1 behind when their second
    // piece fails. With skipBelowOne, "0|5|-1" keeps just the 5. An empty or absent text fails
    // unless absentAddsNothing is set, and then both leave the list empty.
    const Case cases[] = {
        {"3|1|2", false, false, {3, 1, 2}, false},
        {"0|5|-1", true, false, {5}, false},
        {"0|5|-1", false, false, {0, 5, -1}, false},
        {"1||2", false, false, {1}, true},
        {"1|x", false, false, {1}, true},
        {"", false, false, {}, true},
        {nullptr, false, false, {}, true},
        {"", false, true, {}, false},
        {nullptr, false, true, {}, false},
    };
    for (const Case& c : cases) {
        const OwnedElement element = c.text ? With(c.text) : Without();
        std::vector<int32_t> out;
        const char* label = c.text ? c.text : "(absent)";
        if (c.fails) {
            EXPECT_THROW(XmlSettingsReader::IdList(element, "v", out, c.skipBelowOne, c.absentAddsNothing),
                         SettingsLoadError)
                << label;
        } else {
            XmlSettingsReader::IdList(element, "v", out, c.skipBelowOne, c.absentAddsNothing);
        }
        EXPECT_EQ(out, c.expected) << label;
    }
}

TEST_F(XmlSettingsReaderTest, PairListsLooseSkipOddPiecesStrictKeepOnlyPositivePairs) {
    struct Case {
        const char* text;
        bool strict;
        Pairs expected;
        bool fails;
    };
    // Loose reading skips a piece that does not have exactly two parts, such as "7", "1*2*3" or an
    // empty one, but still throws on a part that is no number. Strict reading throws on a piece
    // with too few parts, ignores a third part ("1*2*3" gives 1 and 2) and drops a pair with a
    // number below one, such as "3*0".
    const Case cases[] = {
        {"2*30|5*70", false, {{2, 30}, {5, 70}}, false},
        {"2*30|7|1*2*3||4*0", false, {{2, 30}, {4, 0}}, false},
        {"2*30|1*x", false, {{2, 30}}, true},
        {"3*0|5*2", true, {{5, 2}}, false},
        {"1*2*3|-1*4", true, {{1, 2}}, false},
        {"5*2|3", true, {{5, 2}}, true},
        {"5*2||6*1", true, {{5, 2}}, true},
        {"", true, {}, true},
    };
    for (const Case& c : cases) {
        Pairs got;
        // The reader hands over each pair as soon as it is read, so the pairs before a failing
        // piece stay in the result.
        auto add = [&](int32_t a, int32_t b) { got.emplace_back(a, b); };
        auto read = [&] {
            if (c.strict) XmlSettingsReader::StrictPairList(With(c.text), "v", add);
            else XmlSettingsReader::LoosePairList(With(c.text), "v", add);
        };
        if (c.fails) EXPECT_THROW(read(), SettingsLoadError) << c.text;
        else read();
        EXPECT_EQ(got, c.expected) << c.text;
    }
    EXPECT_THROW(XmlSettingsReader::LoosePairList(Without(), "v", [&](int32_t, int32_t) {}), SettingsLoadError);
    EXPECT_THROW(XmlSettingsReader::StrictPairList(Without(), "v", [&](int32_t, int32_t) {}), SettingsLoadError);
}

TEST_F(XmlSettingsReaderTest, TriplesNeedExactlyThreeParts) {
    platform::Vector3 v{9, 9, 9};
    XmlSettingsReader::Triple(With("1*-2*3"), "v", v);
    EXPECT_TRUE(v.Equals({1, -2, 3}));
    // A wrong number of parts leaves the vector as it was and does not throw, unlike a part that
    // is no number or a missing attribute.
    XmlSettingsReader::Triple(With("4*5"), "v", v);
    XmlSettingsReader::Triple(With("4*5*6*7"), "v", v);
    EXPECT_TRUE(v.Equals({1, -2, 3}));
    EXPECT_THROW(XmlSettingsReader::Triple(With("4*x*6"), "v", v), SettingsLoadError);
    EXPECT_THROW(XmlSettingsReader::Triple(Without(), "v", v), SettingsLoadError);
}

TEST_F(XmlSettingsReaderTest, RepeatedKeysFailWhereTheMapMustHoldEachOnce) {
    DictionaryView<int32_t, int32_t> map;
    XmlSettingsReader::AddUnique(map, 4, 1);
    // The refused add must not overwrite: key 4 keeps its first value, 1.
    EXPECT_THROW(XmlSettingsReader::AddUnique(map, 4, 2), SettingsLoadError);
    EXPECT_EQ(map.Get(4), 1);
}

TEST_F(XmlSettingsReaderTest, TheFirstFailureEndsTheWalkKeepsWhatWasStoredAndIsLoggedOnce) {
    std::vector<int32_t> stored;
    // The third child is the one that fails. The fourth is valid, so its absence from the result
    // shows that the walk stopped.
    const std::string text = R"(<root><a v="1"/><a v="2"/><a v="x"/><a v="4"/></root>)";
    test::CapturedLog log;
    const bool done = XmlSettingsReader::Load("test.xml", &text, [&](const XmlElement& root) {
        for (const XmlElement& a : root.Children()) stored.push_back(XmlSettingsReader::Int(a, "v"));
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(stored, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    // The line names the source given to Load, the element, the attribute and the offending text.
    EXPECT_EQ(log.Texts(LogLevel::Error)[0], "test.xml: <a> v: \"x\" is not an int");
}

TEST_F(XmlSettingsReaderTest, MissingMalformedOversizedAndTooDeepTextsFailBeforeTheWalk) {
    // The nesting is well-formed, so depth alone can make this text fail.
    std::string deep;
    for (int i = 0; i < 400; ++i) deep += "<a>";
    for (int i = 0; i < 400; ++i) deep += "</a>";
    const std::string malformed = "<root><a></root>";
    // The blanks alone fill the limit, and the seven bytes of tags push the text over it.
    std::string oversized = "<r>" + std::string(XmlSettingsReader::kMaxTextBytes, ' ') + "</r>";
    const std::vector<const std::string*> texts = {nullptr, &malformed, &oversized, &deep};
    for (const std::string* text : texts) {
        // A fresh capture for each text, so the count of one belongs to this load alone.
        test::CapturedLog log;
        bool walked = false;
        EXPECT_FALSE(XmlSettingsReader::Load("f.xml", text, [&](const XmlElement&) { walked = true; }));
        EXPECT_FALSE(walked);
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    }
}

TEST_F(XmlSettingsReaderTest, DocumentEntitiesAreNeverExpanded) {
    const std::string text =
        "<!DOCTYPE r [<!ENTITY big \"expanded\"><!ENTITY ext SYSTEM \"file:///etc/passwd\">]>"
        "<r a=\"&big;\" b=\"&ext;\" c=\"&lt;&#65;\"/>";
    std::vector<std::string> values;
    ASSERT_TRUE(XmlSettingsReader::Load("f.xml", &text, [&](const XmlElement& r) {
        for (const char* name : {"a", "b", "c"}) values.emplace_back(r.Attribute(name).value_or("(absent)"));
    }));
    // References to entities the document declares stay as literal text, so neither the declared
    // value nor the external file gets in. The predefined lt reference and character number 65,
    // which is A, are still decoded.
    EXPECT_EQ(values, (std::vector<std::string>{"&big;", "&ext;", "<A"}));
}

}  // namespace
}  // namespace tolvane
