// The quick sell window: the ticked qualities, the count and money line,
// the checks before a bulk sale (bag room for what comes back, the warning
// for intensified or gem-set equipment) and the sale itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "attributes/SAttrData.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/QuickSellLogic.h"
#include "messages/ItemRequests.h"
#include "tables/CIntensifyTable.h"

namespace tolvane {
namespace {

// Blade puts candidates in the bag, ReturnAtLevels sets what a sale gives back and LeaveFree sets
// the room. A test then opens the window, ticks qualities, presses the sell button and reads the
// tips, the boxes and the requests sent.
class QuickSellTest : public test::ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        LoadStrings({{74, "Warning"},
                     {140, "bag full"},
                     {1194, "{0} pieces for {1}"},
                     {1196, "locked and set pieces stay"},
                     {1197, "locked books stay"},
                     {1199, "nothing to sell"},
                     {1200, "tick a quality"},
                     {1201, "intensified pieces go too?"}});
    }
    static QuickSellLogic& Sell() { return *Window<QuickSellLogic>(); }
    // An ASSERT in a helper returns only from the helper: a toggle that is not found fails the
    // test, but the lines after the call still run.
    void Tick(int32_t nQuality, bool bOn = true) {
        ASSERT_TRUE(driver.SetToggle("QuickSell/Toggle_Quility" + std::to_string(nQuality), bOn));
    }
    // Each intensify level (level, count) gives back count of the herbs.
    static void ReturnAtLevels(std::initializer_list<std::pair<int32_t, int32_t>> levels) {
        test::TableText text(11);
        for (const auto& [nLevel, nCount] : levels)
            text.Row({{CIntensifyTable::eInt_Level, std::to_string(nLevel)},
                      {CIntensifyTable::eInt_NeedItem, std::to_string(test::kHerbs)},
                      {CIntensifyTable::eInt_ReturnCnt, std::to_string(nCount)}});
        Registered<CIntensifyTable>(text);
    }
    // The main bag holds at most its entries plus nFree.
    void LeaveFree(int32_t nFree) { CommonXML::Instance().m_nBagMaxCount = role->GetBag()->Count() + nFree; }
    // The price is fixed at 100, so the money line can be worked out from the count. Call this
    // before LeaveFree, which counts the bag's entries at the moment it runs.
    std::shared_ptr<CCharItem> Blade(int64_t lOnlyID, int32_t nQuality, int32_t nLevel,
                                     std::initializer_list<int32_t> gems) {
        const auto item = Give(test::kBlade, 1, nQuality, lOnlyID);
        item->SetQiangHuaLevel(nLevel);
        item->SetPrice(100);
        for (const int32_t nGem : gems) {
            // A gem sits in a hole of its own, and the item takes over the hole with the move.
            auto hole = std::make_unique<SAttrData>();
            hole->SetData(nGem);
            item->AddHole(std::move(hole));
        }
        return item;
    }
};

TEST_F(QuickSellTest, OpenedForEquipmentWithNothingTickedItShowsTheWarningAndAsksForAQuality) {
    Sell().ShowQuickSellItem(eType_ZhuangBei);
    EXPECT_EQ(driver.LabelText("QuickSell/Label_SellInfo"), "");
    EXPECT_EQ(driver.LabelText("QuickSell/Label_LockWarmInfo"), "locked and set pieces stay");
    ASSERT_TRUE(driver.Click("QuickSell/Button_QuickSell"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"tick a quality"});

    // The blade is of quality 2, so ticking 3 finds no candidate. Ticking 2 as well brings the
    // line to one piece at its price of 100.
    Blade(11, 2, 0, {});
    Tick(3);
    EXPECT_EQ(driver.LabelText("QuickSell/Label_SellInfo"), "") << "no candidate of quality 3";
    ASSERT_TRUE(driver.Click("QuickSell/Button_QuickSell"));
    // The tip of the first press is still in the list, so only the last entry is compared.
    EXPECT_EQ(Tips().back(), "nothing to sell");
    Tick(2);
    EXPECT_EQ(driver.LabelText("QuickSell/Label_SellInfo"), "1 pieces for 100");
    EXPECT_TRUE(Sent<Msg_C_S_ReqQuickSellItem>().empty());
}

TEST_F(QuickSellTest, TicksNeverRepeatAndUnTickingRemovesThem) {
    Sell().ShowQuickSellItem(eType_ZhuangBei);
    Tick(2);
    Tick(2);
    Tick(5);
    // The list keeps the order of ticking, and the second tick of 2 adds no second entry.
    EXPECT_EQ(Sell().m_lstSelQuality, (std::vector<int32_t>{2, 5}));
    Tick(2, false);
    EXPECT_EQ(Sell().m_lstSelQuality, (std::vector<int32_t>{5}));
    EXPECT_FALSE(driver.ToggleValue("QuickSell/Toggle_Quility2"));
}

TEST_F(QuickSellTest, ReturnedGoodsNeedOneSlotPerStartedStackBeyondTheSlotsTheSaleFrees) {
    struct Case {
        int32_t nReturned;
        int32_t nSlots;  // a stack holds 999
    };
    // 1500 is 999 and 501, so two stacks; 999 and 1998 fill one and two stacks exactly; 1999 is
    // two full stacks and one herb left over, so three.
    const Case cases[] = {{1500, 2}, {999, 1}, {1998, 2}, {1999, 3}};
    ReturnAtLevels({{1, 1500}, {2, 999}, {3, 1998}, {4, 1999}});
    int64_t lOnlyID = 100;
    int32_t nLevel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nReturned);
        // The level rises in step with the cases, so each blade gives back the count of its own
        // case: the first has level 1 and returns 1500.
        const auto blade = Blade(++lOnlyID, 2, ++nLevel, {});
        const int32_t nAsked = c.nSlots - 1;  // the blade's own slot comes free
        for (const bool bRoom : {false, true}) {
            ClearSeen();
            // For 1999 herbs two more slots are asked: one free slot is refused, two are enough.
            // For 999 none is asked, so even a maximum one below the bag's entries does not count
            // as full.
            LeaveFree(bRoom ? nAsked : nAsked - 1);
            Sell().ShowQuickSellItem(eType_ZhuangBei);
            Tick(2);
            ASSERT_TRUE(driver.Click("QuickSell/Button_QuickSell"));
            const bool bFull = !bRoom && nAsked > 0;
            EXPECT_EQ(Tips(), bFull ? std::vector<std::string>{"bag full"} : std::vector<std::string>{});
            // The room check comes before the warning: a full bag gives the tip and no box, and
            // enough room leads on to the box.
            EXPECT_EQ(Boxes().size(), bFull ? 0u : 1u) << "intensified equipment asks first";
        }
        // Without this the next case would have two candidates of quality 2, and the goods of both
        // would be added together.
        role->GetBag()->PopItemByOnlyID(lOnlyID);
    }
}

TEST_F(QuickSellTest, MaterialsAndGemsThatFitInTheFreedSlotsAskNoRoomButWarn) {
    ReturnAtLevels({{3, 5}});
    Blade(21, 2, 3, {});
    Blade(22, 2, 0, {test::kGem});
    Blade(23, 2, 0, {test::kGem});
    // The bag has no spare slot, but the three blades free three. The five herbs take one and the
    // two gems at most two, so nothing more is asked.
    LeaveFree(0);
    Sell().ShowQuickSellItem(eType_ZhuangBei);
    Tick(2);
    ASSERT_TRUE(driver.Click("QuickSell/Button_QuickSell"));
    EXPECT_TRUE(Tips().empty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strTitle, "Warning");
    EXPECT_EQ(Boxes()[0].strText, "intensified pieces go too?");
    // The request has to wait for the player's answer to the box.
    EXPECT_TRUE(Sent<Msg_C_S_ReqQuickSellItem>().empty());
    ASSERT_TRUE(AnswerBox(false));
    EXPECT_TRUE(Sell().IsShow()) << "declining keeps the window and its ticks";
    EXPECT_EQ(Sell().m_lstSelQuality, std::vector<int32_t>{2});
}

TEST_F(QuickSellTest, PlainEquipmentAndSkillBooksSellAtOnce) {
    // Level 0 and no gems: nothing to warn about, so the press sends the request and closes the
    // window.
    Blade(31, 2, 0, {});
    Sell().ShowQuickSellItem(eType_ZhuangBei);
    Tick(2);
    ASSERT_TRUE(driver.Click("QuickSell/Button_QuickSell"));
    ASSERT_EQ(Sent<Msg_C_S_ReqQuickSellItem>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqQuickSellItem>()[0]->lstQuility, std::vector<int32_t>{2});
    EXPECT_EQ(Sent<Msg_C_S_ReqQuickSellItem>()[0]->nItemType, eType_ZhuangBei);
    EXPECT_FALSE(Sell().IsShow());

    // The first request must be forgotten, or the count of one below would include it.
    ClearSeen();
    // The book gets a level that gives herbs back, as an intensified blade would, to show that the
    // missing warning comes from the item type and not from an empty return.
    ReturnAtLevels({{2, 5}});
    const auto book = Give(test::kManual, 1, 2, 32);
    book->SetQiangHuaLevel(2);
    Sell().ShowQuickSellItem(eType_JiNeng);
    Tick(2);
    ASSERT_TRUE(driver.Click("QuickSell/Button_QuickSell"));
    EXPECT_TRUE(Boxes().empty()) << "skill books never warn";
    ASSERT_EQ(Sent<Msg_C_S_ReqQuickSellItem>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqQuickSellItem>()[0]->nItemType, eType_JiNeng);
}

TEST_F(QuickSellTest, AConfirmedSaleClosesTheItemWindowShowingATickedQuality) {
    // The item window shows this blade of quality 2 through both sales. Only the second sale has
    // that quality ticked, so only the second may close it.
    const auto blade = Blade(41, 2, 0, {});
    Window<ItemInfoTipsLogic>()->ShowItemInfo(blade, eType_StorePack, nullptr, true, false, true);
    ASSERT_TRUE(Window<ItemInfoTipsLogic>()->IsShow());
    Sell().ShowQuickSellItem(eType_ZhuangBei);
    Tick(3);
    // This gives the ticked quality 3 a candidate; blade 41 does not match the tick.
    Blade(42, 3, 0, {});
    ASSERT_TRUE(driver.Click("QuickSell/Button_QuickSell"));
    EXPECT_TRUE(Window<ItemInfoTipsLogic>()->IsShow()) << "quality 2 is not ticked";
    // A sale closes the window, so it is opened again for the second one.
    Sell().ShowQuickSellItem(eType_ZhuangBei);
    Tick(2);
    ASSERT_TRUE(driver.Click("QuickSell/Button_QuickSell"));
    EXPECT_FALSE(Window<ItemInfoTipsLogic>()->IsShow());
}

}  // namespace
}  // namespace tolvane
