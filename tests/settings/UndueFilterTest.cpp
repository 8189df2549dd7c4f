/*
 * Checks the filter that refuses texts, such as names, holding a forbidden character or a listed
 * entry. UndueFilter does the matching; UndueCharXML and UndueWordXML each load their own list
 * from word elements and answer through CheckCharInLow, where true means accepted. A text is
 * refused for a fixed set of characters whatever the list holds, and otherwise when it contains an
 * entry anywhere. Both lists live in shared instances, and each load replaces the list.
 */
#include "settings/UndueFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/UndueCharXML.h"
#include "settings/UndueWordXML.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

using UndueFilterTest = test::ProcessStateTest;

std::string File(const std::string& body) { return "<root>" + body + "</root>"; }

TEST_F(UndueFilterTest, FixedCharactersAreRefusedWhateverTheList) {
    // With an empty list, a refusal can come only from the fixed characters.
    const std::vector<std::string> none;
    struct Case {
        const char* text;
        bool accepted;
    };
    // Refused are the space, the wide space U+3000 (bytes E3 80 80), colon, percent sign,
    // backslash and slash. A tab, a line break and the empty text are accepted.
    const std::vector<Case> cases = {
        {"张三", true},        {"Player01", true}, {"", true},      {"张 三", false}, {"张\xE3\x80\x80三", false},
        {"a:b", false},        {"100%", false},    {"a\\b", false}, {"a/b", false},   {"tab\tok", true},
        {"line\nbreak", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UndueFilter::Check(none, c.text), c.accepted) << c.text;
        // Neither list has been loaded here, so both classes must give the same answers as the
        // bare check.
        EXPECT_EQ(UndueCharXML::GetInstance().CheckCharInLow(c.text), c.accepted) << c.text;
        EXPECT_EQ(UndueWordXML::GetInstance().CheckCharInLow(c.text), c.accepted) << c.text;
    }
}

TEST_F(UndueFilterTest, AnyTextHoldingAnEntryIsRefused) {
    const std::string text = File(R"(<word str="坏"/><other str="ignored"/><word str=""/><word/><word str="bad"/>)");
    UndueWordXML::GetInstance().LoadXML(&text);
    // Five elements give two entries: the other tag, the empty str and the missing str add
    // nothing. An empty entry must not get in, because it is contained in every text and would
    // refuse them all.
    EXPECT_EQ(UndueWordXML::GetInstance().m_lstUndueWordList, (std::vector<std::string>{"坏", "bad"}));
    const UndueWordXML& words = UndueWordXML::GetInstance();
    EXPECT_FALSE(words.CheckCharInLow("坏人"));
    EXPECT_FALSE(words.CheckCharInLow("好坏"));
    EXPECT_FALSE(words.CheckCharInLow("xbadx"));
    EXPECT_TRUE(words.CheckCharInLow("好人"));
    EXPECT_TRUE(words.CheckCharInLow("BAD")) << "the comparison is exact";
    EXPECT_TRUE(words.CheckCharInLow("ignored"));
    // The other list knows nothing of these.
    EXPECT_TRUE(UndueCharXML::GetInstance().CheckCharInLow("坏人"));
}

TEST_F(UndueFilterTest, BackslashNMeansALineBreakInEntriesAndTexts) {
    // In this raw string \n is a backslash followed by the letter n, and that is what the parser
    // sees; the stored entry holds one real line break instead.
    const std::string text = File(R"(<word str="a\nb"/>)");
    UndueCharXML::GetInstance().LoadXML(&text);
    ASSERT_EQ(UndueCharXML::GetInstance().m_lstUndueCharList, std::vector<std::string>{"a\nb"});
    EXPECT_FALSE(UndueCharXML::GetInstance().CheckCharInLow("xa\nbx"));
    EXPECT_FALSE(UndueCharXML::GetInstance().CheckCharInLow("xa\\nbx"));
    EXPECT_TRUE(UndueCharXML::GetInstance().CheckCharInLow("ab"));
    // Read from left to right, the input is \n, a backslash, \n and a backslash. Each pair becomes
    // a line break and the other backslashes stay, so doubling a backslash does not protect the
    // "n" after it.
    EXPECT_EQ(UndueFilter::ExpandLineBreaks("\\n\\\\n\\"), "\n\\\n\\");
}

TEST_F(UndueFilterTest, EachLoadStartsAfreshAndAMissingFileLeavesTheListEmpty) {
    const std::string first = File(R"(<word str="one"/>)");
    const std::string second = File(R"(<word str="two"/>)");
    UndueCharXML::GetInstance().LoadXML(&first);
    UndueCharXML::GetInstance().LoadXML(&second);
    EXPECT_EQ(UndueCharXML::GetInstance().m_lstUndueCharList, std::vector<std::string>{"two"});

    test::CapturedLog log;
    UndueCharXML::GetInstance().LoadXML(nullptr);
    EXPECT_TRUE(UndueCharXML::GetInstance().m_lstUndueCharList.empty());
    // "two" was refused by the list before; with the list emptied by the null load, only the fixed
    // characters still count.
    EXPECT_TRUE(UndueCharXML::GetInstance().CheckCharInLow("two"));
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace tolvane
