/*
 * Checks the real-name window from the typed input to the server's answer. Submit fills the form
 * and presses OK, which ends in a box with a refusal or in one check message. A status message
 * given to Net().ProcessMsg then decides whether the window stays or the game moves on to loading.
 * The date is fixed in SetUp, so cases that depend on age do not change with the day of the run.
 * The last test reaches the window through the login form instead of opening it directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoleWindowsFixture.h"
#include "messages/AccountMessages.h"
#include "messages/LoginRequests.h"
#include "tables/CStringTable.h"
#include "ui/UiDump.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// Region 110101, then the birth date 1 January 1990: well over 18 on the fixed date, so the card
// passes where only the name or the tick is being tested.
constexpr const char* kCard = "110101199001011234";

class RealNameTest : public RoleWindowsTest {
protected:
    void SetUp() override {
        RoleWindowsTest::SetUp();
        // With this date a person is 18 when born on 28 December 2008 or earlier. The two cases on
        // either side of that day depend on it.
        RegisterLogic::Today() = [] { return RegisterLogic::SDate{2026, 12, 28}; };
    }
    void Open() {
        StartWithRole(eGameState::eLogin);
        GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_Register, true);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RealName().IsShow());
    }
    // Fills both fields, ticks the terms when asked and presses OK.
    void Submit(const std::string& name, const std::string& card, bool bTick = true) {
        Retype("Register/Label_Name", name);
        Retype("Register/Label_IDCard", card);
        // The tick may still be set from an earlier Submit on the same window, so the button is
        // pressed only when it is missing.
        if (bTick && !RealName().m_bAgree) {
            ASSERT_TRUE(driver.Click("Register/Button_Select"));
        }
        ASSERT_TRUE(driver.Click("Register/Button_OK"));
    }
    static Msg_S_C_Tell_IDCard_Status Status(int32_t status, bool bLogin) {
        Msg_S_C_Tell_IDCard_Status msg;
        msg.m_sMsgHead.m_stMsgType = 1349;
        msg.nIDCardStatus = status;
        msg.bLogin = bLogin;
        return msg;
    }
};

TEST_F(RealNameTest, WithoutTheTickATipAndABoxAndNothingSent) {
    Open();
    // Name and card are both acceptable, so the refusal can only come from the missing tick.
    Submit("张三", kCard, false);
    EXPECT_EQ(Tips(), std::vector<std::string>{"NotAgree"});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"NotAgree"});
    EXPECT_TRUE(Sent<Msg_C_S_Req_IDCard_Check>().empty());
}

TEST_F(RealNameTest, TheChecksRefuseInTheirOrder) {
    struct Case {
        std::string name;
        std::string card;
        const char* box;  // "" when the check goes out
    };
    // Each of these characters takes three bytes in UTF-8: ten make 30 bytes and pass, an eleventh
    // makes 33 and is refused.
    const std::string ten = "一二三四五六七八九十";
    // The order shows where two inputs are wrong: with both empty the answer is Young3, the one
    // for a missing card, and Young11 for the name appears only once a card is there.
    const Case cases[] = {
        {"", "", "Young3"},
        {"张三", "", "Young3"},
        {"", kCard, "Young11"},
        {"张三", "110101194801011234", "Young4"},  // born 1948
        {"张三", "110101202201011234", "Young4"},  // born 2022
        {"张三", "110101199013011234", "Young4"},  // month 13
        {"张三", "110101199001001234", "Young4"},  // day 00
        {"张三", "100101199001011234", "Young4"},  // region 10
        {"张三", "11010119900101123x", ""},        // a lower-case x
        {"张三", "11010119900101123X", ""},
        {"张三", "110101199002311234", ""},               // the day is not checked against the month
        {"张三", "110101900101123", ""},                  // 15 digits: 1990, of age
        {"张三", "011101900101123", "Young4"},            // starts with 0
        {"张三", "100101900101123", "Young4"},            // region 10
        {"张三", "110101850230123", "Young4"},            // 30 February
        {"张三", "110101080101123", ""},                  // 15 digits read as 1908: of age
        {"张三", "110101200812281234", ""},               // 18 today
        {"张三", "110101200812291234", "YoungCantGame"},  // 18 tomorrow
        {ten, kCard, ""},                                 // 30 bytes
        {ten + "百", kCard, "Young6"},                    // 33 bytes
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.card);
        // Boxes and messages of the previous case would otherwise be counted with this one.
        ClearShown();
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        Submit(c.name, c.card);
        EXPECT_EQ(LastBox(), c.box);
        const auto sent = Sent<Msg_C_S_Req_IDCard_Check>();
        // The first character of an empty text is zero, so "" expects one message and a named box
        // expects none.
        ASSERT_EQ(sent.size(), *c.box ? 0u : 1u);
        if (!*c.box) {
            EXPECT_EQ(sent[0]->szRealName, c.name);
            // The card goes out as typed: 15 digits stay 15, and a lower-case x stays lower-case.
            EXPECT_EQ(sent[0]->szIDCard, c.card);
            EXPECT_TRUE(sent[0]->szAccount.empty());
        }
    }
}

TEST_F(RealNameTest, LineBreaksAreRemovedAfterTheCardCheck) {
    Open();
    // The name holds a real line break and also a backslash followed by the letter n; both are
    // taken out. The break after the card does not make its check fail.
    Submit("张\n三\\n", std::string(kCard) + "\n");
    const auto sent = Sent<Msg_C_S_Req_IDCard_Check>();
    ASSERT_EQ(sent.size(), 1u) << LastBox();
    EXPECT_EQ(sent[0]->szRealName, "张三");
    EXPECT_EQ(sent[0]->szIDCard, kCard);
}

TEST_F(RealNameTest, TheConversionOfFifteenDigitsAddsTheCheckCharacter) {
    // Adding 19 before the year gives 17 digits. Their weighted sum is 126, the remainder by 11 is
    // 5, and 5 stands for the check character 7.
    EXPECT_EQ(RegisterLogic::Convert15to18("110101900101123"), "110101199001011237");
    // Surrounding spaces are ignored, a card of 18 comes back unchanged, and 13 digits give an
    // empty text.
    EXPECT_EQ(RegisterLogic::Convert15to18(" 110101900101123 "), "110101199001011237");
    EXPECT_EQ(RegisterLogic::Convert15to18(kCard), kCard);
    EXPECT_EQ(RegisterLogic::Convert15to18("1101019001011"), "");
}

TEST_F(RealNameTest, TheWaitingLabelCountsDownWholeSecondsAndHides) {
    CStringTable::Instance()->GetPair(eEnumType_IDCheckWaiting)->m_strInfo = "{0}s";
    Open();
    Submit("张三", kCard);
    ASSERT_TRUE(driver.IsActive("Register/Waiting"));
    // The count starts at ten seconds and rounds up: 9.75 left shows 10, 8.75 shows 9 and 0.25
    // shows 1. The last half second passes zero and hides the panel.
    driver.Frame(0.25f);
    EXPECT_EQ(driver.LabelText("Register/Waiting/Label_Waiting"), "10s");
    driver.Seconds(1.0f);
    EXPECT_EQ(driver.LabelText("Register/Waiting/Label_Waiting"), "9s");
    driver.Seconds(8.5f);
    EXPECT_EQ(driver.LabelText("Register/Waiting/Label_Waiting"), "1s");
    EXPECT_TRUE(driver.IsActive("Register/Waiting"));
    driver.Seconds(0.5f);
    EXPECT_FALSE(driver.IsActive("Register/Waiting"));
    EXPECT_TRUE(RealName().IsShow()) << "the end of the countdown only hides the panel";
}

TEST_F(RealNameTest, TheAnswerRoutesTheWindow) {
    struct Case {
        int32_t status;
        const char* box;
        bool bStays;
    };
    const Case cases[] = {
        {1, "IDCheckStatus_Ing", false}, {0, "", false}, {2, "IDCheckStatus_Fail", true}, {3, "YoungCantGame", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Statuses 1 and 0 move the game on to loading, so each case starts over. SetUp must
        // follow the reset because it sets up the fixture and the fixed date again.
        ResetProcessState();
        SetUp();
        Open();
        Role().SetName("甲");
        Net().m_bDataLoaded = true;
        Submit("张三", kCard);
        ASSERT_TRUE(driver.IsActive("Register/Waiting"));
        // Drops earlier boxes, so LastBox reads only what the answer brings up.
        ClearShown();
        auto msg = Status(c.status, false);
        Net().ProcessMsg(&msg);
        EXPECT_FALSE(driver.IsActive("Register/Waiting")) << "every status hides the waiting panel";
        EXPECT_EQ(LastBox(), c.box);
        EXPECT_EQ(RealName().IsShow(), c.bStays);
        EXPECT_EQ(GameMain::GetInstance().GetGameState(), c.bStays ? eGameState::eLogin : eGameState::eLoading);
    }
}

TEST_F(RealNameTest, TheLoginRoadAsksForTheCheckAndNeverShowsTheInputs) {
    script.strSnapshot = Snapshot("acc", 42, "甲");
    // With status 2 in the server's script, entering leads to this window instead of the world.
    script.nIDCardStatus = 2;
    ToTheForm();
    PickServerAndEnter();
    ASSERT_TRUE(FramesUntil([] { return Window<RegisterLogic>()->IsShow(); })) << "boxes: " << LastBox();
    EXPECT_EQ(GameMain::GetInstance().GetGameState(), eGameState::eLogin);
    const std::string name = "王小明";
    Submit(name, kCard);
    // Waits until the check has gone out, so the dump and the log are examined after the inputs
    // were really used.
    ASSERT_TRUE(FramesUntil([&] { return !Sent(302).empty(); }));
    const std::string dump = UiDump::Dump();
    EXPECT_EQ(dump.find(kCard), std::string::npos) << dump;
    EXPECT_EQ(dump.find(name), std::string::npos) << dump;
    EXPECT_FALSE(log.Contains(kCard));
    EXPECT_FALSE(log.Contains(name));
    // The server accepts: the login goes on into the world.
    auto msg = Status(0, false);
    Net().ProcessMsg(&msg);
    EXPECT_FALSE(RealName().IsShow());
    EXPECT_TRUE(EnteringTheWorld());
}

}  // namespace
}  // namespace tolvane::test
