/*
 * Checks the market window from both ends: Stock fills the role's market bag, the driver opens the
 * window and presses refresh or buy, and the tests read the cells, the tips and the requests.
 * Replies are played with Answer and must change the bags, release the network lock or show a tip.
 * Refresh costs hang on a daily counter that picks a row of the cost table, so counter, silver and
 * goods have to be set before the button is pressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopsFixture.h"
#include "character/LogicCommonNet.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "ui/UIUpdate.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

// The market with its switch on, a cost table of three rows (silver 0, 30
// and 50 for the first, second and any later refresh of the day) and the
// herb's batch size of 3.
class MarketTest : public ShopsTest {
protected:
    // The row id is the number of refreshes already made today: the first refresh reads row 0,
    // which has no silver cost. WithCosts is asked here and not in a constructor, so the override
    // of a derived fixture takes effect.
    void SetUp() override {
        ShopsTest::SetUp();
        role->SetIsOpenDuBoNPC(true);
        if (WithCosts())
            Registered<CRefreshConsumeTable>(
                TableText(CRefreshConsumeTable::eRef_QiFuSliver + 1)
                    .Row({{CRefreshConsumeTable::eRef_id, "0"}})
                    .Row({{CRefreshConsumeTable::eRef_id, "1"},
                          {CRefreshConsumeTable::eRef_ShopSliver, "30"},
                          {CRefreshConsumeTable::eRef_ShopMoney, "3"}})
                    .Row({{CRefreshConsumeTable::eRef_id, "2"}, {CRefreshConsumeTable::eRef_ShopSliver, "50"}}));
        // Goods of quality 4 can be refreshed away without a question, while 5 reaches the limit
        // and brings up the message box.
        CommonXML::Instance().m_nAlertQuality = 5;
        // Comes last, so that requests made during the set-up don't count in a test.
        ClearSent();
    }
    // A market instance: item, quality, price, money (else silver), only-id.
    void Stock(int32_t nItemID, int32_t nQuality, int32_t nPrice, bool bMoney, int64_t lOnlyID) {
        // Goes through a server record, because price, currency and only-id are fields of that
        // record. Each call adds one more item to the market bag, and cells follow the order of
        // the calls.
        S_CharItem record;
        record.ustItemID = static_cast<uint16_t>(nItemID);
        record.ustItemCount = 1;
        record.nQuality = static_cast<uint16_t>(nQuality);
        record.nPrice = nPrice;
        record.bIsMoney = bMoney;
        record.nOnlyInt = lOnlyID;
        auto item = std::make_shared<CCharItem>();
        item->SetServerData(record);
        role->GetMarketBag()->InitBag(item);
    }
    // Hook for fixtures that need SetUp to leave the cost table out.
    virtual bool WithCosts() const { return true; }
    // Task counter 9 holds the refreshes made today and so decides the price of the next one.
    static void Refreshes(int32_t nToday) { GameTaskCountMgr::GetInstance().SetTask_Server(9, nToday); }
    // Proves only that the driver could make the call. With the switch off it passes too and the
    // window stays hidden, so tests of that case look at IsShow.
    void Open() { ASSERT_TRUE(driver.Open(eUI_Market)); }
    // Cells are named by position from 0, not by item, so the same path shows other goods after a
    // redraw.
    static std::string Cell(int32_t nIndex) {
        return "Market/Grid_MarketInfo/MarketItemInfo_" + std::to_string(nIndex);
    }
    static std::string Cell(int32_t nIndex, const std::string& widget) { return Cell(nIndex) + "/" + widget; }
};

// Starts without a cost table, so that its test can register one that has columns but no rows.
class MarketWithoutCostsTest : public MarketTest {
protected:
    bool WithCosts() const override { return false; }
};

// TryUpdate is called directly because a closed window has no button to press; the switch has to
// stop the request there as well. The second half turns the switch off while the window is open
// and looks again after the hub's refresh.
TEST_F(MarketTest, WithTheSwitchOffTheMarketStaysClosedAndASwitchGoingOffClosesIt) {
    role->SetIsOpenDuBoNPC(false);
    Open();
    EXPECT_FALSE(market->IsShow());
    market->TryUpdate(false, 9);
    EXPECT_TRUE(Sent<Msg_C_S_ReqTryUpdateMarket>().empty());

    role->SetIsOpenDuBoNPC(true);
    Open();
    ASSERT_TRUE(market->IsShow());
    role->SetIsOpenDuBoNPC(false);
    Hub().RefreshShowOtherUI();
    EXPECT_FALSE(market->IsShow());
}

TEST_F(MarketTest, GoodsBelowTheAlertQualityRefreshAtOnceOneAtItAsksFirst) {
    Silver(1000);
    Stock(1001, 4, 10, false, 1);
    Open();
    ASSERT_TRUE(driver.Click("Market/Button_Refresh"));
    ASSERT_EQ(Sent<Msg_C_S_ReqTryUpdateMarket>().size(), 1u);
    EXPECT_FALSE(Sent<Msg_C_S_ReqTryUpdateMarket>()[0]->m_bMoney);
    EXPECT_FALSE(WindowAt(eUI_MessageBox)->IsShow());

    // No reply is played for the first request, so the lock is released by hand before the next
    // click.
    LogicCommonNet::IsLock(false);
    ClearSent();
    // Added while the window is open and without a redraw: the quality check reads the bag at the
    // time of the click.
    Stock(1002, 5, 10, false, 2);
    ASSERT_TRUE(driver.Click("Market/Button_Refresh"));
    EXPECT_TRUE(Sent<Msg_C_S_ReqTryUpdateMarket>().empty());
    EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), "Note");
    EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo"), "good goods: refresh?");
    // The request waits for the answer of the box and goes out only after yes.
    ASSERT_TRUE(AnswerBox(true));
    EXPECT_EQ(Sent<Msg_C_S_ReqTryUpdateMarket>().size(), 1u);
}

TEST_F(MarketTest, TheRefreshCostShowsFromTheCostTableTheLastRowServingCountsBeyondIt) {
    struct Case {
        int32_t nToday;
        bool bShown;
        std::string cost;
    };
    // Count 1 reads row 1 with 30 silver and count 2 reads row 2 with 50. Count 7 has no row and
    // falls back to the last one, again 50. A cost of 0 hides both the label and its background.
    for (const Case& c : {Case{0, false, ""}, Case{1, true, "30"}, Case{2, true, "50"}, Case{7, true, "50"}}) {
        Refreshes(c.nToday);
        Open();
        EXPECT_EQ(driver.IsActive("Market/Label_NeedMoney"), c.bShown) << c.nToday;
        EXPECT_EQ(driver.IsActive("Market/Sprite_MoneyBg"), c.bShown) << c.nToday;
        if (c.bShown) {
            EXPECT_EQ(driver.LabelText("Market/Label_NeedMoney"), c.cost) << c.nToday;
        }
    }
}

TEST_F(MarketTest, AFreeRefreshPassesWithNoSilverAPaidOneShortOfSilverTipsTheMissingAmount) {
    Silver(0);
    Open();
    ASSERT_TRUE(driver.Click("Market/Button_Refresh"));
    EXPECT_EQ(Sent<Msg_C_S_ReqTryUpdateMarket>().size(), 1u);
    LogicCommonNet::IsLock(false);
    ClearSent();

    Silver(20);
    // Five refreshes are past the table, so the last row asks 50 silver; with 20 in hand the tip
    // names the missing 30.
    Refreshes(5);
    ASSERT_TRUE(driver.Click("Market/Button_Refresh"));
    EXPECT_EQ(MessageTipsLogic::LastTips(), std::string(kShortSilver) + "30");
    EXPECT_TRUE(Sent<Msg_C_S_ReqTryUpdateMarket>().empty());
}

TEST_F(MarketWithoutCostsTest, AnEmptyCostTableMakesTheRefreshButtonDoNothing) {
    Registered<CRefreshConsumeTable>(TableText(CRefreshConsumeTable::eRef_QiFuSliver + 1));
    // Plenty of silver rules out a refusal for cost: the missing row alone makes the click end
    // without request or tip.
    Silver(1000);
    Open();
    ASSERT_TRUE(driver.Click("Market/Button_Refresh"));
    EXPECT_TRUE(Sent<Msg_C_S_ReqTryUpdateMarket>().empty());
    EXPECT_TRUE(Tips().empty());
}

// Both records hold one piece. The herb's name still gets "X3" from its batch size, while the ore
// has no suffix. The line sprite alternates, on for cell 0 and off for cell 1.
TEST_F(MarketTest, CellsShowNameWithBatchSizeCurrencyAndPrice) {
    Stock(1001, 2, 100, false, 1);
    Stock(1002, 3, 7, true, 2);
    Open();
    EXPECT_EQ(driver.LabelText(Cell(0, "Label_ItemName")), "Herb X3");
    EXPECT_EQ(driver.LabelText(Cell(1, "Label_ItemName")), "Ore");
    EXPECT_EQ(driver.LabelColor(Cell(1, "Label_ItemName")),
              CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(21)));
    EXPECT_EQ(driver.LabelText(Cell(0, "Label_Price")), "100");
    EXPECT_TRUE(driver.IsActive(Cell(0, "Sprite_Sliver")));
    EXPECT_FALSE(driver.IsActive(Cell(0, "Sprite_Money")));
    EXPECT_TRUE(driver.IsActive(Cell(1, "Sprite_Money")));
    EXPECT_FALSE(driver.IsActive(Cell(1, "Sprite_Sliver")));
    EXPECT_TRUE(driver.IsActive(Cell(0, "Sprite_Line")));
    EXPECT_FALSE(driver.IsActive(Cell(1, "Sprite_Line")));
    EXPECT_FALSE(driver.IsActive("Market/Label_MarketWarmInfo"));
}

TEST_F(MarketTest, AnEmptyBagShowsTheEmptyTextAndAShrinkingBagHidesTheCellsBeyondIt) {
    Open();
    EXPECT_TRUE(driver.IsActive("Market/Label_MarketWarmInfo"));
    EXPECT_EQ(driver.LabelText("Market/Label_MarketWarmInfo"), "market empty");

    for (int64_t i = 1; i <= 6; ++i) Stock(1001, 2, 10, false, i);
    market->Refresh(false);
    for (int32_t i = 0; i < 6; ++i) EXPECT_TRUE(driver.IsActive(Cell(i))) << i;
    // Only-ids 5 and 6 were stocked last and fill cells 4 and 5, so exactly these two have to
    // hide.
    role->GetMarketBag()->PopItemByOnlyID(5);
    role->GetMarketBag()->PopItemByOnlyID(6);
    // Takes the other way to a redraw: the flag asks for it and the next frame carries it out,
    // instead of a direct call of Refresh.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    driver.Frame();
    for (int32_t i = 0; i < 4; ++i) EXPECT_TRUE(driver.IsActive(Cell(i))) << i;
    EXPECT_FALSE(driver.IsActive(Cell(4)));
    EXPECT_FALSE(driver.IsActive(Cell(5)));
    EXPECT_FALSE(driver.IsActive("Market/Label_MarketWarmInfo"));
}

TEST_F(MarketTest, BuyingChecksTheCurrencyOfTheInstanceAndTheBagThenSendsItsOnlyId) {
    Stock(1001, 2, 100, false, 41);
    Stock(1002, 2, 9, true, 42);
    // Each tip names the gap in the item's own currency: 100 - 40 = 60 silver for the first, 9 - 5
    // = 4 gold for the second.
    Silver(40);
    Gold(5);
    Open();
    ASSERT_TRUE(driver.Click(Cell(0, "Button_ShopBuy")));
    EXPECT_EQ(MessageTipsLogic::LastTips(), "need silver 60:");
    ASSERT_TRUE(driver.Click(Cell(1, "Button_ShopBuy")));
    EXPECT_EQ(MessageTipsLogic::LastTips(), "need gold 4:");
    EXPECT_TRUE(Sent<Msg_C_S_ByMarketItem>().empty());

    // Exactly the price, so the currency check passes and the full bag is what stops the purchase.
    Gold(9);
    CommonXML::Instance().m_nBagMaxCount = 1;
    auto filler = std::make_shared<CCharItem>();
    filler->SetItemID(1002);
    filler->SetItemCount(1);
    filler->nOnlyInt(900);
    role->GetBag()->PushItem(filler);
    ASSERT_TRUE(driver.Click(Cell(1, "Button_ShopBuy")));
    EXPECT_EQ(MessageTipsLogic::LastTips(), "bag full");
    EXPECT_TRUE(Sent<Msg_C_S_ByMarketItem>().empty());

    // The filler is still in the bag and yet the purchase passes, so a limit of 0 does not act as
    // a bag without room.
    CommonXML::Instance().m_nBagMaxCount = 0;
    ASSERT_TRUE(driver.Click(Cell(1, "Button_ShopBuy")));
    const auto sent = Sent<Msg_C_S_ByMarketItem>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nOnlyInt, 42);
    // Only the pressed button is switched off; the other goods can still be bought.
    EXPECT_FALSE(driver.IsEnabled(Cell(1, "Button_ShopBuy")));
    EXPECT_TRUE(driver.IsEnabled(Cell(0, "Button_ShopBuy")));
}

TEST_F(MarketTest, ABoughtInstanceMovesToTheMainBagWithAGainTip) {
    Stock(1001, 2, 10, false, 41);
    Stock(1002, 2, 10, false, 42);
    Open();
    LogicCommonNet::IsLock(true);
    // The reply carries just the only-id. The item itself is taken out of the market bag and put
    // into the main bag under the same id.
    Answer<Msg_S_C_ByMarketItem>([](auto& m) { m.nOnlyInt = 41; });
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(role->GetMarketBag()->IsHaveItemByOnlyID(41));
    EXPECT_NE(role->GetBag()->GetItemByOnlyeID(41), nullptr);
    ASSERT_FALSE(Tips().empty());
    EXPECT_NE(Tips().back().find("Herb"), std::string::npos) << Tips().back();
    // The tip gives the count of the record, 1, and not the batch size of 3 that the cell shows.
    EXPECT_NE(Tips().back().find("x1"), std::string::npos) << Tips().back();
    driver.Frame();
    EXPECT_FALSE(driver.IsActive(Cell(1)));
}

TEST_F(MarketTest, RefusedPurchasesTipTheirTextAndReleaseTheLock) {
    struct Case {
        int32_t nResult;
        std::string tip;
    };
    for (const Case& c : {Case{16, "bag full"}, Case{14, "no money or silver"}, Case{3, "data error"}}) {
        MessageTipsLogic::Clear();
        LogicCommonNet::IsLock(true);
        // The lock is taken anew for each result, and comparing the whole tip list makes sure that
        // a refusal shows one text and no gain tip.
        Answer<Msg_S_C_ByMarketItem>([&c](auto& m) {
            m.nOnlyInt = 41;
            m.nResult = c.nResult;
        });
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip}) << c.nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

TEST_F(MarketTest, ANewMarketRefillsTheBagInRecordOrderAndEnablesThePressedBuyButtonAgain) {
    Stock(1001, 2, 1, false, 41);
    Silver(100);
    Open();
    ASSERT_TRUE(driver.Click(Cell(0, "Button_ShopBuy")));
    ASSERT_FALSE(driver.IsEnabled(Cell(0, "Button_ShopBuy")));
    Answer<MSG_S_C_AckTryUpdateMarket>([](auto& m) {
        // The list is optional in the message and has to be created before records go in.
        m.lstItems.emplace();
        // The ids are out of order on purpose of the check: a bag sorted by id would give 71, 72,
        // 73. Each price equals its id, so a price label tells which record a cell shows.
        for (int64_t id : {73, 71, 72}) {
            S_CharItem record;
            record.ustItemID = static_cast<uint16_t>(id == 71 ? 1002 : 1001);
            record.ustItemCount = 1;
            record.nPrice = static_cast<int32_t>(id);
            record.nOnlyInt = id;
            m.lstItems->push_back(record);
        }
    });
    // The reply itself enables the button again, before any frame has run; the labels are read
    // only after the frame below.
    EXPECT_TRUE(driver.IsEnabled(Cell(0, "Button_ShopBuy")));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    std::vector<int64_t> ids;
    for (const auto& item : role->GetMarketBag()->GetPackItems()) ids.push_back(item->nOnlyInt());
    EXPECT_EQ(ids, (std::vector<int64_t>{73, 71, 72}));
    driver.Frame();
    EXPECT_EQ(driver.LabelText(Cell(0, "Label_Price")), "73");
    EXPECT_EQ(driver.LabelText(Cell(1, "Label_ItemName")), "Ore");
    EXPECT_EQ(driver.LabelText(Cell(2, "Label_Price")), "72");
}

// A refusal must not empty the bag first: the old item is looked up after each reply.
TEST_F(MarketTest, ARefusedRefreshTipsItsTextAndKeepsTheGoods) {
    Stock(1001, 2, 1, false, 41);
    for (const auto& [nResult, tip] :
         std::vector<std::pair<int32_t, std::string>>{{38, "no money or silver"}, {2, "data error"}}) {
        MessageTipsLogic::Clear();
        LogicCommonNet::IsLock(true);
        Answer<MSG_S_C_AckTryUpdateMarket>([nResult = nResult](auto& m) { m.m_nResult = nResult; });
        EXPECT_EQ(Tips(), std::vector<std::string>{tip});
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_TRUE(role->GetMarketBag()->IsHaveItemByOnlyID(41));
    }
}

TEST_F(MarketTest, TheCountdownRunsToADayAfterTheResetStamp) {
    // Set before now is read, since all the stamps below are offsets from it.
    CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
    const int64_t now = CServerTime::Instance().GetNowTime();
    Open();
    struct Case {
        int64_t lStamp;
        std::string text;
    };
    // The end is the stamp plus 86400 s. A stamp one second old leaves 86399 s, or 23:59:59; a
    // stamp of now leaves the full day, written with a day part; one of 86401 s ago is over by a
    // second and gives an empty text.
    for (const Case& c : {Case{now - 1, "23:59:59"}, Case{now, "1d 00:00:00"}, Case{now - 86'401, ""}}) {
        role->SetTime_Server(40, c.lStamp);
        market->UpDateTime();
        EXPECT_EQ(driver.LabelText("Market/Label_MarketTime"), c.text) << c.lStamp;
    }
}

}  // namespace
}  // namespace tolvane::test
