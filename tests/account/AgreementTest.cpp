/*
 * Drives the user agreement window through the UI driver and reads the results back from labels,
 * the clipboard, message boxes and the platform layer's counters. The fixture fills the shared
 * PersonalXML instance and then starts the UI. Two tests later replace one list in that instance
 * and call ShowAgreeText again, relying on the window to pick up the new text at that call. The
 * window behaves differently in main mode, where Back leads to the consent panel, and outside it,
 * where Back closes the window.
 */
#include <gtest/gtest.h>

#include "AccountFixture.h"
#include "platform/Application.h"
#include "platform/Storage.h"
#include "platform/UIWidgets.h"
#include "settings/PersonalXML.h"

namespace tolvane::test {
namespace {

class AgreementTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        PersonalXML& texts = PersonalXML::Instance();
        texts.m_strMainText = "请阅读并同意";
        texts.m_strUserAgree_Title = "用户协议";
        // Three paragraphs here against two in the policy, with the link in the middle: switching
        // texts must then hide one label and turn another from a link into plain text.
        texts.m_lstUserAgree_Text = {"第一条", "详见[url=https://example.com/terms][u]条款", "第三条"};
        texts.m_strPrivacyPolicy_Title = "隐私政策";
        texts.m_lstPrivacyPolicy_Text = {"甲", "乙"};
        StartUI();
    }
    std::vector<std::shared_ptr<platform::GameObject>> Labels() { return Agreement().ParagraphLabels(); }
    // Both the button and the collider must be present and enabled, so a reused label with either
    // one switched off counts as not clickable.
    static bool Clickable(const platform::GameObject& obj) {
        const auto* button = obj.GetComponent<platform::UIButton>();
        const auto* collider = obj.GetComponent<platform::UICollider>();
        return button && button->isEnabled && collider && collider->enabled;
    }
    // Expects an object that has a UILabel; the component is dereferenced without a check.
    static std::string Text(const platform::GameObject& obj) { return obj.GetComponent<platform::UILabel>()->text; }
};

TEST_F(AgreementTest, ThePrivacyPolicyReusesTheAgreementsLabels) {
    Agreement().ShowAgreeText(true, false, false);
    EXPECT_TRUE(Agreement().IsShow());
    EXPECT_EQ(driver.LabelText("Agreement/Label_AgreeTitle"), "用户协议");
    auto first = Labels();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(Text(*first[0]), "第一条");
    EXPECT_FALSE(driver.IsActive("Agreement/Label_AgreeText")) << "the template stays hidden";

    Agreement().ShowAgreeText(false, true, false);
    auto second = Labels();
    ASSERT_EQ(second.size(), 3u) << "reused, none added";
    // The pointers are compared, so this fails if the label was rebuilt with the same text.
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(Text(*second[1]), "乙");
    EXPECT_TRUE(second[1]->activeSelf()) << "a plain paragraph where a link was stays visible";
    EXPECT_FALSE(Clickable(*second[1])) << "and is no longer clickable";
    EXPECT_FALSE(second[2]->activeSelf()) << "a shorter text hides the rest";

    PersonalXML::Instance().m_lstPrivacyPolicy_Text = {"1", "2", "3", "4"};
    Agreement().ShowAgreeText(false, true, false);
    EXPECT_EQ(Labels().size(), 4u) << "a longer text adds labels";
}

TEST_F(AgreementTest, ALinkParagraphIsBlueAndCopiesItsAddressWithoutOpeningIt) {
    Agreement().ShowAgreeText(true, false, false);
    // Index 1 is the paragraph with the url tag. Its object name completes the path for the click
    // below.
    const auto link = Labels()[1];
    EXPECT_TRUE(Clickable(*link));
    const platform::Color blue = link->GetComponent<platform::UILabel>()->color;
    EXPECT_EQ(blue.r, 0.0f);
    EXPECT_EQ(blue.g, 0.0f);
    EXPECT_EQ(blue.b, 1.0f);
    ASSERT_TRUE(driver.Click("Agreement/Table_Agree/" + link->name));
    EXPECT_EQ(platform::GetClipboardText(), "https://example.com/terms");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"URLCopySucceed"});
    EXPECT_TRUE(platform::Application::openedURLs.empty());
}

TEST_F(AgreementTest, OnlyWebAddressesCountAsLinks) {
    EXPECT_EQ(AgreementLogic::GetLinkURL("[url=http://a.example][u]x"), "http://a.example");
    EXPECT_EQ(AgreementLogic::GetLinkURL("[url=https://a.example][u]x"), "https://a.example");
    // The fourth entry has a web address but no closing bracket, so the address has no end and the
    // result is empty.
    for (const char* text : {"[url=file:///etc/passwd][u]x", "[url=javascript:alert(1)][u]x", "[url=ftp://a][u]x",
                             "[url=https://a.example", "plain"})
        EXPECT_EQ(AgreementLogic::GetLinkURL(text), "") << text;
    PersonalXML::Instance().m_lstUserAgree_Text = {"[url=file:///etc/passwd][u]本地"};
    Agreement().ShowAgreeText(true, false, false);
    // The window must apply the same rule as GetLinkURL: a refused address leaves its paragraph
    // without a working button.
    EXPECT_FALSE(Clickable(*Labels()[0]));
}

TEST_F(AgreementTest, MainModeBackDeclineAndAccept) {
    Agreement().SetShowMainUI(true);
    Agreement().SetVisible(true);
    EXPECT_EQ(driver.LabelText("Agreement/Label_MainText"), "请阅读并同意");
    ASSERT_TRUE(driver.Click("Agreement/Button_GuardAgreeLook1"));
    EXPECT_TRUE(driver.IsActive("Agreement/Panel_Agree"));
    ASSERT_TRUE(driver.Click("Agreement/Button_BackAgree"));
    EXPECT_FALSE(driver.IsActive("Agreement/Panel_Agree"));
    EXPECT_TRUE(Agreement().IsShow()) << "back in main mode returns to the consent panel";
    EXPECT_TRUE(driver.IsActive("Agreement/Panel_Gurard"));

    ASSERT_TRUE(driver.Click("Agreement/Button_GuiardCancle"));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"AgreeCancelQuit"});
    // Answering no keeps the consent panel and the quit count at 0. The second round answers yes,
    // so the count of 1 belongs to that answer alone.
    ASSERT_TRUE(Answer(false));
    EXPECT_TRUE(driver.IsActive("Agreement/Panel_Gurard"));
    EXPECT_EQ(platform::Application::quitCount, 0);
    ASSERT_TRUE(driver.Click("Agreement/Button_GuiardCancle"));
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(platform::Application::quitCount, 1);
}

TEST_F(AgreementTest, OutsideMainModeBackClosesTheWindow) {
    Agreement().ShowAgreeText(false, true, false);
    ASSERT_TRUE(driver.Click("Agreement/Button_BackAgree"));
    EXPECT_FALSE(Agreement().IsShow());
}

}  // namespace
}  // namespace tolvane::test
