/*
 * Drives the recharge window, the waiting panel, the delivery answers and the receipt requests,
 * and checks what is shown and what is sent. A typical test writes packs, sets counters, opens the
 * window, picks a page and then reads labels and active flags by path. When a counter or switch
 * changes while the window is open, the test calls Refresh before looking again. The alternate
 * content flag, the steady clock and the content callback live outside the fixture object, so
 * tests that change them put them back at their end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RechargeFixture.h"
#include "character/LogicCommonNet.h"
#include "core/CommonDefine.h"
#include "core/UnManagedHelper.h"
#include "features/shops/ExchangeLogic.h"
#include "features/shops/LevelRewardData.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/VPRcNet.h"
#include "features/shops/WaitingVPLogic.h"
#include "messages/BinaryMessages.h"
#include "messages/MessagesHooks.h"
#include "messages/PaymentRequests.h"
#include "messages/ShopMessages.h"
#include "player/CServerTime.h"
#include "tables/CDiamondTable.h"
#include "tables/CFundGiftSigninTables.h"
#include "testsupport/FakeClock.h"
#include "ui/GameMainHomeLogic.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

TEST_F(RechargeTest, OpeningShowsTheMonthCardPageWithItsToggleOnWhateverWasShownBefore) {
    Packs({{.nID = 1}});
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    // Leaves the window on another page, so that the second opening has something to reset.
    Page(eDiamond_ShowTypeScope::eShowType_Sliver);
    EXPECT_TRUE(driver.IsActive("VPRc/VPRcInfo"));
    window->SetVisible(false);
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    EXPECT_TRUE(driver.ToggleValue("VPRc/Toggle_VIP"));
    EXPECT_FALSE(driver.ToggleValue("VPRc/Toggle_Sliver"));
    EXPECT_TRUE(driver.IsActive("VPRc/VPDetail"));
    EXPECT_FALSE(driver.IsActive("VPRc/VPRcInfo"));
}

// The hero is level 20. Pack 2 is disabled, pack 3 has used its single purchase and pack 5 asks
// for level 99, so these three drop out. Pack 4 stays because 2 of its 3 daily purchases are used.
TEST_F(RechargeTest, TheCurrencyPageListsEnabledPacksWithinTheirLimitsAndLinesEveryThirdVisibleCell) {
    Packs({{.nID = 1},
           {.nID = 2, .bShow = false},
           {.nID = 3, .nQuestID = 3, .nCanBuy = 1},
           {.nID = 4, .nQuestID = 4, .nDayBuy = 3},
           {.nID = 5, .nShowLevel = 99},
           {.nID = 6},
           {.nID = 7},
           {.nID = 8},
           {.nID = 9}});
    Bought(3, 1);
    Bought(4, 2);
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    Page(eDiamond_ShowTypeScope::eShowType_Sliver);
    EXPECT_EQ(Listed("Grid_VPRc"), (std::vector<std::string>{"VPRcItem_1", "VPRcItem_4", "VPRcItem_6", "VPRcItem_7",
                                                             "VPRcItem_8", "VPRcItem_9"}));
    // The visible order is 1, 4, 6, 7, 8, 9, so pack 7 has visible index 3 although it is the
    // seventh row of the table.
    std::vector<std::string> lines;
    for (const std::string& cell : Listed("Grid_VPRc"))
        if (driver.IsActive("VPRc/Grid_VPRc/" + cell + "/Sprite_Line")) lines.push_back(cell);
    EXPECT_EQ(lines, (std::vector<std::string>{"VPRcItem_1", "VPRcItem_7"}))
        << "visible indices 0 and 3: the hidden pack 5 takes no index";
    // The third purchase reaches the daily limit of 3, and the cell goes at the next refresh.
    Bought(4, 3);
    window->Refresh(false, false);
    EXPECT_FALSE(driver.IsActive("VPRc/Grid_VPRc/VPRcItem_4"));
    // The flag is static and outlives this test, which is why it is switched off again at the end.
    CommonDefine::m_bComCore = true;
    window->Refresh(false, false);
    EXPECT_TRUE(driver.IsActive("VPRc/Grid_VPRc/VPRcItem_5")) << "the alternate content shows packs above the level";
    CommonDefine::m_bComCore = false;
}

TEST_F(RechargeTest, TheDailyPageLinesEveryOtherVisibleCell) {
    Packs({{.nID = 1, .strType = "Day"},
           {.nID = 2, .strType = "Day"},
           {.nID = 3, .strType = "Day"},
           {.nID = 4, .strType = "Day"},
           {.nID = 5, .strType = "Day"}});
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    Page(eDiamond_ShowTypeScope::eShowType_Day);
    // All five packs are visible and their ids start at 1, so id - 1 is the visible index. Packs
    // 1, 3 and 5 give 0, 2 and 4.
    std::vector<int32_t> lines;
    for (int32_t id = 1; id <= 5; ++id)
        if (driver.IsActive("VPRc/Grid_DayRc/DayRcItem_" + std::to_string(id) + "/Sprite_Line"))
            lines.push_back(id - 1);
    EXPECT_EQ(lines, (std::vector<int32_t>{0, 2, 4}));
}

// No gift has been offered here, so the info panel stays hidden on opening and the gift panel
// stays hidden on its own page as well.
TEST_F(RechargeTest, WithoutALevelGiftTheLimitedGiftPanelHides) {
    Packs({{.nID = 1}});
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    EXPECT_FALSE(driver.IsActive("VPRc/LimitGiftInfo"));
    Page(eDiamond_ShowTypeScope::eShowType_LeveGift);
    EXPECT_FALSE(driver.IsActive("VPRc/LimitGift"));
}

TEST_F(RechargeTest, ClosingReturnsToTheJiangHuTabFromItElseToTheGameTab) {
    GameMainHomeLogic* home = Window<GameMainHomeLogic>();
    ASSERT_NE(home, nullptr);
    // Each pair is the home tab before opening and the tab expected after closing. Tab 6 is kept,
    // while 5 and 1 both end on 1.
    for (const auto& [nFrom, nTo] : std::vector<std::pair<int32_t, int32_t>>{{6, 6}, {5, 1}, {1, 1}}) {
        // The tab is set again in each round because closing the window in the round before may
        // have changed it.
        home->SetCurShowType(nFrom, true);
        ASSERT_TRUE(driver.Open(eUI_VPRc));
        ASSERT_TRUE(driver.Click("VPRc/Button_Close"));
        EXPECT_FALSE(window->IsShow());
        EXPECT_EQ(home->CurShowType(), nTo) << nFrom;
        EXPECT_TRUE(WindowAt(eUI_CommonMoney)->IsShow());
    }
}

TEST_F(RechargeTest, TheFundOnOfferIsTheFirstNotBoughtOrNotFullyClaimedGroup) {
    // Group A is pack 10 (steps 1, 2), group B pack 20 (step 3).
    Packs({{.nID = 10, .strType = "LeveGift", .nQuestID = 10}, {.nID = 20, .strType = "LeveGift", .nQuestID = 20}});
    Registered<CFundTable>(
        TableText(CFundTable::eFun_FreeFinishQuest + 1)
            .Row({{CFundTable::eFun_ID, "1"},
                  {CFundTable::eFun_DiamondID, "10"},
                  {CFundTable::eFun_FinishQuestID, "1"},
                  {CFundTable::eFun_Sliver, "500"},
                  {CFundTable::eFun_RewardItem, "1001*2|1002*3"}})
            .Row(
                {{CFundTable::eFun_ID, "2"}, {CFundTable::eFun_DiamondID, "10"}, {CFundTable::eFun_FinishQuestID, "2"}})
            .Row({{CFundTable::eFun_ID, "3"},
                  {CFundTable::eFun_DiamondID, "20"},
                  {CFundTable::eFun_FinishQuestID, "3"}}));
    // GetFund answers through both arguments and is called here before the window has been opened.
    std::vector<const CFundPair*> steps;
    int32_t nPack = 0;
    window->GetFund(steps, nPack);
    EXPECT_EQ(nPack, 10) << "A not bought shows A";
    Bought(10, 1);
    // A fund value of -1 marks a step as claimed. Step 2 is still open, so group A stays on offer.
    GameQuestMgr::GetInstance().SetFund_Server(1, -1);
    window->GetFund(steps, nPack);
    EXPECT_EQ(nPack, 10) << "A bought with a step open shows A";
    GameQuestMgr::GetInstance().SetFund_Server(2, -1);
    window->GetFund(steps, nPack);
    EXPECT_EQ(nPack, 20) << "A bought and claimed shows B";

    // Setting step 2 back to 0 opens it again. Group A returns to the offer with one claimed and
    // one open step, which the order check below needs.
    GameQuestMgr::GetInstance().SetFund_Server(2, 0);
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    Page(eDiamond_ShowTypeScope::eShowType_LeveGift);
    EXPECT_EQ(Listed("Grid_LvGiftRc"), (std::vector<std::string>{"2", "1"})) << "open steps first, then claimed";
    // The second cell shows step 1: item 2 x 500, then its two rewards.
    const std::string cell = "VPRc/Grid_LvGiftRc/1/";
    // The 500 comes from the Sliver column. The reward text "1001*2|1002*3" supplies the counts 2
    // and 3 of the next two icons.
    EXPECT_EQ(driver.LabelText(cell + "Item_Icon2/Label_Count"), "500");
    EXPECT_EQ(driver.LabelText(cell + "Item_Icon3/Label_Count"), "2");
    EXPECT_EQ(driver.LabelText(cell + "Item_Icon4/Label_Count"), "3");
}

// Each pack is stopped by a different check: 1 by its limit, 2 by the full roster because it is a
// hero pack, 3 by its empty send string. Pack 4 passes them all.
TEST_F(RechargeTest, BuyingChecksTheLimitTheRosterAndTheSendStringBeforeTheWaitingPanel) {
    Packs({{.nID = 1, .nQuestID = 1, .nCanBuy = 1, .strSend = "p1"},
           {.nID = 2, .strSend = "p2", .bHero = true},
           {.nID = 3},
           {.nID = 4, .strSend = "p4"}});
    Bought(1, 1);
    window->ByVPItemByID(1);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "limit reached");
    EXPECT_FALSE(WaitingShown());
    // The roster stays full for the rest of the test, so pack 4 also shows that a pack without a
    // hero is not held back by it.
    Roster(150);
    window->ByVPItemByID(2);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "roster full");
    EXPECT_FALSE(WaitingShown());
    window->ByVPItemByID(3);
    EXPECT_FALSE(WaitingShown()) << "an empty send string starts nothing";
    window->ByVPItemByID(4);
    EXPECT_TRUE(WaitingShown());
    EXPECT_EQ(driver.LabelText("WaitingVP/Label_Tips"), "waiting");
    // Starting a purchase only raises the waiting panel here. No message of this type goes out at
    // that point.
    EXPECT_TRUE(Sent<MsgC_PM_ComCoreB>().empty());
}

TEST_F(RechargeTest, TheWaitingPanelGoesThirtySecondsAfterItWasLastShown) {
    auto clock = std::make_shared<FakeClock>();
    // The panel is first shown at 100 and again at 120, which restarts the thirty seconds. It is
    // still up at 149.9 and gone at 150.0, so the end itself counts as expired.
    clock->Set(100.0);
    UnManagedHelper::SetSteadyClock(clock);
    Window<WaitingVPLogic>()->ShowWaitInfo(true, "w");
    clock->Advance(20.0);
    Window<WaitingVPLogic>()->ShowWaitInfo(true, "w");
    clock->Advance(29.9);
    // The panel is checked after a frame has run, since moving the fake clock is not a frame by
    // itself.
    driver.Frame();
    EXPECT_TRUE(WaitingShown());
    clock->Advance(0.1);
    driver.Frame();
    EXPECT_FALSE(WaitingShown());
    // Takes the fake clock out again, so that later tests do not run on a stopped time.
    UnManagedHelper::SetSteadyClock(nullptr);
}

TEST_F(RechargeTest, ASecondBuyClickWithinThreeServerSecondsIsRefused) {
    Packs({{.nID = 1, .strSend = "p1"}});
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    Page(eDiamond_ShowTypeScope::eShowType_Sliver);
    const std::string buy = "VPRc/Grid_VPRc/VPRcItem_1/Button_Buy";
    ASSERT_TRUE(driver.Click(buy));
    ASSERT_TRUE(WaitingShown());
    // Hides the panel by hand. Otherwise it would still be up from the first click and the checks
    // below could not tell whether a new purchase began.
    Window<WaitingVPLogic>()->ShowWaitInfo(false, "");
    CServerTime::Instance().UpdateUI(2.0f);
    ASSERT_TRUE(driver.Click(buy));
    EXPECT_EQ(MessageTipsLogic::LastTips(), "too fast");
    EXPECT_FALSE(WaitingShown());
    // Now exactly 3 seconds have passed since the accepted click, but only 1 since the refused
    // one. The purchase starts, so a refused click does not restart the wait.
    CServerTime::Instance().UpdateUI(1.0f);
    ASSERT_TRUE(driver.Click(buy));
    EXPECT_TRUE(WaitingShown());
}

TEST_F(RechargeTest, RefusedRechargesShowTheirBoxes) {
    Packs({{.nID = 1}});
    struct Case {
        int32_t nResult;
        std::string text;
    };
    // Results 4 to 7 print the pack id 1 and the item count 7 that Deliver puts in the message.
    for (const Case& c : {Case{1, "error 1"}, Case{2, "error two"}, Case{3, "error three 1"}, Case{4, "error four 1/7"},
                          Case{5, "error five 1/7"}, Case{6, "error six 1/7"}, Case{7, "error seven 1/7"}}) {
        // The box and the panel are both prepared anew in each round, so that no case passes on
        // what the one before it left behind.
        Window<MessageBoxLogic>()->ClearEnable();
        Window<WaitingVPLogic>()->ShowWaitInfo(true, "w");
        Deliver(c.nResult, 1);
        EXPECT_FALSE(WaitingShown());
        EXPECT_EQ(BoxText(), c.text) << c.nResult;
    }
}

TEST_F(RechargeTest, ADeliveryWithNothingGainedQueuesTheNameAndAnEmptyGainText) {
    Packs({{.nID = 1, .strName = "Gold pack"}});
    // The game state must be set before the delivery, because outside the game with the window
    // closed the box is held back.
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    Deliver(0, 1);
    // The bought text is queued, so a frame has to run before it can be read. Nothing follows the
    // colon because the delivery brought no gain.
    driver.Frame();
    EXPECT_EQ(BoxText(), "bought Gold pack:");
    EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), "Bought");
}

TEST_F(RechargeTest, ARestoredPurchaseTipsAndBoxesTheRestoreText) {
    Packs({{.nID = 1, .strName = "Gold pack"}});
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    // The false marks a restored purchase. Its text is read without running a frame, unlike the
    // text of a normal delivery.
    Deliver(0, 1, false);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "restored");
    EXPECT_EQ(BoxText(), "restored");
}

TEST_F(RechargeTest, ADeliveryOutsideTheGameWithTheWindowClosedWaitsForTheGame) {
    Packs({{.nID = 1, .strName = "Gold pack"}});
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    Deliver(0, 1);
    // A frame passes during the fight and the box must still be down, so the text is kept and not
    // shown early.
    driver.Frame();
    EXPECT_FALSE(WindowAt(eUI_MessageBox)->IsShow());
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    // Two frames run before the check, so the test does not depend on which of them raises the
    // box.
    driver.Frame();
    driver.Frame();
    EXPECT_EQ(BoxText(), "bought Gold pack:");
}

TEST_F(RechargeTest, FirstChargeAndFundAnswersTipAndReleaseTheLock) {
    // The lock is taken by hand to stand for a request under way. It is taken again before the
    // second answer because the first one released it.
    LogicCommonNet::IsLock(true);
    Answer<Msg_S_C_FirstChReward>([](auto& m) { m.nResult = 5; });
    EXPECT_EQ(MessageTipsLogic::LastTips(), "roster full");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    LogicCommonNet::IsLock(true);
    Answer<Msg_S_C_Ack_ReqDoneFund>([](auto& m) { m.nResult = 8; });
    EXPECT_EQ(MessageTipsLogic::LastTips(), "already got");
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(RechargeTest, MonthCardsShowDaysRewardOrPriceAndSumRepeatedRewards) {
    Packs({{.nID = 31,
            .strType = "VP",
            .nQuestID = 31,
            .nCardKey = 2,
            .nDayDiamond = 10,
            .strDayItems = "2*5|1001*1",
            .strName = "Big card"},
           {.nID = 32, .strType = "VP", .nQuestID = 32, .nCardKey = 1, .strName = "Small card"}});
    Bought(31, 1);
    // Slot 2 + 9 belongs to card key 2, the big card. The end lies 60 seconds short of 5 days and
    // still reads "5 days left", so a started day counts as a whole one.
    role->SetTime_Server(2 + 9, CServerTime::Instance().GetNowTime() + 5 * 86'400 - 60);
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    EXPECT_EQ(driver.LabelText("VPRc/BigCard/Label_Time"), "5 days left");
    EXPECT_TRUE(driver.IsActive("VPRc/BigCard/Button_Reward"));
    EXPECT_FALSE(driver.IsActive("VPRc/BigCard/Button_Price"));
    EXPECT_FALSE(driver.IsActive("VPRc/BigCard/Sprite_FinishBg"));
    // The daily diamonds count as item 2, so 10 from nDayDiamond and 5 from "2*5" share one cell
    // with 15.
    EXPECT_EQ(driver.LabelText("VPRc/BigCard/Grid_CardItem/2/Label_Count"), "15") << "item 2 once, summed";
    EXPECT_TRUE(driver.IsActive("VPRc/SmallCard/Label_NoActive"));
    EXPECT_EQ(driver.LabelText("VPRc/SmallCard/Label_NoActive"), "Small card(not active)");

    // Task slot 2 + 25 set to 1 means today's reward is taken. The reward button then gives way to
    // the price and the finished mark.
    GameTaskCountMgr::GetInstance().SetTask_Server(2 + 25, 1);
    window->Refresh(false, false);
    EXPECT_TRUE(driver.IsActive("VPRc/BigCard/Button_Price"));
    EXPECT_TRUE(driver.IsActive("VPRc/BigCard/Sprite_FinishBg"));
    EXPECT_FALSE(driver.IsActive("VPRc/BigCard/Button_Reward"));
    // A claim after today's reward was taken is refused on the client, so the send count of the
    // whole test stays 0.
    window->TryStartDayReward(31);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "no days");
    EXPECT_EQ(SentCount(), 0u);
}

TEST_F(RechargeTest, TheSmallCardIsBoughtAndClaimedOnItsOwnButtonsLikeTheBigOne) {
    Packs({{.nID = 32,
            .strType = "VP",
            .nQuestID = 32,
            .strSend = "p32",
            .nCardKey = 1,
            .nDayDiamond = 4,
            .strDayItems = "1001*2",
            .strName = "Small card"}});
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    EXPECT_EQ(driver.LabelText("VPRc/SmallCard/Label_Price"), "CNY 6");
    EXPECT_TRUE(driver.IsActive("VPRc/SmallCard/Button_Price")) << "never bought";
    EXPECT_FALSE(driver.IsActive("VPRc/SmallCard/Button_Reward"));
    // The 4 daily diamonds come first as item 2, ahead of the listed item 1001.
    EXPECT_EQ(Listed("SmallCard/ScrollView_CardItem/Grid_CardItem"), (std::vector<std::string>{"2", "1001"}));
    EXPECT_EQ(driver.LabelText("VPRc/SmallCard/Grid_CardItem/1001/Label_Count"), "2");
    ASSERT_TRUE(driver.Click("VPRc/SmallCard/Button_Price"));
    EXPECT_TRUE(WaitingShown()) << "the purchase of the small card starts";
    // Clears the panel left by the purchase before the card is treated as bought.
    Window<WaitingVPLogic>()->ShowWaitInfo(false, "");

    // Bought, with days left and today's reward waiting.
    Bought(32, 1);
    // Card key 1 uses slot 1 + 9. Three days less 60 seconds reads as 3 days left.
    role->SetTime_Server(1 + 9, CServerTime::Instance().GetNowTime() + 3 * 86'400 - 60);
    window->Refresh(false, false);
    EXPECT_EQ(driver.LabelText("VPRc/SmallCard/Label_Time"), "3 days left");
    EXPECT_FALSE(driver.IsActive("VPRc/SmallCard/Button_Price"));
    EXPECT_TRUE(driver.IsActive("VPRc/SmallCard/Button_Reward"));
    EXPECT_FALSE(driver.IsActive("VPRc/SmallCard/Sprite_FinishBg"));
    // The bag is filled after the refresh. The reward button is still active and the refusal comes
    // only from the click.
    FillBag();
    ASSERT_TRUE(driver.Click("VPRc/SmallCard/Button_Reward"));
    EXPECT_EQ(MessageTipsLogic::LastTips(), "no room") << "the claim checks the bag";

    // Taken today: the finished mark and the price again.
    GameTaskCountMgr::GetInstance().SetTask_Server(1 + 25, 1);
    window->Refresh(false, false);
    EXPECT_TRUE(driver.IsActive("VPRc/SmallCard/Sprite_FinishBg"));
    EXPECT_TRUE(driver.IsActive("VPRc/SmallCard/Button_Price"));
    EXPECT_FALSE(driver.IsActive("VPRc/SmallCard/Button_Reward"));
    ASSERT_TRUE(driver.Click("VPRc/SmallCard/Grid_CardItem/1001"));
    EXPECT_TRUE(WindowAt(eUI_ItemCommonTips)->IsShow()) << "a reward icon shows its item";
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

using enum eAllUIs;

TEST_F(RechargeTest, ReceiptChecksHideTheWaitingPanelAndAnOrderIdThatIsNoNumberIsNotSent) {
    // The account name is set first because both store requests below must carry it.
    role->SetAccountName("acc-1");
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    VPRcNet& net = VPRcNet::Instance();
    Window<WaitingVPLogic>()->ShowWaitInfo(true, "w");
    // "12a" starts with digits but is not a number as a whole, so it is logged and dropped. The
    // waiting panel must go even though nothing is sent.
    net.ReqRc("receipt", 3, "12a", false);
    EXPECT_TRUE(log.Contains(" Error OrderID 12a"));
    EXPECT_TRUE(Sent<MsgC_PM_ComCoreB>().empty());
    EXPECT_FALSE(WaitingShown());

    // The panel is raised again before each request, so that each one has to hide it itself.
    Window<WaitingVPLogic>()->ShowWaitInfo(true, "w");
    // The last argument is true for a restored purchase and arrives inverted, as m_bBy false. The
    // 3 ends up as the server id in the message head.
    net.ReqHWRc("store-receipt", "sig", 3, "T-9", true);
    EXPECT_FALSE(WaitingShown());
    const auto receipts = Sent<Msg_C_S_HWP_ResultData>();
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0]->m_sMsgHead.m_nServerID, 3);
    EXPECT_EQ(receipts[0]->m_szData, "store-receipt");
    EXPECT_EQ(receipts[0]->m_szSign, "sig");
    EXPECT_EQ(receipts[0]->m_szHWOrderID, "T-9");
    EXPECT_EQ(receipts[0]->m_szAccountName, "acc-1");
    EXPECT_FALSE(receipts[0]->m_bBy) << "a restored purchase";

    Window<WaitingVPLogic>()->ShowWaitInfo(true, "w");
    net.ReqHWRestoreRc("tok", "prod", "CNY", 600, "T-10", "sig2");
    EXPECT_FALSE(WaitingShown());
    const auto restores = Sent<Msg_C_P_HWP_Restore>();
    ASSERT_EQ(restores.size(), 1u);
    EXPECT_EQ(restores[0]->m_szToken, "tok");
    EXPECT_EQ(restores[0]->m_szProductId, "prod");
    EXPECT_EQ(restores[0]->m_szCurrency, "CNY");
    EXPECT_EQ(restores[0]->m_nPrice, 600);
    EXPECT_EQ(restores[0]->m_szHWOrderID, "T-10");
    EXPECT_EQ(restores[0]->m_szAccountName, "acc-1");
    EXPECT_EQ(restores[0]->m_szSign, "sig2");
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "no receipt request takes the lock";
    // The receipt text must stay out of the log, which a new log line in this request path has to
    // respect.
    EXPECT_FALSE(log.Contains("store-receipt")) << "receipts never reach a log line";
}

TEST_F(RechargeTest, TheContentSwitchTurnsTheAlternateContentOnAndOff) {
    int32_t nCallbacks = 0;
    // The callback holds a reference to a local counter, so it must be removed before the test
    // returns.
    MessagesHooks::Get().ComCoreCallback = [&nCallbacks] { ++nCallbacks; };
    Msg_S_C_Control_CDCode msg;
    struct Case {
        int16_t stWork;
        bool bBefore;
        bool bAfter;
    };
    // Work type 0 switches the content on, 1 switches it off and 2 leaves it as it was. The mode
    // is on after the first and third cases, which gives the 2 callbacks counted below.
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, true, true}, Case{2, false, false}}) {
        CommonDefine::m_bComCore = c.bBefore;
        msg.stWorkType = c.stWork;
        EXPECT_TRUE(window->OnMsgAckControlWork(msg));
        EXPECT_EQ(CommonDefine::m_bComCore, c.bAfter) << c.stWork;
    }
    EXPECT_EQ(nCallbacks, 2) << "the content mode's set-up runs each time the mode is on after the switch";
    CommonDefine::m_bComCore = false;
    MessagesHooks::Get().ComCoreCallback = nullptr;
}

}  // namespace
}  // namespace tolvane::test
