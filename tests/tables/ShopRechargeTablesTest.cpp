/*
 * Loads small in-memory tables into the shop, recharge, fund, gift, sign-in and refresh-cost
 * classes and checks what comes out. A test lists rows as column and text pairs, LoadInto parses
 * them into a table object, and the assertions then read rows by id, through group lookups or as
 * saved text. Some malformed cells are skipped or read as a default while others end the load, and
 * the tests pin down which is which. Recharge packs need a further step after loading, since
 * InitServerData decides which of them are shown. Process-wide state is reset around each test,
 * and again inside loops that load one bad value after another.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CommonDefine.h"
#include "platform/ProcessState.h"
#include "tables/CDiamondTable.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CShopTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using test::TableText;

// Resetting on both sides means a test neither starts from what earlier code in the same process
// left behind nor passes its own changes on.
class ShopRechargeTablesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

// ---- shops ----

TEST_F(ShopRechargeTablesTest, ShelfOfferTypesDifferBetweenTheGeneralAndTheOtherShops) {
    CShopTable shop;
    // A type cell may be a key with a label after the bar, as in "Hero|英雄", or a bare key such as
    // "WuPin"; both forms resolve to the enum value.
    ASSERT_TRUE(TableText(16)
                    .Row({{eShelf_ID, "1"}, {eShelf_Type, "Hero|英雄"}, {eShelf_Price, "-3"}})
                    .Row({{eShelf_ID, "2"}, {eShelf_Type, "WuPin"}, {eShelf_Price, "50"}})
                    .LoadInto(shop));
    EXPECT_EQ(CShopTable::GetType(shop.GetShopPair(1)->m_strType), eShop_TypeScope::eType_Hero);
    EXPECT_EQ(CShopTable::GetType(shop.GetShopPair(2)->m_strType), eShop_TypeScope::eType_WuPin);
    // A negative price is kept as read, with no clamping to zero.
    EXPECT_EQ(shop.GetShopPair(1)->m_sPrice.GetData(), -3);
    EXPECT_EQ(shop.GetShopPair(2)->m_sPrice.GetData(), 50);

    // The secret shop has its own type set in which WuPin is 1 and Hero is unknown, so numbers
    // from one shop's enum must not be used with another's.
    CSecretShopTable secret;
    ASSERT_TRUE(TableText(16).Row({{eShelf_ID, "1"}, {eShelf_Type, "WuPin"}}).LoadInto(secret));
    // The capture has to exist before the lookups below, because the unknown key is reported
    // through the log as well as by the return value 0.
    test::CapturedLog log;
    EXPECT_EQ(CSecretShopTable::GetType("WuPin"), 1);
    EXPECT_EQ(CSecretShopTable::GetType("Hero"), 0);
    EXPECT_TRUE(log.Contains("错误的枚举类型！str=Hero"));
    std::string name, key;
    EXPECT_FALSE(CSecretShopTable::GetTypeString(2, name, key));
    EXPECT_TRUE(CSecretShopTable::GetTypeString(1, name, key));
    EXPECT_EQ(name, "WuPin");
    EXPECT_EQ(key, "WuPin");
    EXPECT_FALSE(CShopTable::GetTypeString(3, name, key));
}

TEST_F(ShopRechargeTablesTest, ShelfObtainedItemsGroupsAndLookups) {
    CShopTable shop;
    // The obtain cell splits on bars into "1001*5", an empty piece, "1*2*3", "9" and "1002*1".
    // Only pieces with exactly two star-separated parts become items, so two remain and 1002 moves
    // up to index 1.
    ASSERT_TRUE(TableText(16)
                    .Row({{eShelf_ID, "1"},
                          {eShelf_Name, "甲"},
                          {eShelf_NameES, "A"},
                          {eShelf_SubjectMatterID, "7"},
                          {eShelf_ObtainItemInfo, "1001*5||1*2*3|9|1002*1"},
                          {eShelf_ShowID, "2"},
                          {eShelf_Hide, "1"}})
                    .Row({{eShelf_ID, "2"}, {eShelf_SubjectMatterID, "7"}, {eShelf_ShowID, "0"}})
                    .Row({{eShelf_ID, "3"}, {eShelf_ShowID, "2"}})
                    .LoadInto(shop));
    const CShopPair& first = *shop.GetShopPair(1);
    ASSERT_EQ(first.m_lstObtainItem.size(), 2u);
    EXPECT_EQ(first.m_lstObtainItem[1].m_nItemID, 1002);
    EXPECT_EQ(first.GetObtainItemCount(0), 5);
    // The list holds two items, so index 2 is just past the end. Out-of-range indexes, negative
    // ones and rows without items give a count of 1, not 0 or an error.
    EXPECT_EQ(first.GetObtainItemCount(2), 1);
    EXPECT_EQ(first.GetObtainItemCount(-1), 1);
    EXPECT_EQ(shop.GetShopPair(2)->GetObtainItemCount(0), 1);
    // Groups keep file order, here rows 1 and 3. Show id 0 forms an ordinary group from row 2,
    // while an id that no row uses gives null instead of an empty list.
    const auto* group = shop.GetList_ShowID(2);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[0]->m_nID, 1);
    EXPECT_EQ((*group)[1]->m_nID, 3);
    EXPECT_NE(shop.GetList_ShowID(0), nullptr);
    EXPECT_EQ(shop.GetList_ShowID(5), nullptr);
    // Rows 1 and 2 both carry subject id 7, and the earlier row wins.
    EXPECT_EQ(shop.GetShopPairByItemID(7), &first);  // hidden still found
    EXPECT_EQ(shop.m_mapTypeShopItem.Count(), 0);
    EXPECT_EQ(first.GetShopItemName(), "甲");
    // The switch sits on the shared instance, not on the row, so a row already loaded changes its
    // displayed name at once. strName() ignores it and keeps returning the first name column.
    CommonDefine::Instance().SetShowOldName(true);
    EXPECT_EQ(first.GetShopItemName(), "A");
    EXPECT_EQ(first.strName(), "甲");
}

TEST_F(ShopRechargeTablesTest, ShelfObtainedItemThatIsNoNumberEndsTheLoad) {
    test::CapturedLog log;
    CCartShopTable cart;
    // "1001*" has the two parts an item needs, but the second is no number. That fails the whole
    // load, unlike a piece with the wrong number of parts, which is merely dropped. Row 1, read
    // earlier, stays available and row 3 is never stored.
    EXPECT_FALSE(TableText(16)
                     .Row({{eShelf_ID, "1"}})
                     .Row({{eShelf_ID, "2"}, {eShelf_ObtainItemInfo, "1001*"}})
                     .Row({{eShelf_ID, "3"}})
                     .LoadInto(cart));
    EXPECT_NE(cart.GetCartShopPair(1), nullptr);
    EXPECT_EQ(cart.GetCartShopPair(3), nullptr);

    CArenaShopTable arena;
    // This table is filled by plain column positions; position 3 is the one that arrives as
    // m_nPrice.
    ASSERT_TRUE(TableText(5).Row({{0, "4"}, {1, "1001"}, {2, "3"}, {3, "20"}, {4, "2"}}).LoadInto(arena));
    EXPECT_EQ(arena.GetArenaShopPair(4)->m_nPrice, 20);
}

// ---- recharge packs ----

TEST_F(ShopRechargeTablesTest, DiamondPacksAreUnshownUntilTheServerListsThem) {
    using T = CDiamondTable;
    CDiamondTable table;
    // Prices may carry a currency sign or not: "￥6" gives 6 and "4.5" gives 4.5. The description
    // holds a backslash followed by the letter n, two characters that loading turns into one real
    // line break.
    ASSERT_TRUE(TableText(40)
                    .Row({{T::eDia_ID, "12"},
                          {T::eDia_RMB, "￥6"},
                          {T::eDia_RMBES, "$0.99"},
                          {T::eDia_IsShow, "True"},
                          {T::eDia_CanBuyCount, "1"},
                          {T::eDia_Desc, "a\\nb"}})
                    .Row({{T::eDia_ID, "15"}, {T::eDia_RMB, "30"}, {T::eDia_RMBES, "4.5"}, {T::eDia_CanBuyCount, "2"}})
                    .Row({{T::eDia_ID, "20"}, {T::eDia_RMB, "￥128"}, {T::eDia_RMBES, "$19.99"}})
                    .LoadInto(table));
    const CDiamondPair& pack = *table.GetDiamondPair(12);
    // The cell says "True", yet the pack starts hidden, because visibility is left to the server
    // list applied further down.
    EXPECT_FALSE(pack.m_bIsShow);
    EXPECT_EQ(pack.m_fRMB, 6.0f);
    EXPECT_EQ(pack.m_fRMBES, 0.99f);
    // The text accessor returns the cell with its sign, while m_fRMB holds the parsed number.
    EXPECT_EQ(pack.strRMB(), "￥6");
    EXPECT_EQ(pack.m_strDesc, "a\nb");
    EXPECT_EQ(table.GetDiamondPair(15)->m_fRMBES, 4.5f);
    // Pack 12 has a buy count of 1 and is listed; pack 15 with 2 and pack 20 with a blank cell are
    // not.
    EXPECT_EQ(table.m_lstRecover, (std::vector<int32_t>{12}));

    // An empty list counts as success, and so does one naming an id the table lacks, such as 99
    // below.
    EXPECT_TRUE(table.InitServerData(""));
    EXPECT_TRUE(table.InitServerData("12|15|99"));
    EXPECT_TRUE(table.GetDiamondPair(12)->m_bIsShow);
    EXPECT_TRUE(table.GetDiamondPair(15)->m_bIsShow);
    EXPECT_FALSE(table.GetDiamondPair(20)->m_bIsShow);
    // Marks accumulate: a later list without pack 15 does not hide it again.
    EXPECT_TRUE(table.InitServerData("12"));
    EXPECT_TRUE(table.GetDiamondPair(15)->m_bIsShow);

    // A bad piece stops the marking without throwing; the packs before it stay marked.
    CDiamondTable other;
    ASSERT_TRUE(TableText(40)
                    .Row({{T::eDia_ID, "1"}, {T::eDia_RMB, "1"}, {T::eDia_RMBES, "1"}})
                    .Row({{T::eDia_ID, "2"}, {T::eDia_RMB, "1"}, {T::eDia_RMBES, "1"}})
                    .LoadInto(other));
    test::CapturedLog log;
    // Pieces are applied from left to right, so 1 is marked, "x" stops the run with false, and 2
    // is never reached.
    EXPECT_FALSE(other.InitServerData("1|x|2"));
    EXPECT_TRUE(other.GetDiamondPair(1)->m_bIsShow);
    EXPECT_FALSE(other.GetDiamondPair(2)->m_bIsShow);
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(ShopRechargeTablesTest, DiamondPriceThatIsNoNumberEndsTheLoad) {
    using T = CDiamondTable;
    // The home-currency column drops only its own sign.
    for (const char* price : {"", "￥", "6元", "$1", "1..5"}) {
        // Each price starts from fresh process state, so one failed load cannot influence the
        // next.
        platform::ResetProcessState();
        test::CapturedLog log;
        CDiamondTable table;
        // The first two values leave nothing to parse, "6元" has trailing text, "$1" carries the
        // other column's sign and "1..5" is malformed. Row 1 comes first to show that rows read
        // before the failure survive.
        EXPECT_FALSE(TableText(40)
                         .Row({{T::eDia_ID, "1"}, {T::eDia_RMB, "1"}, {T::eDia_RMBES, "1"}})
                         .Row({{T::eDia_ID, "2"}, {T::eDia_RMB, price}, {T::eDia_RMBES, "1"}})
                         .LoadInto(table))
            << price;
        EXPECT_NE(table.GetDiamondPair(1), nullptr);
    }
}

TEST_F(ShopRechargeTablesTest, DiamondPricesThatAreNumbersButNotCentsLoadWithTheLaterPacks) {
    using T = CDiamondTable;
    CDiamondTable table;
    // A price only has to be a number once its sign is removed: three decimals and negative
    // amounts both load. Row 3 is there to prove that loading carried on past them.
    ASSERT_TRUE(TableText(40)
                    .Row({{T::eDia_ID, "1"}, {T::eDia_RMB, "￥6.000"}, {T::eDia_RMBES, "$0.999"}})
                    .Row({{T::eDia_ID, "2"}, {T::eDia_RMB, "￥-1"}, {T::eDia_RMBES, "1.25"}})
                    .Row({{T::eDia_ID, "3"}, {T::eDia_RMB, "￥30"}, {T::eDia_RMBES, "$4.99"}})
                    .LoadInto(table));
    EXPECT_EQ(table.GetDiamondPair(1)->m_fRMB, 6.0f);
    // The value is not rounded to cents, so 0.999 stays 0.999.
    EXPECT_EQ(table.GetDiamondPair(1)->m_fRMBES, 0.999f);
    EXPECT_EQ(table.GetDiamondPair(1)->strRMB(), "￥6.000");
    EXPECT_EQ(table.GetDiamondPair(2)->m_fRMB, -1.0f);
    ASSERT_NE(table.GetDiamondPair(3), nullptr);
    EXPECT_EQ(table.GetDiamondPair(3)->m_fRMBES, 4.99f);
}

TEST_F(ShopRechargeTablesTest, DiamondIndexesAndLookups) {
    using T = CDiamondTable;
    CDiamondTable table;
    // Both packs share the send string "p1", and only the first has buffs, items and a quest, so
    // the lookups below can show which row wins. The "bad" item piece does not fail the load.
    ASSERT_TRUE(TableText(40)
                    .Row({{T::eDia_ID, "1"},
                          {T::eDia_RMB, "1"},
                          {T::eDia_RMBES, "1"},
                          {T::eDia_GetBuff, "5|0|5"},
                          {T::eDia_ShowType, "VP|月卡"},
                          {T::eDia_TimesCard, "1"},
                          {T::eDia_CradTimeID, "1"},
                          {T::eDia_QuestID, "77"},
                          {T::eDia_CardQuestID, "66"},
                          {T::eDia_SendString, "p1"},
                          {T::eDia_GetItem, "1001*2|bad"}})
                    .Row({{T::eDia_ID, "2"},
                          {T::eDia_RMB, "1"},
                          {T::eDia_RMBES, "1"},
                          {T::eDia_ShowType, "Nope"},
                          {T::eDia_VipLevel, "3"},
                          {T::eDia_SendString, "p1"}})
                    .LoadInto(table));
    const CDiamondPair& first = *table.GetDiamondPair(1);
    // With "5|0|5" the first match wins, so 5 is at 0. Asking for 0 also answers 0 although that
    // entry sits at position 1, and an absent id gives -1.
    EXPECT_EQ(first.GetBuffIndexByID(5), 0);
    EXPECT_EQ(first.GetBuffIndexByID(0), 0);
    EXPECT_EQ(first.GetBuffIndexByID(9), -1);
    // The reverse index adds the pack id once per occurrence, so a buff listed twice yields the
    // same pack twice.
    EXPECT_EQ(*table.GetDiamondBuffList(5), (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(first.HaveItem());
    EXPECT_EQ(table.GetDiamondCountByType(eDiamond_ShowTypeScope::eShowType_VP), 1);
    EXPECT_EQ(table.GetDiamondCountByType(0), 1);  // unknown key groups under 0
    EXPECT_EQ(table.GetDiamondListByType(eDiamond_ShowTypeScope::eShowType_Day), nullptr);
    // The pack carries quest ids 77 and 66; the card lookup answers with the one from
    // eDia_QuestID.
    EXPECT_EQ(table.GetQuestByCard(1), 77);
    EXPECT_EQ(table.GetCardCount(), 1);
    EXPECT_EQ(table.GetDiamondPairBySendString("p1"), &first);
    EXPECT_EQ(table.GetDiamondPairBySendString(""), nullptr);
    ASSERT_EQ(table.GetExperienceList().size(), 1u);
    // The first pack leaves its VIP level blank, which is found under level 0.
    EXPECT_EQ(table.GetDiamondPairByVipLv(0), &first);
}

// ---- fund, gift, sign-in ----

TEST_F(ShopRechargeTablesTest, FundStepsGroupByPackInFirstOccurrenceOrder) {
    using T = CFundTable;
    CFundTable table;
    // A reward piece needs exactly an id and a count. In "1002*3||1003" only the first piece
    // qualifies, and the free rewards "1001" and "1*2*3" leave item id 0.
    ASSERT_TRUE(TableText(10)
                    .Row({{T::eFun_ID, "1"},
                          {T::eFun_DiamondID, "5"},
                          {T::eFun_FreeRewardItem, "1001*2"},
                          {T::eFun_RewardItem, "1002*3||1003"}})
                    .Row({{T::eFun_ID, "2"}, {T::eFun_DiamondID, "3"}, {T::eFun_FreeRewardItem, "1001"}})
                    .Row({{T::eFun_ID, "3"}, {T::eFun_DiamondID, "5"}, {T::eFun_FreeRewardItem, "1*2*3"}})
                    .LoadInto(table));
    std::vector<int32_t> packs;
    for (const auto& group : table.m_dicFund) packs.push_back(group.Key);
    // Pack 5 appears first in the file, so it precedes 3; the groups are not sorted by key.
    EXPECT_EQ(packs, (std::vector<int32_t>{5, 3}));
    const auto& five = *table.m_dicFund.Find(5);
    ASSERT_EQ(five.size(), 2u);
    EXPECT_EQ(five[0]->m_nID, 1);
    EXPECT_EQ(five[1]->m_nID, 3);
    EXPECT_EQ(table.GetFundPair(1)->m_pFreeReward.nCnt, 2);
    ASSERT_EQ(table.GetFundPair(1)->m_lstReward.size(), 1u);
    EXPECT_EQ(table.GetFundPair(2)->m_pFreeReward.nItemID, 0);
    EXPECT_EQ(table.GetFundPair(3)->m_pFreeReward.nItemID, 0);

    // A clear must not leave groups pointing at freed rows.
    table.ClearData();
    EXPECT_EQ(table.m_dicFund.Count(), 0);
}

TEST_F(ShopRechargeTablesTest, GiftRewardsSumAndGroupByType) {
    using T = CGiftTable;
    CGiftTable table;
    // The four pieces are stored as they stand, but the summed view merges the two entries for
    // item 10 into 2 + 5 = 7 and leaves out item id 0 and the zero count.
    ASSERT_TRUE(
        TableText(6)
            .Row({{T::eGif_ID, "1"}, {T::eGif_GiftType, "Day|每日"}, {T::eGif_RewardItem, "10*2|10*5|0*3|11*0"}})
            .Row({{T::eGif_ID, "2"}, {T::eGif_GiftType, "Month"}})
            .Row({{T::eGif_ID, "3"}, {T::eGif_GiftType, ""}})
            .LoadInto(table));
    const CGiftPair& gift = *table.GetGiftPair(1);
    EXPECT_EQ(gift.m_lstRewardItem.size(), 4u);
    const auto sums = gift.GetRewadItem();
    ASSERT_EQ(sums.Count(), 1);
    EXPECT_EQ(sums.Get(10), 7);
    // "Month" maps to 3 and a blank type falls into group 0. A type without gifts gives null, so
    // callers must check before using the list.
    EXPECT_EQ(table.GetGiftListByType(3)->front()->m_nID, 2);
    EXPECT_EQ(table.GetGiftListByType(0)->front()->m_nID, 3);
    EXPECT_EQ(table.GetGiftListByType(2), nullptr);
    std::string name, key;
    EXPECT_TRUE(CGiftTable::GetGiftTypeString(3, name, key));
    EXPECT_EQ(name, "Month");
    EXPECT_FALSE(CGiftTable::GetGiftTypeString(4, name, key));
    table.ClearData();
    EXPECT_EQ(table.GetGiftListByType(3), nullptr);

    CSigninTable signin;
    // The hero flag accepts "TRUE" in capitals, but the digit 1 reads as false.
    ASSERT_TRUE(TableText(7)
                    .Row({{CSigninTable::eSig_ID, "9"}, {CSigninTable::eSig_IsRewardHero, "TRUE"}})
                    .Row({{CSigninTable::eSig_ID, "1"}, {CSigninTable::eSig_IsRewardHero, "1"}})
                    .LoadInto(signin));
    EXPECT_EQ(signin.GetList().front()->m_nID, 9);  // file order is day order
    EXPECT_TRUE(signin.GetSigninPair(9)->m_bIsRewardHero);
    EXPECT_FALSE(signin.GetSigninPair(1)->m_bIsRewardHero);
}

// ---- writers ----

TEST_F(ShopRechargeTablesTest, SavingWritesKeysWithMemberNamesMarksAndTextsAsStored) {
    test::CapturedLog log;
    CSecretShopTable secret;
    ASSERT_TRUE(TableText(16)
                    .Row({{eShelf_ID, "1"}, {eShelf_Type, "WuPin|物品"}, {eShelf_ObtainItemInfo, "1001*5|x"}})
                    .Row({{eShelf_ID, "2"}, {eShelf_Type, "Hero"}})
                    .LoadInto(secret));
    const std::string shelf = test::SavedText(secret);
    // The label is replaced by the member name, so "WuPin|物品" is saved as "WuPin|WuPin". The
    // obtain text goes back unparsed, including the "x" that produced no item, and blank numbers
    // come out as 0. The leading line break ties the match to the start of a row.
    EXPECT_NE(shelf.find("\n1,,,,,WuPin|WuPin,0,0,0,,1001*5|x,0,0,0,0,0"), std::string::npos) << shelf;
    // Hero is not a secret shop type, so its cell is written empty.
    EXPECT_NE(shelf.find("\n2,,,,,,0,"), std::string::npos) << shelf;

    using D = CDiamondTable;
    CDiamondTable diamond;
    ASSERT_TRUE(TableText(40)
                    .Row({{D::eDia_ID, "12"}, {D::eDia_RMB, "￥6"}, {D::eDia_RMBES, "$0.99"}, {D::eDia_IsShow, "True"}})
                    .LoadInto(diamond));
    EXPECT_EQ(test::SavedText(diamond).find(",True,"), std::string::npos);  // loaded as not shown
    // Saving reflects the current shown mark, not the loaded cell, so "True" appears only after
    // the server list names the pack.
    ASSERT_TRUE(diamond.InitServerData("12"));
    const std::string packs = test::SavedText(diamond);
    EXPECT_NE(packs.find("\n12,,,,￥6,$0.99,"), std::string::npos) << packs;
    EXPECT_NE(packs.find(",True,"), std::string::npos) << packs;

    using R = CRefreshConsumeTable;
    CRefreshConsumeTable refresh;
    ASSERT_TRUE(TableText(30).Row({{R::eRef_id, "1"}, {R::eRef_WHMoneyRate, "0|60"}}).LoadInto(refresh));
    const std::string rates = test::SavedText(refresh);
    EXPECT_NE(rates.find("\n1,0,0|60,0,"), std::string::npos) << rates;
}

// ---- refresh cost ----

TEST_F(ShopRechargeTablesTest, RefreshConsumeFallsBackToTheLastRowAndCountsFreeUses) {
    using T = CRefreshConsumeTable;
    CRefreshConsumeTable table;
    // The two cost columns differ on purpose: one has its zeros in a single run at the top, the
    // other has them apart with a negative price between.
    ASSERT_TRUE(TableText(30)
                    .Row({{T::eRef_id, "1"}, {T::eRef_ArenaSilver, "0"}, {T::eRef_QiFuSliver, "0"}})
                    .Row({{T::eRef_id, "2"}, {T::eRef_ArenaSilver, "0"}, {T::eRef_QiFuSliver, "-5"}})
                    .Row({{T::eRef_id, "3"}, {T::eRef_ArenaSilver, "0"}, {T::eRef_QiFuSliver, "20"}})
                    .Row({{T::eRef_id, "4"}, {T::eRef_ArenaSilver, "50"}, {T::eRef_QiFuSliver, "0"}})
                    .Row({{T::eRef_id, "5"}, {T::eRef_ArenaSilver, "100"}, {T::eRef_QiFuSliver, "30"}})
                    .LoadInto(table));
    const CRefreshConsumePair* last = table.GetRefreshConsumePair(5);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(table.GetRefreshConsumePairEx(3), table.GetRefreshConsumePair(3));
    // An id that is not found, whether too large or negative, gets the last row, while the plain
    // lookup returns null for it.
    EXPECT_EQ(table.GetRefreshConsumePairEx(99), last);
    EXPECT_EQ(table.GetRefreshConsumePairEx(-1), last);
    EXPECT_EQ(table.GetRefreshConsumePair(99), nullptr);
    EXPECT_EQ(table.GetArenaFreeCount(), 3);
    // The zeros in rows 1 and 4 are both counted, so the count covers the whole table and does not
    // stop at the first paid row.
    EXPECT_EQ(table.GetQiFuFreeCount(), 2);  // negative prices are not free

    CRefreshConsumeTable empty;
    ASSERT_TRUE(TableText(30).LoadInto(empty));
    // With no rows there is nothing to fall back to, so even this lookup can return null.
    EXPECT_EQ(empty.GetRefreshConsumePairEx(1), nullptr);
}

TEST_F(ShopRechargeTablesTest, RefreshConsumeWineHouseQualityCountsReachedThresholds) {
    using T = CRefreshConsumeTable;
    CRefreshConsumeTable table;
    ASSERT_TRUE(TableText(30)
                    .Row({{T::eRef_id, "1"}, {T::eRef_WHMoneyRate, "0|60|90"}, {T::eRef_ShopMoneyRate, "10|20|30"}})
                    .LoadInto(table));
    const CRefreshConsumePair& row = *table.GetRefreshConsumePair(1);
    // The eRef_ShopMoneyRate column fills the member named for the market.
    EXPECT_EQ(row.m_lstMarketMoneyRate, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_TRUE(row.m_lstWHSliverRate.empty());
    // Quality is the number of thresholds in "0|60|90" that the roll reaches, equality included:
    // 59 reaches one, 60 two, 95 three and -1 none.
    const struct {
        int32_t nRoll;
        int32_t nQuality;
    } cases[] = {{59, 1}, {60, 2}, {95, 3}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(row.GetQualityByWHValue(false, c.nRoll), c.nQuality) << c.nRoll;
    // The first argument picks the silver list. With no thresholds to count the result is 1, even
    // for a roll that would score 0 against the money list.
    EXPECT_EQ(row.GetQualityByWHValue(true, -1), 1);  // empty silver list
}

TEST_F(ShopRechargeTablesTest, RefreshConsumeRateWithAnEmptyPieceEndsTheLoad) {
    using T = CRefreshConsumeTable;
    for (const char* rate : {"10||30", "10|20|", "x"}) {
        platform::ResetProcessState();
        test::CapturedLog log;
        CRefreshConsumeTable table;
        // The rates fail through an empty middle piece, an empty piece after the last bar and
        // plain text. Row 1 shows that the mine rate column is not held to this, since "any||text"
        // loads there; row 3 is never reached.
        EXPECT_FALSE(TableText(30)
                         .Row({{T::eRef_id, "1"}, {T::eRef_MineMoneyRate, "any||text"}})
                         .Row({{T::eRef_id, "2"}, {T::eRef_ShopSliverRate, rate}})
                         .Row({{T::eRef_id, "3"}})
                         .LoadInto(table))
            << rate;
        EXPECT_NE(table.GetRefreshConsumePair(1), nullptr);
        EXPECT_EQ(table.GetRefreshConsumePair(3), nullptr);
    }
}

}  // namespace
}  // namespace tolvane
