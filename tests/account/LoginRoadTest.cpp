#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LoginRoadFixture.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/SingletonManager.h"
#include "net/MsgMgrInstance.h"
#include "platform/Application.h"
#include "scene/SceneManager.h"

namespace tolvane::test {
namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LoginRoadTest, FromAnEmptyConfigurationIntoTheWorld) {
    script.strSnapshot = Snapshot("will-be-typed", 501, "柳青");
    script.lVersifyRandKey = 9001;
    EnterLoginState();
    const std::string account = driver.InputText("Login/usename");
    const std::string password = driver.InputText("Login/password");
    ASSERT_EQ(account.substr(0, 2), "vq");
    EXPECT_EQ(Select().m_nSelectServerID, 0);
    ASSERT_TRUE(Agreement().IsShow());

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
    EXPECT_NE(body.find(R"("11NT":"1")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("3AE":")" + account + "\""), std::string::npos) << body;
    EXPECT_NE(body.find(R"("24SD":"7")"), std::string::npos) << body;
    EXPECT_EQ(logins[0].resendIndex, 0) << "written directly, outside the resend cache";

    EXPECT_TRUE(Login().m_bEnterWorld);
    EXPECT_TRUE(Net().m_bDataLoaded);
    EXPECT_EQ(Net().m_lVersifyRandKey, 9001);
    EXPECT_EQ(Role().Name(), "柳青");
    EXPECT_EQ(GameLogicManager::GetInstance().m_nCurMapID, 1) << "the first entry goes to the main city";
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
    ASSERT_TRUE(FramesUntil([] { return GameMain::GetInstance().GetGameState() == eGameState::eGame; }, 1.0))
        << "boxes: " << LastBox();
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
        ResetProcessState();
        SetUp();
        script.nLoginRet = c.ret;
        ToTheForm();
        PickServerAndEnter();
        ASSERT_TRUE(FramesUntil([] { return !MessageBoxLogic::Boxes().empty(); }));
        const auto box = MessageBoxLogic::Boxes().back();
        if (*c.box) {
            EXPECT_EQ(box.strText, c.box);
        } else {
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
            for (int i = 0; i < 5; ++i) Frame();
            EXPECT_TRUE(NetworkUtility::IsConnected(0));
        } else {
            EXPECT_TRUE(PollUntil([] { return !NetworkUtility::IsConnected(0); }));
        }
        if (std::string(c.box) == "NeedLogin") {
            EXPECT_FALSE(MsgMgrInstance::GetInstance().CanSendMsg) << "sending stopped";
            EXPECT_TRUE(LogicCommon::m_bNotGame);
        }
        if (c.ret == 4) {
            EXPECT_FALSE(Login().m_bCanEnter);
        }
    }
}

TEST_F(LoginRoadTest, NoAnswerForTwentySecondsReportsTheFailedLogin) {
    script.bAnswerLogin = false;
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([&] { return !Sent(2).empty(); }));
    // Enter comes back 5 s after the press even without an answer.
    ASSERT_FALSE(driver.IsEnabled("Login/Button_Enter"));
    driver.Seconds(4.5f);
    EXPECT_FALSE(driver.IsEnabled("Login/Button_Enter"));
    driver.Seconds(0.7f);
    EXPECT_TRUE(driver.IsEnabled("Login/Button_Enter"));
    EXPECT_TRUE(BoxTexts().empty());
    driver.Seconds(15.0f);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"NeedLogin"});
    EXPECT_EQ(Login().m_fStartLoginTime, -1.0f);
}

TEST_F(LoginRoadTest, ARefusedLoginStopsTheGameWithABoxThatStaysAndNoLaterTimeOut) {
    script.nLoginRet = 5;
    script.strLoginErrText = "banned";
    script.lLoginClearTime = 1700000000;
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([] { return LogicCommon::m_bNotGame; }));
    EXPECT_EQ(Login().m_fStartLoginTime, -1.0f) << "the login timer is stopped";
    const std::vector<std::string> refused = BoxTexts();
    for (const auto& box : MessageBoxLogic::Boxes()) EXPECT_TRUE(box.bNoClick) << box.strText;
    // Well past the login's time-out, no box of the timer follows.
    driver.Seconds(25.0f);
    EXPECT_EQ(BoxTexts(), refused);
}

TEST_F(LoginRoadTest, TheLoginTimerRunsInTheWorldToo) {
    StartUI();
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    Login().m_fStartLoginTime = 0.0f;
    driver.Seconds(19.5f);
    EXPECT_TRUE(BoxTexts().empty());
    driver.Seconds(1.0f);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"NeedLogin"});
}

TEST_F(LoginRoadTest, VerificationAskingToReconnectClosesAndSendsItAgainAfterFourSeconds) {
    script.nVerifyRet = 2;
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([&] { return Net().m_bNeedConnect; }));
    EXPECT_TRUE(Net().m_bCurReLogin);
    ASSERT_TRUE(PollUntil([] { return NetworkUtility::IsClosed(0); }));
    script.nVerifyRet = 1;
    script.strSnapshot = Snapshot("x", 5, "甲");
    ASSERT_TRUE(FramesUntil([&] { return Sent(3).size() == 2; }, 0.25));
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(LoginRoadTest, AcceptedVerificationWithClientDataNeedsNoChunks) {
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
    script.strSecondPart = R"({"1IO":{},"2HO":{}})";
    ToTheForm();
    PickServerAndEnter();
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
    const size_t flightsBefore = Sent(43).size();
    LogicCommonNet::Instance().ReqFlyToMap(1, false);
    Login().LogOut();
    const size_t loginsBefore = Sent(2).size() + Sent(3).size();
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
