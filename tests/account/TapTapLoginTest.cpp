/*
 * Drives the login window's TapTap button against a scripted SDK and checks what ends up in the
 * form, the stored config, the network layer and the log. The fixture stores own credentials,
 * starts the UI on the phone path, gives consent and scripts an account that is already signed in;
 * tests then alter a condition and click. The SDK double counts initialisations and account
 * queries, which tells a press that was swallowed from one that went through, and it can hold its
 * answer back for another thread. The expected account and password rest on the derivation pinned
 * by the one test without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "AccountFixture.h"
#include "account/TapTapData.h"
#include "platform/AndroidBridge.h"
#include "platform/Behaviour.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "testsupport/RecordingPublisherLibrary.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane::test {
namespace {

// The login window with own credentials stored, on the phone road with a
// scripted TapTap SDK.
class TapTapLoginTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        SetServers({Server(1, "一服")});
        Config::GetInstance().SetValue("AccountName", "own0001");
        Config::GetInstance().SetValue("AccountPassWord", "ownpass1");
        Config::GetInstance().SetValue("ServerID", "1");
        StartUI();
        // The editor path does not ask the SDK, so the phone path is chosen before TapTapData is
        // created and gets its first frame.
        platform::AndroidBridge::SetEditor(false);
        sdk = ScriptedTapLoginSdk::Install();
        auto boot = platform::GameObject::Create("Tolvane");
        boot->AddComponent<TapTapData>();
        platform::SceneObjects::Add(boot);
        platform::BehaviourLoop::Tick(0.02f);
        GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_Login, true);
        Login().ShowLoginUI();  // the account form, past the minors' tip
        Login().SetAgree(true);
        // An account found here spares the sign-in step; the cancel test resets it to make the
        // login go on to signIn.
        sdk->current = platform::TapAccount{kOpenId, kUnionId, "小明"};
    }
    void After(float seconds) { driver.Frame(seconds); }
    std::string Input(const std::string& name) { return driver.InputText("Login/" + name); }
    bool Shown(const std::string& name) { return driver.IsActive("Login/" + name); }

    // 19 letters and digits among punctuation and upper case.
    static constexpr const char* kOpenId = "Ab.C1-d2E_3f4G!5h6I7j8k";
    // Source of the password: without the hyphen 19 letters and digits remain, and cutting at 16
    // drops the final 2r1.
    static constexpr const char* kUnionId = "Zz-9Y8x7w6v5u4t3s2r1";
    static constexpr const char* kAccount = "abc1d2e3f4g5h6i7";
    static constexpr const char* kPassword = "zz0m8y0h2j0h6e6y";

    std::shared_ptr<ScriptedTapLoginSdk> sdk;
};

TEST(TapTapDeriveTest, KeepsTheFirstSixteenLettersAndDigitsLowerCased) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Filtering comes before cutting: the first 16 raw characters of the first input hold just 12
    // letters and digits, yet 16 come out. Short results are not padded, and letters outside ASCII
    // are dropped like punctuation.
    for (const Case& c : {Case{"Ab.C1-d2E_3f4G!5h6I7j8k", "abc1d2e3f4g5h6i7"}, Case{"ABC", "abc"}, Case{"..--!!", ""},
                          Case{"ÄÖ12ab", "12ab"}, Case{"0123456789abcdefXYZ", "0123456789abcdef"}})
        EXPECT_EQ(TapTapData::DeriveCredential(c.in), c.out) << c.in;
}

TEST_F(TapTapLoginTest, ATapTapLoginUsesTheDerivedAccountAndKeepsTheOwnCredentials) {
    ASSERT_TRUE(driver.Click("Login/btn_login_OtherWay"));
    EXPECT_EQ(sdk->initCount, 1) << "the login initialises the SDK when the start-up has not";
    EXPECT_EQ(Login().GetAccountID(), kAccount);
    EXPECT_EQ(Login().GetAccountPwd(), kPassword);
    EXPECT_EQ(Input("usename"), kAccount);
    EXPECT_EQ(Net().m_strTmpAccount, kAccount);
    EXPECT_EQ(Stored("LastLoginType"), "taptap");
    EXPECT_EQ(Stored("TapNickName"), "小明");
    // The derived pair lives in the form and the session; the config must still hold the own pair,
    // because switching back below reads it from there.
    EXPECT_EQ(Stored("AccountName"), "own0001");
    EXPECT_EQ(Stored("AccountPassWord"), "ownpass1");
    EXPECT_TRUE(Shown("TapTapLogin"));
    EXPECT_FALSE(Shown("btn_login_OtherWay"));
    EXPECT_TRUE(Shown("login_Tap_LastLogin"));
    EXPECT_EQ(driver.LabelText("Login/Label_UserName_taptap"), "小明");
    EXPECT_FALSE(log.Contains(kPassword)) << "the derived password is never logged";
    EXPECT_TRUE(log.Contains(std::string("TAPLog:Login Success account:") + kAccount));

    ASSERT_TRUE(driver.Click("Login/btn_login_Tap_Switch"));
    EXPECT_FALSE(Login().TapTapLogin);
    EXPECT_EQ(Input("usename"), "own0001");
    EXPECT_EQ(Input("password"), "ownpass1");
    EXPECT_EQ(Login().GetAccountID(), "own0001");
    EXPECT_FALSE(Shown("TapTapLogin"));
    EXPECT_TRUE(Shown("btn_login_OtherWay"));
}

TEST_F(TapTapLoginTest, ASecondPressWithinFiveSecondsDoesNothing) {
    // This press already starts the five-second hold, so the OK button of the panel it opens is
    // disabled from the outset.
    ASSERT_TRUE(driver.Click("Login/btn_login_OtherWay"));  // shows the TapTap panel
    ASSERT_EQ(sdk->currentAsked, 1);
    EXPECT_FALSE(Login().IsTapTapEnterOKBtnEnabled());
    // The click's result is left unchecked, since a disabled button may refuse it; the query count
    // decides.
    driver.Click("Login/btn_login_ok_taptap");
    After(4.9f);
    driver.Click("Login/btn_login_ok_taptap");
    EXPECT_EQ(sdk->currentAsked, 1);
    // 4.9 s plus 0.2 s gives 5.1 s, just past the hold.
    After(0.2f);
    EXPECT_TRUE(Login().IsTapTapEnterOKBtnEnabled());
    ASSERT_TRUE(driver.Click("Login/btn_login_ok_taptap"));
    EXPECT_EQ(sdk->currentAsked, 2);
}

TEST_F(TapTapLoginTest, ACancelledSignInIsOnlyLogged) {
    sdk->current.reset();
    sdk->signIn.bCanceled = true;
    const std::string before = Input("usename");
    ASSERT_TRUE(driver.Click("Login/btn_login_OtherWay"));
    EXPECT_EQ(sdk->scopes, std::vector<std::string>{"public_profile"});
    EXPECT_TRUE(log.Contains("TAPLog:Login Error:登录取消"));
    EXPECT_EQ(Input("usename"), before);
    EXPECT_EQ(Stored("LastLoginType"), "");
    EXPECT_TRUE(LoginLogic::TapInfo.Account.empty());

    // Clears the cancel flag, so that the error text alone decides the second outcome.
    sdk->signIn = {};
    sdk->signIn.strError = "network down";
    // Waits out the hold from the first press, which would otherwise swallow this one.
    After(5.1f);
    driver.Click("Login/btn_login_OtherWay");
    EXPECT_TRUE(log.Contains("登录失败，出现异常：network down"));
}

TEST_F(TapTapLoginTest, TheSdkAnswerFromItsOwnThreadResumesOnTheMainThread) {
    sdk->deferred = true;
    ASSERT_TRUE(driver.Click("Login/btn_login_OtherWay"));
    std::thread sdkThread([this] { sdk->Answer(); });
    // Joined before the check, so the answer has certainly been given and no other thread is
    // running while the login state is read.
    sdkThread.join();
    EXPECT_NE(Login().GetAccountID(), kAccount) << "nothing changes off the main thread";
    // The queued answer is carried out here, on the test's own thread, and the login completes
    // within this call.
    platform::AndroidBridge::DispatchPending();
    EXPECT_EQ(Login().GetAccountID(), kAccount);
}

TEST_F(TapTapLoginTest, WithoutConsentTheButtonOnlyTips) {
    Login().SetAgree(false);
    driver.Click("Login/btn_login_OtherWay");
    EXPECT_EQ(sdk->currentAsked, 0);
    EXPECT_FALSE(Login().TapTapLogin);
    EXPECT_EQ(MessageTipsLogic::Tips(), std::vector<std::string>{"NotAgree"});
}

TEST_F(TapTapLoginTest, TheEditorNeverAsksTheSdk) {
    platform::AndroidBridge::SetEditor(true);
#if defined(TOLVANE_DEV_TOOLS)
    // The development build's test profile comes from its settings.
    setenv("TOLVANE_TAP_TEST_ACCOUNT", "tester01", 1);
    setenv("TOLVANE_TAP_TEST_PASSWORD", "testpw01", 1);
    driver.Click("Login/btn_login_OtherWay");
    // Environment variables belong to the whole process, so they are removed right after the
    // click, before a check can fail and before another test runs.
    unsetenv("TOLVANE_TAP_TEST_ACCOUNT");
    unsetenv("TOLVANE_TAP_TEST_PASSWORD");
    EXPECT_EQ(Login().GetAccountID(), "tester01");
    EXPECT_EQ(LoginLogic::TapInfo.NickName, "NickName");
    EXPECT_FALSE(log.Contains("testpw01"));
#else
    driver.Click("Login/btn_login_OtherWay");
    EXPECT_EQ(Login().GetAccountID(), "own0001") << "no test profile in a released build";
#endif
    EXPECT_EQ(sdk->currentAsked, 0);
    EXPECT_EQ(sdk->initCount, 0);
}

TEST_F(TapTapLoginTest, TheStoredTapTapChoiceShowsItsPanelWithTheNickname) {
    Config::GetInstance().SetValue("LastLoginType", "taptap");
    Config::GetInstance().SetValue("TapNickName", "");
    // The window is already open from SetUp; hiding and showing it again makes it take up the
    // choice stored above.
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_Login, false);
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_Login, true);
    EXPECT_TRUE(Login().TapTapLogin);
    EXPECT_TRUE(Shown("TapTapLogin"));
    EXPECT_TRUE(Shown("login_Tap_NoNickName"));
    EXPECT_FALSE(Shown("login_Tap_LastLogin"));
}

}  // namespace
}  // namespace tolvane::test
