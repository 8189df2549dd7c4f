/*
 * Checks two text settings: PersonalXML, whose texts stay null when absent and whose long texts
 * are also split into paragraphs, and ShareTextXML, which picks a random share text and refreshes
 * the settings window after a load. Each test loads a literal XML text into the shared instance
 * and reads its public fields. Since an instance keeps its state between loads, tests that need a
 * fresh one reset the process state first.
 */
#include "settings/PersonalXML.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "settings/SettingsHooks.h"
#include "settings/ShareTextXML.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane {
namespace {

using PersonalXMLTest = test::ProcessStateTest;
using Texts = std::vector<std::string>;

PersonalXML& LoadPersonal(const std::string& text) {
    PersonalXML::Instance().LoadXML(&text);
    return PersonalXML::Instance();
}

TEST_F(PersonalXMLTest, TextsAreReadAndAbsentOnesStayNull) {
    const PersonalXML& p = LoadPersonal(R"(<root><main text="notice"/><UserAgree title="UA"/>)"
                                        R"(<AgeTips title="age" text="12+"/><Main text="other case"/>)"
                                        R"(<PrivacyPolicy title="old" text="x"/><PrivacyPolicy title="PP"/></root>)");
    // Tag names are compared with case, so the later Main element does not overwrite the text of
    // main.
    EXPECT_EQ(p.m_strMainText, "notice");
    EXPECT_EQ(p.m_strUserAgree_Title, "UA");
    EXPECT_EQ(p.m_strUserAgree_Text, std::nullopt);
    EXPECT_EQ(p.m_strPrivacyPolicy_Title, "PP");
    // The first PrivacyPolicy set the text to "x"; the second has no text attribute and puts it
    // back to null.
    EXPECT_EQ(p.m_strPrivacyPolicy_Text, std::nullopt) << "a later element overwrites, absent included";
    EXPECT_EQ(p.m_strAgeTipsTitle, "age");
    EXPECT_EQ(p.m_strAgeTipsText, "12+");
    EXPECT_TRUE(p.m_lstUserAgree_Text.empty());
}

TEST_F(PersonalXMLTest, LongTextsAreSplitIntoParagraphs) {
    struct Case {
        const char* text;
        Texts paragraphs;
    };
    // The separator is the two characters "|r", and empty pieces are dropped: "one|rtwo|r|rthree"
    // splits into one, two, an empty piece and three, which leaves three paragraphs. A "|" or an
    // "r" on its own is ordinary text, so "a|b r|r" loses only its last two characters.
    const std::vector<Case> cases = {
        {"one|rtwo|r|rthree", {"one", "two", "three"}},
        {"|rlead|r", {"lead"}},
        {"no separator", {"no separator"}},
        {"", {}},
        {"a|b r|r", {"a|b r"}},
        {"|r|r", {}},
    };
    for (const auto& c : cases) {
        // Each case starts from a new state, so paragraphs of the case before cannot pass for its
        // result. The reference is taken after the reset for the same reason.
        platform::ResetProcessState();
        const PersonalXML& p = LoadPersonal(std::string("<root><UserAgree title=\"t\" text=\"") + c.text +
                                            "\"/><PrivacyPolicy title=\"t\" text=\"" + c.text + "\"/></root>");
        EXPECT_EQ(p.m_lstUserAgree_Text, c.paragraphs) << c.text;
        EXPECT_EQ(p.m_lstPrivacyPolicy_Text, c.paragraphs) << c.text;
    }
}

TEST_F(PersonalXMLTest, FailedLoadKeepsTheEarlierParagraphs) {
    LoadPersonal(R"(<root><UserAgree title="t" text="a|rb"/></root>)");
    test::CapturedLog log;
    LoadPersonal(R"(<root><UserAgree title="t" text="c"/>)");  // not well-formed
    // The root element is never closed, so the load fails with one error and the paragraphs split
    // from "a|rb" remain.
    EXPECT_EQ(PersonalXML::Instance().m_lstUserAgree_Text, (Texts{"a", "b"}));
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);

    platform::ResetProcessState();
    PersonalXML::Instance().LoadXML(nullptr);
    // After a reset, a null text leaves the fields as they start out: no value and no paragraphs.
    EXPECT_EQ(PersonalXML::Instance().m_strMainText, std::nullopt);
    EXPECT_TRUE(PersonalXML::Instance().m_lstPrivacyPolicy_Text.empty());
}

TEST_F(PersonalXMLTest, ShareTextsAndTheSettingsWindowRefresh) {
    int refreshed = 0;
    SettingsHooks::Get().RefreshSystemSettingShow = [&] { ++refreshed; };
    // With nothing loaded there is nothing to pick from, and the answer is the four-letter text
    // "null", not an empty string.
    EXPECT_EQ(ShareTextXML::GetInstance().GetRandShareText(), "null");

    const std::string text = R"(<root><share text="come and play"/><share text="join me"/>)"
                             R"(<game name="Tolvane" openAdver="2"/></root>)";
    ShareTextXML::GetInstance().LoadXML(&text);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(ShareTextXML::GetInstance().m_lstAllText, (Texts{"come and play", "join me"}));
    EXPECT_EQ(ShareTextXML::GetInstance().m_strGameName, "Tolvane");
    // openAdver is read as a number, and 2 counts as true.
    EXPECT_TRUE(ShareTextXML::GetInstance().m_bOpenAdver);
    auto random = std::make_shared<test::ScriptedRandom>();
    // The scripted source yields 1, which picks the second of the two texts.
    random->ints = {1};
    platform::SetRandomSource(random);
    EXPECT_EQ(ShareTextXML::GetInstance().GetRandShareText(), "join me");

    // A failed read empties the texts and still refreshes the window.
    const std::string bad = R"(<root><share text="x"/><game name="n" openAdver="no"/></root>)";
    ShareTextXML::GetInstance().LoadXML(&bad);
    EXPECT_EQ(refreshed, 2);
    // openAdver="no" is not a number, so the load fails at the game element. By then the two
    // earlier texts are gone and "x" has been read, so the list holds just that one.
    EXPECT_EQ(ShareTextXML::GetInstance().m_lstAllText, (Texts{"x"}));
}

}  // namespace
}  // namespace tolvane
