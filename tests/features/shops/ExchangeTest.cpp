/*
 * Drives the exchange window: a panel for reward codes, a panel for taking over another save, and
 * the queue of notices for accepted cards and purchases. The tests type and click through the UI
 * driver, read the requests that were sent and feed in the server's answers. Accepted cards and
 * purchases wait in one queue, which needs frames to move on and the game state to show a card;
 * other answers open their message box directly. The two panels share one window, so the tests
 * also check which inputs last from one opening to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopsFixture.h"
#include "account/SystemSettingLogic.h"
#include "features/shops/ExchangeLogic.h"
#include "messages/GiftMessages.h"
#include "messages/LoginRequests.h"
#include "messages/PaymentRequests.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

class ExchangeTest : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        exchange = Window<ExchangeLogic>();
        ASSERT_NE(exchange, nullptr);
        role->SetOnlyID(4242);
        // Requests made while the fixture was set up are dropped, so the tests count only their
        // own.
        ClearSent();
    }
    // Calls the handler itself, so it also works while the window is not open, as in the first
    // pass of the percent sign test.
    void Button_Close() { exchange->Button_CloseOnButtonClick(); }
    // Type adds to what the input already holds. After an OK, which keeps the code, close the
    // window first to start from an empty input.
    void TypeCode(const std::string& code) {
        exchange->ShowCDKey();
        ASSERT_TRUE(driver.Type("Exchange/Label_InputExchange", code));
    }
    std::string BoxText() { return driver.LabelText("MessageBox/Label_MessageInfo"); }
    bool BoxShown() { return WindowAt(eUI_MessageBox)->IsShow(); }
    static std::string Units(int32_t n) { return std::string(static_cast<size_t>(n), 'a'); }
    void Enter(eGameState eState) { GameMain::GetInstance().SwitchGameState(eState); }

    ExchangeLogic* exchange = nullptr;
};

// The settings window opens the exchange window on either panel.
TEST_F(ExchangeTest, TheSettingsCodeButtonOpensTheCodePanelOnlyWhileCodesAreOpen) {
    Enter(eGameState::eGame);
    ASSERT_TRUE(driver.Open(eUI_SystemSetting));
    EXPECT_FALSE(driver.IsActive("SystemSetting/Button_CDKey")) << "the server has not opened codes";
    // The hidden button cannot be clicked, so its handler is called directly and must refuse on
    // its own.
    Window<SystemSettingLogic>()->Button_CDKeyOnButtonClick();
    EXPECT_FALSE(exchange->IsShow());

    role->SetIsOpenCDKeyReward(true);
    // The role's flag alone does not change a window that is already open; the refresh brings the
    // button up.
    Window<SystemSettingLogic>()->Refeash();
    ASSERT_TRUE(driver.Click("SystemSetting/Button_CDKey"));
    ASSERT_TRUE(exchange->IsShow());
    EXPECT_TRUE(driver.IsActive("Exchange/obj_cdkey"));
    EXPECT_FALSE(driver.IsActive("Exchange/obj_download"));
    ASSERT_TRUE(driver.Type("Exchange/Label_InputExchange", "GIFT2026"));
    ASSERT_TRUE(driver.Click("Exchange/Button_OK"));
    const auto sent = Sent<Msg_C_S_ActiveRewardInfo>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_strReqInfo, "GIFT2026");
}

TEST_F(ExchangeTest, TheSettingsDownloadButtonOpensTheTransferPanelAndWaitsForTheAnswer) {
    Enter(eGameState::eGame);
    ASSERT_TRUE(driver.Open(eUI_SystemSetting));
    ASSERT_TRUE(driver.Click("SystemSetting/Button_Downloadfile"));
    ASSERT_TRUE(exchange->IsShow());
    EXPECT_TRUE(driver.IsActive("Exchange/obj_download"));
    EXPECT_FALSE(driver.IsActive("Exchange/obj_cdkey"));
    EXPECT_FALSE(WindowAt(eUI_Gift)->IsShow()) << "not the gift packs";
    // The button stays disabled from opening the panel until the player answers the box, and
    // declining enables it again.
    EXPECT_FALSE(driver.IsEnabled("SystemSetting/Button_Downloadfile"));

    ASSERT_TRUE(driver.Type("Exchange/Label_InputID", "other"));
    ASSERT_TRUE(driver.Type("Exchange/Label_InputKey", "s3cret"));
    ASSERT_TRUE(driver.Click("Exchange/Button_DownLoad"));
    EXPECT_EQ(BoxText(), "take over that save?");
    ASSERT_TRUE(AnswerBox(false));
    EXPECT_TRUE(Sent<Msg_C_S_ChangeAccount>().empty());
    EXPECT_TRUE(driver.IsEnabled("SystemSetting/Button_Downloadfile")) << "turned down: the button again";
}

TEST_F(ExchangeTest, AShortCodeIsAnActivityCodeALongOneAnItemCardWithTheOnlyId) {
    // The length is counted in UTF-16 units: 19 is still an activity code, while a count of the 21
    // bytes would make it an item card.
    TypeCode(Units(18) + "码");  // 19 UTF-16 units, 21 bytes
    ASSERT_TRUE(driver.Click("Exchange/Button_OK"));
    const auto activity = Sent<Msg_C_S_ActiveRewardInfo>();
    ASSERT_EQ(activity.size(), 1u);
    EXPECT_EQ(activity[0]->m_strReqInfo, Units(18) + "码");
    EXPECT_FALSE(exchange->IsShow());

    exchange->ShowCDKey();
    EXPECT_EQ(driver.InputText("Exchange/Label_InputExchange"), Units(18) + "码") << "OK keeps the code";
    // The added letter makes 20 units, the first length that goes out as an item card.
    ASSERT_TRUE(driver.Type("Exchange/Label_InputExchange", "a"));
    ASSERT_TRUE(driver.Click("Exchange/Button_OK"));
    const auto card = Sent<Msg_C_S_ReqUsePropsCard1>();
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(card[0]->m_szItemCard, Units(18) + "码a");
    EXPECT_EQ(card[0]->m_lOnlyID, 4242);
}

TEST_F(ExchangeTest, ACodeHoldingAPercentSignSendsNothingAndKeepsTheWindowOpen) {
    // The sign is tried first, in the middle, last and after spaces, as its place must not matter.
    for (const std::string code : {"%abc", "ab%c", "abc%", "  %"}) {
        // The refused code stays in the input, so without closing the window the next one would be
        // added to it.
        Button_Close();
        TypeCode(code);
        ASSERT_TRUE(driver.Click("Exchange/Button_OK"));
        EXPECT_TRUE(exchange->IsShow()) << code;
        EXPECT_EQ(driver.InputText("Exchange/Label_InputExchange"), code);
    }
    EXPECT_EQ(SentCount(), 0u);
}

TEST_F(ExchangeTest, TwoAcceptedCardsQueueNumberedNoticesTheSecondAfterTheFirstIsConfirmed) {
    Enter(eGameState::eGame);
    // Both answers arrive before a frame runs, so both notices are waiting when the first is
    // shown.
    ASSERT_TRUE(Answer<MsgAckCardItem>([](auto&) {}));
    ASSERT_TRUE(Answer<MsgAckCardItem>([](auto&) {}));
    driver.Frame();
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Card [ff0000]1[-]:card accepted");
    EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), "card accepted");
    driver.Frame();
    EXPECT_EQ(BoxText(), "Card [ff0000]1[-]:card accepted") << "the second waits for the first";
    ASSERT_TRUE(driver.Click("MessageBox/Button_Confirm"));
    // Confirming only closes the box; the second notice comes up with the next frame.
    EXPECT_FALSE(BoxShown());
    driver.Frame();
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Card [ff0000]2[-]:card accepted");
    ASSERT_TRUE(driver.Click("MessageBox/Button_Confirm"));
    driver.Frame();
    EXPECT_FALSE(BoxShown());
}

TEST_F(ExchangeTest, ACardAcceptedOutsideTheGameShowsOnceTheGameStateComes) {
    // In the fight state the notice is kept and not shown. It still has number 1 when the game
    // state comes.
    Enter(eGameState::eFight);
    ASSERT_TRUE(Answer<MsgAckCardItem>([](auto&) {}));
    driver.Frame();
    EXPECT_FALSE(BoxShown());
    Enter(eGameState::eGame);
    driver.Frame();
    driver.Frame();
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Card [ff0000]1[-]:card accepted");
}

TEST_F(ExchangeTest, ActivityCodeAnswersShowTheirBoxesTheServerTextOnlyAsAnArgument) {
    struct Case {
        int32_t nResult;
        std::string text;
    };
    // The server's text looks like a format itself. It must come out letter for letter, so it may
    // only be filled into the reward text and never be read as a format. Results 6 and -1 both end
    // in the general data error.
    for (const Case& c : {Case{0, "reward: {1}%s{0}"}, Case{1, "bad card"}, Case{2, "bad card"}, Case{3, "not started"},
                          Case{4, "ended"}, Case{5, "card used"}, Case{6, "data error"}, Case{-1, "data error"}}) {
        // The box of the case before is removed, so the text read below belongs to this answer.
        Window<MessageBoxLogic>()->ClearEnable();
        ASSERT_TRUE(Answer<Msg_S_C_Ack_ActiveRewardInfo>([&c](auto& m) {
            m.nResult = c.nResult;
            m.szText = "{1}%s{0}";
        }));
        EXPECT_EQ(BoxText(), c.text) << c.nResult;
        EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), c.nResult == 0 ? "card accepted" : "Note");
    }
}

TEST_F(ExchangeTest, RefusedCardCodesShowTheirTextSuccessAndTheInitialValueShowNothing) {
    using E = Msg_S_C_AckUsePropsCard::EPCARD;
    // Success opens no box here; the notice for an accepted card comes with MsgAckCardItem.
    for (E e : {E::EPCARDTYPE_Success, E::EPCARDTYPE_INIT, static_cast<E>(42)}) {
        ASSERT_TRUE(Answer<Msg_S_C_AckUsePropsCard>([e](auto& m) { m.ePCardType = e; }));
        EXPECT_FALSE(BoxShown()) << static_cast<int>(e);
    }
    ASSERT_TRUE(Answer<Msg_S_C_AckUsePropsCard>([](auto& m) { m.ePCardType = E::EPCARDTYPE_PCardHaveUsed; }));
    EXPECT_EQ(BoxText(), "card used");
}

TEST_F(ExchangeTest, AnswersWithoutAMainRoleAreIgnored) {
    GameMain::m_GameMainPlayer.reset();
    // In the game state a queued notice would show, so the missing box at the end means that
    // nothing was queued.
    Enter(eGameState::eGame);
    EXPECT_FALSE(Answer<MsgAckCardItem>([](auto&) {}));
    EXPECT_FALSE(Answer<Msg_S_C_Ack_ActiveRewardInfo>([](auto& m) { m.nResult = 2; }));
    driver.Frame();
    EXPECT_FALSE(BoxShown());
}

TEST_F(ExchangeTest, TheKeyGoesToTheLoginAndTheWindowKeepsNeitherIdNorKey) {
    exchange->ShowDownLoadMessage();
    ASSERT_TRUE(driver.Type("Exchange/Label_InputID", "other"));
    ASSERT_TRUE(driver.Click("Exchange/Button_DownLoad"));
    EXPECT_TRUE(exchange->IsShow()) << "an id without a key does nothing";

    ASSERT_TRUE(driver.Type("Exchange/Label_InputKey", "s3cret"));
    ASSERT_TRUE(driver.SetToggle("Exchange/CheckBox_LookPass", true));
    ASSERT_TRUE(driver.Click("Exchange/Button_DownLoad"));
    // The window closes at the press, before the question is answered. The id and the key are sent
    // only after a yes.
    EXPECT_FALSE(exchange->IsShow());
    EXPECT_EQ(BoxText(), "take over that save?");
    ASSERT_TRUE(AnswerBox(true));
    const auto sent = Sent<Msg_C_S_ChangeAccount>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->strAccount, "other");
    EXPECT_EQ(sent[0]->strPassWord, "s3cret");

    // Opened again, both inputs must be empty, the look toggle off and the key masked, although
    // the toggle was on before.
    exchange->ShowDownLoadMessage();
    EXPECT_EQ(driver.InputText("Exchange/Label_InputID"), "");
    EXPECT_EQ(driver.InputText("Exchange/Label_InputKey"), "");
    EXPECT_FALSE(driver.ToggleValue("Exchange/CheckBox_LookPass"));
    EXPECT_TRUE(driver.Find("Exchange/Label_InputKey")->GetComponent<platform::UIInput>()->isPassword);
}

TEST_F(ExchangeTest, CloseAndReopenGivesEmptyInputsAndAMaskedKey) {
    // Inputs on both panels are filled and the key is made readable, so that closing has something
    // to undo in each. Closing clears the code, while OK keeps it.
    TypeCode("abc");
    exchange->ShowDownLoadMessage();
    ASSERT_TRUE(driver.Type("Exchange/Label_InputID", "id"));
    ASSERT_TRUE(driver.Type("Exchange/Label_InputKey", "key"));
    ASSERT_TRUE(driver.SetToggle("Exchange/CheckBox_LookPass", true));
    EXPECT_FALSE(driver.Find("Exchange/Label_InputKey")->GetComponent<platform::UIInput>()->isPassword);
    ASSERT_TRUE(driver.Click("Exchange/Button_Close"));
    EXPECT_FALSE(exchange->IsShow());
    exchange->ShowDownLoadMessage();
    EXPECT_EQ(driver.InputText("Exchange/Label_InputExchange"), "");
    EXPECT_EQ(driver.InputText("Exchange/Label_InputID"), "");
    EXPECT_EQ(driver.InputText("Exchange/Label_InputKey"), "");
    EXPECT_TRUE(driver.Find("Exchange/Label_InputKey")->GetComponent<platform::UIInput>()->isPassword);
    EXPECT_FALSE(driver.IsActive("Exchange/obj_cdkey"));
    exchange->ShowCDKey();
    EXPECT_TRUE(driver.IsActive("Exchange/obj_cdkey"));
    EXPECT_FALSE(driver.IsActive("Exchange/obj_download"));
}

TEST_F(ExchangeTest, AnEmptyNoticeAheadOfAPurchaseNoticeIsDroppedAndThePurchaseNoticeStillShows) {
    // A notice without text has nothing to show, so it must leave the queue without opening a box.
    exchange->AddWaitInfo("Bought", "", "", false);
    exchange->AddWaitInfo("Bought", "Gold pack: 60 gold", "6", false);
    exchange->ShowWaitInfo(false);
    // The empty notice may use up one frame, so two are run before the purchase notice is
    // expected.
    driver.Frame();
    driver.Frame();
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Gold pack: 60 gold") << "the price of a purchase notice is not shown";
}

TEST_F(ExchangeTest, AnEmptyNoticeBehindAnOpenBoxDoesNotStallTheQueue) {
    // This box does not come from the queue, so the notices have to wait for a box they did not
    // open.
    MessageBoxLogic::Show("Note", "an ordinary box");
    exchange->AddWaitInfo("Bought", "", "", false);
    exchange->AddWaitInfo("Bought", "Gold pack", "", false);
    exchange->ShowWaitInfo(false);
    driver.Frame();
    ASSERT_TRUE(driver.Click("MessageBox/Button_Confirm"));
    // As above, the empty notice may take the first frame after the box is gone.
    driver.Frame();
    driver.Frame();
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Gold pack");
}

TEST_F(ExchangeTest, ANoticeWaitsWhileANoClickBoxStandsAndShowsOnceItGoes) {
    MessageBoxLogic::Show("Stop", "play time is over", {}, eTypeConfirm, true);
    exchange->AddWaitInfo("Bought", "Gold pack", "", false);
    exchange->ShowWaitInfo(false);
    driver.Frame();
    driver.Frame();
    // Two frames have passed and the notice has not replaced the box.
    EXPECT_EQ(BoxText(), "play time is over");
    // The box is taken away by code and not by a click. The notice must still be in the queue and
    // show with the next frame.
    Window<MessageBoxLogic>()->ClearEnable();
    driver.Frame();
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Gold pack");
}

}  // namespace
}  // namespace tolvane::test
