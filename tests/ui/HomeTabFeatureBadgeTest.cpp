/*
 * Puts game state in place through setters (units, quest and task counters, tables, server time),
 * runs the home screen's periodic check, and then reads what it decided. A badge is read at up to
 * three levels: the kind flag kept by the tab bar, the badge drawn on the feature's own button,
 * and the city tab that gathers several kinds. Order matters in each case: state first, then the
 * check, then the reading. The counters sit in singletons that outlive one pass of a loop, so the
 * table-driven tests rewrite the counters they vary before each check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "MainCityFixture.h"
#include "character/LogicCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/shops/SigninLogic.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "tables/CAchievementTables.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CItemTable.h"
#include "tables/CTaskPoolTables.h"
#include "testsupport/game/ServerHero.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The badges whose checks belong to the feature windows (hero units, task
// pool, achievements, sign-in), seen through the tab bar and the main-city
// screen. Every other city badge is kept off, so a city tab badge shows the
// kind under test.
class HomeTabFeatureBadgeTest : public MainCityFixture {
protected:
    // Marking the market as visited ends its badge, and closing recharge keeps that kind off while
    // the daily page is unseen. The city is shown last, when the other kinds are already quiet.
    void SetUp() override {
        MainCityFixture::SetUp();
        home->SetShowMarket(true);
        LogicCommon::IsOpenRc(false);
        Counter(eResetTaskID_RewardTask, 10);
        ShowCity();
    }

    // Takes the bare object name; the path of the home window is put in front of it here.
    std::shared_ptr<platform::GameObject> Tab(const char* name) {
        return driver.Find(std::string("GameMainHome/") + name);
    }
    // One periodic check with its drawing.
    void Check() { home->CheckAlert(); }
    // Reads the drawn badge, not a kind flag, so a true result covers both the gathering of the
    // city kinds and the drawing.
    bool CityTab() { return Badge(Tab("MainButton_MainCity")); }

    // The state comes from the caller, so this also makes units that do not fight. The level is
    // written to the record before the unit is added. Tests that add two units give them different
    // ids.
    static std::shared_ptr<CHero> Fighter(int64_t lOnlyID, eHeroState eState) {
        auto record = test::HeroRecord(lOnlyID, 12, eState);
        record.ustLevel = 1;
        return test::AddServerHero(record);
    }
};

// The baseline for the other tests: with the fixture's state alone nothing is lit, so a lit city
// tab further down comes from the kind that test sets up.
TEST_F(HomeTabFeatureBadgeTest, TheCityTabIsQuietWithoutAnyFeatureToVisit) {
    Check();
    EXPECT_FALSE(CityTab());
    for (const char* tab : {"MainButton_Hero", "MainButton_Task"}) EXPECT_FALSE(Badge(Tab(tab))) << tab;
}

TEST_F(HomeTabFeatureBadgeTest, TheHeroTabFollowsWhetherAFightingUnitHasSomethingToDo) {
    Check();
    EXPECT_FALSE(Badge(Tab("MainButton_Hero"))) << "no fighting unit";

    // Has points to spend but is not fighting, so it meets only one of the two conditions.
    const auto idle = Fighter(1, eHS_Normal);
    idle->SetAddPoint(3);
    Check();
    EXPECT_FALSE(Badge(Tab("MainButton_Hero"))) << "only fighting units count";

    // Added without points first: a fighting unit and another unit's 3 points must not add up to a
    // badge. Only when this same unit gets points does the tab light.
    const auto fighter = Fighter(2, eHS_Fight);
    Check();
    EXPECT_FALSE(Badge(Tab("MainButton_Hero")));
    fighter->SetAddPoint(3);
    Check();
    EXPECT_TRUE(home->GetShowTiShi(eShowTiShiType_Hero));
    EXPECT_TRUE(Badge(Tab("MainButton_Hero")));
    EXPECT_TRUE(fighter->m_bHaveAddPoint) << "the check renews the unit's own flags";
    EXPECT_FALSE(CityTab()) << "the hero kind is not a city badge";
}

TEST_F(HomeTabFeatureBadgeTest, AGeniusResetCountsForTheUnitsUntilTheGeniusPageIsOpenedButNeverLightsTheTab) {
    Registered<CItemTable>(TableText(49).Row({{0, "1001"}, {4, "Material"}}));
    using Z = CHero_ZiZhiTable;
    // The row spans values 40 to 60 and asks for one piece of item 1001 per reset. The unit below
    // is given 50, inside that span, and the bag gets exactly one piece, so the reset is just
    // affordable.
    Registered<Z>(Rows<Z>().Row({{Z::eHer_ID, "1"},
                                 {Z::eHer_ZiZhiValue, "40"},
                                 {Z::eHer_ZiZhiEndValue, "60"},
                                 {Z::eHer_GeniusCount, "2"},
                                 {Z::eHer_ResetItemID, "1001"},
                                 {Z::eHer_ResetNeedCount, "1"}}));
    auto herb = std::make_shared<CCharItem>();
    herb->SetItemID(1001);
    herb->SetItemCount(1);
    herb->SetQuality(1);
    herb->nOnlyInt(50);
    // Stops the test here if the bag refuses the item, because the genius flag expected below
    // depends on it.
    ASSERT_EQ(role->GetBag()->PushItem(herb), ePR_Done);
    const auto fighter = Fighter(2, eHS_Fight);
    fighter->SetBaseAttribute(eFightingLV1_ZiZhi, 50);

    // The unit's flag and the tab are read separately: the flag goes up while the tab stays dark.
    Check();
    EXPECT_TRUE(fighter->m_bHaveGenius);
    EXPECT_FALSE(Badge(Tab("MainButton_Hero")));
    // The item is still in the bag and the value is still 50, so only this mark can make the next
    // check drop the flag.
    home->SetHeroGenius(true);
    Check();
    EXPECT_FALSE(fighter->m_bHaveGenius) << "the genius page has been seen";
}

TEST_F(HomeTabFeatureBadgeTest, TheAchievementBadgeLightsTheCityTabForAReachedRowNotYetClaimed) {
    using A = CAchievementTable;
    // Rows 1 and 3 are a chain on progress counter 3; row 2 is a ranking
    // goal, reached by any rank from 1 to 100.
    Registered<A>(Rows<A>()
                      .Row({{A::eAch_ID, "1"},
                            {A::eAch_Type, "Level"},
                            {A::eAch_TaskID, "3"},
                            {A::eAch_Value, "10"},
                            {A::eAch_FinishTaskID, "4"}})
                      .Row({{A::eAch_ID, "2"},
                            {A::eAch_Type, "LunJian"},
                            {A::eAch_TaskID, "5"},
                            {A::eAch_Value, "100"},
                            {A::eAch_FinishTaskID, "6"}})
                      .Row({{A::eAch_ID, "3"},
                            {A::eAch_Type, "Level"},
                            {A::eAch_TaskID, "3"},
                            {A::eAch_Value, "20"},
                            {A::eAch_FinishTaskID, "8"}}));
    // Here progress is counter 3, read by rows 1 and 3, and rank is counter 5, read by row 2. The
    // claim fields are counters 4 and 6, the marks of rows 1 and 2.
    struct Case {
        int32_t progress, claim1, rank, claim2;
        bool badge;
    };
    // A claim mark of 1 still badges; only -1 closes a row. With progress 10 and row 1 at -1, row
    // 3 still needs 20, so the badge is off; at 20 row 3 lights it. Rank runs the other way from
    // progress: 1 and 100 count, 101 is too low a place, and 0 does not count although it is below
    // 100.
    for (const Case& c :
         {Case{0, 0, 0, 0, false}, Case{9, 0, 0, 0, false}, Case{10, 0, 0, 0, true}, Case{10, 1, 0, 0, true},
          Case{10, -1, 0, 0, false}, Case{20, -1, 0, 0, true}, Case{0, 0, 1, 0, true}, Case{0, 0, 100, 0, true},
          Case{0, 0, 101, 0, false}, Case{0, 0, 1, -1, false}}) {
        // All four counters are written on every pass, so nothing is carried over from the case
        // before.
        GameQuestMgr& counters = GameQuestMgr::GetInstance();
        counters.SetAch_Server(3, c.progress);
        counters.SetAch_Server(4, c.claim1);
        counters.SetAch_Server(5, c.rank);
        counters.SetAch_Server(6, c.claim2);
        Check();
        // The cases have no names, so a failure is identified by its inputs.
        const std::string at = "progress " + std::to_string(c.progress) + " claim " + std::to_string(c.claim1) +
                               " rank " + std::to_string(c.rank) + " claim " + std::to_string(c.claim2);
        EXPECT_EQ(home->GetShowTiShi(eShowTiShiType_Ach), c.badge) << at;
        EXPECT_EQ(CityTab(), c.badge) << at;
    }
}

TEST_F(HomeTabFeatureBadgeTest, TheTaskTabShowsAFinishedOfferedTaskWhoseRewardIsNotTaken) {
    // With 0 here the level is taken from the main hero. It is set explicitly because the end of
    // this test writes 42 into the same shared settings.
    CommonXML::Instance().m_nMainHeroLevelVar = 0;
    using T = CTaskPoolExTable;
    // Nine strings of the same type: two swapped arguments would still compile, so keep the order
    // of the columns below. The value column names the counter to read, the need column its
    // target, and the reward column the counter holding the claim mark.
    const auto row = [](const char* id, const char* type, const char* child, const char* value, const char* need,
                        const char* map, const char* reward, const char* min, const char* max) {
        return TableText::Cells{{T::eTas_ID, id},
                                {T::eTas_TaskType, type},
                                {T::eTas_TaskChildType, child},
                                {T::eTas_TaskValue, value},
                                {T::eTas_NeedCount, need},
                                {T::eTas_MapID, map},
                                {T::eTas_RewardValue, reward},
                                {T::eTas_MinLv, min},
                                {T::eTas_MaxLv, max}};
    };
    // The main hero stands at level 20: row 5 is not offered; row 4 has no
    // counter and is never finished.
    Registered<T>(Rows<T>()
                      .Row(row("1", "Main", "MainLevel", "5", "3", "0", "6", "1", "99"))
                      .Row(row("2", "Main", "Battle", "0", "0", "30", "7", "1", "99"))
                      .Row(row("3", "Day", "Sign", "8", "2", "0", "9", "1", "99"))
                      .Row(row("4", "Day", "WuLiang", "0", "0", "0", "10", "1", "99"))
                      .Row(row("5", "Main", "LianWu", "11", "1", "0", "12", "30", "40")));
    // One entry shared by the cases. Row 2 has no counter target and is finished by this flag on
    // map 30.
    auto explored = std::make_shared<CMapInfo>();
    explored->m_bDoneFirstFullExplore = true;
    struct Case {
        const char* what;
        int32_t pool5, pool6, day8, day9, pool8, pool11;
        bool mapDone, badge;
    };
    // Claim marks differ by task type: 1 or -1 in pool counter 6 withdraws main row 1, while day
    // row 3 is closed only from 1 upward. Pool counter 8 has the same number as row 3's day
    // counter, which proves the two stores are kept apart. Pool counter 11 meets row 5's target of
    // 1, but level 20 is under its minimum of 30.
    for (const Case& c : {
             Case{"nothing done", 0, 0, 0, 0, 0, 0, false, false},
             Case{"main task counter at the target", 3, 0, 0, 0, 0, 0, false, true},
             Case{"main task claimed: not offered", 3, 1, 0, 0, 0, 0, false, false},
             Case{"main task done: not offered", 3, -1, 0, 0, 0, 0, false, false},
             Case{"map explored fully", 0, 0, 0, 0, 0, 0, true, true},
             Case{"day counter at the target", 0, 0, 2, 0, 0, 0, false, true},
             Case{"day task claimed", 0, 0, 2, 1, 0, 0, false, false},
             Case{"day claim mark -1 is below 1", 0, 0, 2, -1, 0, 0, false, true},
             Case{"a day task never reads the pool counters", 0, 0, 0, 0, 2, 0, false, false},
             Case{"a task outside the level range", 0, 0, 0, 0, 0, 1, false, false},
         }) {
        GameQuestMgr& counters = GameQuestMgr::GetInstance();
        counters.SetTaskPool_Server(5, c.pool5);
        counters.SetTaskPool_Server(6, c.pool6);
        counters.SetTaskPool_Server(8, c.pool8);
        counters.SetTaskPool_Server(11, c.pool11);
        GameTaskCountMgr::GetInstance().SetTaskDay_Server(8, c.day8);
        GameTaskCountMgr::GetInstance().SetTaskDay_Server(9, c.day9);
        auto& maps = role->GetCharInfo().m_waroffoginfo->m_MapData;
        // Without this, the map added for the fully explored case would keep row 2 finished in the
        // later cases.
        maps.Clear();
        if (c.mapDone) maps.Add(30, explored);
        Check();
        EXPECT_EQ(home->GetShowTiShi(eShowTiShiType_Task), c.badge) << c.what;
        EXPECT_EQ(Badge(Tab("MainButton_Task")), c.badge) << c.what;
        EXPECT_FALSE(CityTab()) << c.what;
    }

    // The settings may name a quest counter that stands for the level.
    CommonXML::Instance().m_nMainHeroLevelVar = 42;
    // The hero still stands at 20, so the quest counter's 35 wins, and it lies within row 5's
    // range of 30 to 40. The last case left the other targets unmet, so row 5 alone can light the
    // tab.
    GameQuestMgr::GetInstance().SetQuest_Server(42, 35);
    GameQuestMgr::GetInstance().SetTaskPool_Server(11, 1);
    Check();
    EXPECT_TRUE(Badge(Tab("MainButton_Task"))) << "row 5 is offered at level 35";
    // Pool counter 11 still holds 1; level 0 is under the lowest minimum in the table, which is 1.
    GameQuestMgr::GetInstance().SetQuest_Server(42, 0);
    Check();
    EXPECT_FALSE(Badge(Tab("MainButton_Task"))) << "level 0 offers nothing";

    // Without a main hero at level 1 nothing is finished.
    CommonXML::Instance().m_nMainHeroLevelVar = 0;
    // Meets row 1's target of 3; its claim mark in counter 6 is still 0 from the last case.
    GameQuestMgr::GetInstance().SetTaskPool_Server(5, 3);
    Check();
    EXPECT_TRUE(Badge(Tab("MainButton_Task")));
    // Counter 5 stays at 3, so the badge can go out only because of the level.
    hero->SetLevel(0);
    Check();
    EXPECT_FALSE(Badge(Tab("MainButton_Task")));
}

TEST_F(HomeTabFeatureBadgeTest, TheSigninBadgeAllowsOneSigninPerServerDayAlongTheRows) {
    // Runs before the table is registered, so the check has to cope with a missing table.
    Check();
    EXPECT_FALSE(home->GetShowTiShi(eShowTiShiType_Sign)) << "no sign-in table";
    TableText rows = Rows<CSigninTable>();
    for (int32_t id = 101; id <= 109; ++id) rows.Row({{CSigninTable::eSig_ID, std::to_string(id)}});
    Registered<CSigninTable>(rows);
    // Quest counter 9 holds the number of days signed so far.
    CommonXML::Instance().m_nSigninDayQuest7 = 9;
    CommonXML::Instance().m_nSigninDay = 7;
    // Thirty seconds into the server day: 31 seconds back is yesterday.
    CServerTime::Instance().SetServerTime("Mon Dec 28 00:00:30 2026");
    // The times below are offsets from this clock, so there is no point in going on without it.
    ASSERT_TRUE(CServerTime::Instance().IsInitedTime());
    const int64_t now = CServerTime::Instance().GetNowTime();
    // The clock stands at 00:00:30, so now - 30 is midnight exactly and still counts as today,
    // while now - 31 is 23:59:59 of the day before.
    const int64_t yesterday = now - 31;
    struct Case {
        bool open30;
        int32_t days;
        int64_t last;
        bool badge;
    };
    // Without the extension a count of 7 still allows a sign-in and 8 does not. With it the nine
    // rows are the limit: 8 leaves row 109, 9 leaves none. A count of -1 gives no badge even with
    // the extension.
    for (const Case& c :
         {Case{false, 0, 0, true}, Case{false, 3, yesterday, true}, Case{false, 3, now - 30, false},
          Case{false, 7, yesterday, true}, Case{false, 8, yesterday, false}, Case{true, 8, yesterday, true},
          Case{true, 8, now, false}, Case{true, 9, yesterday, false}, Case{true, -1, 0, false}}) {
        role->SetIsOpenSignin30(c.open30);
        GameQuestMgr::GetInstance().SetQuest_Server(9, c.days);
        role->SetTime_Server(eRT_SigninTime7_LastTime, c.last);
        Check();
        // The last sign-in is printed relative to now, so yesterday reads as -31 rather than as a
        // long time value.
        const std::string at =
            std::to_string(c.days) + " days, last " + std::to_string(c.last - now) + (c.open30 ? ", extended" : "");
        EXPECT_EQ(home->GetShowTiShi(eShowTiShiType_Sign), c.badge) << at;
        EXPECT_EQ(Badge(Widget("ActBtn_Signin")), c.badge) << at;
        EXPECT_EQ(CityTab(), c.badge) << at;
    }
    // The badge only asks; the window's reset names the row to sign next.
    GameQuestMgr::GetInstance().SetQuest_Server(9, 3);
    role->SetTime_Server(eRT_SigninTime7_LastTime, yesterday);
    Check();
    SigninLogic& signin = *Window<SigninLogic>();
    EXPECT_EQ(signin.CurSigninPair(), nullptr);
    // Unlike the periodic check, this call leaves the chosen row behind: after 3 signed days it is
    // the fourth row, counted from 101, which is 104.
    EXPECT_TRUE(signin.IsCanSignin(true, false));
    ASSERT_NE(signin.CurSigninPair(), nullptr);
    EXPECT_EQ(signin.CurSigninPair()->m_nID, 104);
}

// A registered table without rows is a different state from the missing table tested above, and it
// must be just as quiet.
TEST_F(HomeTabFeatureBadgeTest, AnEmptySigninTableNeverBadges) {
    Registered<CSigninTable>(Rows<CSigninTable>());
    Check();
    EXPECT_FALSE(home->GetShowTiShi(eShowTiShiType_Sign));
    EXPECT_FALSE(Window<SigninLogic>()->IsCanSignin(true, false));
    EXPECT_EQ(Window<SigninLogic>()->CurSigninPair(), nullptr);
}

}  // namespace
}  // namespace tolvane::test
