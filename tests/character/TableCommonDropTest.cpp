/*
 * Checks how drop rows become item lists, training totals and monster levels. Tables are loaded
 * from text rows, and the random source is scripted so that each outcome is exact. A row's draw
 * takes one number for how many draws to make, then one roll per draw, which is walked along the
 * element weights. Scripts must follow that order, and several tests end by checking that no
 * scripted number is left over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "TableCommonFixture.h"
#include "messages/ItemRecords.h"
#include "tables/CDropItemTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using test::TableText;

// Adds drop table loading and lookup to the shared fixture. LoadDrops must run before Drop, which
// looks rows up in the registered table.
class TableCommonDropTest : public test::TableCommonFixture {
protected:
    // Drop rows: id, minimum and maximum draws, "kind*item*weight|...".
    void LoadDrops(std::initializer_list<std::vector<std::string>> rows) {
        TableText text(4);
        for (const auto& row : rows) text.Row({{0, row[0]}, {1, row[1]}, {2, row[2]}, {3, row[3]}});
        Registered<CDropItemTable>(text);
    }
    const CDropItemPair* Drop(int32_t nID) { return CDropItemTable::Instance()->GetDropItemPair(nID); }

    static std::vector<int32_t> Items(const TableCommon::DropList& list) {
        std::vector<int32_t> ids;
        for (const auto* element : list) ids.push_back(element->m_nItemID);
        return ids;
    }
};

TEST_F(TableCommonDropTest, DrawsWalkTheWeightsInTableOrder) {
    LoadDrops({{"1", "2", "2", "1*1001*100000"}, {"2", "1", "1", "1*1001*30000|1*1002*20000"}});
    // Two draws of the only element: the row's own element, twice.
    Script({2, 0, 99999});
    // The script reads as a count of 2, then rolls 0 and 99999. The count is taken from the random
    // source even though minimum and maximum are both 2.
    const auto twice = Common().GetRandDropItem(Drop(1));
    ASSERT_EQ(twice.size(), 2u);
    // Results point into the table row and are not copies, so they are usable only as long as the
    // loaded table is.
    EXPECT_EQ(twice[0], &Drop(1)->m_lstElement[0]);
    EXPECT_EQ(twice[1], twice[0]);

    struct Case {
        int32_t r;
        std::vector<int32_t> want;
    };
    // Weights 30000 and 20000 give 1001 the rolls 0 to 29999 and 1002 the rolls 30000 to 49999.
    // From 50000 on no element is hit and the draw yields nothing.
    for (const Case& c : {Case{0, {1001}}, Case{29999, {1001}}, Case{30000, {1002}}, Case{49999, {1002}},
                          Case{50000, {}}, Case{99999, {}}}) {
        Script({1, c.r});
        EXPECT_EQ(Items(Common().GetRandDropItem(Drop(2))), c.want) << c.r;
    }
    EXPECT_TRUE(m_random->ints.empty());
}

TEST_F(TableCommonDropTest, AnOwnedOnceItemPassesItsHitOn) {
    // The bag needs the item rows to hold the owned item.
    CsvExWrapper* items = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
    ASSERT_TRUE(TableText(49)
                    .Row({{0, "1001"}, {4, "Material"}})
                    .Row({{0, "3001"}, {4, "Material"}})
                    .Row({{0, "3002"}, {4, "Material"}})
                    .LoadInto(*items));
    LoadDrops({{"1", "1", "1", "4*3001*50000|1*1001*50000"}, {"2", "3", "3", "4*3002*50000|1*1001*50000"}});
    GiveItem(3001, 1, ePackType::eType_Pack);

    // Owned already: the hit passes to the next element.
    Script({1, 10});
    // Roll 10 falls in the share of 3001, which has kind 4 and is already in the bag, so the next
    // element, 1001, is taken.
    EXPECT_EQ(Items(Common().GetRandDropItem(Drop(1))), std::vector<int32_t>{1001});

    // Not owned: the first hit takes it, the second passes on, a miss on
    // the owned-once element's share alone gives nothing more.
    Script({3, 0, 20000, 70000});
    // Roll 0 takes 3002. Roll 20000 lands in the same share, but 3002 has now been drawn in this
    // call, so it passes to 1001. Roll 70000 is in the share of 1001 itself.
    EXPECT_EQ(Items(Common().GetRandDropItem(Drop(2))), (std::vector<int32_t>{3002, 1001, 1001}));
}

TEST_F(TableCommonDropTest, RowsThatDropNothing) {
    LoadDrops({{"1", "1", "0", "1*1001*100000"},
               {"2", "1", "3", ""},
               {"3", "-2", "0", "1*1001*100000"},
               {"4", "0", "1", "1*1001*100000"}});
    EXPECT_TRUE(Common().GetRandDropItem(nullptr).empty());
    EXPECT_TRUE(Common().GetRandDropItem(Drop(1)).empty());  // maximum 0
    EXPECT_TRUE(Common().GetRandDropItem(Drop(2)).empty());  // no elements
    EXPECT_TRUE(Common().GetRandDropItem(Drop(3)).empty());  // maximum 0
    // Row 4 allows 0 or 1 draws. The scripted count is 0, so no roll follows it.
    Script({0});                                             // zero draws
    EXPECT_TRUE(Common().GetRandDropItem(Drop(4)).empty());
    // Looking up by id tells a missing row apart from an empty drop: id 99 gives no value, while a
    // null row pointer above gives an empty list.
    EXPECT_FALSE(Common().GetRandDropItem(99).has_value());
    EXPECT_TRUE(m_random->ints.empty());
}

TEST_F(TableCommonDropTest, DropListsJoinTheRowsThatExist) {
    LoadDrops({{"7", "1", "1", "1*1001*100000"}, {"8", "1", "1", "1*1002*100000"}});
    EXPECT_FALSE(Common().GetDropItem(std::vector<int32_t>{}).has_value());
    EXPECT_FALSE(Common().GetDropItem(std::vector<int32_t>{5, 6}).has_value());
    // Id 5 has no row and uses up no numbers, so the script covers row 7 alone: one draw, roll 0.
    Script({1, 0});
    auto only = Common().GetDropItem(std::vector<int32_t>{5, 7});
    ASSERT_TRUE(only.has_value());
    EXPECT_EQ(Items(*only), std::vector<int32_t>{1001});
    Script({1, 0, 1, 0});
    // Results follow the order of the ids asked for, not the table: row 8 gives 1002 first, then
    // row 7 gives 1001, and 99 is skipped.
    auto both = Common().GetDropItem(std::vector<int32_t>{8, 99, 7});
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(Items(*both), (std::vector<int32_t>{1002, 1001}));
}

TEST_F(TableCommonDropTest, TrainingDropsTotalByKey) {
    using enum CSceneMapPointTable::eSceneMapPointCSV_Enum;
    LoadDrops({{"1", "5", "5", "5*200*25000|5*50*25000|6*7*25000|1*1001*25000"}});
    // Pool 1 names drop rows 9 and 1, of which only 1 exists. Pool 2 names just the absent 9 and
    // pool 3 names none, so the last two yield no value.
    auto& pools = Registered<CSceneMapPointTable>(TableText(48)
                                                      .Row({{eSce_ID, "1"}, {eSce_LiLianDropID, "9|1"}})
                                                      .Row({{eSce_ID, "2"}, {eSce_LiLianDropID, "9"}})
                                                      .Row({{eSce_ID, "3"}}));
    // One roll of five draws: every element once, the item twice.
    Script({5, 0, 25000, 50000, 75000, 99999});
    const auto totals = Common().GetLiLianDropItem(pools.GetSceneMapPointPair(1));
    ASSERT_TRUE(totals.has_value());
    // Kind 5 adds its amounts under key 1, 200 + 50 = 250, and kind 6 puts 7 under key 3. Rolls
    // 75000 and 99999 both hit item 1001, which is counted under its own id. The map makes the
    // comparison independent of the order of the totals.
    std::map<int32_t, int32_t> got;
    for (const auto& [key, value] : *totals) got[key] = value;
    EXPECT_EQ(got, (std::map<int32_t, int32_t>{{1, 250}, {3, 7}, {1001, 2}}));
    EXPECT_TRUE(m_random->ints.empty());

    EXPECT_FALSE(Common().GetLiLianDropItem(pools.GetSceneMapPointPair(2)).has_value());
    EXPECT_FALSE(Common().GetLiLianDropItem(pools.GetSceneMapPointPair(3)).has_value());
    EXPECT_FALSE(Common().GetDropItem(pools.GetSceneMapPointPair(3)).has_value());
    // The cast picks the overload that takes a pool row; a null row answers like a pool without
    // drops.
    EXPECT_FALSE(Common().GetDropItem(static_cast<const CSceneMapPointPair*>(nullptr)).has_value());
}

TEST_F(TableCommonDropTest, RandomMonsterLevelOfAMap) {
    using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;
    using enum CSceneMapPointTable::eSceneMapPointCSV_Enum;
    // This has to run before the pool table is registered below.
    EXPECT_TRUE(Common().GetRandMonsterLevel(101, false).empty());  // no pool rows
    Registered<CSceneMapPointTable>(TableText(48).Row({{eSce_ID, "4"}}));
    auto& maps =
        Registered<CWorldMapCfgTable>(TableText(56).Row({{eWor_MapId, "101"}, {eWor_RandMonsterMaxLevel, "4"}}));
    EXPECT_EQ(Common().GetRandMonsterLevel(101, true), std::vector<int32_t>{4});
    EXPECT_EQ(TableCommon::RandMonsterMaxLevel(maps.GetWorldMapCfgPair(101)), 4);
    EXPECT_EQ(TableCommon::RandMonsterMaxLevel(nullptr), 0);
    // The capture must exist before the call whose message it is to hold. Map 7 has no row, so the
    // list is empty and the log names the id.
    test::CapturedLog log;
    EXPECT_TRUE(Common().GetRandMonsterLevel(7, false).empty());
    EXPECT_TRUE(log.Contains("GetRandMonsterID，nMapID=7"));
}

}  // namespace
}  // namespace tolvane
