/*
 * Opens the arena shop window for a role with two shop rows on sale and checks the labels, tips
 * and purchase requests that follow from clicks. The fixture loads the tables and strings and
 * makes a role that may buy; a test then bends one or more conditions and clicks a row's buy
 * button. Purchase counts reach the role through the handler of the server's answer, and requests
 * are read back from the sent messages, so both directions are checked without a server.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ActivityWindowFixture.h"
#include "character/LogicCommonNet.h"
#include "features/activities/ArenaShopLogic.h"
#include "messages/AdvertMessages.h"
#include "messages/ShopRequests.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/CShopTable.h"
#include "tables/CStringTable.h"
#include "tables/eString_EnumType.h"
#include "ui/UIUpdate.h"

namespace tolvane::test {
namespace {

class ArenaShopTest : public ActivityWindowTest {
protected:
    void SetUp() override {
        ActivityWindowTest::SetUp();
        // The clock is a singleton, so it is set just once and a time left by an earlier test is
        // kept.
        if (!CServerTime::Instance().IsInitedTime()) CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
        LoadNamedItems({{1001, "herb"}, {1002, "ore"}, {1003, "score"}});
        using A = CArenaShopTable;
        // Column indexes start at 0, so the row width is the highest column used plus one.
        TableText rows(A::eAre_BuyCount + 1);
        rows.Row({{A::eAre_ID, "7"},
                  {A::eAre_ItemID, "1001"},
                  {A::eAre_Count, "1"},
                  {A::eAre_Price, "100"},
                  {A::eAre_BuyCount, "2"}});
        // Row 8 sets no buy count, which makes it the unlimited row; row 7 stops at 2.
        rows.Row({{A::eAre_ID, "8"}, {A::eAre_ItemID, "1002"}, {A::eAre_Count, "5"}, {A::eAre_Price, "300"}});
        Registered<CArenaShopTable>(rows);
        WorldQueries::LoadStrings({{1338, "{0}/{1}"},
                                   {368, "sold out"},
                                   {1339, "too little score"},
                                   {66, "bag full"},
                                   {693, "closed"},
                                   {1410, "how to buy"},
                                   {1411, "shop help"}});
        CommonXML::Instance().m_nArenaScoreItemID = 1003;
        role->SetIsOpenArena(true);
        // 1000 covers both prices, 100 and 300, so a refusal comes from what the test itself
        // changes.
        role->SetCharAttr(eCharAttr_ArenaScore, 1000);
    }
    // The server's purchase count answer, as the common hub takes it.
    static void Bought(int32_t nShopID, int32_t nCount, bool bSelAll = false) {
        // The assertion at the end leaves just this helper when it fails; the calling test runs
        // on.
        Msg_S_C_Ack_ArenaShopBuy ack;
        ack.nShopID = nShopID;
        ack.nCount = nCount;
        ack.bSelAll = bSelAll;
        ASSERT_TRUE(LogicCommonNet::Instance().AckArenaShopBuy(&ack));
    }
    void Open() { ASSERT_TRUE(driver.Open(eAllUIs::eUI_ArenaShop)); }
    static std::string Row(int32_t nShopID, const char* widget) {
        return "ArenaShop/Grid_ArenaShopInfo/" + std::to_string(nShopID) + "/" + widget;
    }
    // Lists the shop ids in sending order. Nothing is cleared between calls, so a later check
    // still sees the earlier requests.
    std::vector<int32_t> Requests() {
        std::vector<int32_t> ids;
        for (const auto& msg : Sent<Msg_C_S_ReqArenaShopItem>()) ids.push_back(msg->nArenaShopID);
        return ids;
    }
    void Buy(int32_t nShopID) { ASSERT_TRUE(driver.Click(Row(nShopID, "Button_ShopBuy"))); }
};

TEST_F(ArenaShopTest, ALimitedRowBoughtUpToItsLimitIsFinishedAndRefused) {
    Bought(7, 2);
    Open();
    EXPECT_EQ(Shown("ArenaShop/Grid_ArenaShopInfo"), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(driver.LabelText(Row(7, "Label_LimitCount")), "2/2");
    EXPECT_TRUE(driver.IsActive(Row(7, "Sprite_Finish")));
    EXPECT_EQ(driver.LabelText(Row(7, "Label_Price")), "100");
    Buy(7);
    EXPECT_EQ(Tips().back(), "sold out");
    EXPECT_TRUE(Requests().empty());
}

TEST_F(ArenaShopTest, AnUnlimitedRowBuysWhileTheScoreSuffices) {
    // 40 earlier purchases would exceed any small limit, yet row 8 shows no count and still sells.
    Bought(8, 40);
    Open();
    EXPECT_EQ(driver.LabelText(Row(8, "Label_LimitCount")), "");
    EXPECT_FALSE(driver.IsActive(Row(8, "Sprite_Finish")));
    Buy(8);
    EXPECT_EQ(Requests(), std::vector<int32_t>{8});
    // One below the price of 300. The request list must then still hold just the first purchase.
    role->SetCharAttr(eCharAttr_ArenaScore, 299);
    Buy(8);
    EXPECT_EQ(Tips().back(), "too little score");
    EXPECT_EQ(Requests(), std::vector<int32_t>{8});
}

TEST_F(ArenaShopTest, AFullBagIsTippedBeforeThePriceAndAClosedArenaBeforeThat) {
    // With room for one item, the single herb pushed below fills the bag.
    CommonXML::Instance().m_nBagMaxCount = 1;
    auto item = std::make_shared<CCharItem>();
    item->SetItemID(1001);
    item->SetItemCount(1);
    item->SetQuality(1);
    item->nOnlyInt(77);
    ASSERT_EQ(role->GetBag()->PushItem(item), ePR_Done);
    // The score is too low as well, so the "bag full" tip proves that the bag is checked before
    // the price.
    role->SetCharAttr(eCharAttr_ArenaScore, 0);
    Open();
    Buy(8);
    EXPECT_EQ(Tips().back(), "bag full");
    // Now all three conditions fail at once, and the closed arena wins.
    role->SetIsOpenArena(false);
    Buy(8);
    EXPECT_EQ(Tips().back(), "closed");
    EXPECT_TRUE(Requests().empty());
}

TEST_F(ArenaShopTest, TheWeeklyResetClearsEveryCountAndTheNextRefreshHidesTheFinishSprites) {
    Bought(7, 2);
    Bought(8, 3);
    Open();
    ASSERT_TRUE(driver.IsActive(Row(7, "Sprite_Finish")));
    // The lock is taken by hand to show that the answer releases it.
    LogicCommonNet::IsLock(true);
    // With bSelAll set, the answer resets both rows' counts although it names shop id 0.
    Bought(0, 0, true);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(role->GetAreneShopBuyCount(7), 0);
    EXPECT_EQ(role->GetAreneShopBuyCount(8), 0);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    // The answer changes the counts and raises the update flag; the widgets follow when the next
    // frame refreshes the window.
    driver.Frame();
    EXPECT_FALSE(driver.IsActive(Row(7, "Sprite_Finish")));
    EXPECT_EQ(driver.LabelText(Row(7, "Label_LimitCount")), "0/2");
}

TEST_F(ArenaShopTest, TheScoreIsNeverShownNegativeAndAnUnstartedWeekShowsSevenDays) {
    role->SetCharAttr(eCharAttr_ArenaScore, -20);
    Open();
    EXPECT_EQ(driver.LabelText("ArenaShop/Label_NeedMoney"), "0");
    EXPECT_EQ(driver.SpriteName("ArenaShop/Sprite_ScoreBg"), driver.SpriteName(Row(7, "Sprite_Money")));
    const std::string strWeek = "7" + CStringTable::Instance()->GetString(eEnumType_DayDesc);
    EXPECT_EQ(driver.LabelText("ArenaShop/Label_ResetTime"), strWeek);
    // Three seconds of running time must not turn the seven days into a shorter countdown.
    driver.Seconds(3.0f);
    EXPECT_EQ(driver.LabelText("ArenaShop/Label_ResetTime"), strWeek) << "the week starts with each look";
    ASSERT_TRUE(driver.Click("ArenaShop/Button_Help"));
    EXPECT_TRUE(WindowAt(eAllUIs::eUI_Help)->IsShow());
    EXPECT_EQ(driver.LabelText("Help/Label_HelpTitle"), "shop help");
    ASSERT_TRUE(driver.Click("ArenaShop/Button_Close"));
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_ArenaShop)->IsShow());
}

}  // namespace
}  // namespace tolvane::test
