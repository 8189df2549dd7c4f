/*
 * Runs the login over real sockets against the loopback server, from the form into the world and
 * out again, and checks windows, sent frames, the stored configuration and the log. The script
 * decides what the server answers, so it is filled before Enter is pressed; then Frame moves the
 * client and FramesUntil polls for a state. On the usual road message 3 goes first, the login
 * itself (2) follows, and the character data ends it. Later tests leave that road through
 * refusals, updates, an account take-over, time-outs, a cut transfer and the log-out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LoginRoadFixture.h"
#include "account/SystemSettingLogic.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/RWCharData.h"
#include "core/SingletonManager.h"
#include "net/MsgMgrInstance.h"
#include "platform/Application.h"
#include "scene/SceneManager.h"
#include "ui/MessageBoxLogic.h"

namespace tolvane::test {
namespace {

// Reads in binary, so line ends stay as written. A missing file gives an empty text: a search for
// a key then fails, but a check that something is absent would pass, so such a check means
// something only after a key has been found.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LoginRoadTest, FromAnEmptyConfigurationIntoTheWorld) {
    // The account in the snapshot is a filler, because the form draws the real one only when the
    // login window opens.
    script.strSnapshot = Snapshot("will-be-typed", 501, "柳青");
    script.lVersifyRandKey = 9001;
    EnterLoginState();
    // With nothing stored, the form has filled in both fields by itself. They are kept here to be
    // looked for later in the request, the file and the log.
    const std::string account = driver.InputText("Login/usename");
    const std::string password = driver.InputText("Login/password");
    ASSERT_EQ(account.substr(0, 2), "vq");
    EXPECT_EQ(Select().m_nSelectServerID, 0);
    ASSERT_TRUE(Agreement().IsShow());

    // The agreement comes first and accepting it brings up the minors' tip; the form is usable
    // only after both. The other tests pass both by with ToTheForm.
    ASSERT_TRUE(driver.Click("Agreement/Button_GuardAgree"));
    EXPECT_FALSE(Agreement().IsShow());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"YoungTip1"});
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Login().IsUseNewAccount());
    PickServerAndEnter();

    ASSERT_TRUE(FramesUntil([&] { return EnteringTheWorld(); })) << "boxes: " << LastBox();
    // 3 went through the queue, then 2 directly, once each.
    ASSERT_EQ(Sent(3).size(), 1u);
    const auto logins = Sent(2);
    ASSERT_EQ(logins.size(), 1u);
    const std::string body(logins[0].BodyText());
    // 3AE has to carry the account drawn by the form, and 24SD the picked server, 7.
    EXPECT_NE(body.find(R"("11NT":"1")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("3AE":")" + account + "\""), std::string::npos) << body;
    EXPECT_NE(body.find(R"("24SD":"7")"), std::string::npos) << body;
    EXPECT_EQ(logins[0].resendIndex, 0) << "written directly, outside the resend cache";

    EXPECT_TRUE(Login().m_bEnterWorld);
    EXPECT_TRUE(Net().m_bDataLoaded);
    EXPECT_EQ(Net().m_lVersifyRandKey, 9001);
    EXPECT_EQ(Role().Name(), "柳青");
    EXPECT_EQ(GameLogicManager::GetInstance().m_nCurMapID, 1) << "the first entry goes to the main city";
    // -1 is the stopped state of the login timer. Left running, it would report a failed login
    // even in the world, as TheLoginTimerRunsInTheWorldToo shows.
    EXPECT_EQ(Login().m_fStartLoginTime, -1.0f);

    const std::string file = FileText(folder.Path() / "LoginConfig.ini");
    EXPECT_NE(file.find("AccountName=" + account), std::string::npos) << file;
    EXPECT_NE(file.find("ServerID=7"), std::string::npos) << file;
    EXPECT_NE(file.find("LastLoginType=NotTapTap"), std::string::npos) << file;
    EXPECT_NE(file.find("IsAgree=1"), std::string::npos) << file;
    EXPECT_NE(file.find("AccountPassWord="), std::string::npos) << file;
    EXPECT_EQ(file.find(password), std::string::npos) << "the password is stored only sealed";
    EXPECT_FALSE(log.Contains(password)) << "the password reached a log line";

    // The world opens once the main city's map has loaded (its scene has no
    // resources here: after the load time-out of a minute), and stays open.
    // The frame loop runs the scene manager and the game driver, as the boot
    // object registers them.
    SingletonManager::GetInstance().AddSingleton("SceneManager", &SceneManager::GetInstance());
    SingletonManager::GetInstance().AddSingleton("GameMain", &GameMain::GetInstance());
    // One-second frames take the load time-out of a minute in about 60 steps; at the usual 0.02 s
    // it would need 3000.
    ASSERT_TRUE(FramesUntil([] { return GameMain::GetInstance().GetGameState() == eGameState::eGame; }, 1.0))
        << "boxes: " << LastBox();
    // Ten more frames give a second entry or a fall back to another state the chance to show.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(GameMain::GetInstance().GetGameState(), eGameState::eGame);
    EXPECT_TRUE(GameLogicManager::GetInstance().FindLogicModule(eAllUIs::eUI_GameMain)->IsShow());
    EXPECT_EQ(Sent(2).size(), 1u) << "the world is entered once";
}

TEST_F(LoginRoadTest, ResultsShowTheirBoxAndCloseTheConnectionInFormMode) {
    struct Case {
        int32_t ret;
        const char* box;  // "" for the update box
        bool bNoClick;
        bool bKeepsConnection;
    };
    // Results 3 and 6 offer an update and keep the connection; 4 forces one and closes it. Results
    // 8, 9, 11 and 13 share the NeedLogin box, and with it the end of all sending.
    const Case cases[] = {
        {1, "PasswordErr", false, false},
        {2, "ChangeAccountError", false, false},
        {3, "", true, true},
        {6, "", true, true},
        {4, "", true, false},
        {7, "DeleteAccount_Tips_3", false, false},
        {10, "OtherOnline", true, false},
        {12, "ServerIDErr", false, false},
        {8, "NeedLogin", false, false},
        {9, "NeedLogin", false, false},
        {11, "NeedLogin", false, false},
        {13, "NeedLogin", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ret);
        // Each case needs a fresh client, or the boxes, singletons and connection of the case
        // before would answer for it. The framework runs SetUp once per test, so it is called
        // again by hand.
        ResetProcessState();
        SetUp();
        script.nLoginRet = c.ret;
        ToTheForm();
        PickServerAndEnter();
        // Waits for any box at all, so that a wrong one fails at the comparison with its text and
        // not as a time-out.
        ASSERT_TRUE(FramesUntil([] { return !MessageBoxLogic::Boxes().empty(); }));
        const auto box = MessageBoxLogic::Boxes().back();
        if (*c.box) {
            EXPECT_EQ(box.strText, c.box);
        } else {
            // rfind with position 0 looks only at the start of the text. The update box continues
            // after the line break, and that part is left open here.
            EXPECT_EQ(box.strText.rfind("MustUpdate\n", 0), 0u) << box.strText;
            if (c.ret == 4) {
                EXPECT_EQ(box.eType, eTypeConfirm) << "the forced update cannot be declined";
            }
        }
        EXPECT_EQ(box.bNoClick, c.bNoClick);
        EXPECT_EQ(Login().m_fStartLoginTime, -1.0f);
        if (c.ret != 2) {
            EXPECT_TRUE(driver.IsEnabled("Login/Button_Enter"));
        }
        if (c.bKeepsConnection) {
            // A connection that is meant to stay cannot be waited for, so five frames give a wrong
            // close the time to show.
            for (int i = 0; i < 5; ++i) Frame();
            EXPECT_TRUE(NetworkUtility::IsConnected(0));
        } else {
            // The close may come a little after the box, so it is polled; no client frame is run
            // in the meantime.
            EXPECT_TRUE(PollUntil([] { return !NetworkUtility::IsConnected(0); }));
        }
        // Made a string first, since comparing the two char pointers would compare addresses and
        // not texts.
        if (std::string(c.box) == "NeedLogin") {
            EXPECT_FALSE(MsgMgrInstance::GetInstance().CanSendMsg) << "sending stopped";
            EXPECT_TRUE(LogicCommon::m_bNotGame);
        }
        if (c.ret == 4) {
            EXPECT_FALSE(Login().m_bCanEnter);
        }
    }
}

// The update box of results 3, 4 and 6 stays until the update is declined,
// yet its buttons answer: "No" enters the world and takes the box away, so
// that later boxes show again; "Yes" or "Confirm" opens the address the
// notice (1300) named, or hands it to an installed update hook, and the box
// stays.
TEST_F(LoginRoadTest, TheUpdateBoxAnswersItsButtons) {
    enum class Press { No, Yes, Confirm };
    struct Case {
        int32_t ret;
        bool bForce;  // the notice's bForceUpdate
        Press press;
        bool bHook;  // an update hook is installed
        bool bEnters;
    };
    // "No" exists only for the optional results 3 and 6; result 4 comes with a forcing notice and
    // offers only "Confirm". For an accepted update the hook decides whether the address is opened
    // or handed over.
    const Case cases[] = {
        {3, false, Press::No, false, true},      {6, false, Press::No, false, true},
        {3, false, Press::Yes, false, false},    {6, false, Press::Yes, true, false},
        {4, true, Press::Confirm, false, false}, {4, true, Press::Confirm, true, false},
    };
    constexpr const char* kURL = "https://update.example/client";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "result " << c.ret << " press " << static_cast<int>(c.press)
                                        << (c.bHook ? " hook" : ""));
        ResetProcessState();
        SetUp();
        platform::Application::platform = platform::RuntimePlatform::Android;
        std::vector<std::string> hooked;
        // The hook refers to the vector of this case, so it must not outlive the case: ResetTapTap
        // at the end of the loop has to let go of it before the vector is destroyed.
        if (c.bHook)
            LoginLogic::SetTapTapUpdateCallBack(
                [&hooked](const std::string& text, bool bForce, const std::string& url) {
                    hooked.push_back(text + "|" + (bForce ? "forced" : "optional") + "|" + url);
                });
        script.nLoginRet = c.ret;
        // The notice is sent along with the result, and its force flag has to fit it: set for 4,
        // clear for 3 and 6.
        script.mustUpdate = LoopbackLoginScript::MustUpdate{kURL, "v2", c.bForce};
        script.strSnapshot = Snapshot("upd", 77, "丙");
        ToTheForm();
        PickServerAndEnter();
        // An optional update keeps the connection, and the data comes; a
        // forced one closes it in form mode.
        ASSERT_TRUE(
            FramesUntil([&] { return Window<MessageBoxLogic>()->IsShow() && (c.bForce || Net().m_bDataLoaded); }));
        // Either button shows that the box is ready to be answered: "Confirm" for a forced update,
        // "No" for an optional one.
        ASSERT_TRUE(driver.IsActive("MessageBox/Button_Confirm") || driver.IsActive("MessageBox/Button_No"));
        EXPECT_TRUE(Window<MessageBoxLogic>()->IsShow());
        EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo").rfind("MustUpdate\n", 0), 0u);
        EXPECT_EQ(driver.IsActive("MessageBox/Button_Confirm"), c.bForce);
        EXPECT_FALSE(EnteringTheWorld()) << "a pending update holds the entry";

        const char* button = c.press == Press::No    ? "MessageBox/Button_No"
                             : c.press == Press::Yes ? "MessageBox/Button_Yes"
                                                     : "MessageBox/Button_Confirm";
        ASSERT_TRUE(driver.Click(button));
        // Five frames are enough for the entry to begin, or to show that it does not.
        for (int i = 0; i < 5; ++i) Frame();
        if (c.press != Press::No) {
            // "No" has taken its box away, so only the other buttons are pressed twice. The lists
            // below still expect a single entry, so the second press must do nothing.
            ASSERT_TRUE(driver.Click(button));  // the box answers once
        }
        EXPECT_EQ(EnteringTheWorld(), c.bEnters);
        EXPECT_EQ(Window<MessageBoxLogic>()->IsShow(), !c.bEnters) << "only a declined update takes the box away";
        // At most one of the two lists gets an entry: the opened address without a hook, the
        // hook's call with one. After "No" both stay empty.
        const std::vector<std::string> wantOpened =
            c.press != Press::No && !c.bHook ? std::vector<std::string>{kURL} : std::vector<std::string>{};
        EXPECT_EQ(platform::Application::openedURLs, wantOpened);
        // The entry begins with a bar because the hook's text argument arrives empty here;
        // "forced" or "optional" and the address follow.
        const std::vector<std::string> wantHooked =
            c.press != Press::No && c.bHook
                ? std::vector<std::string>{std::string("|") + (c.bForce ? "forced" : "optional") + "|" + kURL}
                : std::vector<std::string>{};
        EXPECT_EQ(hooked, wantHooked);

        // A later box: shown once the update box is gone, kept out while it
        // stands.
        ShowWarmBox(eEnumType_NeedLogin);
        // Compares two truth values: the new text must show if the update was declined, and must
        // not show if the update box still stands.
        EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo") == "NeedLogin", c.bEnters);
        LoginLogic::ResetTapTap();
    }
}

// Taking over another account's save from the settings window: the
// download button opens the id-and-key panel, the typed pair is confirmed in
// a box and sent (61). Whatever the end, the progress state returns to
// normal, so that the settings window closes again; a take-over that did not
// happen gives the download button back.
TEST_F(LoginRoadTest, ATakeOverEndsWithTheSettingsWindowFreeAgain) {
    enum class End { Declined, Refused, Accepted, NoAnswer };
    struct Case {
        End end;
        const char* box;  // the last box shown
        bool bDownloadEnabled;
    };
    // A refusal and a missing answer show the same box, so the log line tells them apart. Only the
    // accepted take-over leaves the download button disabled.
    const Case cases[] = {
        {End::Declined, "IsChangeAccount", true},
        {End::Refused, "ChangeAccountError", true},
        {End::Accepted, "ChangeAccountSucceed", false},
        {End::NoAnswer, "ChangeAccountError", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        ResetProcessState();
        SetUp();
        script.strSnapshot = Snapshot("mine001", 41, "丁");
        // The script outlives the case, so the answer of the case before is removed. Left unset,
        // it makes the server keep silent, which the NoAnswer case needs.
        script.changeAccount.reset();
        if (c.end == End::Refused) script.changeAccount = LoopbackLoginScript::ChangeAccount{false, 0, "", ""};
        if (c.end == End::Accepted)
            script.changeAccount = LoopbackLoginScript::ChangeAccount{true, 9207, "other07", "Other7key"};
        ToTheForm();
        // Kept for the end, where the password in force tells whether the account has changed.
        const std::string typed = driver.InputText("Login/password");
        PickServerAndEnter();
        ASSERT_TRUE(FramesUntil([] { return EnteringTheWorld(); }));
        // Drops the boxes of the login, so that the last box at the end belongs to the take-over.
        MessageBoxLogic::Clear();

        ASSERT_TRUE(driver.Open(eAllUIs::eUI_SystemSetting));
        ASSERT_TRUE(driver.Click("SystemSetting/Button_Downloadfile"));
        // The button is disabled as soon as the panel opens, before anything is sent. That is why
        // even a declined box has to give it back.
        EXPECT_FALSE(driver.IsEnabled("SystemSetting/Button_Downloadfile"));
        ASSERT_TRUE(driver.Type("Exchange/Label_InputID", "other07"));
        ASSERT_TRUE(driver.Type("Exchange/Label_InputKey", "Other7key"));
        ASSERT_TRUE(driver.Click("Exchange/Button_DownLoad"));
        ASSERT_EQ(driver.LabelText("MessageBox/Label_MessageInfo"), "IsChangeAccount");
        ASSERT_TRUE(driver.Click(c.end == End::Declined ? "MessageBox/Button_No" : "MessageBox/Button_Yes"));
        if (c.end != End::Declined) {
            // Until the answer the window stays open under the progress text.
            EXPECT_EQ(Net().m_eCurState, eCS_ChangeAccount);
            // The press itself is accepted, but the window refuses to close while the state is
            // eCS_ChangeAccount.
            ASSERT_TRUE(driver.Click("SystemSetting/Button_Close"));
            EXPECT_TRUE(Window<SystemSettingLogic>()->IsShow());
            ASSERT_TRUE(FramesUntil([&] { return !Sent(61).empty(); }));
        }
        if (c.end == End::NoAnswer) {
            // The limit lies between 19 and 20.5 seconds of waiting: the state must still hold at
            // the first mark, and the time-out must be logged by the second.
            driver.Seconds(19.0f);
            EXPECT_EQ(Net().m_eCurState, eCS_ChangeAccount);
            driver.Seconds(1.5f);
            EXPECT_TRUE(log.Contains("no answer to the account take-over"));
        }
        // All four ends have to come back to the normal state; the three frames after it let the
        // last box arrive.
        ASSERT_TRUE(FramesUntil([&] { return Net().m_eCurState == eCS_Normal; }));
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(LastBox(), c.box);
        EXPECT_EQ(driver.IsEnabled("SystemSetting/Button_Downloadfile"), c.bDownloadEnabled);
        // The other account's data is held only after an accepted take-over, so the pointer stays
        // null for the other three ends.
        EXPECT_EQ(Net().m_pChangeAccountInfo != nullptr, c.end == End::Accepted);
        EXPECT_TRUE(Net().CheckPassword(c.end == End::Accepted ? "Other7key" : typed))
            << "the typed login's password is in force unless the take-over happened";
        if (c.end == End::Accepted) {
            // Read back from the device and not from the running role, because the next start
            // depends on the saved data.
            CharInfo saved;
            ASSERT_TRUE(RWCharData::GetInstance().ReadCharData(saved));
            EXPECT_EQ(saved.m_baseinfo->m_strAccountName, "other07") << "the device's save is the other account's";
        }
        // A declined box has already been answered, so "Confirm" is pressed only if a box still
        // stands. The second that follows gives the window time to close.
        if (c.end != End::Accepted) {
            // The player closes the box the end showed.
            if (Window<MessageBoxLogic>()->IsShow()) {
                EXPECT_TRUE(driver.Click("MessageBox/Button_Confirm"));
            }
            ASSERT_TRUE(driver.Click("SystemSetting/Button_Close"));
            driver.Seconds(1.0f);
            EXPECT_FALSE(Window<SystemSettingLogic>()->IsShow()) << "the settings window closes again";
        }
    }
}

TEST_F(LoginRoadTest, NoAnswerForTwentySecondsReportsTheFailedLogin) {
    // The server receives the login and stays silent, so the client's own timers are all that can
    // act.
    script.bAnswerLogin = false;
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([&] { return !Sent(2).empty(); }));
    // Enter comes back 5 s after the press even without an answer.
    ASSERT_FALSE(driver.IsEnabled("Login/Button_Enter"));
    // The steps add up to 4.5, 5.2 and 20.2 seconds, just before and after the 5 s of the button
    // and just past the 20 s of the time-out. Frames already run while waiting for the request
    // come on top, so the first step leaves half a second of room.
    driver.Seconds(4.5f);
    EXPECT_FALSE(driver.IsEnabled("Login/Button_Enter"));
    driver.Seconds(0.7f);
    EXPECT_TRUE(driver.IsEnabled("Login/Button_Enter"));
    // Giving the button back is no failure yet: no box may show before the time-out.
    EXPECT_TRUE(BoxTexts().empty());
    driver.Seconds(15.0f);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"NeedLogin"});
    EXPECT_EQ(Login().m_fStartLoginTime, -1.0f);
}

TEST_F(LoginRoadTest, ARefusedLoginStopsTheGameWithABoxThatStaysAndNoLaterTimeOut) {
    // Result 5 is a refusal with a text and a time of its own, unlike the results in the table of
    // the box test.
    script.nLoginRet = 5;
    script.strLoginErrText = "banned";
    script.lLoginClearTime = 1700000000;
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([] { return LogicCommon::m_bNotGame; }));
    EXPECT_EQ(Login().m_fStartLoginTime, -1.0f) << "the login timer is stopped";
    // The boxes are stored as they stand and not compared with fixed texts, so the later check
    // sees only whether the timer adds one.
    const std::vector<std::string> refused = BoxTexts();
    for (const auto& box : MessageBoxLogic::Boxes()) EXPECT_TRUE(box.bNoClick) << box.strText;
    // Well past the login's time-out, no box of the timer follows.
    driver.Seconds(25.0f);
    EXPECT_EQ(BoxTexts(), refused);
}

TEST_F(LoginRoadTest, TheLoginTimerRunsInTheWorldToo) {
    StartUI();
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    // Zero sets the timer running, as -1 is its stopped state. No login is under way, so only the
    // timer can bring the box, between 19.5 and 20.5 seconds.
    Login().m_fStartLoginTime = 0.0f;
    driver.Seconds(19.5f);
    EXPECT_TRUE(BoxTexts().empty());
    driver.Seconds(1.0f);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"NeedLogin"});
}

TEST_F(LoginRoadTest, VerificationAskingToReconnectClosesAndSendsItAgainAfterFourSeconds) {
    // Verification result 2 makes the client close the connection and try again by itself, without
    // another press of Enter.
    script.nVerifyRet = 2;
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([&] { return Net().m_bNeedConnect; }));
    EXPECT_TRUE(Net().m_bCurReLogin);
    ASSERT_TRUE(PollUntil([] { return NetworkUtility::IsClosed(0); }));
    // Changed only once the connection is closed, so that the second attempt, and not the first,
    // meets the new answer.
    script.nVerifyRet = 1;
    script.strSnapshot = Snapshot("x", 5, "甲");
    // Frames of a quarter second cover the four seconds' wait in about 16 steps.
    ASSERT_TRUE(FramesUntil([&] { return Sent(3).size() == 2; }, 0.25));
    // The repeated request must travel over a new connection; a second message 3 on the old one
    // would leave this count at 1.
    EXPECT_EQ(server.Connections(), 2);
}

// The client has logged in once the first chunk of its data arrives: when
// the rest never comes, the login the message manager repeats is a relogin.
TEST_F(LoginRoadTest, ATransferCutShortMakesTheNextAttemptARelogin) {
    script.strSnapshot = Snapshot("cut", 66, "戊");
    // Three chunks are announced and one is sent, so the transfer stops at index 0 and cannot
    // complete.
    script.nChunks = 3;
    script.nChunksSent = 1;
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([&] { return Net().m_pServerCharData.m_nIndex == 0; }));
    // Counted and not assumed to be one. The index nBefore then names the first login sent after
    // this point, however many went before.
    const size_t nBefore = Sent(2).size();
    ASSERT_GE(nBefore, 1u);
    EXPECT_NE(std::string(Sent(2)[0].BodyText()).find(R"("9RN":"0")"), std::string::npos) << "the first login";
    ASSERT_TRUE(FramesUntil([&] { return Sent(2).size() > nBefore; }, 0.25));
    const std::string again(Sent(2)[nBefore].BodyText());
    EXPECT_NE(again.find(R"("9RN":"1")"), std::string::npos) << again;
    // The relogin mark does not wait for complete data: it is set although nothing has been
    // loaded.
    EXPECT_FALSE(Net().m_bDataLoaded);
}

TEST_F(LoginRoadTest, AcceptedVerificationWithClientDataNeedsNoChunks) {
    // Result 0 together with client data ends the login at message 3: the data counts as loaded,
    // the timer stops and the world is entered without message 2 ever being sent.
    script.nVerifyRet = 0;
    script.bClientData = true;
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([&] { return Net().m_bDataLoaded; }));
    EXPECT_TRUE(Net().m_bReLogin);
    EXPECT_TRUE(Login().m_bEnterWorld);
    EXPECT_EQ(Login().m_fStartLoginTime, -1.0f);
    EXPECT_TRUE(Sent(2).empty());
}

TEST_F(LoginRoadTest, ASplitSnapshotFillsBothPartsAndEntersTheWorldOnce) {
    script.bSplit = true;
    script.nChunks = 2;
    script.strSnapshot = R"({"1BO":{"4OD":"88","6AE":"abc","8CE":"乙"}})";
    // The second part holds only empty records. The name and the ID 88 come from the first part
    // and have to survive the arrival of the second.
    script.strSecondPart = R"({"1IO":{},"2HO":{}})";
    ToTheForm();
    PickServerAndEnter();
    // Waits for the entry itself and not for loaded data, since the entry is what must follow from
    // both parts together.
    ASSERT_TRUE(FramesUntil([&] { return Role().IsEnterWorld(); }));
    EXPECT_TRUE(Role().UseSplitCharData());
    EXPECT_EQ(Role().Name(), "乙");
    EXPECT_EQ(Role().OnlyID(), 88);
    EXPECT_TRUE(Login().m_bEnterWorld);
    EXPECT_TRUE(EnteringTheWorld());
}

TEST_F(LoginRoadTest, LogOutIsBackInTheLoginStateAfterTwoSecondsWithoutRelogin) {
    script.strSnapshot = Snapshot("x", 5, "甲");
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([] { return EnteringTheWorld(); }));
    Login().LogOut();
    EXPECT_EQ(Net().m_eCurState, eCS_LogOut);
    // 95 frames of 0.02 s stay just short of the two seconds, so the client must still be loading;
    // the ten frames further down bring it to 2.1 s.
    for (int i = 0; i < 95; ++i) Frame(0.02);  // 1.9 s
    EXPECT_EQ(GameMain::GetInstance().GetGameState(), eGameState::eLoading);
    // Counted only now: under load a request sent before the log-out can
    // still be on its way to the server when the log-out starts.
    const size_t before = Sent(2).size() + Sent(3).size();
    for (int i = 0; i < 10; ++i) Frame(0.02);
    EXPECT_EQ(GameMain::GetInstance().GetGameState(), eGameState::eLogin);
    EXPECT_EQ(Net().m_eCurState, eCS_Normal);
    EXPECT_FALSE(Net().m_bReLogin);
    EXPECT_TRUE(MsgMgr::GetInstance().LogOutLogin);
    // Fifty frames of 0.2 s are ten seconds, well beyond the four after which a lost connection
    // would be tried again.
    for (int i = 0; i < 50; ++i) Frame(0.2);
    EXPECT_EQ(Sent(2).size() + Sent(3).size(), before) << "no relogin attempt";
}

// A request still waiting to go out when the role logs out (the world
// entry's flight, queued before the character data let the queue send)
// belongs to the role that left: the log-out neither connects again to send
// it nor logs that role back in.
TEST_F(LoginRoadTest, LogOutDropsTheRequestsStillQueuedAndConnectsNoMore) {
    script.strSnapshot = Snapshot("x", 5, "甲");
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([] { return EnteringTheWorld(); }));
    // The world entry may have sent flights of its own; counting them first leaves only the one
    // queued next under test.
    const size_t flightsBefore = Sent(43).size();
    LogicCommonNet::Instance().ReqFlyToMap(1, false);
    // No frame runs between the request and the log-out, so the flight cannot have left the queue
    // in between.
    Login().LogOut();
    const size_t loginsBefore = Sent(2).size() + Sent(3).size();
    // 105 frames of 0.02 s make 2.1 s. The ten seconds that follow give the client ample time to
    // connect again, if it were still going to.
    for (int i = 0; i < 105; ++i) Frame(0.02);  // past the log-out's 2 s
    EXPECT_EQ(GameMain::GetInstance().GetGameState(), eGameState::eLogin);
    EXPECT_TRUE(MsgMgr::GetInstance().LogOutLogin);
    for (int i = 0; i < 50; ++i) Frame(0.2);
    EXPECT_FALSE(NetworkUtility::IsConnected(0));
    EXPECT_EQ(Sent(43).size(), flightsBefore) << "the queued flight was not sent";
    EXPECT_EQ(Sent(2).size() + Sent(3).size(), loginsBefore) << "no relogin attempt";
}

}  // namespace
}  // namespace tolvane::test
