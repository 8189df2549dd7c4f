/*
 * Covers the rule side of the shared table helper: level gains for heroes and fates, shop lists,
 * recommended maps, recharge counts, pool tasks and random maps. Each test registers the tables it
 * needs, then changes role records, the main hero or server counters between calls, since many
 * answers combine static rows with this live state. The order inside a test matters: some checks
 * need a table or the main hero to be absent still, and the shop lists are built once and then
 * kept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TableCommonFixture.h"
#include "character/CharInfo.h"
#include "character/HeroRecords.h"
#include "character/WarOfFogDataInfo.h"
#include "features/activities/GameQuestMgr.h"
#include "settings/CommonXML.h"
#include "tables/CDiamondTable.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CFateTables.h"
#include "tables/CShopTable.h"
#include "tables/CTaskPoolTables.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using test::TableText;

class TableCommonShopTest : public test::TableCommonFixture {};

// The out value is the level the experience alone would reach, and the return value is the gain
// after capping that at the main hero's level. With 50 + 300 = 350 points, level 11 takes 100 and
// level 12 takes 200; the 50 left fall short of 500, so the out value is 12. A main hero of level
// 11 cuts the gain to 1 but leaves the 12.
TEST_F(TableCommonShopTest, ExperienceBuysLevelsUpToTheMainHero) {
    using enum CExp_HeroTable::eExp_HeroCSV_Enum;
    Registered<CExp_HeroTable>(TableText(5)
                                   .Row({{eExp_Level, "11"}, {eExp_NeedExp, "100"}})
                                   .Row({{eExp_Level, "12"}, {eExp_NeedExp, "200"}})
                                   .Row({{eExp_Level, "13"}, {eExp_NeedExp, "500"}}));
    CHero hero;
    hero.SetLevel(10);
    hero.SetExp(50);
    struct Case {
        int32_t mainLevel;
        int64_t add;
        int32_t want, outLevel;
    };
    // The last three cases test the edges: 50 + 49 = 99 misses level 11 by one point, 50 + 50 =
    // 100 reaches it exactly, and a huge sum stops at 13, the last row.
    for (const Case& c : {Case{13, 300, 2, 12}, Case{11, 300, 1, 12}, Case{12, 300, 2, 12}, Case{20, 49, 0, 10},
                          Case{20, 50, 1, 11}, Case{20, 100000, 3, 13}}) {
        SetMainHeroLevel(c.mainLevel);
        int32_t out = 0;
        // The one hero serves all cases, so the call must only calculate and leave its level and
        // experience alone.
        EXPECT_EQ(Common().GetCanAddHeroLevel(&hero, c.add, out), c.want) << c.mainLevel << "/" << c.add;
        EXPECT_EQ(out, c.outLevel) << c.mainLevel << "/" << c.add;
    }
    // Without a main hero the cap is level 1.
    GameHeroMgr::GetInstance().ClearAll();
    int32_t out = 0;
    // With a cap of 1 and a hero at 10 the gain is 1 - 10 = -9; it is not held at 0.
    EXPECT_EQ(Common().GetCanAddHeroLevel(&hero, 300, out), -9);
}

TEST_F(TableCommonShopTest, FateExperience) {
    using enum CFateTable::eFateCSV_Enum;
    // Row 8 has no experience of its own, so it yields 0, as the unknown ids 9 and 0 do.
    Registered<CFateTable>(TableText(5).Row({{eFat_ID, "7"}, {eFat_Exp, "40"}}).Row({{eFat_ID, "8"}}));
    auto& levels = Registered<CFateLevelTable>(TableText(3)
                                                   .Row({{0, "1"}, {1, "1"}, {2, "10"}})
                                                   .Row({{0, "2"}, {1, "1"}, {2, "20"}})
                                                   .Row({{0, "3"}, {1, "1"}, {2, "30"}}));
    (void)levels;
    // Adding 0.5 before the fraction is cut rounds to the nearest whole: 3 points at level 1 give
    // 3 x 0.5 + 0.5 = 2, on top of the 40 from the table.
    CommonXML::Instance().m_fFateLevelExpScale = 0.5f;
    struct Case {
        int32_t id, level, exp, want;
    };
    // Level 3 has 10 + 20 below it: (30 + 5) x 0.5 + 0.5 = 18.
    for (const Case& c : {Case{7, 1, 0, 40}, Case{7, 0, 0, 40}, Case{7, 1, 3, 42}, Case{7, 3, 5, 58}, Case{8, 1, 0, 0},
                          Case{9, 1, 0, 0}, Case{0, 1, 0, 0}}) {
        EXPECT_EQ(Common().GetFateAddLevelExp(c.id, c.level, c.exp), c.want) << c.id << "/" << c.level << "/" << c.exp;
    }
    CFate fate;
    fate.SetOnlyID(1);
    fate.SetLevel(1);
    fate.SetExp(5);
    int32_t out = 0;
    // 5 + 30: level 1 takes 10, level 2 takes 20, 5 is left for level 3.
    EXPECT_EQ(Common().GetCanAddFateLevel(&fate, 30, out), 2);
    // The out value is the level reached, 1 + 2; the 5 left are short of the 30 that level 3 asks
    // for.
    EXPECT_EQ(out, 3);
}

TEST_F(TableCommonShopTest, ShopListsByTypeLeaveOutHiddenAndLaterRows) {
    using enum CShopTable::eShopCSV_Enum;
    Registered<CShopTable>(
        TableText(16)
            .Row({{eSho_ID, "1"},
                  {eSho_Type, "Hero"},
                  {eSho_SubjectMatterID, "201"},
                  {eSho_QuestID, "11"},
                  {eSho_CanBuyCount, "1"}})
            .Row({{eSho_ID, "2"}, {eSho_Type, "Hero"}, {eSho_SubjectMatterID, "202"}, {eSho_Hide, "1"}})
            .Row({{eSho_ID, "3"},
                  {eSho_Type, "WuPin"},
                  {eSho_SubjectMatterID, "301"},
                  {eSho_VersionByServerContorl, "2"}})
            .Row({{eSho_ID, "4"},
                  {eSho_Type, "Hero"},
                  {eSho_SubjectMatterID, "203"},
                  {eSho_QuestID, "12"},
                  {eSho_CanBuyCount, "1"}}));
    // Must come before the first query, since that builds the lists. Version 1 keeps out row 3,
    // which asks for 2.
    GameLogicManager::GetInstance().m_nVersionByServerContorl = 1;
    EXPECT_EQ(Common().GetShopItemCount(0), 4) << "type 0 counts every row, hidden ones too";
    EXPECT_EQ(Common().GetShopItemCount(eShop_TypeScope::eType_Hero), 2);
    EXPECT_EQ(Common().GetShopItemCount(eShop_TypeScope::eType_WuPin), 0);
    EXPECT_EQ(Common().GetShopPairByMatterID(eShop_TypeScope::eType_Hero, 202), nullptr);
    ASSERT_NE(Common().GetShopPairByMatterID(eShop_TypeScope::eType_Hero, 203), nullptr);
    EXPECT_EQ(Common().GetShopPairByMatterID(eShop_TypeScope::eType_Hero, 203)->m_nID, 4);
    // Type 0 works as a wildcard for counting but not for this lookup.
    EXPECT_EQ(Common().GetShopPairByMatterID(0, 203), nullptr);

    // Built once: a later content version does not bring row 3 in.
    GameLogicManager::GetInstance().m_nVersionByServerContorl = 5;
    EXPECT_EQ(Common().GetShopItemCount(eShop_TypeScope::eType_WuPin), 0);

    // Purchases are counted by quest id, not by shop id. Quest 12 belongs to row 4, which sells
    // hero 203; quest 11 has no purchase, so hero 201 is not listed.
    GameQuestMgr::GetInstance().SetShop_Server(12, 1);
    EXPECT_EQ(Common().GetByShopHeroCount(), 1);
    std::vector<int32_t> heroes;
    Common().GetByShopHeroID(heroes);
    EXPECT_EQ(heroes, std::vector<int32_t>{203});
}

TEST_F(TableCommonShopTest, RecommendedMapFollowsTheExploredEntries) {
    using enum CWorldMapAreaCfgTable::eWorldMapAreaCfgCSV_Enum;
    auto& areas = Registered<CWorldMapAreaCfgTable>(
        TableText(14)
            .Row({{eWor_ID, "1"}, {eWor_MapInfos, "301*0*1|302*0*1|303*0*1"}, {eWor_UnLockMapID, "401"}})
            .Row({{eWor_ID, "2"}, {eWor_MapInfos, "401*0*1"}, {eWor_UnLockMapID, "501"}}));
    const CWorldMapAreaCfgPair* area = areas.GetWorldMapAreaCfgPair(1);
    const auto explored = [&](int32_t map) {
        auto fog = Fog(map);
        fog->m_bUnLock = true;
        fog->m_bDoneFirstFullExplore = true;
    };
    EXPECT_EQ(Common().GetRecommendMapID({area}, 0), 0);
    EXPECT_FALSE(Common().IsUnLock(area));
    Fog(301)->m_bUnLock = true;
    EXPECT_TRUE(Common().IsUnLock(area));
    EXPECT_EQ(Common().GetRecommendMapID({area}, 0), 301);
    explored(301);
    explored(302);
    // Map 303 has no fog record at this point, yet it is suggested as the entry after the last
    // explored one.
    EXPECT_EQ(Common().GetRecommendMapID({area}, 0), 303);
    EXPECT_FALSE(Common().IsPassMapArena(area));
    explored(303);
    // With all three entries explored the answer moves on to the map the area unlocks, 401.
    EXPECT_EQ(Common().GetRecommendMapID({area}, 0), 401);
    EXPECT_TRUE(Common().IsPassMapArena(area));
    EXPECT_TRUE(Common().IsPassMapArena(1));
    EXPECT_FALSE(Common().IsPassMapArena(2));
    // A later area overwrites the answer; areas before the current one are
    // skipped.
    Fog(401)->m_bUnLock = true;
    EXPECT_EQ(Common().GetRecommendMapID({area, areas.GetWorldMapAreaCfgPair(2)}, 0), 401);
    // Area 1 lies before the current area 2, and no other is passed in, so the answer is 0.
    EXPECT_EQ(Common().GetRecommendMapID({area}, 2), 0);
}

TEST_F(TableCommonShopTest, RechargeCountsFollowTheServerCounters) {
    using enum CDiamondTable::eDiamondCSV_Enum;
    CommonXML::Instance().m_nExperienceCount = 3;
    EXPECT_EQ(Common().GetExperienceMaxCount(), 3) << "no table";
    // One-time packs (buy count 1) 1 and 2 are restorable; 3 is a VIP row
    // that can be bought twice.
    auto& diamonds =
        Registered<CDiamondTable>(TableText(40)
                                      .Row({{eDia_ID, "1"},
                                            {eDia_RMB, "6"},
                                            {eDia_RMBES, "1"},
                                            {eDia_VipLevel, "1"},
                                            {eDia_CanBuyCount, "1"},
                                            {eDia_QuestID, "21"}})
                                      .Row({{eDia_ID, "2"},
                                            {eDia_RMB, "6"},
                                            {eDia_RMBES, "1"},
                                            {eDia_VipLevel, "2"},
                                            {eDia_CanBuyCount, "1"},
                                            {eDia_QuestID, "22"}})
                                      .Row({{eDia_ID, "3"},
                                            {eDia_RMB, "6"},
                                            {eDia_RMBES, "1"},
                                            {eDia_VipLevel, "3"},
                                            {eDia_CanBuyCount, "2"},
                                            {eDia_QuestID, "23"}})
                                      .Row({{eDia_ID, "4"}, {eDia_RMB, "6"}, {eDia_RMBES, "1"}, {eDia_QuestID, "24"}}));
    GameQuestMgr& counters = GameQuestMgr::GetInstance();
    counters.SetDiamond_Server(22, 1);
    counters.SetDiamond_Server(23, 1);
    // Row 4 has no VIP level, so its five purchases add nothing: the count is 3 plus one each for
    // rows 2 and 3.
    counters.SetDiamond_Server(24, 5);
    EXPECT_EQ(Common().GetExperienceMaxCount(), 3) << "no main hero";
    SetMainHeroLevel(10);
    EXPECT_EQ(Common().GetExperienceMaxCount(), 5) << "VIP rows 2 and 3 were bought";
    EXPECT_FALSE(Common().IsByVip(1));
    EXPECT_TRUE(Common().IsByVip(2));
    EXPECT_FALSE(Common().IsByVip(3)) << "not a restorable pack";
    EXPECT_EQ(Common().GetRecoverVipCount(), 1);
    counters.SetDiamond_Server(21, 1);
    EXPECT_EQ(Common().GetRecoverVipCount(), 2);

    EXPECT_TRUE(TableCommon::IsShowDiamond(nullptr, false));
    EXPECT_FALSE(TableCommon::IsShowDiamond(diamonds.GetDiamondPair(1), false));
    EXPECT_TRUE(TableCommon::IsShowDiamond(diamonds.GetDiamondPair(1), true));
    // Without the flag no row is shown, so even index 0 is null. With it, indexes start at 0: 1 is
    // the second row and 4 is one past the last.
    EXPECT_EQ(Common().GetDiamondPairByIndex(0, false), nullptr);
    EXPECT_EQ(Common().GetDiamondPairByIndex(1, true), diamonds.GetDiamondPair(2));
    EXPECT_EQ(Common().GetDiamondPairByIndex(4, true), nullptr);
    EXPECT_EQ(Common().GetDiamondPairByIndex(-1, true), nullptr);
}

TEST_F(TableCommonShopTest, PoolTasksOfferTheFirstFittingRowOfEachChildType) {
    using enum CTaskPoolExTable::eTaskPoolExCSV_Enum;
    const auto row = [](const char* id, const char* type, const char* child, const char* reward, const char* min,
                        const char* max) {
        return TableText::Cells{
            {eTas_ID, id},     {eTas_TaskType, type}, {eTas_TaskChildType, child}, {eTas_RewardValue, reward},
            {eTas_MinLv, min}, {eTas_MaxLv, max}};
    };
    Registered<CTaskPoolExTable>(TableText(14)
                                     .Row(row("1", "Main", "Battle", "31", "1", "9"))
                                     .Row(row("2", "Main", "Battle", "32", "10", "20"))
                                     .Row(row("3", "Main", "Battle", "33", "10", "20"))
                                     .Row(row("4", "Main", "Sign", "0", "10", "20"))
                                     .Row(row("5", "Day", "Sign", "0", "1", "20"))
                                     .Row(row("6", "Day", "Sign", "0", "1", "20"))
                                     .Row(row("7", "Day", "Battle", "0", "30", "40")));
    const auto ids = [](const std::vector<const CTaskPoolExPair*>& list) {
        std::vector<int32_t> out;
        for (const auto* pair : list) out.push_back(pair->m_nID);
        return out;
    };
    // Level 12 fits rows 2 to 6. Rows 2 and 3 share both types, as do 5 and 6, and the earlier one
    // wins; the Main row 4 of child type Sign is not offered.
    EXPECT_EQ(ids(Common().GetTaskPoolExList(true, 12)), (std::vector<int32_t>{2, 5}));
    // The mark is kept under the reward value 32, which is row 2's, so row 3 with the same levels
    // moves up.
    GameQuestMgr::GetInstance().SetTaskPool_Server(32, 1);  // its reward was taken
    EXPECT_EQ(ids(Common().GetTaskPoolExList(true, 12)), (std::vector<int32_t>{3, 5}));
    // Passing false leaves the Main rows out; at level 35 only row 7, for 30 to 40, fits.
    EXPECT_EQ(ids(Common().GetTaskPoolExList(false, 12)), std::vector<int32_t>{5});
    EXPECT_EQ(ids(Common().GetTaskPoolExList(true, 35)), std::vector<int32_t>{7});
}

TEST_F(TableCommonShopTest, RandomMapsOfResetMaps) {
    using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;
    Registered<CWorldMapCfgTable>(TableText(56)
                                      .Row({{eWor_MapId, "101"}, {eWor_ResetMapPoint, "true"}})
                                      .Row({{eWor_MapId, "102"}})
                                      .Row({{eWor_MapId, "103"}, {eWor_ResetMapPoint, "true"}}));
    EXPECT_FALSE(Common().GetRandMap(0).has_value());
    EXPECT_FALSE(Common().GetRandMap(102).has_value()) << "its points are not reset";
    EXPECT_FALSE(Common().GetRandMap(101).has_value()) << "no difficulties and no top explored map";
    // No row has id 999, and the answer is then the list of all maps whose points are reset.
    const auto all = Common().GetRandMap(999);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(*all, (std::vector<int32_t>{101, 103}));
}

}  // namespace
}  // namespace tolvane
