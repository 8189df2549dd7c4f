/*
 * Checks four places that present rewards: the level gift window, the limited gift inside the
 * recharge window, the day card and the first charge. Offer plays the server's gift message and
 * sets the gift's counter, and the windows draw from the stored gift when they are opened or
 * refreshed. Price and extra diamonds come from the pack the gift names, so GiftPack runs before
 * Offer. Purchases from the gift and the card end in the same waiting panel as the recharge
 * window. FirstChargeTest builds on the same fixture and adds the configured first charge reward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RechargeFixture.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/CommonDefine.h"
#include "features/hero/HeroCommonData.h"
#include "features/hero/HeroCommonLogic.h"
#include "features/hero/HeroData.h"
#include "features/shops/CardLogic.h"
#include "features/shops/FirstChLogic.h"
#include "features/shops/LevelRewardData.h"
#include "features/shops/LevelRewardLogic.h"
#include "features/shops/VPRcItemCtrl.h"
#include "messages/AdvertMessages.h"
#include "messages/PaymentRequests.h"
#include "messages/ShopRequests.h"
#include "tables/CHeroTable.h"
#include "ui/GameMainLogic.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

// Offer names this pack in the gift and GiftPack writes its row, so both must use the same id.
constexpr int32_t kGiftPack = 40;
// Index of the level-pack counter that tells whether the gift is still on: 1 while it is, 2 once
// it is taken.
constexpr int32_t kGiftCounter = 12;

// The reward windows over the recharge table: the level gift (18) the
// server offers through the common hub, the day card (79) and the first
// charge (45).
class RewardWindowsTest : public RechargeTest {
protected:
    void SetUp() override {
        RechargeTest::SetUp();
        // The handlers must be in place before Offer and Withdraw play their answers.
        LogicCommonNet::InstallMsgHandlers();
        // Only heroes 10 and 11 exist, so tests that show a hero use one of these ids.
        Registered<CHeroTable>(
            TableText(CHeroTable::eHer_IconFile + 1)
                .Row({{CHeroTable::eHer_ID, "10"}, {CHeroTable::eHer_Name, "Lin"}, {CHeroTable::eHer_IconFile, "h10"}})
                .Row({{CHeroTable::eHer_ID, "11"}, {CHeroTable::eHer_Name, "Mu"}, {CHeroTable::eHer_IconFile, "h11"}}));
        gift = Window<LevelRewardLogic>();
        ASSERT_NE(gift, nullptr);
    }
    // The server's offer of the level gift, as the hub hands it over.
    void Offer(const std::string& strRewards, int32_t nHeroID = 0, int64_t lStart = 0, int32_t nNeedTime = 600,
               int32_t nID = 5) {
        Answer<Msg_S_C_AckLevelGift>([&](auto& m) {
            m.levelGift.emplace();
            m.levelGift->nID = nID;
            m.levelGift->strName = "Gift" + std::to_string(nID);
            m.levelGift->strDesc = "About the gift";
            m.levelGift->nDiamondID = kGiftPack;
            m.levelGift->strRewardItem = strRewards;
            m.levelGift->nNeedTime = nNeedTime;
            m.levelGift->nQuestID = kGiftCounter;
            // An lStart of 0 stands for the current server time, so a test cannot ask for a start
            // at time 0 itself.
            m.levelGift->lStartTime = lStart == 0 ? Now() : lStart;
            m.levelGift->nHeroID = nHeroID;
        });
        // The server's level-pack counter is 1 while the gift is on.
        GameQuestMgr::GetInstance().SetDiamondLv_Server(kGiftCounter, 1);
    }
    // Plays only the server's answer. The counter that Offer set to 1 is left alone.
    static void Withdraw(int32_t nResult) {
        Answer<Msg_S_C_AckDeleteLevelGift>([nResult = nResult](auto& m) { m.nResult = nResult; });
    }
    static int64_t Now() { return CServerTime::Instance().GetNowTime(); }
    // The names of the shown cells under a grid of a window.
    std::vector<std::string> ShownCells(const std::string& grid) {
        std::vector<std::string> names;
        const auto obj = driver.Find(grid);
        if (!obj) return names;
        for (int32_t i = 0; i < obj->transform().childCount(); ++i) {
            platform::GameObject& cell = obj->transform().GetChild(i).gameObject();
            if (cell.activeSelf()) names.push_back(cell.name);
        }
        return names;
    }
    // The 300 diamonds are added to the gift's item 2, and the price of 18 is what the windows
    // show.
    void GiftPack() {
        Packs({{.nID = kGiftPack, .strType = "LeveGift", .strSend = "gift", .nGetDiamond = 300, .strRMB = "18"}});
    }

    LevelRewardLogic* gift = nullptr;
};

// ---- the level gift ----

TEST_F(RewardWindowsTest, AnOfferAddsThePacksDiamondsToItem2AndSkipsAPartWithoutACount) {
    GiftPack();
    // Item 2 appears with 100 and the pack adds 300, so its cell shows 400. The part "7" has no
    // count and gets no cell, which leaves two.
    Offer("1001*10|2*100|7");
    EXPECT_FALSE(gift->IsShow()) << "the offer never opens the window";
    EXPECT_EQ(role->GetActiveGiftID(), 5);
    // The offer gave no start, so the stored gift time is the current server time. The clock has
    // not moved since.
    EXPECT_EQ(role->GetLevelGiftTime(), Now());
    EXPECT_TRUE(log.Contains("bad reward \"7\"")) << "the part without '*' is logged";
    ASSERT_TRUE(driver.Open(eUI_LevelReward));
    // Item 2 keeps its place from the reward text. When the text does not list it, it comes last
    // instead.
    EXPECT_EQ(ShownCells("LevelReward/Grid_Show"), (std::vector<std::string>{"1001", "2"}));
    EXPECT_EQ(driver.LabelText("LevelReward/Grid_Show/1001/Label_Count"), "10");
    EXPECT_EQ(driver.LabelText("LevelReward/Grid_Show/2/Label_Count"), "400");
    EXPECT_EQ(driver.LabelText("LevelReward/Label_Name"), "Gift5");
    EXPECT_EQ(driver.LabelText("LevelReward/Label_Silver"), "18");
    EXPECT_EQ(driver.LabelText("LevelReward/Label_Desc"), "About the gift");
}

TEST_F(RewardWindowsTest, TheCountDownShowsTheHoursOfTheLastDayAndHidesOnceItRanOut) {
    GiftPack();
    // The gift started 510 seconds ago and lasts 600, which leaves 90 seconds, shown as 00:01:30.
    Offer("5*1", 0, Now() - 510);  // 90 s left of 600
    ASSERT_TRUE(driver.Open(eUI_LevelReward));
    EXPECT_EQ(driver.LabelText("LevelReward/Label_Time"), "00:01:30");
    // Moves exactly to the end. The label still shows zeros there and is hidden only one second
    // later.
    CServerTime::Instance().UpdateUI(90.0f);
    gift->RefreshTime();
    EXPECT_EQ(driver.LabelText("LevelReward/Label_Time"), "00:00:00") << "the end second";
    CServerTime::Instance().UpdateUI(1.0f);
    gift->RefreshTime();
    EXPECT_FALSE(driver.IsActive("LevelReward/Label_Time"));

    // 25 hours are one day and one hour, and the label shows just the hour. This offer also starts
    // afresh, so the time that ran out above no longer counts.
    Offer("5*1", 0, Now(), 25 * 3600);
    gift->Refresh();
    EXPECT_EQ(driver.LabelText("LevelReward/Label_Time"), "01:00:00") << "whole days are not shown";
    // A needed time of 0 hides the countdown, while name and price are still drawn.
    Offer("5*1", 0, Now(), 0);
    gift->Refresh();
    EXPECT_FALSE(driver.IsActive("LevelReward/Label_Time"));
    EXPECT_EQ(driver.LabelText("LevelReward/Label_Name"), "Gift5");
    EXPECT_EQ(driver.LabelText("LevelReward/Label_Silver"), "18");
}

// The card opens on the display unit the cell built, even when building it
// failed (its row went after the cell was drawn): only a log line says so.
TEST_F(RewardWindowsTest, TheHeroPreviewOpensOnTheUnitTheCellBuilt) {
    GiftPack();
    Offer("1001*1", 10);
    ASSERT_TRUE(driver.Open(eUI_LevelReward));
    ASSERT_TRUE(driver.Click("LevelReward/Grid_Show/10"));
    const auto shown = HeroCommonData::GetInstance().CurSelHero();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ID(), 10);
    // Hides the preview, so that the last check proves the second click opened it again.
    WindowAt(eUI_HeroCommon)->SetVisible(false);

    // Registers a hero table without hero 10 but does not refresh the window. The drawn cell
    // therefore stays clickable while its hero can no longer be built.
    Registered<CHeroTable>(
        TableText(CHeroTable::eHer_IconFile + 1).Row({{CHeroTable::eHer_ID, "11"}, {CHeroTable::eHer_Name, "Mu"}}));
    ASSERT_TRUE(driver.Click("LevelReward/Grid_Show/10"));
    EXPECT_TRUE(log.Contains("create shop hero error"));
    EXPECT_TRUE(WindowAt(eUI_HeroCommon)->IsShow()) << "the preview still opens";
}

TEST_F(RewardWindowsTest, TheHeroCellFollowsTheGiftAndFewerRewardsHideTheSurplusCells) {
    GiftPack();
    Offer("1001*1|1002*2|5*3", 10);
    ASSERT_TRUE(driver.Open(eUI_LevelReward));
    // The hero comes first, then the items in the order of the text, then the pack's diamonds as
    // item 2 because the text does not list it.
    EXPECT_EQ(ShownCells("LevelReward/Grid_Show"), (std::vector<std::string>{"10", "1001", "1002", "5", "2"}));
    ASSERT_TRUE(driver.Click("LevelReward/Grid_Show/10"));
    EXPECT_TRUE(WindowAt(eUI_HeroCommon)->IsShow()) << "the hero preview card";
    EXPECT_EQ(HeroCommonData::GetInstance().CurHeroID(), 10);
    WindowAt(eUI_HeroCommon)->SetVisible(false);

    // Going from five cells to two checks that cells left from the larger gift are hidden and that
    // the reused one takes the new count.
    Offer("1001*4");
    gift->Refresh();
    EXPECT_EQ(ShownCells("LevelReward/Grid_Show"), (std::vector<std::string>{"1001", "2"})) << "no hero, two rewards";
    EXPECT_EQ(driver.LabelText("LevelReward/Grid_Show/1001/Label_Count"), "4");
    // The hero cell was hidden by the offer before, so it has to be switched on again and filled
    // with hero 11.
    Offer("1001*4", 11);
    gift->Refresh();
    EXPECT_EQ(ShownCells("LevelReward/Grid_Show").front(), "11") << "a later hero shows again";
}

TEST_F(RewardWindowsTest, ATakenGiftClosesTheWindowButCounterIndex0IsNeverDone) {
    GiftPack();
    Offer("5*1");
    ASSERT_TRUE(driver.Open(eUI_LevelReward));
    GameQuestMgr::GetInstance().SetDiamondLv_Server(kGiftCounter, 1);
    gift->Refresh();
    EXPECT_TRUE(gift->IsShow()) << "counter 1: the gift is still on";
    // Changing the counter alone does not close the window. The refresh below finds the gift done
    // and closes it.
    GameQuestMgr::GetInstance().SetDiamondLv_Server(kGiftCounter, 2);
    EXPECT_TRUE(LevelRewardData::GetInstance().IsDoneLevelGift());
    gift->Refresh();
    EXPECT_FALSE(gift->IsShow());

    // Counter 12 still stands at 2, yet with index 0 the gift does not count as done and the
    // window opens and stays open.
    LevelRewardData::GetInstance().m_levelGift->m_nQuestID = 0;
    EXPECT_FALSE(LevelRewardData::GetInstance().IsDoneLevelGift());
    ASSERT_TRUE(driver.Open(eUI_LevelReward));
    EXPECT_TRUE(gift->IsShow());
}

TEST_F(RewardWindowsTest, BuyingNeedsBagRoomForTheRewardsThenRunsThePurchaseOfThePack) {
    GiftPack();
    Offer("5*1|1001*2");
    ASSERT_TRUE(driver.Open(eUI_LevelReward));
    // The bag is filled after opening, so the test is on the buy click and not on the opening. The
    // refusal also closes the window.
    FillBag();
    ASSERT_TRUE(driver.Click("LevelReward/Button_Buy"));
    EXPECT_EQ(MessageTipsLogic::LastTips(), "bag full");
    EXPECT_FALSE(gift->IsShow());
    EXPECT_FALSE(WaitingShown()) << "no purchase starts";

    // Raising the cap makes room while the item stays in the bag. The window must be opened again
    // because the refused click closed it.
    CommonXML::Instance().m_nBagMaxCount = 100;
    ASSERT_TRUE(driver.Open(eUI_LevelReward));
    ASSERT_TRUE(driver.Click("LevelReward/Button_Buy"));
    EXPECT_TRUE(WaitingShown()) << "the recharge purchase of the gift's pack";
}

TEST_F(RewardWindowsTest, EveryWithdrawalClosesTheWindowAndLogOutEmptiesTheOffer) {
    GiftPack();
    // These result codes all close the window, so closing does not depend on the value. Each round
    // offers the gift again and reopens the window first.
    for (int32_t nResult : {0, 3, 16, 9}) {
        Offer("5*1");
        ASSERT_TRUE(driver.Open(eUI_LevelReward));
        Withdraw(nResult);
        EXPECT_FALSE(gift->IsShow()) << nResult;
    }
    Offer("5*1");
    // Clearing the interface data must also drop the stored gift, so that it is not on offer for
    // the next login.
    Table().ClearUIData();
    EXPECT_FALSE(LevelRewardData::GetInstance().IsOnOffer());
}

TEST_F(RewardWindowsTest, TheGiftsPackWithAFullBagIsRefusedUnlessTheAlternateContentIsOn) {
    GiftPack();
    Offer("1001*1");
    FillBag();
    // Buys through the recharge window and not through the gift's own button, so the bag test also
    // holds on this path.
    window->ByVPItemByID(kGiftPack);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "bag full");
    EXPECT_FALSE(WaitingShown());
    // The bag is still full. The same call now starts the purchase, so the flag alone makes the
    // difference.
    CommonDefine::m_bComCore = true;
    window->ByVPItemByID(kGiftPack);
    EXPECT_TRUE(WaitingShown()) << "the alternate content skips the bag test";
    CommonDefine::m_bComCore = false;
}

// ---- the limited gift of the recharge window ----

TEST_F(RewardWindowsTest, TheLimitedGiftShowsItsHeroAndClearsItemCellsASmallerGiftLacks) {
    GiftPack();
    // One hero, four items and the pack's diamonds fill six cells.
    Offer("1001*1|1002*1|5*1|6*1", 10);
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    ASSERT_TRUE(driver.IsActive("VPRc/LimitGiftInfo"));
    EXPECT_EQ(ShownCells("VPRc/Grid_LimitGift"), (std::vector<std::string>{"10", "1001", "1002", "5", "6", "2"}));
    ASSERT_TRUE(driver.Click("VPRc/Grid_LimitGift/10"));
    EXPECT_EQ(HeroCommonData::GetInstance().CurHeroID(), 10);
    EXPECT_FALSE(log.Contains("create shop hero error"));
    ASSERT_TRUE(driver.Click("VPRc/Grid_LimitGift/1001"));
    EXPECT_TRUE(WindowAt(eUI_ItemCommonTips)->IsShow()) << "an item cell shows the item's tip";

    // Four of the six cells have nothing to show now, the hero's among them. They must be hidden,
    // or rewards of the earlier gift would stay on screen.
    Offer("1001*1");
    window->Refresh(false, false);
    EXPECT_EQ(ShownCells("VPRc/Grid_LimitGift"), (std::vector<std::string>{"1001", "2"}));
    // The recharge window puts the currency in front of the price, while the gift window shows the
    // bare 18.
    EXPECT_EQ(driver.LabelText("VPRc/Label_LimitPrice"), "CNY 18");
}

TEST_F(RewardWindowsTest, APackCellDrawsTheLevelGiftAndItsGiftButtonOpensTheGiftWindow) {
    GiftPack();
    Offer("5*1");
    ASSERT_TRUE(driver.Open(eUI_VPRc));
    Page(eDiamond_ShowTypeScope::eShowType_Sliver);
    auto cellObj = driver.Find("VPRc/VPRcItemDetail");
    ASSERT_NE(cellObj, nullptr);
    // Reuses the cell's component if it has one and adds it only if not, so the object does not
    // end up with two.
    VPRcItemCtrl& cell = cellObj->GetComponent<VPRcItemCtrl>() ? *cellObj->GetComponent<VPRcItemCtrl>()
                                                               : cellObj->AddComponent<VPRcItemCtrl>();
    // Draws the cell from the gift and not from a pack. Name and description are the gift's, while
    // the price and the pair returned below belong to pack 40.
    cell.UpdateRcItem(LevelRewardData::GetInstance().GetLevelGiftInfo());
    EXPECT_EQ(driver.LabelText("VPRc/VPRcItemDetail/Item_Name"), "Gift5");
    EXPECT_EQ(driver.LabelText("VPRc/VPRcItemDetail/Label_Desc"), "About the gift");
    EXPECT_EQ(driver.LabelText("VPRc/VPRcItemDetail/Label_Price"), "CNY 18");
    ASSERT_NE(cell.GetDiamondPair(), nullptr);
    EXPECT_EQ(cell.GetDiamondPair()->m_nID, kGiftPack);
    cell.Button_ByGiftOnButtonClick();
    EXPECT_TRUE(gift->IsShow());
}

// ---- the day card ----

TEST_F(RewardWindowsTest, TheDayCardListsItsDailyRewardsAndTheBuyOrTheDaysLeft) {
    // Two cards with different keys: 1 has diamonds, a repeated item and a duration counter of its
    // own, while 2 has a single item and no diamonds.
    Packs({{.nID = 31,
            .strType = "VP",
            .nQuestID = 31,
            .strSend = "card",
            .nCardKey = 1,
            .nDayDiamond = 50,
            .strDayItems = "1001*2|1001*3|1002*0",
            .strName = "Month card",
            .nCardQuestID = 32,
            .strDesc = "Every day"},
           {.nID = 33, .strType = "VP", .nQuestID = 33, .nCardKey = 2, .strDayItems = "1002*1"}});
    CardLogic* card = Window<CardLogic>();
    ASSERT_NE(card, nullptr);
    card->ShowCard(7);
    EXPECT_FALSE(card->IsShow()) << "a key without a card opens nothing";

    // The recharge switch is turned on before the main screen draws its card buttons, one of which
    // is clicked below.
    LogicCommon::IsOpenRc(true);
    GameMainLogic* city = Window<GameMainLogic>();
    city->SetRootVisible(true);
    city->SetVisible(true);
    city->ShowCard();
    ASSERT_TRUE(driver.Click("GameMain/Button_V1")) << "the main screen's first card button";
    ASSERT_TRUE(card->IsShow());
    // The card keeps the two parts for item 1001 as separate cells, while the month card of the
    // recharge window adds repeated items together.
    EXPECT_EQ(ShownCells("Card/Grid_EveryDay"), (std::vector<std::string>{"2", "1001", "1001"}))
        << "item 2 first, the same item twice, a count of 0 hidden";
    EXPECT_EQ(driver.LabelText("Card/Grid_EveryDay/2/Label_Count"), "50");
    EXPECT_EQ(driver.LabelText("Card/Label_CardTitle"), "Month card");
    EXPECT_EQ(driver.LabelText("Card/Label_Price"), "CNY 6");
    EXPECT_EQ(driver.LabelText("Card/Label_LeftDay"), "not bought");
    EXPECT_TRUE(driver.IsActive("Card/Button_Buy"));
    EXPECT_FALSE(driver.IsActive("Card/Button_Renew"));
    ASSERT_TRUE(driver.Click("Card/Button_Buy"));
    EXPECT_TRUE(WaitingShown()) << "the card's pack is bought through the recharge flow";

    Bought(31, 1);
    // Slot 1 + 9 holds the end time for card key 1. Four days less 60 seconds reads as 4.
    role->SetTime_Server(1 + 9, Now() + 4 * 86'400 - 60);
    struct Case {
        int32_t nDuration;
        std::string days;
    };
    for (const Case& c : {Case{9999, "runs for ever"}, Case{-1, "runs for ever"}, Case{9998, "runs 4"}}) {
        // Counter 32 is the card's nCardQuestID. Both 9999 and -1 read as for ever, whereas 9998
        // falls back to the days worked out from the end time.
        Bought(32, c.nDuration);
        card->Refresh();
        EXPECT_EQ(driver.LabelText("Card/Label_LeftDay"), c.days) << c.nDuration;
    }
    EXPECT_TRUE(driver.IsActive("Card/Button_Renew"));
    // A pack counter of -1 removes both the buy and the renew button. The duration counter is
    // still 9998 from the last case, so the label keeps the days.
    Bought(31, -1);
    card->Refresh();
    EXPECT_FALSE(driver.IsActive("Card/Button_Buy"));
    EXPECT_FALSE(driver.IsActive("Card/Button_Renew"));
    EXPECT_EQ(driver.LabelText("Card/Label_LeftDay"), "runs 4") << "the days still show";

    // The card is switched while the window is open, and the cells of the first card must not
    // remain.
    card->ShowCard(2);
    EXPECT_EQ(ShownCells("Card/Grid_EveryDay"), (std::vector<std::string>{"1002"})) << "no diamonds: the items only";
    ASSERT_TRUE(driver.Click("Card/Button_Close"));
    EXPECT_FALSE(card->IsShow());
}

// ---- the first charge ----

class FirstChargeTest : public RewardWindowsTest {
protected:
    void SetUp() override {
        RewardWindowsTest::SetUp();
        // The reference changes the shared configuration itself. The reward is therefore set
        // before a test opens the window, and tests that need another one change it after SetUp.
        SFirstChReward& reward = CommonXML::Instance().m_sFirstCh;
        reward.nQuestID = 9;
        reward.nHeroID = 10;
        reward.dicItem.emplace();
        reward.dicItem->Set(1001, 2);
        reward.dicItem->Set(777, 1);  // not in the item table
        reward.dicItem->Set(1002, 1);
        first = Window<FirstChLogic>();
        ASSERT_NE(first, nullptr);
    }
    // The 9 must match the nQuestID set in SetUp, because the window reads its state from that
    // counter.
    static void Counter(int32_t nValue) { GameQuestMgr::GetInstance().SetQuest_Server(9, nValue); }
    // Hides the window first, so that opening it draws the buttons from the current counter and
    // switch.
    void Reopen() {
        first->SetVisible(false);
        ASSERT_TRUE(driver.Open(eUI_FirstCh));
    }

    FirstChLogic* first = nullptr;
};

TEST_F(FirstChargeTest, TheButtonsFollowTheCounterAndTheRechargeSwitch) {
    struct Case {
        int32_t nCounter;
        bool bRc;
        bool bClaim;
        bool bGoRc;
        bool bClaimed;
    };
    // Counter 0 means not earned yet, 1 ready to claim and -1 claimed. The recharge button needs
    // the switch and is absent while a claim is ready, so the second case hides it although the
    // switch is on.
    for (const Case& c : {Case{0, false, false, false, false}, Case{1, true, true, false, false},
                          Case{-1, true, false, true, true}, Case{0, true, false, true, false}}) {
        Counter(c.nCounter);
        LogicCommon::IsOpenRc(c.bRc);
        Reopen();
        EXPECT_EQ(driver.IsActive("FirstCh/Button_Reward"), c.bClaim) << c.nCounter;
        EXPECT_EQ(driver.IsEnabled("FirstCh/Button_Reward"), c.bClaim) << c.nCounter;
        EXPECT_EQ(driver.IsActive("FirstCh/Button_FirstCh"), c.bGoRc) << c.nCounter;
        EXPECT_EQ(driver.IsActive("FirstCh/Sprite_RewardBg"), c.bClaimed) << c.nCounter;
    }
}

TEST_F(FirstChargeTest, TheClaimAsksTheServerSwitchAndTheAnswerClosesTheWindow) {
    // The counter alone makes the button active. The claim is still refused until the server's own
    // switch is set on the role.
    Counter(1);
    ASSERT_TRUE(driver.Open(eUI_FirstCh));
    ASSERT_TRUE(driver.Click("FirstCh/Button_Reward"));
    EXPECT_EQ(MessageTipsLogic::LastTips(), "not open");
    EXPECT_TRUE(Sent<Msg_C_S_FirstChReward>().empty());
    role->SetIsOpenFirstCh(true);
    ASSERT_TRUE(driver.Click("FirstCh/Button_Reward"));
    EXPECT_EQ(Sent<Msg_C_S_FirstChReward>().size(), 1u);
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the claim holds the request lock";
    // The click itself succeeds but is held back by the lock, so the count of sent requests stays
    // at 1.
    ASSERT_TRUE(driver.Click("FirstCh/Button_Reward"));
    EXPECT_EQ(Sent<Msg_C_S_FirstChReward>().size(), 1u) << "nothing more while the lock is held";

    for (const auto& [nResult, tip] :
         std::vector<std::pair<int32_t, std::string>>{{4, "already got"}, {5, "roster full"}, {6, "bag full"}}) {
        // Each answer releases the lock, so it is taken again for the next one. These results give
        // a tip and leave the window open, so the player can try again.
        LogicCommonNet::IsLock(true);
        Answer<Msg_S_C_FirstChReward>([nResult = nResult](auto& m) { m.nResult = nResult; });
        EXPECT_EQ(MessageTipsLogic::LastTips(), tip);
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_TRUE(first->IsShow());
    }
    // Result 0 is the success: the window closes and the first reward hero flag is set.
    Answer<Msg_S_C_FirstChReward>([](auto& m) { m.nResult = 0; });
    EXPECT_FALSE(first->IsShow());
    EXPECT_TRUE(HeroData::GetInstance().m_bIsFirstRewardHero);
}

TEST_F(FirstChargeTest, TheRewardsAreRolledOnceAndAnItemTheTableLacksGetsNoCell) {
    ASSERT_TRUE(driver.Open(eUI_FirstCh));
    EXPECT_NE(driver.LabelText("FirstCh/Label_FirstHeroName").find("Lin"), std::string::npos);
    // Three items are configured but only two cells appear. Their names and quality sprites are
    // kept to compare after reopening.
    const std::vector<std::string> cells = ShownCells("FirstCh/Table_Show");
    ASSERT_EQ(cells.size(), 2u) << "item 777 is not in the item table";
    std::vector<std::string> qualities;
    for (const std::string& cell : cells)
        qualities.push_back(driver.SpriteName("FirstCh/Table_Show/" + cell + "/Item_Quality"));
    // If the display items were rolled again on opening, the quality sprites could differ from the
    // ones kept above.
    Reopen();
    EXPECT_EQ(ShownCells("FirstCh/Table_Show"), cells) << "the same display items";
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(driver.SpriteName("FirstCh/Table_Show/" + cells[i] + "/Item_Quality"), qualities[i]);
    ASSERT_TRUE(driver.Click("FirstCh/FirstHeroInfo"));
    EXPECT_EQ(HeroCommonData::GetInstance().CurHeroID(), 10);
}

TEST_F(FirstChargeTest, TheHeroHeadShowsTheHeroCardOfTheConfiguredHero) {
    ASSERT_TRUE(driver.Open(eUI_FirstCh));
    // Clicks the icon inside the hero panel, while the test before clicks the panel itself. Both
    // lead to the same hero.
    ASSERT_TRUE(driver.Click("FirstCh/FirstHeroInfo/Icon_HeroInfo"));
    EXPECT_EQ(HeroCommonData::GetInstance().CurHeroID(), 10);
    EXPECT_TRUE(Window<HeroCommonLogic>()->IsShow());
}

TEST_F(FirstChargeTest, WithoutAConfiguredHeroTheHeadShowsNoCard) {
    // The configuration is changed after SetUp and before opening. The head can still be clicked,
    // but no card may open for hero id 0.
    CommonXML::Instance().m_sFirstCh.nHeroID = 0;
    ASSERT_TRUE(driver.Open(eUI_FirstCh));
    ASSERT_TRUE(driver.Click("FirstCh/FirstHeroInfo/Icon_HeroInfo"));
    EXPECT_FALSE(Window<HeroCommonLogic>()->IsShow());
}

TEST_F(FirstChargeTest, WithoutItemsTheTableStaysEmptyAndTheHeroIsStillDrawn) {
    // Here the item list is absent altogether, not just empty. The window must open without it,
    // and drawing the hero must not depend on it.
    CommonXML::Instance().m_sFirstCh.dicItem.reset();
    ASSERT_TRUE(driver.Open(eUI_FirstCh));
    EXPECT_TRUE(ShownCells("FirstCh/Table_Show").empty());
    EXPECT_NE(driver.LabelText("FirstCh/Label_FirstHeroName").find("Lin"), std::string::npos);
}

}  // namespace
}  // namespace tolvane::test
