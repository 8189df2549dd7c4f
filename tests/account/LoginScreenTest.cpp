/*
 * Runs the login window through a UI driver and checks what the form, the stored values, the
 * message boxes and the role's save hold afterwards. The tests first put their starting state into
 * process-wide singletons such as the configuration, the player preferences and the main role,
 * then start the UI and show the window, which reads that state as it opens. Order therefore
 * matters: a value stored after ShowLogin would miss the form. The save swap tests go on to
 * AckLoginSucc, which sets the account and server being logged in against the role in memory and
 * the last server, and moves save files when they differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "AccountFixture.h"
#include "account/FCMData.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommonNet.h"
#include "character/RWCharData.h"
#include "core/GlobleConfig.h"
#include "messages/MainRoleMessages.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/UIWidgets.h"
#include "platform/WallClock.h"
#include "settings/PersonalXML.h"
#include "ui/MessageTipsLogic.h"
#include "world/GamePlayerMgr.h"

namespace tolvane::test {
namespace {

class LoginScreenTest : public AccountTest {
protected:
    // Two servers are listed so that a stored choice of 2 can be told apart from the fallback to
    // server 1. The base SetUp has to run first, as the list is laid over the state it prepares.
    void SetUp() override {
        AccountTest::SetUp();
        SetServers({Server(1, "一服"), Server(2, "二服", false, true)});
    }
    // Shows the login window as the login state does.
    void ShowLogin() { GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_Login, true); }
    std::string Input(const std::string& name) { return driver.InputText("Login/" + name); }
    // Writes the role to the local save, which showing the window reads.
    static void KeepInSave() {
        // The loaded flag is up just for the write, as for the other saves here, and goes down
        // again so that the window opens as if no role data had come from the server yet.
        Net().m_bDataLoaded = true;
        Role().SaveData();
        Net().m_bDataLoaded = false;
    }
};

// Checks membership only, so an empty text passes. The callers therefore compare the length as
// well.
bool AllIn(const std::string& text, std::string_view set) {
    for (const char c : text)
        if (set.find(c) == std::string_view::npos) return false;
    return true;
}

TEST_F(LoginScreenTest, AnEmptyConfigurationGeneratesAGuestAndAsksForConsent) {
    StartUI();
    ShowLogin();
    const std::string account = Input("usename");
    // Ten characters are the two of the prefix and eight digits from 2 to 9, so "vq23456789" would
    // pass and "vq10456789" would not.
    ASSERT_EQ(account.size(), 10u);
    EXPECT_EQ(account.substr(0, 2), "vq");
    EXPECT_TRUE(AllIn(account.substr(2), "23456789")) << account;
    const std::string password = Input("password");
    EXPECT_EQ(password.size(), 6u);
    // The set leaves out 0, 1 and the letters i, l and o in both cases, which are easily mistaken
    // for one another when a player copies the password by hand.
    EXPECT_TRUE(AllIn(password, "23456789abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ")) << password;
    // With no account stored the selection stays 0. A stored account without a server gives 1
    // instead, as the table in StoredChoicesFillTheFormAndPickTheServer shows.
    EXPECT_EQ(Select().m_nSelectServerID, 0);
    EXPECT_TRUE(Agreement().IsShow());
    EXPECT_TRUE(Agreement().IsShowMainUI());
    EXPECT_FALSE(Login().IsUseNewAccount()) << "the form waits for consent";
    EXPECT_TRUE(Stored("AccountName").empty()) << "nothing is stored before a login attempt";
}

// The main role the login screen prepares is the game driver's: the player
// registry holds it, so the world's frame moves it; showing the screen again
// keeps the same role.
TEST_F(LoginScreenTest, TheRoleTheScreenPreparesIsTheOneTheWorldUpdates) {
    StartUI();
    ShowLogin();
    CMainRole* role = GameMain::MainRole();
    ASSERT_TRUE(role);
    EXPECT_EQ(GamePlayerMgr::GetInstance().GetMaster().get(), role);
    // Hiding the window first makes the second ShowLogin a real reopening, so the pointer
    // comparison below would catch a role created anew on show.
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_Login, false);
    ShowLogin();
    EXPECT_EQ(GameMain::MainRole(), role);
    EXPECT_EQ(GamePlayerMgr::GetInstance().GetMaster().get(), role);
}

TEST_F(LoginScreenTest, GuestPasswordsDoNotRepeat) {
    StartUI();
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        // The flag is lowered before each call so that CheckConfig treats the round as a first one
        // and generates again. With the flag left up, the 20 rounds could read the same password.
        Login().m_bInitConfig = false;
        Login().CheckConfig();
        seen.insert(Input("password"));
    }
    // The set drops duplicates, so its size is the number of distinct passwords. At least 16 of 20
    // must differ, which leaves room for a few chance repeats but fails a generator that restarts
    // from one seed within the loop.
    EXPECT_GT(seen.size(), 15u) << "drawn from the secure source, not from one seed";
}

TEST_F(LoginScreenTest, StoredChoicesFillTheFormAndPickTheServer) {
    struct Case {
        const char* account;
        const char* password;
        const char* server;
        int32_t nServer;
        bool bFilled;
    };
    const Case cases[] = {
        {"player01", "secret1", "", 1, true},   // an account without "ServerID": server 1
        {"player01", "secret1", "2", 2, true},  // the stored server
        {"player01", "", "", 1, false},         // no password: the inputs are not filled from the file
    };
    for (const Case& c : cases) {
        // The framework calls SetUp once per test, not per table row, so each row resets the
        // process and prepares it again. Otherwise the account or server stored by one row would
        // leak into the next.
        ResetProcessState();
        SetUp();
        Config::GetInstance().SetValue("AccountName", c.account);
        // An empty string in the table means that the key is left out, not that an empty value is
        // stored.
        if (*c.password) Config::GetInstance().SetValue("AccountPassWord", c.password);
        if (*c.server) Config::GetInstance().SetValue("ServerID", c.server);
        StartUI();
        ShowLogin();
        SCOPED_TRACE(std::string(c.account) + "/" + c.password + "/" + c.server);
        EXPECT_EQ(Select().m_nSelectServerID, c.nServer);
        // The fallback and the stored server both have to reach the last server too, because the
        // save swap at login compares against that field.
        EXPECT_EQ(Select().m_nLastServerID, c.nServer);
        if (c.bFilled) {
            EXPECT_EQ(Input("usename"), c.account);
            EXPECT_EQ(Input("password"), c.password);
            EXPECT_EQ(Login().GetAccountID(), c.account);
        } else {
            EXPECT_EQ(Input("usename"), "") << "the account input keeps its text: no guest name";
            EXPECT_EQ(Input("password").size(), 6u) << "a random password";
        }
    }
}

TEST_F(LoginScreenTest, TheMinorsTipShowsOncePerDayOfTheMonth) {
    FCMData::GetInstance().OpenFCM(false);
    StartUI();
    ShowLogin();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"YoungTip1"});
    ASSERT_TRUE(Answer(true));
    // Only the day of the month is kept, "12" for the 12th, with no month or year. That is why the
    // same day of a later month counts as already shown.
    EXPECT_EQ(platform::PlayerPrefs::GetString("fcmtishi"), "12");
    EXPECT_TRUE(Login().IsUseNewAccount()) << "a new account sees the form after the tip";
    // The same day again: no tip.
    MessageBoxLogic::Clear();
    Login().SetVisible(false);
    Login().SetVisible(true);
    EXPECT_TRUE(BoxTexts().empty());
    // The 12th of the next month looks the same: still no tip; another day shows it.
    today = 13;
    // The boxes were cleared above and nothing was added since, so a single entry here proves that
    // the change from 12 to 13 alone brought the tip back. The window need not be hidden in
    // between.
    Login().SetVisible(true);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"YoungTip1"});
}

TEST_F(LoginScreenTest, NineteenDigitUnboundAccountLogsInAtOnceUnlessCredentialsAreStored) {
    FCMData::GetInstance().OpenFCM(false);
    // Storing the fixture's current day marks the tip as already shown, so no message box stands
    // between showing the window and the login or form under test.
    platform::PlayerPrefs::SetString("fcmtishi", "12");
    // The role must exist before KeepInSave, which writes through it, and the save must exist
    // before ShowLogin, which reads it.
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    Role().SetAccountName("1234567890123456789");
    KeepInSave();
    StartUI();
    ShowLogin();
    EXPECT_FALSE(Login().IsUseNewAccount()) << "an old account logs in without the form";
    // Zero or more means that a login attempt is running, so a negative value stands for none. The
    // network lock checked next goes with that attempt.
    EXPECT_GE(Login().m_fStartLoginTime, 0.0f) << "the stored-credential login started";
    EXPECT_TRUE(LogicCommonNet::IsLock());

    // The second half repeats the setup from a fresh process state and adds just the stored name
    // and password, so the different outcome can come from nothing else.
    ResetProcessState();
    SetUp();
    FCMData::GetInstance().OpenFCM(false);
    platform::PlayerPrefs::SetString("fcmtishi", "12");
    Config::GetInstance().SetValue("AccountName", "player01");
    Config::GetInstance().SetValue("AccountPassWord", "secret1");
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    Role().SetAccountName("1234567890123456789");
    KeepInSave();
    StartUI();
    ShowLogin();
    EXPECT_TRUE(Login().IsUseNewAccount()) << "stored credentials show the form";
}

TEST_F(LoginScreenTest, EnterChecksConsentAndTheTypedValues) {
    FCMData::GetInstance().OpenFCM(false);
    platform::PlayerPrefs::SetString("fcmtishi", "12");
    StartUI();
    ShowLogin();
    ASSERT_TRUE(Login().IsUseNewAccount());
    // Consent is checked before the typed values: this click gives the NotAgree tip, although the
    // fields have not been touched yet.
    ASSERT_TRUE(driver.Click("Login/Button_Enter"));
    EXPECT_EQ(MessageTipsLogic::LastTips(), "NotAgree");
    ASSERT_TRUE(driver.Click("Login/Button_Agree"));
    EXPECT_EQ(Stored("IsAgree"), "1");
    struct Case {
        const char* account;
        const char* password;
        const char* box;
    };
    // The rows cover an empty account, one of 3 characters, a password with a space in it, and an
    // account of 17 characters. The empty account has its own message, while the other three share
    // the one for a malformed entry.
    for (const Case& c :
         {Case{"", "abcdef", "EnterUsePass"}, Case{"abc", "abcdef", "BindAcc_Text"},
          Case{"abcdefg", "abc de", "BindAcc_Text"}, Case{"abcdefghijklmnopq", "abcdef", "BindAcc_Text"}}) {
        // Without clearing, LastBox could still return the previous row's box, and a row that
        // opened none would pass unnoticed.
        MessageBoxLogic::Clear();
        driver.Find("Login/usename")->GetComponent<platform::UIInput>()->value = c.account;
        driver.Find("Login/password")->GetComponent<platform::UIInput>()->value = c.password;
        ASSERT_TRUE(driver.Click("Login/Button_Enter"));
        EXPECT_EQ(LastBox(), c.box) << c.account << "/" << c.password;
        EXPECT_TRUE(driver.IsEnabled("Login/Button_Enter")) << "a refused Enter stays enabled";
    }
}

TEST_F(LoginScreenTest, ThePasswordToggleShowsThePlainTextAndHidesItsMarker) {
    FCMData::GetInstance().OpenFCM(false);
    platform::PlayerPrefs::SetString("fcmtishi", "12");
    StartUI();
    ShowLogin();
    ASSERT_TRUE(Login().IsUseNewAccount());
    // Looks the input up again on each call, so the checks see the current state and not a value
    // captured at the start.
    const auto masked = [&] { return driver.Find("Login/password")->GetComponent<platform::UIInput>()->isPassword; };
    const std::string marker = "Login/checkbox_password/Sprite_Look";
    EXPECT_TRUE(masked());
    EXPECT_TRUE(driver.IsActive(marker));
    ASSERT_TRUE(driver.SetToggle("Login/checkbox_password", true));
    EXPECT_FALSE(masked());
    EXPECT_FALSE(driver.IsActive(marker));
    ASSERT_TRUE(driver.SetToggle("Login/checkbox_password", false));
    EXPECT_TRUE(masked());
    EXPECT_TRUE(driver.IsActive(marker));
    ASSERT_TRUE(driver.SetToggle("Login/checkbox_password", true));
    Login().ShowLoginUI();  // showing the form again masks the field and unchecks the toggle
    EXPECT_FALSE(driver.ToggleValue("Login/checkbox_password"));
    EXPECT_TRUE(masked());
    EXPECT_TRUE(driver.IsActive(marker));
}

TEST_F(LoginScreenTest, TheAgeTipShowsTheLegalTextsTitleAndTextAndCloses) {
    PersonalXML& texts = PersonalXML::Instance();
    texts.m_strAgeTipsTitle = "适龄提示";
    texts.m_strAgeTipsText = "本游戏适合16岁以上的玩家。";
    StartUI();
    ShowLogin();
    EXPECT_FALSE(driver.IsActive("Login/Panel_AgeTips"));
    ASSERT_TRUE(driver.Click("Login/Button_AgeTips"));
    EXPECT_TRUE(driver.IsActive("Login/Panel_AgeTips"));
    EXPECT_EQ(driver.LabelText("Login/Label_AgeTipsTitle"), "适龄提示");
    EXPECT_EQ(driver.LabelText("Login/Label_AgeTipsText"), "本游戏适合16岁以上的玩家。");
    ASSERT_TRUE(driver.Click("Login/Button_CloseAgeTips"));
    EXPECT_FALSE(driver.IsActive("Login/Panel_AgeTips"));
}

TEST_F(LoginScreenTest, CheckYoungAndCheckOldPlayer) {
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    FCMData& fcm = FCMData::GetInstance();
    // Of the values tried, 1 alone counts as young. Both 0 and 2 give false, so the check is an
    // equality and not a test for non-zero.
    for (const int32_t young : {0, 2}) {
        Role().SetYoung(young);
        EXPECT_FALSE(fcm.CheckYoung()) << young;
    }
    Role().SetYoung(1);
    fcm.OpenFCM(false);
    EXPECT_FALSE(fcm.CheckYoung()) << "the switch is off";
    EXPECT_TRUE(BoxTexts().empty());
    fcm.OpenFCM(true);
    EXPECT_TRUE(fcm.CheckYoung());
    // A positive CheckYoung also opens the box itself, so a caller that asks twice should expect
    // it to act twice. The calls that returned false left the list empty.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Young14"});

    EXPECT_FALSE(FCMData::CheckOldPlayer());
    // The result hangs on the role's id: a new role without one is not an old player, and any
    // assigned id such as 77 makes it one.
    Role().SetOnlyID(77);
    EXPECT_TRUE(FCMData::CheckOldPlayer());
}

TEST_F(LoginScreenTest, TheUpdateBoxOpensOnlyAWebAddressAndNoGoesOn) {
    StartUI();
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    // Only the phone build and the editor have a browser to open.
    Login().m_strMustUpdateURL = "https://example.com/desktop";
    Login().JumpDownCallBack(true);
    EXPECT_TRUE(platform::Application::openedURLs.empty());
    // From here on the platform is the phone build, so the result depends on the address alone.
    // The list of opened addresses is still empty at this point.
    platform::Application::platform = platform::RuntimePlatform::Android;
    for (const char* url : {"https://example.com/app.apk", "http://example.com/a"}) {
        Login().m_strMustUpdateURL = url;
        Login().JumpDownCallBack(true);
    }
    for (const char* url : {"file:///tmp/x", "example.com/a", "https://a b", "sh -c 'rm'"}) {
        Login().m_strMustUpdateURL = url;
        Login().JumpDownCallBack(true);
    }
    EXPECT_EQ(platform::Application::openedURLs,
              (std::vector<std::string>{"https://example.com/app.apk", "http://example.com/a"}));
    Login().m_bCanEnter = false;
    // Answering no opens nothing and lets the player go on to enter, which is why the flag is
    // lowered first.
    Login().JumpDownCallBack(false);
    EXPECT_TRUE(Login().m_bCanEnter);
}

// A second account on the same device: the first account's save is set aside
// and comes back when that account logs in again on the same server.
class SaveSwapTest : public LoginScreenTest {
protected:
    // Plays a whole login: it sets the account and server, lets AckLoginSucc swap the saves, fills
    // the role as the server would, and saves. The onlyId is used just when no copy was restored,
    // since a restored role already carries the account's name.
    void LogInAs(const std::string& account, int64_t onlyId, int32_t server) {
        Login().m_stAccount.szID = account;
        Select().m_nSelectServerID = server;
        Login().AckLoginSucc();
        // The server's answer then fills the role of the new account.
        if (Role().AccountName() != account) {
            Role().SetAccountName(account);
            Role().SetOnlyID(onlyId);
            if (BaseDataInfo* base = Role().GetBaseInfo()) base->m_nServerID = server;
        }
        // The last server is moved on after the swap, not before. AckLoginSucc needs the old value
        // to notice a change, and the next login needs the new one.
        Select().m_nLastServerID = server;
        Net().m_bDataLoaded = true;
        Role().SaveData();
    }
};

TEST_F(SaveSwapTest, ASecondAccountKeepsTheFirstsSaveAndLoggingBackRestoresIt) {
    StartUI();
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    Role().SetAccountName("firstone");
    Role().SetOnlyID(11);
    Role().SetName("甲");
    Role().SetMoney(111, EScriptKeyWord::SKW_SET, false);
    Select().m_nLastServerID = 1;
    Net().m_bDataLoaded = true;
    Role().SaveData();

    LogInAs("secondone", 22, 1);
    EXPECT_EQ(Role().AccountName(), "secondone");
    EXPECT_EQ(Role().GetMoney(), 0) << "the first account's data went aside with it";
    Role().SetMoney(222, EScriptKeyWord::SKW_SET, false);
    // Writes 222 to the second account's save, the amount the last check of this test expects back
    // after two more swaps.
    Role().SaveData();
    // The first account's copy is named after that account, the server and
    // the time in milliseconds of the device's clock.
    bool named = false;
    const int64_t lNowMs =
        (platform::GetWallClock().LocalTicks() - platform::kUnixEpochTicks) / platform::kTicksPerMillisecond;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "save")) {
        const std::string name = entry.path().stem().string();
        // The prefix is the owner and the server, so a copy of firstone from server 2 would not
        // match.
        if (name.rfind("charinfo_old_firstone_1_", 0) != 0) continue;
        named = true;
        // The stamp follows the last underscore: "charinfo_old_firstone_1_5000" gives 5000. The
        // extension is already gone through stem().
        const int64_t lStamp = std::stoll(name.substr(name.rfind('_') + 1));
        EXPECT_LE(lStamp, lNowMs);
        // The clock is read after the copy was made, so the stamp can't lie ahead of it. A stamp
        // in seconds would be a thousand times too small and fall below this bound.
        EXPECT_GT(lStamp, lNowMs - 60'000) << name << " is not named by milliseconds";
    }
    EXPECT_TRUE(named);

    // Calls AckLoginSucc directly instead of LogInAs, which would fill in the id by itself. The id
    // and money below can thus only come from the restored copy.
    Login().m_stAccount.szID = "firstone";
    Select().m_nSelectServerID = 1;
    Login().AckLoginSucc();
    EXPECT_EQ(Role().AccountName(), "firstone") << "the old copy came back";
    EXPECT_EQ(Role().OnlyID(), 11);
    EXPECT_EQ(Role().GetMoney(), 111);
    EXPECT_TRUE(Role().Name().empty()) << "the role's name is the server's: the snapshot brings it back";

    Select().m_nLastServerID = 1;
    Role().SaveData();
    LogInAs("secondone", 22, 1);
    EXPECT_EQ(Role().GetMoney(), 222);
}

TEST_F(SaveSwapTest, AnOldSaveThatCannotBeSetAsideStopsTheSwapAndKeepsBothFiles) {
    StartUI();
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    Role().SetAccountName("secondone");
    Role().SetOnlyID(22);
    Select().m_nLastServerID = 1;
    Net().m_bDataLoaded = true;
    Role().SaveData();
    LogInAs("firstone", 11, 1);  // sets the second account's save aside
    Role().SetName("甲");
    Role().SaveData();

    // The first account's save can no longer be moved (the save is a link
    // now, and only a regular file is moved).
    const std::filesystem::path save = RWCharData::GetInstance().SavePath();
    const std::filesystem::path kept = folder.Path() / "save" / "kept.bytes";
    // The save moves to another name and a link takes its place, so reads still reach the data
    // while the path is no longer a regular file.
    std::filesystem::rename(save, kept);
    std::filesystem::create_symlink(kept, save);
    std::vector<std::filesystem::path> copiesBefore;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "save"))
        copiesBefore.push_back(entry.path());

    // The log has to be captured before the login, because the message is written during
    // AckLoginSucc.
    test::CapturedLog log;
    Login().m_stAccount.szID = "secondone";
    Select().m_nSelectServerID = 1;
    Login().AckLoginSucc();
    EXPECT_TRUE(
        log.Contains("AckLoginSucc: the old save could not be set aside; saving stops and both saves are kept"));
    std::vector<std::filesystem::path> copiesAfter;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "save"))
        copiesAfter.push_back(entry.path());
    // A directory is listed in no fixed order, so both lists are sorted before they are compared.
    std::sort(copiesBefore.begin(), copiesBefore.end());
    std::sort(copiesAfter.begin(), copiesAfter.end());
    EXPECT_EQ(copiesAfter, copiesBefore) << "the set-aside copy was not restored over the old save";
    EXPECT_TRUE(std::filesystem::is_symlink(save));
    const auto sizeBefore = std::filesystem::file_size(kept);
    // A write through the link would land in kept.bytes. The role now has a name one letter longer
    // than "firstone", so a rewritten file would be likely to differ in size.
    Role().SetAccountName("secondone");
    Role().SaveData();
    EXPECT_EQ(std::filesystem::file_size(kept), sizeBefore) << "nor does a later save write over it";
}

TEST_F(SaveSwapTest, TheHundredAndFirstCopyRemovesTheOldest) {
    StartUI();
    std::filesystem::create_directories(folder.Path() / "save");
    // The copies carry the stamps 1000 to 1099, so acc0 is the oldest, and the copy made by the
    // login below gets a far later one.
    for (int i = 0; i < 100; ++i)
        std::ofstream(folder.Path() / "save" /
                      ("charinfo_old_acc" + std::to_string(i) + "_1_" + std::to_string(1000 + i) + ".bytes"))
            << "x";
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    Role().SetAccountName("firstone");
    Role().SetOnlyID(11);
    Select().m_nLastServerID = 1;
    Net().m_bDataLoaded = true;
    Role().SaveData();
    LogInAs("secondone", 22, 1);
    int32_t copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "save"))
        if (entry.path().filename().string().rfind("charinfo_old_", 0) == 0) ++copies;
    EXPECT_EQ(copies, 100);
    // The login adds copy 101, and the one stamped 1000 goes. That 1001 is still there shows that
    // the trimming stops at 100.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save" / "charinfo_old_acc0_1_1000.bytes"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "save" / "charinfo_old_acc1_1_1001.bytes"));
}

TEST_F(SaveSwapTest, TheSameAccountAndServerSwapsNothing) {
    StartUI();
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    Role().SetAccountName("firstone");
    Role().SetOnlyID(11);
    // The name serves as a probe: a swap leaves it empty, as the restoring test above shows, so
    // finding it unchanged proves that none took place.
    Role().SetName("甲");
    Login().m_stAccount.szID = "firstone";
    Select().m_nSelectServerID = 1;
    Select().m_nLastServerID = 1;
    Login().AckLoginSucc();
    EXPECT_EQ(Role().Name(), "甲") << "nothing cleared";
}

}  // namespace
}  // namespace tolvane::test
