/*
 * Rolls the six offers of the gold and the silver market from small hand-written tables and checks
 * what is offered, at which price and in which currency. A test loads item rows first, then the
 * weights that decide which kind of goods a draw lands on, and then rolls into a pack of its own.
 * ResetMarketPack replaces the old stock and asks for a UI refresh, while RandMarketPackItem is
 * called directly where the draw itself matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "player/MarketStock.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CItemTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/ItemFixture.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using test::TableText;

constexpr int32_t kShopSword = 2001;  // equipment of level 10, always made at quality 7
constexpr int32_t kShopHerb = 1001;   // a material sold for gold only
// The market bag's kind (its header cannot sit beside the item table's).
const ePackType kMarket = static_cast<ePackType>(3);

class MarketStockTest : public test::ItemFixture {
protected:
    // The market's item rows; the herb only when asked.
    static void LoadShopItems(bool bWithHerb, bool bWithSword = true) {
        using enum CItemTable::eItemCSV_Enum;
        TableText items(49);
        if (bWithSword)
            items.Row({{eIte_ID, "2001"},
                       {eIte_Type, "Equip"},
                       {eIte_EquipType, "Weapon"},
                       {eIte_Quality, "7*100"},
                       {eIte_IsShopItem, "True"},
                       {eIte_UseGold, "100"},
                       {eIte_UseDiamond, "20"},
                       {eIte_ShopShowCount, "1"}});
        if (bWithHerb)
            items.Row({{eIte_ID, "1001"},
                       {eIte_Type, "Material"},
                       {eIte_Quality, "1*100"},
                       {eIte_IsShopItem, "True"},
                       {eIte_UseGold, "10"},
                       {eIte_UseDiamond, "0"},
                       {eIte_ShopShowCount, "5"}});
        // This row lacks the shop flag, so it keeps the table filled without becoming an offer,
        // even when both goods are left out.
        items.Row({{eIte_ID, "3001"}, {eIte_Type, "Material"}});  // not offered
        Registered<CItemTable>(items);
        using enum CEquipTable::eEquipCSV_Enum;
        // The level sits in the equipment table, not in the item row, and the equipment pick
        // compares it with the main hero's level.
        Registered<CEquipTable>(TableText(28).Row({{eEqu_ID, "2001"}, {eEqu_level, "10"}}));
    }
    // One refresh-cost row with the same weights for both markets.
    static void LoadWeights(const std::string& weights) {
        using enum CRefreshConsumeTable::eRefreshConsumeCSV_Enum;
        // The first weight stands for materials and the second for equipment, so "0|100|0|0|0"
        // draws equipment every time. Both columns get the same text, which leaves the market flag
        // as the sole difference between two rolls.
        Registered<CRefreshConsumeTable>(
            TableText(30).Row({{eRef_id, "0"}, {eRef_ShopMoneyRate, weights}, {eRef_ShopSliverRate, weights}}));
    }
    // The default hero level of 10 equals the sword's, so the sword can be picked unless a test
    // passes another level.
    static MarketRollInput Input(bool bIsMoney, int32_t nHeroLevel = 10) {
        MarketRollInput input;
        input.bIsMoney = bIsMoney;
        input.nRefreshCount = 3;  // beyond the table: its last row
        input.nMainHeroLevel = nHeroLevel;
        return input;
    }
};

TEST_F(MarketStockTest, SilverEquipmentShowsTheBoundedQualityButKeepsThePriceOfItsMaking) {
    LoadShopItems(false);
    LoadWeights("0|100|0|0|0");
    CommonXML::Instance().m_nMarketQuality = 1;
    // The sword is made at quality 7 and this bound brings the shown quality down to 5.
    CommonXML::Instance().m_nSliverQuality = 5;
    CPack market(kMarket);
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    ResetMarketPack(market, Input(false));
    ASSERT_EQ(market.Count(), 6);
    for (const auto& offer : market.GetPackItems()) {
        EXPECT_EQ(offer->GetItemID(), kShopSword);
        EXPECT_EQ(offer->GetQuality(), 5);
        // The price is the diamond cost times the quality of the making: 20 * 7 = 140, where the
        // shown quality would give 100.
        EXPECT_EQ(offer->GetPrice(), 20 * 7);
        EXPECT_FALSE(offer->GetIsMoney());
        EXPECT_EQ(offer->GetItemCount(), 1);
    }
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(MarketStockTest, AGoodsRowWithoutDiamondPriceIsSoldForGoldInBothMarkets) {
    LoadShopItems(true, false);
    LoadWeights("100|0|0|0|0");
    for (const bool bIsMoney : {true, false}) {
        // A new pack per market means the six offers counted belong to this roll.
        CPack market(kMarket);
        RandMarketPackItem(market, Input(bIsMoney));
        ASSERT_EQ(market.Count(), 6) << bIsMoney;
        for (const auto& offer : market.GetPackItems()) {
            EXPECT_EQ(offer->GetItemID(), kShopHerb);
            EXPECT_EQ(offer->GetPrice(), 10);
            // The herb's diamond cost is 0, so even the silver market falls back to the gold cost
            // of 10 and marks the offer as gold.
            EXPECT_TRUE(offer->GetIsMoney());
            EXPECT_EQ(offer->GetItemCount(), 5);
        }
    }
}

TEST_F(MarketStockTest, NoFittingRowOffersNothingAndAKindWithoutRowsPassesToTheNext) {
    LoadShopItems(false);
    LoadWeights("0|100|0|0|0");
    CPack market(kMarket);
    // An old offer is put in first, so the count of 0 below also shows that a reset clears the
    // stock when it finds nothing to replace it with.
    ASSERT_EQ(market.PushItem(Item(kShopSword, 1, 1, 99)), ePR_Done);
    // Level 100 puts the level-10 sword outside the window of the equipment pick.
    ResetMarketPack(market, Input(true, 100));
    EXPECT_EQ(market.Count(), 0);
    // Without a main hero nothing can be picked either.
    MarketRollInput noHero = Input(true);
    // The level is optional, and an empty one stands for a player without a main hero.
    noHero.nMainHeroLevel.reset();
    RandMarketPackItem(market, noHero);
    EXPECT_EQ(market.Count(), 0);

    // Every draw that lands on the materials (which have no rows) is asked of
    // the equipment after them.
    LoadWeights("50|50|0|0|0");
    // The pack is still empty here, so all six offers come from this roll, and they can only be
    // swords.
    RandMarketPackItem(market, Input(true));
    EXPECT_EQ(market.Count(), 6);
}

TEST_F(MarketStockTest, WeightListsThatCannotBeDealtFromLogTheError) {
    struct Case {
        const char* weights;
        bool bWithRows;
        int32_t offers;
        bool bShortLogged;
    };
    // Four or six weights are logged as an error but still deal six offers. Weights adding up to
    // 0, as in 5 + -5, deal none. The last case has usable weights but no goods, and it alone logs
    // the short roll.
    for (const Case& c :
         {Case{"10|10|10|10", true, 6, false}, Case{"1|1|1|1|1|1", true, 6, false}, Case{"0|0|0|0|0", true, 0, false},
          Case{"5|-5|0|0|0", true, 0, false}, Case{"10|10|10|10", false, 0, true}}) {
        platform::ResetProcessState();
        // The reset above drops the process state, so the tables are registered again before rows
        // are loaded into them.
        AllTableDefines::RegisteAllTables();
        LoadShopItems(c.bWithRows, c.bWithRows);
        LoadWeights(c.weights);
        // The capture lives for one pass, so a line logged for one weight list cannot satisfy the
        // check of the next.
        test::CapturedLog log;
        CPack market(kMarket);
        RandMarketPackItem(market, Input(true));
        EXPECT_EQ(market.Count(), c.offers) << c.weights;
        EXPECT_TRUE(log.Contains("refreshconsume.csv shoprate error")) << c.weights;
        EXPECT_EQ(log.Contains("market roll: the item table offered 0 of 6 rows"), c.bShortLogged) << c.weights;
    }
}

}  // namespace
}  // namespace tolvane
