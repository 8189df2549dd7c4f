/*
 * Checks how LogicCommon turns server time into countdown texts, reset answers and day counts, and
 * how a paid refresh compares its price with what the role owns. A test sets the server clock,
 * stamps a time slot on the role, then calls the method and compares the returned flag with the
 * text written. The clock has to be set first: Now() and the stamps derived from it depend on it.
 * Several tests repeat their checks under different device zones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LogicServiceFixture.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "tables/CRefreshConsumeTable.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane {
namespace {

using test::TableText;

constexpr int64_t kHourSecs = 3600;
constexpr int64_t kDaySecs = 24 * kHourSecs;

// Runs the check under device zones on both sides of the server's: the
// answers must not move with the host's zone.
class LogicCommonTimeTest : public test::LogicServiceFixture {
protected:
    void SetUp() override {
        LogicServiceFixture::SetUp();
        if (const char* tz = std::getenv("TZ")) m_oldTZ = tz;
    }
    // Restores the zone the process started with, since the environment outlives the test. A TZ
    // that was absent is removed again rather than set to empty text, and tzset makes the C
    // library read the change.
    void TearDown() override {
        if (m_oldTZ) setenv("TZ", m_oldTZ->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        LogicServiceFixture::TearDown();
    }

    // In a POSIX zone text the sign counts westwards, so HST10 is ten hours behind UTC and XST-13
    // thirteen hours ahead. The last zone stays in force after the loop, until TearDown.
    static void UnderEachZone(const std::function<void(const char*)>& check) {
        for (const char* zone : {"UTC0", "HST10", "XST-13"}) {
            setenv("TZ", zone, 1);
            tzset();
            check(zone);
        }
    }

    void Stamp(int32_t eSlot, int64_t lSeconds) { role->SetTime_Server(eSlot, lSeconds); }

    std::optional<std::string> m_oldTZ;
};

TEST_F(LogicCommonTimeTest, DailyResetCountsToTheServersMidnight) {
    std::vector<std::string> localReadings;
    UnderEachZone([&](const char* zone) {
        SetServerClock("Mon Dec 28 23:59:30 2026");
        // The zone does reach the device's reading, and only that one.
        localReadings.push_back(CServerTime::Instance().DayToDataTime(Now(), true));
        EXPECT_EQ(CServerTime::Instance().DayToDataTime(Now(), false), "2026-12-28 23:59:30") << zone;
        std::string text = "old";
        EXPECT_FALSE(Logic().CheckReset(eRT_Enure, text)) << zone;
        EXPECT_EQ(text, "00:00:30") << zone;
        // One second past midnight the count starts over with nearly a full day, and the answer is
        // still false.
        SetServerClock("Tue Dec 29 00:00:01 2026");
        EXPECT_FALSE(Logic().CheckReset(eRT_Enure, text));
        EXPECT_EQ(text, "23:59:59") << zone;
    });
    // The server's 23:59:30 reads as 15:59:30 under UTC0, so the server runs eight hours ahead of
    // UTC. Thirteen hours ahead, the device is already on the next date.
    EXPECT_EQ(localReadings,
              (std::vector<std::string>{"2026-12-28 15:59:30", "2026-12-28 05:59:30", "2026-12-29 04:59:30"}));
}

TEST_F(LogicCommonTimeTest, ResetPeriodsGiveTheTimeLeftOrRunOut) {
    UnderEachZone([&](const char* zone) {
        SetServerClock("Mon Dec 28 12:00:00 2026");
        // Stamped so long ago that 2 days 3:05:06 of the week are left.
        constexpr int64_t kLeft2d3h = 7 * kDaySecs - (2 * kDaySecs + 3 * kHourSecs + 5 * 60 + 6);
        struct Case {
            int64_t stampedAgo;
            bool bOnlyDay;
            bool want;
            std::string text;
        };
        const std::string day = kDayWord;
        // With bOnlyDay the clock part is dropped, but only while at least a day is left: one
        // remaining hour still reads "01:00:00". A period that ends exactly now has run out and
        // shows zeros, while one that ended a day ago leaves the text empty.
        for (const Case& c : {
                 Case{6 * kDaySecs + 23 * kHourSecs, true, false, "01:00:00"},
                 Case{8 * kDaySecs, true, true, ""},
                 Case{7 * kDaySecs, true, true, "00:00:00"},
                 Case{kLeft2d3h, false, false, "2" + day + "03:05:06"},
                 Case{kLeft2d3h, true, false, "2" + day},
             }) {
            Stamp(eRT_RankWeekTime, Now() - c.stampedAgo);
            std::string text = "old";
            EXPECT_EQ(Logic().CheckReset_Time(eRT_RankWeekTime, 7 * kDaySecs, text, c.bOnlyDay), c.want)
                << c.stampedAgo << " " << zone;
            EXPECT_EQ(text, c.text) << c.stampedAgo << " " << zone;
        }
        // A stamp of 0 stands for an unset slot, which gets the full period of one day.
        Stamp(eRT_ResetTime_22, 0);
        EXPECT_EQ(Logic().GetLeftTime_22(), "1" + day + "00:00:00") << "an unset slot starts now";
    });
}

TEST_F(LogicCommonTimeTest, ShareSlotIsOpenOnlyWhenNeverStamped) {
    SetServerClock("Mon Dec 28 22:00:00 2026");
    std::string text = "old";
    EXPECT_TRUE(Logic().CheckReset_Share(eRT_Enure, text));
    EXPECT_EQ(text, "");
    // An old stamp does not open the slot again. It only empties the text, whereas a stamp from
    // today counts down to midnight, two hours away at 22:00.
    Stamp(eRT_Enure, Now() - kDaySecs);
    EXPECT_FALSE(Logic().CheckReset_Share(eRT_Enure, text));
    EXPECT_EQ(text, "") << "stamped yesterday";
    Stamp(eRT_Enure, Now() - kHourSecs);
    EXPECT_FALSE(Logic().CheckReset_Share(eRT_Enure, text));
    EXPECT_EQ(text, "02:00:00");
}

TEST_F(LogicCommonTimeTest, EarningsCountTheServerMidnightsSinceTheStamp) {
    UnderEachZone([&](const char* zone) {
        SetServerClock("Tue Dec 29 09:00:00 2026");
        struct Case {
            int64_t stampedAgo;  // 0: never stamped
            std::optional<int32_t> days;
        };
        // Midnights are counted, not spans of 24 hours: a stamp 71 hours old, from 10:00 on 26
        // December, has passed three of them. One second decides between 00:00:00 today, which
        // earns nothing, and 23:59:59 yesterday, which earns a day.
        for (const Case& c : {Case{23 * kHourSecs, 1},            // 10:00 yesterday
                              Case{8 * kHourSecs, std::nullopt},  // 01:00 today
                              Case{9 * kHourSecs, std::nullopt},  // 00:00 today: the next midnight is tomorrow
                              Case{9 * kHourSecs + 1, 1},         // 23:59:59 yesterday
                              Case{3 * kDaySecs - kHourSecs, 3},  // 10:00 three days ago
                              Case{0, 1}}) {
            Stamp(eRT_Enure, c.stampedAgo ? Now() - c.stampedAgo : 0);
            // Collecting the calls shows that the callback runs exactly once, with the index
            // passed in, or not at all.
            std::vector<std::pair<int32_t, int32_t>> calls;
            const bool got =
                Logic().ChangeEarnings_VIP(eRT_Enure, 4, [&](int32_t i, int32_t d) { calls.emplace_back(i, d); });
            EXPECT_EQ(got, c.days.has_value()) << c.stampedAgo << " " << zone;
            if (c.days) {
                EXPECT_EQ(calls, (std::vector<std::pair<int32_t, int32_t>>{{4, *c.days}})) << c.stampedAgo;
            } else {
                EXPECT_TRUE(calls.empty());
            }
        }
        Stamp(eRT_Enure, Now() - 23 * kHourSecs);
        EXPECT_TRUE(Logic().ChangeEarnings_VIP(eRT_Enure, 0, nullptr)) << "the callback may be absent";
    });
}

TEST_F(LogicCommonTimeTest, LeftTimeDropsTheDays) {
    EXPECT_EQ(Logic().GetLeftTime(0), "--:--") << "no end, even before the clock is set";
    SetServerClock("Mon Dec 28 12:00:00 2026");
    struct Case {
        int64_t end;
        std::string text;
    };
    // Hours appear only when there are any, and whole days vanish: a day and five minutes reads
    // "05:00". An end of zero or less means no end, while an end already past gives empty text.
    for (const Case& c :
         {Case{0, "--:--"}, Case{-5, "--:--"}, Case{Now() - 1, ""}, Case{Now(), "00:00"}, Case{Now() + 59, "00:59"},
          Case{Now() + kDaySecs + 5 * 60, "05:00"}, Case{Now() + 3 * kHourSecs + 2 * 60 + 1, "03:02:01"},
          Case{Now() + 23 * kHourSecs, "23:00:00"}})
        EXPECT_EQ(Logic().GetLeftTime(c.end), c.text) << c.end - Now();
}

TEST_F(LogicCommonTimeTest, MonthSlotRunsOneCalendarMonth) {
    const std::string day = kDayWord;
    EXPECT_EQ(Logic().GetLeftMonthTime(), "") << "no clock";
    SetServerClock("Sun Jan 31 10:00:00 2027");
    EXPECT_EQ(Logic().GetLeftMonthTime(), "") << "unset";
    // The slot now ends at 10:00 on 28 February. At 09:00 the day before, 25 hours are left and
    // only the whole day is shown; on the last day the clock takes over.
    Stamp(eRT_MonthTime, Now());
    struct Case {
        const char* now;
        std::string text;
    };
    // From 31 January the month ends on the last day of February.
    for (const Case& c : {Case{"Sat Feb 27 09:00:00 2027", "1" + day}, Case{"Sun Feb 28 09:30:00 2027", "00:30:00"},
                          Case{"Mon Mar 01 00:00:00 2027", ""}, Case{"Sun Jan 31 10:00:00 2027", "28" + day}}) {
        SetServerClock(c.now);
        EXPECT_EQ(Logic().GetLeftMonthTime(), c.text) << c.now;
    }
}

TEST_F(LogicCommonTimeTest, NothingBeforeTheServerClockOrWithoutTheRole) {
    std::string text = "old";
    EXPECT_FALSE(Logic().CheckReset(eRT_Enure, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(Logic().CheckReset_Time(eRT_Enure, kDaySecs, text, false));
    EXPECT_FALSE(Logic().CheckReset_Share(eRT_Enure, text));
    EXPECT_FALSE(Logic().ChangeEarnings_VIP(eRT_Enure, 0, nullptr));
    EXPECT_EQ(Logic().GetLeftTime_22(), "");
    SetServerClock("Mon Dec 28 12:00:00 2026");
    // The clock is running by now, so the missing role alone accounts for the empty answers.
    GameMain::m_GameMainPlayer.reset();
    EXPECT_FALSE(Logic().CheckReset_Share(eRT_Enure, text));
    EXPECT_EQ(Logic().GetLeftTime(Now() + 10), "");
    EXPECT_EQ(Logic().GetLeftMonthTime(), "");
}

TEST_F(LogicCommonTimeTest, PaidRefreshShowsWhatIsMissing) {
    using T = CRefreshConsumeTable;
    // The number of uses picks the row by id. With 120 money, the first market refresh at 500
    // lacks 380; after five uses the last row applies, and 900 lacks 780.
    Registered<CRefreshConsumeTable>(TableText(30)
                                         .Row({{T::eRef_id, "0"},
                                               {T::eRef_ShopMoney, "500"},
                                               {T::eRef_ShopSliver, "30"},
                                               {T::eRef_WHMoney, "50"},
                                               {T::eRef_AdventureSliver, "7"}})
                                         .Row({{T::eRef_id, "1"}, {T::eRef_ShopMoney, "900"}}));
    constexpr int32_t kWineHouse = 3, kMarket = 7, kAdventure = 33, kForge = 5;
    role->SetCharAttr(eCharAttr_Money, 120);
    role->SetCharAttr(eCharAttr_Sliver, 10);
    using tips = MessageTipsLogic;
    struct Case {
        int32_t building;
        bool money;
        int32_t uses;
        bool want;
        std::string tip;
    };
    for (const Case& c : {
             Case{kMarket, true, 0, false, std::string(kNoMoney) + "380"},
             Case{kMarket, true, 5, false, std::string(kNoMoney) + "780"},  // beyond the table: the last row
             Case{kWineHouse, true, 0, true, ""},
             Case{kMarket, false, 0, false, std::string(kNoSilver) + "20"},
             Case{kAdventure, false, 0, true, ""},
             Case{kAdventure, true, 0, false, ""},  // the adventure is not paid in money
             Case{kForge, false, 0, false, ""},
         }) {
        // Without this a tip from an earlier case could be taken for the answer of a case that
        // shows none.
        tips::Clear();
        GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_MarketRef_Sliver, c.uses);
        EXPECT_EQ(Logic().ReqResetUpdate(c.building, c.money, eResetTaskID_MarketRef_Sliver, true), c.want)
            << c.building << "/" << c.money;
        EXPECT_EQ(tips::LastTips(), c.tip) << c.building << "/" << c.money;
    }
}

}  // namespace
}  // namespace tolvane
