/*
 * Exercises the client's copy of the server's clock: a text from the server sets it, frame time
 * fed to UpdateUI moves it on, and it is read back as text, Unix time, weekday or range check. The
 * clock is one shared instance, so CServerTimeTest resets the process state around each test to
 * keep one test's time out of the next. The expected Unix times put the server's wall clock eight
 * hours ahead of UTC, whatever zone the host has. Later tests give the clock a main role to act
 * on, and the last one checks the calendar type underneath.
 */
#include "player/CServerTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "account/LoginNet.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "frame/GameModules.h"
#include "messages/MainRoleMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "platform/WallClock.h"
#include "player/CMainRole.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

// Sets TZ for one test and restores it after.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not survive a change to the environment. m_had tells an unset TZ from an
        // empty one, so the destructor can restore either state.
        if (const char* old = std::getenv("TZ")) m_old = old, m_had = true;
        setenv("TZ", zone, 1);
        // The C library caches the zone, so tzset has to follow each change of TZ here and in the
        // destructor.
        tzset();
    }
    ~ScopedZone() {
        if (m_had) setenv("TZ", m_old.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::string m_old;
    bool m_had = false;
};

class CServerTimeTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override {
        // Drops the role that EnterGame put in this static pointer; otherwise the next test would
        // start with a main role.
        GameMain::m_GameMainPlayer.reset();
        platform::ResetProcessState();
    }

    static CServerTime& Clock() { return CServerTime::Instance(); }
    static std::string Now() {
        const GameDateTime t = Clock().GetServerTime();
        return t.ToText();
    }
    // The messages waiting on the game channel with code 90.
    static int TimeRequests() {
        // Counts what is queued at this moment. The tests never empty the queue between steps, so
        // the numbers they compare are running totals.
        int n = 0;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (msg && msg->m_sMsgHead.m_stMsgType == 90) ++n;
        return n;
    }
    // A loaded character in a playing state, with the catalogue registered.
    static void EnterGame() {
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        // This flag and the playing state set below are both conditions for a time request;
        // NoRequestAtLoginOrBeforeTheCharacterIsLoaded takes them away one at a time.
        LoginNet::GetInstance().m_bDataLoaded = true;
        GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    }
};

TEST_F(CServerTimeTest, TheServerTextSetsTheClockWhateverTheHostZone) {
    for (const char* zone : {"UTC", "America/New_York", "Asia/Kolkata"}) {
        SCOPED_TRACE(zone);
        ScopedZone tz(zone);
        // Without this reset the second and third zones could pass on the clock left by the first.
        platform::ResetProcessState();
        Clock().SetServerTime("Wed Jun 30 21:49:08 1993");
        EXPECT_TRUE(Clock().IsInitedTime());
        EXPECT_EQ(Now(), "1993-06-30 21:49:08");
        // Weekdays count from Sunday as 0, so Wednesday is 3.
        EXPECT_EQ(Clock().GetServerWeek(), 3);
        // 21:49:08 on the server is 13:49:08 UTC, which is 741448148 seconds after the epoch. The
        // argument true gives the same moment in milliseconds.
        EXPECT_EQ(Clock().GetNowTime(false), 741448148);
        EXPECT_EQ(Clock().GetNowTime(true), 741448148000);
        EXPECT_EQ(Clock().secondToDataTime(0).ToText(), "1970-01-01 08:00:00");
        EXPECT_EQ(Clock().DayToDataTime(741448148, false), "1993-06-30 21:49:08");
        EXPECT_EQ(Clock().GetCurMonthDays(), 30);
    }
    ScopedZone tz("America/New_York");
    // With true the host's zone is used: 13:49:08 UTC is 09:49:08 in New York, which is four hours
    // behind UTC in June.
    EXPECT_EQ(Clock().DayToDataTime(741448148, true), "1993-06-30 09:49:08") << "the device's own reading";
}

TEST_F(CServerTimeTest, TextsThatDoNotParseKeepTheClock) {
    Clock().SetServerTime("Wed Jun 30 21:49:08 1993");
    struct Case {
        const char* text;
        const char* clock;
        int week;
    };
    // The cases run in order on one clock with no reset between them. The one text that is
    // accepted has to come last, because it moves the clock the other rows expect to find
    // unchanged.
    const Case cases[] = {
        {"", "1993-06-30 21:49:08", 3},
        {"Wed Foo 30 21:49:08 1993", "1993-06-30 21:49:08", 3},  // month not in the table
        {"Wed Jun 31 21:49:08 1993", "1993-06-30 21:49:08", 3},  // no such day
        {"Wed Jun 30 2x:49:08 1993", "1993-06-30 21:49:08", 3},
        {"Wed Jun 30 21:49", "1993-06-30 21:49:08", 3},           // cut short
        {"Xyz Jul  5 07:00:01 2024", "2024-07-05 07:00:01", -1},  // unknown day name: the clock is still set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Clock().SetServerTime(c.text);
        EXPECT_EQ(Now(), c.clock);
        // The weekday comes from the day name in the text and not from the date: 5 July 2024 has a
        // weekday, yet "Xyz" gives -1.
        EXPECT_EQ(Clock().GetServerWeek(), c.week);
        EXPECT_TRUE(Clock().IsInitedTime());
    }
    EXPECT_EQ(Clock().GetServerTimeText(), "Xyz Jul  5 07:00:01 2024");
}

TEST_F(CServerTimeTest, TheClockStepsByWholeSecondsOfGatheredFrameTime) {
    // These five seconds are discarded, not saved up; if they were kept, the first frame in the
    // loop below would already move the clock.
    Clock().UpdateUI(5.0f);
    EXPECT_FALSE(Clock().IsInitedTime()) << "nothing runs before a time arrives";
    Clock().SetServerTime("Mon Jan 04 10:00:00 2021");
    for (int frame = 1; frame <= 6; ++frame) {
        Clock().UpdateUI(0.4f);
        // 10:00:00 on the server is 1609725600 Unix seconds, so in milliseconds the last five
        // digits are zero and the remainder is exactly the time added since.
        const int64_t ms = Clock().GetNowTime(true) % 100000;
        // Frames 1 and 2 gather 0.4 and 0.8 s, short of a second, so the clock stands still. Frame
        // 3 reaches 1.2 s and all 1200 ms are added at once, fraction included; frame 6 does the
        // same again.
        EXPECT_EQ(ms, frame < 3 ? 0 : frame < 6 ? 1200 : 2400) << "frame " << frame;
    }
}

TEST_F(CServerTimeTest, TheClockIsAskedForAgainAtMinutes59And0) {
    EnterGame();
    // Each part starts two seconds before a minute changes, so the first update stays inside the
    // old minute and the second one crosses over.
    Clock().SetServerTime("Mon Jan 04 12:58:58 2021");
    Clock().UpdateUI(1.5f);  // 12:58:59.5
    EXPECT_EQ(TimeRequests(), 0);
    Clock().UpdateUI(1.0f);  // 12:59:00.5
    EXPECT_EQ(TimeRequests(), 1);

    Clock().SetServerTime("Mon Jan 04 12:59:58 2021");
    Clock().UpdateUI(1.5f);
    Clock().UpdateUI(1.0f);  // 13:00:00.5
    // One more than before: the update to 12:59:59.5 asks for nothing although the minute is 59,
    // as it is the change of minute that counts.
    EXPECT_EQ(TimeRequests(), 2);

    Clock().SetServerTime("Mon Jan 04 13:00:58 2021");
    Clock().UpdateUI(1.5f);
    Clock().UpdateUI(1.0f);  // 13:01:00.5
    EXPECT_EQ(TimeRequests(), 2);
}

TEST_F(CServerTimeTest, NoRequestAtLoginOrBeforeTheCharacterIsLoaded) {
    EnterGame();
    // The same crossing into minute 59 that sends a request in the previous test, here with the
    // character not loaded.
    LoginNet::GetInstance().m_bDataLoaded = false;
    Clock().SetServerTime("Mon Jan 04 12:58:58 2021");
    Clock().UpdateUI(1.5f);
    Clock().UpdateUI(1.0f);
    EXPECT_EQ(TimeRequests(), 0);

    LoginNet::GetInstance().m_bDataLoaded = true;
    // Now the character is loaded but the game is in the login state, which is enough to hold the
    // request back.
    GameMain::GetInstance().SwitchGameState(eGameState::eLogin);
    Clock().SetServerTime("Mon Jan 04 12:58:58 2021");
    Clock().UpdateUI(1.5f);
    Clock().UpdateUI(1.0f);
    EXPECT_EQ(TimeRequests(), 0);
}

TEST_F(CServerTimeTest, TimeRangesAndDifferences) {
    struct Case {
        const char* text;
        bool morning;  // 8:00-12:00
    };
    // The start of a range belongs to it and the end does not: 08:00:00 is inside and 12:00:00 is
    // outside. The last two times lie between 22:00 and 02:00, to show that such a range does not
    // wrap around.
    for (const Case& c : {Case{"Mon Jan 04 07:59:59 2021", false}, Case{"Mon Jan 04 08:00:00 2021", true},
                          Case{"Mon Jan 04 11:59:59 2021", true}, Case{"Mon Jan 04 12:00:00 2021", false},
                          Case{"Mon Jan 04 23:30:00 2021", false}, Case{"Mon Jan 04 01:00:00 2021", false}}) {
        SCOPED_TRACE(c.text);
        Clock().SetServerTime(c.text);
        EXPECT_EQ(Clock().IsInTimeRange(8, 0, 12, 0), c.morning);
        EXPECT_FALSE(Clock().IsInTimeRange(22, 0, 2, 0)) << "a range over midnight is never true";
    }
    const int64_t now = Clock().GetNowTime(false);
    // The difference is the time elapsed since the given moment, and a moment still to come gives
    // 0 instead of a negative number.
    EXPECT_EQ(Clock().GetTimeDiff(now + 100), 0);
    EXPECT_EQ(Clock().GetTimeDiff(now - 100), 100);
}

TEST_F(CServerTimeTest, TheServerTimeMessageSetsTheClockAndTheMovementBase) {
    InstallGameModules();
    Msg_S_C_ServerTime msg;
    msg.m_sMsgHead.m_stMsgType = 1003;
    msg.strTime = "Fri Mar 01 10:00:00 2024";
    msg.lServerTime = 5000;
    EXPECT_TRUE(JasonMsgProcess::GetInstance().ProcessJasonMsg(msg));
    EXPECT_EQ(Now(), "2024-03-01 10:00:00");
    EXPECT_EQ(Clock().GetSendServerTime(), 5000);

    // The date is checked before either value is stored, so a bad text also keeps 9000 from
    // becoming the new movement base.
    msg.strTime = "Fri Mar 41 10:00:00 2024";  // no valid date: clock and base stay
    msg.lServerTime = 9000;
    JasonMsgProcess::GetInstance().ProcessJasonMsg(msg);
    EXPECT_EQ(Now(), "2024-03-01 10:00:00");
    EXPECT_EQ(Clock().GetSendServerTime(), 5000);
}

TEST_F(CServerTimeTest, TheMovementBaseFollowsTheBootTimer) {
    // The argument true sets the base afresh; the later call with false moves it on.
    Clock().CheckSendTime(true);
    const int64_t base = Clock().GetSendServerTime();
    const int64_t client = Clock().GetSendClientTime();
    Clock().CheckSendTime(false);
    // The timer's absolute values differ from run to run, so the test compares growth: both times
    // must advance by the same amount, which may be zero when the two calls fall in the same tick.
    EXPECT_EQ(Clock().GetSendServerTime() - base, Clock().GetSendClientTime() - client);
    EXPECT_GE(Clock().GetSendClientTime(), client);
}

TEST_F(CServerTimeTest, ALocalStartRunsWithoutTheServerOnlyJobs) {
    GameDateTime start;
    ASSERT_TRUE(GameDateTime::FromParts(2024, 2, 4, 9, 0, 0, start));  // a Sunday
    Clock().SetServerTime_Local(start);
    EXPECT_EQ(Clock().GetServerWeek(), 0);
    // A local start leaves the clock uninitialised in this sense, yet it still ticks below.
    // IsInitedTime therefore does not tell whether the clock is running.
    EXPECT_FALSE(Clock().IsInitedTime());
    EXPECT_EQ(Clock().GetCurMonthDays(), 0);
    Clock().UpdateUI(1.0f);
    // Exactly one gathered second is enough for a step.
    EXPECT_EQ(Now(), "2024-02-04 09:00:01");
    Clock().ClearAll();
    Clock().UpdateUI(5.0f);
    // ClearAll stops the ticking but leaves the last reading in place.
    EXPECT_EQ(Now(), "2024-02-04 09:00:01");
}

TEST_F(CServerTimeTest, APauseIsKeptUntilTheResume) {
    EXPECT_FALSE(Clock().IsInactive());
    Clock().GamePause(true);
    EXPECT_TRUE(Clock().IsInactive());
    Clock().GamePause(false);
    EXPECT_FALSE(Clock().IsInactive());
}

// The clock's jobs on the main role.
class ServerTimeRoleTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        // Ten minutes past midnight, so that a role can have gone offline minutes ago and still on
        // the previous day.
        CServerTime::Instance().SetServerTime("Thu Jul 01 00:10:00 1993");
    }
    // The Unix time of a server wall-clock date-time.
    static int64_t At(int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
        GameDateTime t;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(GameDateTime::FromParts(1993, month, day, hour, minute, second, t));
        return ConvertDataTimeHelper::ConvertDataTimeLong(t, false);
    }
};

TEST_F(ServerTimeRoleTest, ANewDaySinceTheRoleWentOfflineStartsTheDailyCountsAgain) {
    struct Case {
        int64_t lOffline;
        bool bReset;
    };
    // The last case is the same day of the month, a month earlier.
    for (const Case& c :
         {Case{At(7, 1, 0, 0, 1), false}, Case{At(6, 30, 23, 59, 59), true}, Case{At(6, 1, 0, 10, 0), true}}) {
        SCOPED_TRACE(c.lOffline);
        // Times and counts are filled in again for each case, since a reset in one case would
        // leave zeros that prove nothing in the next.
        role->SetTime(eRT_OutLine, c.lOffline, false);
        role->SetTime(eRT_OnlineToday, 3600, false);
        GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_TenConFate, 1);
        GameTaskCountMgr::GetInstance().SetTaskDay_Server(3, 2);
        // What matters is the calendar date, not the hours gone by: 23:59:59 on 30 June is about
        // ten minutes back and resets, while 00:00:01 on 1 July does not. 1 June resets too, so
        // comparing the day of the month alone would fail.
        CServerTime::Instance().CheckResetTaskCount();
        EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_TenConFate), c.bReset ? 0 : 1);
        EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskDayCount(3), c.bReset ? 0 : 2);
        EXPECT_EQ(role->GetTime(eRT_OnlineToday), c.bReset ? 0 : 3600);
    }
}

TEST_F(ServerTimeRoleTest, AnotherOnlyIdIsTakenAndRefreshesTheWindows) {
    const int64_t lHeld = role->OnlyID();
    // Cleared by hand so that a true value further down can come from ChangeOnlyID alone.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    CServerTime::Instance().ChangeOnlyID(lHeld);
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI) << "the same id changes nothing";
    CServerTime::Instance().ChangeOnlyID(lHeld + 5);
    EXPECT_EQ(role->OnlyID(), lHeld + 5);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST(GameDateTimeTest, CalendarParts) {
    GameDateTime t;
    // A day the month does not have is refused, not rolled over to 1 March.
    EXPECT_FALSE(GameDateTime::FromParts(2023, 2, 29, 0, 0, 0, t));
    ASSERT_TRUE(GameDateTime::FromParts(2024, 2, 29, 23, 59, 59, t));
    EXPECT_EQ(t.ToText(), "2024-02-29 23:59:59");
    EXPECT_EQ(t.DayOfWeek(), 4);
    EXPECT_EQ(GameDateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(GameDateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(t.AddSeconds(1).ToText(), "2024-03-01 00:00:00");
    EXPECT_EQ(ConvertDataTimeHelper::DateTimeToTimeStamp(ConvertDataTimeHelper::timeStampStartTime, true), 0);
    ScopedZone tz("Asia/Tokyo");
    GameDateTime nine;
    // Tokyo is nine hours ahead of UTC, so 09:00 there on 1 January 1970 is the epoch itself.
    ASSERT_TRUE(GameDateTime::FromParts(1970, 1, 1, 9, 0, 0, nine));
    EXPECT_EQ(ConvertDataTimeHelper::DateTimeToTimeStamp(nine), 0) << "read as the device's local time";
    EXPECT_EQ(ConvertDataTimeHelper::DateTimeToLongTimeStamp(nine.AddMilliseconds(5)), 5);
}

}  // namespace
}  // namespace tolvane
