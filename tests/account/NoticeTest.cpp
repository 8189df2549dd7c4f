/*
 * Feeds server control messages to the role and checks how the notice board, the VIP text box, the
 * settings label and the review prompt react. A notice is first stored with a flag and opens its
 * window on a later frame, once the game is in a world state. Showing it asks the server to raise
 * a task counter, and that counter then keeps the same notice from appearing again. The client
 * merely sends the request, so tests that need the counter raised must play the server's part with
 * ServerStores.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoleWindowsFixture.h"
#include "account/BullLogic.h"
#include "account/ReviewLogic.h"
#include "account/SystemSettingLogic.h"
#include "core/CommonDefine.h"
#include "features/activities/GameTaskCountMgr.h"
#include "messages/MainRoleMessages.h"
#include "messages/QuestRequests.h"
#include "messages/ShopMessages.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The notice board and the review prompt over a role on the login screen.
class NoticeTest : public RoleWindowsTest {
protected:
    // The role starts on the login screen, so a notice sent at once has to wait. Tests that want
    // it shown switch the state first.
    void SetUp() override {
        RoleWindowsTest::SetUp();
        StartWithRole(eGameState::eLogin);
    }

    static BullLogic& Bull() { return *Window<BullLogic>(); }
    bool BullShown() { return driver.IsActive("Bull"); }

    // The server's control message with its index and text.
    static bool Control(int32_t nIndex, const std::string& strText) {
        // The message goes straight to the role's handler, without a network. Its control part is
        // optional and has to be created before the fields are set.
        Msg_S_C_Control_ModelEX msg;
        msg.control.emplace();
        msg.control->m_nIndex = nIndex;
        msg.control->m_szPerate = strText;
        return Role().OnMsgAckControl_ModelEx(&msg);
    }
    // The task counters the client asked the server to set, as id=value.
    static std::vector<std::string> CounterRequests() {
        // Keeps just the requests of type 1 and writes them as text, so id 15 with value 1 becomes
        // "15=1" and a failed comparison is easy to read.
        std::vector<std::string> asked;
        for (const auto& msg : Sent<Msg_C_S_SetQuest>())
            if (msg->stType == 1) asked.push_back(std::to_string(msg->nTaskID) + "=" + std::to_string(msg->lValue));
        return asked;
    }
    // The server stores what the client asked for.
    static void ServerStores(int32_t nID) { GameTaskCountMgr::GetInstance().SetTask_Server(nID, 1); }
};

TEST_F(NoticeTest, ANoticeOnTheLoginScreenWaitsForTheFirstFrameInTheWorld) {
    ASSERT_TRUE(Control(1100, "今日维护"));
    driver.Frame();
    EXPECT_FALSE(BullShown());
    EXPECT_TRUE(CounterRequests().empty());

    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    driver.Frame();
    EXPECT_TRUE(BullShown());
    EXPECT_EQ(driver.LabelText("Bull/Label"), "今日维护");
    // The request goes out as the window opens, not when the notice arrives: the list was still
    // empty on the login screen.
    EXPECT_EQ(CounterRequests(), std::vector<std::string>{"15=1"});

    ASSERT_TRUE(driver.Click("Bull/Button_Close"));
    // Closing the window does not raise the counter here, so the server's answer is played by hand
    // before the next frame.
    ServerStores(eResetTaskID_Bull);
    driver.Frame();
    EXPECT_FALSE(BullShown()) << "shown once";
    EXPECT_EQ(CounterRequests().size(), 1u);
}

TEST_F(NoticeTest, EveryWorldStateShowsTheNoticeAndOthersDoNot) {
    const struct {
        eGameState state;
        bool bShown;
    } kCases[] = {
        {eGameState::eGame, true},     {eGameState::eProbe, true},  {eGameState::eTreasureHouse, true},
        {eGameState::ePetProbe, true}, {eGameState::eFight, false}, {eGameState::eLoading, false},
        {eGameState::eCreate, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int32_t>(c.state));
        GameMain::GetInstance().SwitchGameState(c.state);
        Bull().SetBull("公告");
        driver.Frame();
        // The flag stands for a notice still waiting. A world state uses it up, while fight,
        // loading and create leave it raised for later.
        EXPECT_EQ(Bull().m_bNeedShowBull, !c.bShown);
        // Lowered by hand so that a notice left waiting by one row cannot open in the next.
        Bull().m_bNeedShowBull = false;
    }
}

TEST_F(NoticeTest, ANoticeAlreadyCountedIsDroppedUntilAnotherArrives) {
    // The counter is at 1 before the notice arrives, as when the player has already seen one.
    ServerStores(eResetTaskID_Bull);
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    ASSERT_TRUE(Control(1100, "公告一"));
    driver.Frame();
    EXPECT_FALSE(BullShown());
    EXPECT_FALSE(Bull().m_bNeedShowBull) << "dropped, not kept waiting";

    // The counter going back to 0 alone brings nothing back.
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_Bull, 0);
    driver.Frame();
    EXPECT_FALSE(BullShown());

    // With the counter back at 0, a new message is what it takes: it raises the flag again and the
    // next frame opens the window.
    ASSERT_TRUE(Control(1100, "公告二"));
    driver.Frame();
    EXPECT_TRUE(BullShown());
    EXPECT_EQ(driver.LabelText("Bull/Label"), "公告二");
}

TEST_F(NoticeTest, AnEmptyNoticeNeverOpensTheWindow) {
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    ASSERT_TRUE(Control(1100, ""));
    Bull().m_bNeedShowBull = true;  // even when something else left the flag up
    driver.Frame();
    EXPECT_FALSE(BullShown());
    EXPECT_TRUE(CounterRequests().empty());
}

// In the source "\\n" is a backslash and the letter n, two characters, and that pair becomes one
// line break. In the third row two backslashes precede the n: the first stays and the second joins
// the n.
TEST_F(NoticeTest, ALiteralBackslashNBreaksTheLine) {
    const struct {
        const char* sent;
        const char* shown;
    } kCases[] = {
        {"第一行\\n第二行", "第一行\n第二行"},
        {"a\\n\\nb", "a\n\nb"},
        {"\\\\n", "\\\n"},
        {"无换行", "无换行"},
    };
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.sent);
        // Keeps the counter at 0 so that the row's notice is shown and not dropped as already
        // counted.
        GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_Bull, 0);
        ASSERT_TRUE(Control(1100, c.sent));
        driver.Frame();
        EXPECT_EQ(driver.LabelText("Bull/Label"), c.shown);
    }
}

TEST_F(NoticeTest, TheVipTextShowsItsBoxOnce) {
    ASSERT_TRUE(Control(1104, ""));
    EXPECT_TRUE(BoxTexts().empty());

    ASSERT_TRUE(Control(1104, "尊贵的会员"));
    // Unlike the notice, this box opens while the message is handled, with no frame in between and
    // still on the login screen.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"尊贵的会员"});
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strTitle, "WarmAlarm");
    EXPECT_EQ(MessageBoxLogic::Boxes().back().eType, eTypeConfirm);
    EXPECT_EQ(CounterRequests(), std::vector<std::string>{"13=1"});

    ServerStores(eResetTaskID_VipText);
    ASSERT_TRUE(Control(1104, "尊贵的会员"));
    // The list was not cleared, so one entry means that the repeated message added none.
    EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(NoticeTest, TheGroupNumberReachesTheSettingsLabel) {
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_SystemSetting));
    EXPECT_EQ(driver.LabelText("SystemSetting/Label"), "") << "no number yet";

    ASSERT_TRUE(Control(1102, "123456"));
    EXPECT_EQ(Bull().GroupNumber(), "123456");
    // The window was opened before the number arrived, so its label has to be refreshed to pick it
    // up.
    Window<SystemSettingLogic>()->Refeash();
    // The test's text table holds member names: the group text has no slot.
    EXPECT_EQ(driver.LabelText("SystemSetting/Label"), "JoinQQGroup");

    // The alternate content mode keeps the invitation off.
    CommonDefine::m_bComCoreEx = true;
    // The number is still stored. Only the mode has changed, and the refresh empties the label
    // because of it.
    Window<SystemSettingLogic>()->Refeash();
    EXPECT_EQ(driver.LabelText("SystemSetting/Label"), "");
}

TEST_F(NoticeTest, TheReviewPromptClosesWithEitherButtonAndTheServerDoesNotOpenIt) {
    for (const char* button : {"Review/Button_Good", "Review/Button_Close"}) {
        SCOPED_TRACE(button);
        // The window is opened anew for each button, since the previous round closed it.
        ASSERT_TRUE(driver.Open(eAllUIs::eUI_Review));
        ASSERT_TRUE(driver.IsActive("Review"));
        ASSERT_TRUE(driver.Click(button));
        EXPECT_FALSE(driver.IsActive("Review"));
    }

    Msg_S_C_ShowReviews review;
    review.nShowType = 1;
    review.szShowText = "好评";
    // Handling the message and running a frame leaves the prompt closed, even with a show type of
    // 1 and a text.
    review.ProcessMsg();
    driver.Frame();
    EXPECT_FALSE(driver.IsActive("Review"));
}

}  // namespace
}  // namespace tolvane::test
