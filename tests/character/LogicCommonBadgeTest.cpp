/*
 * Drives the checks that decide whether a menu badge is shown, and compares their answers with
 * hand-worked cases. A test registers the table rows it needs, sets limits in the shared settings,
 * then changes role data, counters or roster units and asks the logic object again. Most steps
 * change a single condition, so the order of calls matters: a later expectation builds on the
 * state left by the earlier ones. The last test turns this round and checks that asking leaves the
 * saved role unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "LogicServiceFixture.h"
#include "character/CWSInfo.h"
#include "character/ItemDataInfo.h"
#include "character/MasterDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/shops/VPRcLogic.h"
#include "player/CCharItem.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/CIntensifyTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CTaskPoolTables.h"
#include "tables/CWorldMapAreaTables.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ServerHero.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainHomeLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

class LogicCommonBadgeTest : public test::LogicServiceFixture {
protected:
    // Writes a counter through the same entry that takes server values, so the checks read it from
    // the task manager as usual.
    static void Count(int32_t nID, int32_t nValue) { GameTaskCountMgr::GetInstance().SetTask_Server(nID, nValue); }

    // A roster unit, as the server's hero answer adds one.
    static std::shared_ptr<CHero> Unit(int64_t lOnlyID, eHeroState eState) {
        return test::AddServerHero(test::HeroRecord(lOnlyID, 10, eState));
    }

    // Refresh prices: one row per use number, with its arena and quick-stake
    // prices.
    struct Price {
        int32_t id, arena, quick;
    };
    // Replaces the refresh prices for the current test. The arena and quick-stake checks read
    // different columns of the same rows, so a row can be free for one and cost something for the
    // other.
    static void RefreshRows(std::initializer_list<Price> prices) {
        using T = CRefreshConsumeTable;
        TableText rows(30);
        for (const Price& p : prices)
            rows.Row({{T::eRef_id, std::to_string(p.id)},
                      {T::eRef_ArenaSilver, std::to_string(p.arena)},
                      {T::eRef_WSQuick, std::to_string(p.quick)}});
        Registered<CRefreshConsumeTable>(rows);
    }
};

TEST_F(LogicCommonBadgeTest, BountyBoardCountsTheBagForCollectAndItemTasks) {
    using T = CTaskPoolNewTable;
    Registered<CTaskPoolNewTable>(TableText(10)
                                      .Row({{T::eTas_ID, "1"},
                                            {T::eTas_TaskType, "Collect"},
                                            {T::eTas_TargetID, "1001"},
                                            {T::eTas_TargetCount, "20"}})
                                      .Row({{T::eTas_ID, "2"},
                                            {T::eTas_TaskType, "Monster"},
                                            {T::eTas_TargetID, "1001"},
                                            {T::eTas_TargetCount, "20"}})
                                      .Row({{T::eTas_ID, "3"},
                                            {T::eTas_TaskType, "Item"},
                                            {T::eTas_TargetID, "1001"},
                                            {T::eTas_TargetCount, "0"}}));
    // The bag holds as many as the collect row asks for. With a stored progress of 5, task 1 is
    // therefore complete at 20 of 20, while the monster row with the same target id stays at 5 of
    // 20.
    GiveItem(kHerb, 20, ePackTypeScope::eType_Pack);
    struct Case {
        int32_t taken, task, count;
        bool want;
        const char* why;
    };
    // The first case has a complete task and still fails, so the daily limit of ten outranks the
    // task state. For task 3 a plain comparison would find 5 >= 0 true, so a target of 0 has to be
    // refused separately.
    for (const Case& c : {
             Case{10, 1, 20, false, "ten bounties taken today, the current one complete"},
             Case{9, 1, 20, true, "the ninth bounty complete"},
             Case{9, 1, 5, true, "a collect task counts the 20 in the bag"},
             Case{9, 2, 5, false, "a monster task counts only its own progress"},
             Case{9, 2, 20, true, "a monster task at its own target"},
             Case{9, 3, 5, false, "a target count of 0 never completes"},
             Case{9, 0, 20, false, "no current task"},
             Case{9, 77, 20, false, "a task without a row"},
         }) {
        // Both the counter and the current task are written anew in each round, so no case depends
        // on the one before it.
        Count(eResetTaskID_RewardTask, c.taken);
        role->SetRewardTaskData(c.task, c.count);
        EXPECT_EQ(Logic().IsFinishTaskReward(), c.want) << c.why;
    }
}

TEST_F(LogicCommonBadgeTest, ArenaBadgeNeedsFreeFightsAndTestsTheLevelOnlyWithAMainHero) {
    // The arena price is looked up by the number of the next fight, which is the counter plus one.
    // Counter 1 reads row 2 at price 0 and shows the badge; counter 2 reads row 3 at price 10 and
    // hides it.
    RefreshRows({{1, 0, 5}, {2, 0, 5}, {3, 10, 5}});  // two free fights a day
    CommonXML::Instance().m_nOpenArenaLv = 50;
    EXPECT_FALSE(Logic().IsHaveArenaCount()) << "the arena is not open";
    role->SetIsOpenArena(true);
    // This has to run before the first SetMainHeroLevel call, because the missing main hero is the
    // condition under test.
    EXPECT_TRUE(Logic().IsHaveArenaCount()) << "without a main hero the level is not tested";
    SetMainHeroLevel(49);
    EXPECT_FALSE(Logic().IsHaveArenaCount());
    SetMainHeroLevel(50);
    EXPECT_TRUE(Logic().IsHaveArenaCount());
    Count(eResetTaskID_ArenaFightCount, 1);
    EXPECT_TRUE(Logic().IsHaveArenaCount());
    Count(eResetTaskID_ArenaFightCount, 2);
    EXPECT_FALSE(Logic().IsHaveArenaCount());
}

TEST_F(LogicCommonBadgeTest, ForgeBadgeUsesTheHigherCeilingForQualitySixOnly) {
    using T = CIntensifyTable;
    // The next level of an item at level 5 or 3 costs two ore (id in the low
    // 16 bits) and 100 money.
    Registered<CIntensifyTable>(TableText(10)
                                    .Row({{T::eInt_Level, "4"},
                                          {T::eInt_NeedItem, "66538"},
                                          {T::eInt_NeedItemCnt, "2"},
                                          {T::eInt_NeedMoney, "100"}})
                                    .Row({{T::eInt_Level, "6"},
                                          {T::eInt_NeedItem, "66538"},
                                          {T::eInt_NeedItemCnt, "2"},
                                          {T::eInt_NeedMoney, "100"}}));
    // Quality 6 is measured against 8 and the other qualities here against 5. So level 5 is
    // finished for qualities 5 and 7 but may still rise to 6 for quality 6, while level 9 is past
    // both ceilings. The cost comes from the row of the level to be reached: level 3 uses row 4
    // and level 5 uses row 6. The item value 66538 is 65536 + 1002, so its low 16 bits give 1002.
    CommonXML::Instance().m_sEquipIntensify.nMaxLevel = 5;
    CommonXML::Instance().m_sEquipIntensify.nMaxLevelEx = 8;
    GiveItem(kOre, 2, ePackTypeScope::eType_Pack);
    role->SetCharAttr(eCharAttr_Money, 100);
    auto hero = Unit(7, eHS_Fight);
    auto sword = std::make_shared<CCharItem>();
    sword->SetItemID(kSword);
    sword->SetItemCount(1);
    // The hero and the test hold the same item, so the quality and level set in the loop below
    // reach the equipped sword without equipping it again.
    hero->SetEquip(0, sword);
    struct Case {
        int32_t quality, level;
        bool want;
    };
    for (const Case& c :
         {Case{7, 5, false}, Case{6, 5, true}, Case{5, 5, false}, Case{7, 3, true}, Case{6, 9, false}}) {
        sword->SetQuality(c.quality);
        sword->SetQiangHuaLevel(c.level);
        EXPECT_EQ(Logic().IsEquipIntensity(), c.want) << "quality " << c.quality << " level " << c.level;
    }
    // Back to the combination that passed in the loop, so the one missing coin alone turns the
    // badge off.
    sword->SetQuality(6);
    sword->SetQiangHuaLevel(5);
    role->SetCharAttr(eCharAttr_Money, 99);
    EXPECT_FALSE(Logic().IsEquipIntensity()) << "money short";
    hero->m_eState = eHS_Normal;
    role->SetCharAttr(eCharAttr_Money, 100);
    // The state was written straight into the unit, so the manager's lists are rebuilt before the
    // next check. Money is back at 100, which leaves the unit's state as the reason for the
    // answer.
    GameHeroMgr::GetInstance().ResetHeroList();
    EXPECT_FALSE(Logic().IsEquipIntensity()) << "only fighting units count";
}

TEST_F(LogicCommonBadgeTest, WoodenStakeBadgeOnceAnIdlePeriodIsOverOrASlotIsFree) {
    SetServerClock("Mon Dec 28 12:00:00 2026");
    // Here the counter itself is the row number, unlike the arena check, which adds one. Counter 3
    // finds no row and so no free use, while counter 4 finds row 4 with a quick price of 0.
    RefreshRows({{0, 0, 5}, {4, 0, 0}});  // the fifth quick use is free; no row for use 3
    Count(eResetTaskID_WSQuickCnt, 3);
    CommonXML& common = CommonXML::Instance();
    common.m_nJuBaoPenOpenLv = 10;
    common.m_sWStakeCfg.nIdleTime = 2;
    role->SetIsOpenBowl(true);
    SetMainHeroLevel(10);
    GameHeroMgr& heroes = GameHeroMgr::GetInstance();
    auto slot = std::make_shared<CWSInfo>();
    // The slot refers to its unit by id. Unit 7 is the whole roster at this point, so although
    // another slot is open, nobody is left to fill it.
    slot->n64HeroOnlyID = 7;
    role->GetCharInfo().m_heroinfo->m_vWsInfo[0] = slot;
    Unit(7, eHS_Normal);

    struct Case {
        int64_t startedAgo;
        bool want;
        const char* why;
    };
    // Two hours are 7200 seconds and the limit is inclusive: 7200 seconds elapsed is done, 7199 is
    // not.
    for (const Case& c : {Case{2 * 3600, true, "started two hours ago, idle two hours: done"},
                          Case{2 * 3600 - 1, false, "one second to go; the next free slot finds every unit staked"},
                          Case{3 * 3600, true, "long done"}}) {
        slot->nStartTime = Now() - c.startedAgo;
        EXPECT_EQ(Logic().IsHaveWSQuickCount(), c.want) << c.why;
    }
    // Starting the period afresh rules out a finished slot, so the badge can only come from the
    // unstaked unit 8.
    slot->nStartTime = Now();
    Unit(8, eHS_Normal);
    EXPECT_TRUE(Logic().IsHaveWSQuickCount()) << "slot 1 is open and a unit is not staked";
    SetMainHeroLevel(9);
    EXPECT_FALSE(Logic().IsHaveWSQuickCount()) << "below the opening level";
    SetMainHeroLevel(10);
    heroes.DeleteHero(8, false);
    // With unit 8 gone and the level restored, neither of the earlier reasons holds. This must be
    // false first, or the next expectation would not prove that the free quick use is enough by
    // itself.
    ASSERT_FALSE(Logic().IsHaveWSQuickCount());
    Count(eResetTaskID_WSQuickCnt, 4);
    EXPECT_TRUE(Logic().IsHaveWSQuickCount()) << "a free quick use is left";
}

TEST_F(LogicCommonBadgeTest, BuildingBadgesReadTheHubAndPrayerHasNone) {
    for (int32_t type = 0; type <= 10; ++type) EXPECT_FALSE(Logic().GetBuildTiShiShow(type)) << "no hub, type " << type;
    MakeWindows();
    const auto home = Window<GameMainHomeLogic>();
    ASSERT_NE(home, nullptr);
    // With the badges switched on, a type answers true unless it has no badge or its own one has
    // been cleared.
    for (int32_t badge = 0; badge <= eShowTiShiType_Max; ++badge) home->SetShowTiShi(badge, true);
    struct Case {
        int32_t type;
        int32_t badge;
    };
    // Cleared badges are not switched on again. The true answer at the start of a round therefore
    // also shows that the type does not read a badge cleared in an earlier round.
    for (const Case& c : {Case{1, 12}, Case{2, 2}, Case{3, 11}, Case{4, 13}, Case{5, 14}, Case{6, 1}, Case{7, 15}}) {
        EXPECT_TRUE(Logic().GetBuildTiShiShow(c.type)) << c.type;
        home->SetShowTiShi(c.badge, false);
        EXPECT_FALSE(Logic().GetBuildTiShiShow(c.type)) << c.type << " reads badge " << c.badge;
    }
    // The badges not cleared above are still on, so a type wired to one of them would answer true
    // here.
    for (int32_t type : {0, 8, 9, 10, -1}) EXPECT_FALSE(Logic().GetBuildTiShiShow(type)) << type;
}

TEST_F(LogicCommonBadgeTest, LevelGiftWithoutAFundAnswersTheCallersChoice) {
    // No fund rows are registered yet, so the argument comes back as the answer. The rows below
    // must not be registered before these two calls.
    EXPECT_TRUE(Logic().IsHaveLevelGift(true));
    EXPECT_FALSE(Logic().IsHaveLevelGift(false));

    // Fund 900: a free step and a paid step; its pack was never bought.
    Registered<CDiamondTable>(TableText(CDiamondTable::eDia_ShowQuality + 1)
                                  .Row({{CDiamondTable::eDia_ID, "900"},
                                        {CDiamondTable::eDia_RMB, "6"},
                                        {CDiamondTable::eDia_RMBES, "1"},
                                        {CDiamondTable::eDia_QuestID, "9"}}));
    // The first step has a free quest and no level given; the second has a paid quest and asks for
    // level 20. The main hero is set to level 30 below, so the level does not hold back the paid
    // step.
    Registered<CFundTable>(TableText(CFundTable::eFun_FreeFinishQuest + 1)
                               .Row({{CFundTable::eFun_ID, "1"},
                                     {CFundTable::eFun_DiamondID, "900"},
                                     {CFundTable::eFun_FreeFinishQuest, "31"}})
                               .Row({{CFundTable::eFun_ID, "2"},
                                     {CFundTable::eFun_DiamondID, "900"},
                                     {CFundTable::eFun_FinishQuestID, "32"},
                                     {CFundTable::eFun_Level, "20"}}));
    MakeWindows();
    SetMainHeroLevel(30);
    EXPECT_TRUE(Logic().IsHaveLevelGift(false)) << "the free reward is not taken";
    // The value -1 marks the free reward as taken, leaving the paid step. The next call passes
    // true and still gets false: once a fund exists, the caller's choice no longer decides.
    GameQuestMgr::GetInstance().SetFund_Server(31, -1);
    EXPECT_FALSE(Logic().IsHaveLevelGift(true)) << "the paid reward needs the pack bought";
}

TEST_F(LogicCommonBadgeTest, FreeDrawsAndEntriesFollowTheirDailyCounters) {
    CommonXML& common = CommonXML::Instance();
    common.m_nHeroFreeCount = 2;
    common.m_nFateFreeCount = 1;
    struct Case {
        int32_t counter;
        bool finished;
    };
    // Two free draws are allowed, so counter 1 leaves one and counter 2 leaves none. Counter -1
    // also means finished, although it is below 2, so it cannot be handled by the plain
    // comparison.
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{-1, true}}) {
        Count(eResetTaskID_TenConHero, c.counter);
        EXPECT_EQ(Logic().IsFinishFree(), c.finished) << c.counter;
    }
    Count(eResetTaskID_TenConFate, 0);
    EXPECT_FALSE(Logic().IsFinishFreeFate());
    Count(eResetTaskID_TenConFate, -1);
    EXPECT_TRUE(Logic().IsFinishFreeFate());

    common.m_nHeroTenNeedItemID = kHerb;
    common.m_nHeroTenNeedCount = 10;
    EXPECT_FALSE(Logic().IsHaveTen());
    GiveItem(kHerb, 10, ePackTypeScope::eType_Pack);
    EXPECT_TRUE(Logic().IsHaveTen());
    // The ten items are still in the bag, so the missing item id alone turns the answer to false.
    common.m_nHeroTenNeedItemID = 0;
    EXPECT_FALSE(Logic().IsHaveTen()) << "no ten-draw item configured";

    common.m_nFateTenNeedCount = 10;
    EXPECT_FALSE(Logic().IsHaveTenFate());
    // The fate ten-draw is paid from a role attribute, where the hero ten-draw above counts an
    // item in the bag.
    role->SetCharAttr(eCharAttr_FateMoney, 10);
    EXPECT_TRUE(Logic().IsHaveTenFate());
    EXPECT_FALSE(Logic().IsHaveTongTianTa());
}

TEST_F(LogicCommonBadgeTest, PeachMapBadgeWalksTheMapsInTableOrder) {
    using T = CWorldMapExporeCfgTable;
    // Map 102 names 101 as its predecessor, so it can open only after 101 is fully explored, and
    // then from level 20.
    Registered<CWorldMapExporeCfgTable>(
        TableText(9)
            .Row({{T::eWor_MapID, "101"}, {T::eWor_MapType, "PeachMap"}, {T::eWor_OpenLevel, "10"}})
            .Row({{T::eWor_MapID, "102"},
                  {T::eWor_MapType, "PeachMap"},
                  {T::eWor_PreMapID, "101"},
                  {T::eWor_OpenLevel, "20"}}));
    EXPECT_FALSE(Logic().IsHaveActMap()) << "the peach map is not open";
    role->SetIsOpenPeachMap(true);
    auto first = Fog(101);
    struct Case {
        int32_t level;
        bool unlocked, explored;
        bool want;
        const char* why;
    };
    // In the third case the walk passes the explored map 101 and reaches 102, which has no fog
    // record yet; its predecessor is done and 25 >= 20, so the badge shows. In the fourth, 15 < 20
    // stops it there. In the last, a locked first map gives no badge even though its explored flag
    // is set.
    for (const Case& c : {
             Case{15, true, false, true, "the first map waits to be explored"},
             Case{5, true, false, false, "below the first map's level"},
             Case{25, true, true, true, "the first map done: the second is ready to open"},
             Case{15, true, true, false, "the second map needs level 20"},
             Case{25, false, true, false, "the first map is locked"},
         }) {
        SetMainHeroLevel(c.level);
        first->m_bUnLock = c.unlocked;
        first->m_bDoneFirstFullExplore = c.explored;
        EXPECT_EQ(Logic().IsHaveActMap(), c.want) << c.why;
    }
    SetMainHeroLevel(25);
    first->m_bUnLock = true;
    first->m_bDoneFirstFullExplore = true;
    // From here on map 102 has a record of its own, so its unlocked and explored flags decide
    // instead of the opening conditions.
    auto second = Fog(102);
    second->m_bUnLock = true;
    EXPECT_TRUE(Logic().IsHaveActMap()) << "the second map waits to be explored";
    second->m_bDoneFirstFullExplore = true;
    EXPECT_FALSE(Logic().IsHaveActMap()) << "every map explored";
}

TEST_F(LogicCommonBadgeTest, FirstChargeAndFateDungeonBadges) {
    CommonXML& common = CommonXML::Instance();
    common.m_sFirstCh.nQuestID = 5;
    EXPECT_TRUE(Logic().IsHaveFirstCh());
    GameQuestMgr::GetInstance().SetQuest_Server(5, -1);
    EXPECT_FALSE(Logic().IsHaveFirstCh()) << "the first charge was taken";
    // The quest goes back to 0, so the closed recharge alone explains the next false.
    GameQuestMgr::GetInstance().SetQuest_Server(5, 0);
    LogicCommon::IsOpenRc(false);
    EXPECT_FALSE(Logic().IsHaveFirstCh()) << "recharge is not offered";

    common.m_nHeroFateOpenLv = 30;
    common.m_nFateCopyFree = 2;
    role->SetIsOpenFate(true);
    // A missing main hero means no badge here, while the arena check passes without one.
    EXPECT_FALSE(Logic().IsHaveTianMing()) << "no main hero";
    SetMainHeroLevel(29);
    EXPECT_FALSE(Logic().IsHaveTianMing());
    SetMainHeroLevel(30);
    EXPECT_TRUE(Logic().IsHaveTianMing());
    Count(eResetTaskID_FateCopyEnterCount, 2);
    EXPECT_FALSE(Logic().IsHaveTianMing()) << "both free entries used";
}

TEST_F(LogicCommonBadgeTest, GiftBadgeWhileSomePackOfItsListIsNotBought) {
    using T = CGiftTable;
    Registered<CGiftTable>(TableText(6)
                               .Row({{T::eGif_ID, "1"}, {T::eGif_GiftType, "Day"}})
                               .Row({{T::eGif_ID, "2"}, {T::eGif_GiftType, "Week"}})
                               .Row({{T::eGif_ID, "3"}, {T::eGif_GiftType, "Month"}}));
    // Taken by reference, so the lists assigned below change the role's own data.
    MasterDataInfo& master = *role->GetCharInfo().m_masterinfo;
    EXPECT_TRUE(Logic().IsHaveGift());
    master.m_lstDayGift = {1};
    master.m_lstWeekGift = {2};
    EXPECT_TRUE(Logic().IsHaveGift()) << "the month pack is left";
    // Pack 3 is of type Month, so it is looked up in the month list and its id among the day packs
    // has no effect. The badge goes out once each of the three packs stands in the list of its own
    // type.
    master.m_lstDayGift = {1, 3};  // bought under another list: does not count
    EXPECT_TRUE(Logic().IsHaveGift());
    master.m_lstMonthGift = {3};
    EXPECT_FALSE(Logic().IsHaveGift());
}

TEST_F(LogicCommonBadgeTest, ChecksLeaveTheRoleAsItWas) {
    SetServerClock("Mon Dec 28 23:59:30 2026");
    SetMainHeroLevel(60);
    role->SetIsOpenArena(true);
    role->SetIsOpenBowl(true);
    role->SetIsOpenFate(true);
    role->SetIsOpenPeachMap(true);
    GiveItem(kHerb, 3, ePackTypeScope::eType_Pack);
    role->SetTime(eRT_RankWeekTime, Now() - 3600, false);
    // The snapshot comes after the whole setup, so a difference at the end can only stem from the
    // calls in between.
    const std::vector<uint8_t> before = Saved();
    LogicCommon& logic = Logic();
    // The answers are dropped on purpose: what counts is that asking does not write to the role.
    logic.IsHaveMarket();
    logic.IsHaveAchReward();
    logic.IsHaveHeChengCount();
    logic.IsHaveWineHouseCount();
    logic.IsFinishTaskReward();
    logic.IsHaveArenaCount();
    logic.IsHaveWuLiangCount();
    logic.IsHaveJiangHuXingCount();
    logic.IsHaveWSQuickCount();
    logic.IsHaveFirstCh();
    logic.IsHaveRecharge(true, true);
    logic.IsEquipIntensity();
    logic.IsHaveActMap();
    logic.IsHaveTianMing();
    std::string text;
    for (int32_t slot : {eRT_Enure, eRT_ResetTime_22, eRT_RankWeekTime, eRT_MonthTime, eRT_OutLine}) {
        logic.CheckReset(slot, text);
        logic.CheckReset_Time(slot, 604800, text, true);
        logic.CheckReset_Share(slot, text);
        // The callback is empty, so it cannot change the role itself.
        logic.ChangeEarnings_VIP(slot, 0, [](int32_t, int32_t) {});
    }
    logic.GetLeftTime_22();
    logic.GetLeftMonthTime();
    EXPECT_EQ(Saved(), before);
}

}  // namespace
}  // namespace tolvane
