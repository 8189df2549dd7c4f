/*
 * Plays purchases through the shop window with simulated clicks and checks the messages sent, the
 * tips, the boxes and the windows left open. Item goods go from the cell's button to the buy
 * panel, where a count is chosen, and the panel's button sends the request. Hero goods go through
 * the preview card and a message box, and the request leaves when the box is confirmed. Server
 * answers are injected by the tests; a second purchase goes out only after the first has been
 * answered. The fixture loads the goods before opening the shop, so the grid has cells to click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopsFixture.h"
#include "character/LogicCommonNet.h"
#include "features/hero/HeroCommonLogic.h"
#include "player/CPack.h"
#include "tables/CHeroTable.h"
#include "testsupport/TableText.h"
#include "ui/GameMainLogic.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

// Goods 1: an item (herb) at 25 silver; 2: a hero at 40; 3: the herb,
// five at most; 4: the herb with a counter but no limit.
class ShopPurchaseTest : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        LoadGoods<CShopTable>({{.nID = 1, .nSubject = 1001, .nPrice = 25},
                               {.nID = 2, .strType = "Hero", .nSubject = 77, .nPrice = 40, .strName = "Swordsman"},
                               {.nID = 3, .nSubject = 1001, .nPrice = 10, .nQuestID = 3, .nCanBuyCount = 5},
                               {.nID = 4, .nSubject = 1001, .nPrice = 5, .nQuestID = 4, .nCanBuyCount = 0}});
        // The hero the card previews.
        Registered<CHeroTable>(TableText(48).Row({{CHeroTable::eHer_ID, "77"}, {CHeroTable::eHer_Name, "Swordsman"}}));
        ASSERT_TRUE(driver.Open(eUI_Shop));
        // Drops whatever opening the window may have sent, so the size checks in the tests count
        // purchases alone.
        ClearSent();
    }
    HeroCommonLogic* Card() { return Window<HeroCommonLogic>(); }
    // The cell's buy button, then the buy panel's.
    void OpenPanel(int32_t nID) {
        // The path works because a cell is named after its goods id. A failed ASSERT in a void
        // helper returns from the helper alone, so the calling test carries on with its next line.
        ASSERT_TRUE(driver.Click("Shop/Grid_ShopInfo/" + std::to_string(nID) + "/Button_ShopBuy"));
        ASSERT_TRUE(driver.IsActive("Shop/Panel_Buy"));
    }
    // Asserts that the click landed, not that a purchase went out; tests of refused purchases rely
    // on this.
    void Buy() { ASSERT_TRUE(driver.Click("Shop/BuyItemInfo/Button_ShopBuy")); }
    void Press(const char* button, int32_t nTimes) {
        for (int32_t i = 0; i < nTimes; ++i) ASSERT_TRUE(driver.Click(std::string("Shop/Panel_Buy/") + button));
    }
    std::string CountLabel() { return driver.LabelText("Shop/Panel_Buy/Label_Count"); }
    // A hero cell's buy button opens the preview card; its buy button buys.
    void BuyHeroThroughCard(int32_t nID) {
        ASSERT_TRUE(driver.Click("Shop/Grid_ShopInfo/" + std::to_string(nID) + "/Button_ShopBuy"));
        ASSERT_NE(Card(), nullptr);
        ASSERT_TRUE(Card()->IsShow());
        Card()->Button_ByHeroOnButtonClick();
    }
    // The main bag takes no more items.
    void FillBag() {
        // With room for one item, the single push below fills the bag. The pushed item is 1002,
        // not the herb 1001 that the goods sell.
        CommonXML::Instance().m_nBagMaxCount = 1;
        role->GetBag()->PushItem(ItemOf(1002, 1, 2, 900));
        ASSERT_FALSE(role->GetBag()->CanAddItem());
    }
    static std::shared_ptr<CCharItem> ItemOf(int32_t nItemID, int32_t nCount, int32_t nQuality, int64_t lOnlyID) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(nCount);
        item->SetQuality(nQuality);
        item->nOnlyInt(lOnlyID);
        return item;
    }
};

TEST_F(ShopPurchaseTest, TheCountStaysWithinOneAndNinetyNineAndTheTotalIsThePriceTimesTheCount) {
    OpenPanel(1);
    EXPECT_EQ(CountLabel(), "1");
    Press("Button_Sub", 1);
    EXPECT_EQ(CountLabel(), "1");
    // From 1, nine presses of ten give 91 and four single ones 95.
    Press("Button_AddTen", 9);
    Press("Button_Add", 4);
    EXPECT_EQ(CountLabel(), "95");
    // 95 + 10 would be 105; the press is cut to 99 rather than ignored.
    Press("Button_AddTen", 1);
    EXPECT_EQ(CountLabel(), "99");
    Press("Button_Add", 1);
    EXPECT_EQ(CountLabel(), "99");
    // 99 pieces at 25 silver make 2475.
    EXPECT_EQ(driver.LabelText("Shop/Panel_Buy/Label_TotlePrice"), "2475");
    Press("Button_Sub", 2);
    EXPECT_EQ(CountLabel(), "97");
}

TEST_F(ShopPurchaseTest, LimitedGoodsHideTheCountButtonsAndAreBoughtOneAtATime) {
    OpenPanel(3);
    for (const char* button : {"Button_Add", "Button_Sub", "Button_AddTen"})
        EXPECT_FALSE(driver.IsActive(std::string("Shop/Panel_Buy/") + button)) << button;
    // Far more than the price of 10, so money cannot be what holds the count at one.
    Silver(1000);
    Buy();
    const auto sent = Sent<Msg_C_S_ReqTryByShopItemEx>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nBuyCount, 1);
}

TEST_F(ShopPurchaseTest, SilverShortOfTheTotalTipsTheShortfallAndSendsNothingEnoughSendsTheShelfPurchase) {
    OpenPanel(1);
    // Three presses on top of the starting 1 make four herbs, 100 silver in all. With 70 in hand
    // the tip names the missing 30.
    Press("Button_Add", 3);
    Silver(70);
    Buy();
    EXPECT_EQ(MessageTipsLogic::LastTips(), std::string(kShortSilver) + "30");
    EXPECT_TRUE(Sent<Msg_C_S_ReqTryByShopItemEx>().empty());

    // The refusal leaves the panel open with its count of 4, and no request pending, so the same
    // button can be pressed again. Silver exactly equal to the total is enough.
    Silver(100);
    Buy();
    const auto sent = Sent<Msg_C_S_ReqTryByShopItemEx>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nShopID, 1);
    EXPECT_EQ(sent[0]->nBuyCount, 4);
    EXPECT_EQ(sent[0]->nShopType, 1);
    EXPECT_EQ(BoxCount(), 0u) << "item goods with room are bought without a question";
}

TEST_F(ShopPurchaseTest, TheShownTotalReadsThePlainPriceTheMoneyCheckTheHeldOne) {
    // The two prices come from one column; a shown price of 30 over a held
    // price of 25 tells them apart.
    CShopPair* row = CShopTable::Instance()->GetPair(1);
    ASSERT_NE(row, nullptr);
    // Changes the shown price alone. Four pieces then read 4 x 30 = 120, while the money check
    // still reckons 4 x 25 = 100.
    row->m_nPrice = 30;
    OpenPanel(1);
    Press("Button_Add", 3);
    EXPECT_EQ(driver.LabelText("Shop/Panel_Buy/Label_TotlePrice"), "120");
    // Enough for the held price but 20 short of the shown total, so the purchase goes out only if
    // the check reads the held price.
    Silver(100);
    Buy();
    EXPECT_EQ(Sent<Msg_C_S_ReqTryByShopItemEx>().size(), 1u);
}

TEST_F(ShopPurchaseTest, ItemGoodsWithAFullBagTipAndSendNothing) {
    // Plenty of silver keeps the money check from refusing first, which leaves the bag as the
    // reason for the tip.
    Silver(1000);
    FillBag();
    OpenPanel(1);
    Buy();
    EXPECT_EQ(MessageTipsLogic::LastTips(), "bag full");
    EXPECT_TRUE(Sent<Msg_C_S_ReqTryByShopItemEx>().empty());
}

TEST_F(ShopPurchaseTest, ASecondBuyWhileTheAnswerIsPendingSendsNothing) {
    Silver(1000);
    OpenPanel(1);
    Buy();
    // No answer is delivered between the two clicks, so the first request is still pending when
    // this one lands.
    Buy();
    EXPECT_EQ(Sent<Msg_C_S_ReqTryByShopItemEx>().size(), 1u);
}

TEST_F(ShopPurchaseTest, BuyingTheSameItemGoodsTwiceKeepsOnePreviewInstanceWithTheNewCount) {
    Silver(1000);
    OpenPanel(1);
    Press("Button_Add", 1);
    Buy();
    // The answer ends the pending state, without which the second purchase would be held back.
    // Goods 1 have no counter, so the panel stays open and keeps its count of 2.
    Answer<MSG_S_C_AckTryByShopItemEx>([](auto& m) { m.m_nShopID = 1; });
    Press("Button_AddTen", 1);
    Buy();
    const auto items = role->GetShopBag()->GetPackItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->GetItemID(), 1001);
    // The count goes on from 2 to 12 with the ten-step button. The preview item takes the new
    // count instead of adding to the old one, which would give 14.
    EXPECT_EQ(items[0]->GetItemCount(), 12);
    const auto sent = Sent<Msg_C_S_ReqTryByShopItemEx>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->nBuyCount, 12);
}

TEST_F(ShopPurchaseTest, RefusedPurchasesTipTheTextOfTheirAnswer) {
    // bShelf picks which of the two answer messages carries the result. The text can depend on the
    // message: 24 is short prestige in the shelf answer but a data error in the other, while 8
    // reads the same in both.
    struct Case {
        bool bShelf;
        int32_t nResult;
        std::string tip;
    };
    for (const Case& c :
         {Case{true, 24, kShortPrestige}, Case{false, 24, "data error"}, Case{true, 8, "roster full"},
          Case{false, 8, "roster full"}, Case{true, 32, "hidden or bought out"}, Case{true, 33, "bad shelf"},
          Case{false, 32, "data error"}, Case{true, 1, "no such goods"}, Case{false, 4, "no such goods"},
          Case{true, 15, "no money or silver"}, Case{false, 16, "bag full"}, Case{true, 99, "data error"}}) {
        MessageTipsLogic::Clear();
        // Set by hand, as no purchase is made here; each refusal has to release it again.
        LogicCommonNet::IsLock(true);
        if (c.bShelf) {
            EXPECT_TRUE(Answer<MSG_S_C_AckTryByShopItemEx>([&c](auto& m) {
                m.m_nShopID = 1;
                m.m_nResult = c.nResult;
            }));
        } else {
            EXPECT_TRUE(Answer<MSG_S_C_AckTryByShopItem>([&c](auto& m) {
                m.m_nShopID = 1;
                m.m_nResult = c.nResult;
            }));
        }
        // Comparing the whole list also catches a second tip from the same answer; the list is
        // cleared at the top of each round for this.
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip}) << c.bShelf << " " << c.nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

TEST_F(ShopPurchaseTest, AfterSuccessACountedRowAtItsLimitClosesTheBuyPanelARowWithoutCounterLeavesItOpen) {
    OpenPanel(1);
    // No purchase comes first: the answer by itself decides whether the panel closes.
    Answer<MSG_S_C_AckTryByShopItemEx>([](auto& m) { m.m_nShopID = 1; });
    EXPECT_TRUE(driver.IsActive("Shop/Panel_Buy"));

    // The two checks treat a limit of 0 differently. The panel compares counter with limit, and 0
    // has reached 0, so it closes; the grid drops a row only for a limit of at least 1.
    OpenPanel(4);
    Answer<MSG_S_C_AckTryByShopItemEx>([](auto& m) { m.m_nShopID = 4; });
    EXPECT_FALSE(driver.IsActive("Shop/Panel_Buy")) << "a counter of 0 has reached a limit of 0";
    // The grid keeps the row: a limit below 1 never sells out.
    driver.Frame();
    EXPECT_TRUE(driver.IsActive("Shop/Grid_ShopInfo/4"));
}

TEST_F(ShopPurchaseTest, TheLockIsReleasedEvenWithoutAMainRole) {
    // Both answer handlers must let go of the lock on the path where there is no player to work
    // with, not just after a full success.
    GameMain::m_GameMainPlayer.reset();
    for (bool bShelf : {true, false}) {
        LogicCommonNet::IsLock(true);
        if (bShelf) Answer<MSG_S_C_AckTryByShopItemEx>([](auto& m) { m.m_nShopID = 1; });
        else Answer<MSG_S_C_AckTryByShopItem>([](auto& m) { m.m_nShopID = 1; });
        EXPECT_FALSE(LogicCommonNet::IsLock()) << bShelf;
    }
}

TEST_F(ShopPurchaseTest, TheCloseButtonPlaysTheCloseAndItsEndGoesBackToTheMainCity) {
    Window<GameMainLogic>()->SetRootVisible(true);
    ASSERT_TRUE(driver.Click("Shop/Button_Close"));
    EXPECT_TRUE(shop->IsShow()) << "the shop goes at the end of its animation";
    const auto animated = driver.Find("Shop/Shop");
    ASSERT_NE(animated, nullptr);
    auto* play = animated->GetComponent<platform::UIPlayAnimation>();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->plays.size(), 1u);
    // Closing runs the animation backwards, and the window is hidden when that run ends, not on
    // the click.
    EXPECT_EQ(play->plays[0].direction, platform::UIPlayAnimation::Direction::Reverse);
    driver.Seconds(play->Length() * 0.5f);
    EXPECT_TRUE(shop->IsShow()) << "while the clip plays";
    // The second half plus a tenth of a second carries the time past the end; stopping exactly on
    // the length would leave the result to rounding.
    driver.Seconds(play->Length() * 0.5f + 0.1f);
    EXPECT_FALSE(shop->IsShow());
    EXPECT_TRUE(driver.IsActive("GameMain/Panel_GameMain"));
}

TEST_F(ShopPurchaseTest, HeroGoodsAlwaysAskWithTheShelfsTextAndAFullRosterTipsInstead) {
    Silver(1000);
    Prestige(1000);
    LoadGoods<CTournShopTable>({{.nID = 2, .strType = "WuPin", .nSubject = 1001, .nPrice = 40}});
    struct Case {
        eShop_ShelfType eShelf;
        std::string text;
    };
    for (const Case& c :
         {Case{eShelfType_Shop, "buy Swordsman for 40?"}, Case{eShelfType_Cart, "cart: buy Swordsman for 40?"}}) {
        // Removes the question of the previous round, so the label read below belongs to this
        // shelf.
        Window<MessageBoxLogic>()->ClearEnable();
        shop->CurShopType(c.eShelf);
        // Choosing the shelf and redrawing are separate calls; the cells are redrawn here before
        // one is clicked.
        shop->Refresh(false);
        BuyHeroThroughCard(2);
        EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo"), c.text);
        EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), "Note");
        EXPECT_TRUE(Sent<Msg_C_S_ReqTryByShopItemEx>().empty()) << c.text;
    }
    Window<MessageBoxLogic>()->ClearEnable();
    Roster(150);
    // No Refresh follows, since the cart shelf lists the main shop's rows too and cell 2 is
    // already in the grid.
    shop->CurShopType(eShelfType_Shop);
    // Taken just before the click, so the test compares against boxes already counted instead of
    // assuming zero.
    const size_t nBoxes = BoxCount();
    BuyHeroThroughCard(2);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "roster full");
    EXPECT_EQ(BoxCount(), nBoxes);
}

TEST_F(ShopPurchaseTest, ConfirmingTheHeroBoxSendsThePurchaseAndClosesTheCard) {
    Silver(1000);
    BuyHeroThroughCard(2);
    // The request leaves on this confirmation; until then the box has merely asked.
    ASSERT_TRUE(AnswerBox(true));
    const auto sent = Sent<Msg_C_S_ReqTryByShopItemEx>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nShopID, 2);
    EXPECT_EQ(sent[0]->nShopType, 1);
    EXPECT_FALSE(Card()->IsShow());
}

// On the cart and secret shelves the list and the check read the main
// shop's rows; the purchase then goes out for the shelf itself, with its own
// table's row of the id, and without such a row nothing goes out.
TEST_F(ShopPurchaseTest, WithTheCartOrSecretShelfSelectedThePurchaseGoesOutForThatShelf) {
    // The cart table has a row of the same id selling something else; the
    // secret table has none.
    LoadGoods<CCartShopTable>({{.nID = 2, .nSubject = 1002, .nPrice = 3, .strName = "Cart ore"}});
    Silver(1000);
    struct Case {
        eShop_ShelfType eShelf;
        bool bSent;
    };
    for (const Case& c : {Case{eShelfType_Cart, true}, Case{eShelfType_Secret, false}}) {
        SCOPED_TRACE(static_cast<int>(c.eShelf));
        // Cleared for each shelf, or the cart's message would still be counted in the secret
        // shelf's round.
        ClearSent();
        Window<MessageBoxLogic>()->ClearEnable();
        shop->CurShopType(c.eShelf);
        shop->Refresh(false);
        BuyHeroThroughCard(2);
        // The box appears on both shelves because the question is built from the main shop's row.
        // The missing secret row matters only after the confirmation.
        ASSERT_TRUE(AnswerBox(true));
        const auto sent = Sent<Msg_C_S_ReqTryByShopItemEx>();
        ASSERT_EQ(sent.size(), c.bSent ? 1u : 0u);
        // Nothing was sent, so there is no first element to read below.
        if (!c.bSent) continue;
        EXPECT_EQ(sent[0]->nShopID, 2);
        // The id is 2 in both tables and cannot tell them apart; the shelf number shows where the
        // purchase went.
        EXPECT_EQ(sent[0]->nShopType, static_cast<int32_t>(c.eShelf));
    }
}

TEST_F(ShopPurchaseTest, SuccessOverTheWineHouseHidesTheShopAndThePreviewCard) {
    // The visible wine house makes the difference: without it a successful purchase of goods 1
    // leaves the shop and its buy panel open.
    WindowAt(eUI_WineHouseScene)->SetVisible(true);
    Card()->SetVisible(true);
    Answer<MSG_S_C_AckTryByShopItemEx>([](auto& m) { m.m_nShopID = 1; });
    EXPECT_FALSE(shop->IsShow());
    EXPECT_FALSE(Card()->IsShow());
    EXPECT_TRUE(WindowAt(eUI_WineHouseScene)->IsShow());
}

}  // namespace
}  // namespace tolvane::test
