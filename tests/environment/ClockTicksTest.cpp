/*
 * Drives the game clock through the server clock's UpdateUI and through the text commands of
 * GameTimeCommands, and checks what each leaves behind. StartAt puts a time into the role and has
 * the clock initialise from it; later ticks and commands change m_lGameTime, the role's stored
 * time, the UI flags and the light map, whose transitions are collected in lightMaps. The clocks
 * and the UI state are singletons, so each scenario begins with StartAt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnvTestSupport.h"
#include "environment/GameTime.h"
#include "environment/GameTimeCommands.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "ui/UIUpdate.h"

namespace tolvane::test {
namespace {

struct LightMapCall {
    int32_t from, to, type, time;
    friend bool operator==(const LightMapCall&, const LightMapCall&) = default;
};

// gtest finds this through the type's namespace, so a failed comparison prints the fields in place
// of raw bytes.
void PrintTo(const LightMapCall& c, std::ostream* os) {
    *os << "{" << c.from << "->" << c.to << " type " << c.type << " time " << c.time << "}";
}

// The clock driven from outside: the server clock's one-second job and the
// developer console.
class ClockTicksTest : public EnvFixture {
protected:
    void SetUp() override {
        EnvFixture::SetUp();
        CommonXML::Instance().m_dicAttr.Add(eCharAttr_View, {10.0f, 14.0f});
        // The callback captures the fixture, so the clock, a singleton, must not call it once the
        // test object is gone.
        clock().m_fnTranslateLightMap = [this](int32_t from, int32_t to, int32_t type, int32_t time) {
            lightMaps.push_back({from, to, type, time});
        };
    }

    static GameTime& clock() { return GameTime::Instance(); }
    static CServerTime& server() { return CServerTime::Instance(); }

    void StartAt(int64_t t) {
        // InitGameTime takes its start from the role's stored time, so this comes first. The list
        // and the flag are cleared last, to drop whatever initialisation itself set off.
        role->SetTime(GameTime::eRT_GameTime, t, false);
        clock().InitGameTime();
        lightMaps.clear();
        UIUpdate::Instance().m_bNeedUpdateUI = false;
    }

    std::vector<LightMapCall> lightMaps;
};

TEST_F(ClockTicksTest, TheServerClocksOneSecondJobAdvancesTheGameClockByItsWholeSeconds) {
    StartAt(1797);
    server().SetServerTime_Local(GameDateTime{});
    server().UpdateUI(0.5f);
    EXPECT_EQ(clock().m_lGameTime, 1797);
    // 1.1 s accumulated: one unit; the fraction is not carried over.
    server().UpdateUI(0.6f);
    EXPECT_EQ(clock().m_lGameTime, 1798);
    // Had the 0.1 s left over been kept, 1.9 s would bring two units and the clock would already
    // stand at 1800.
    server().UpdateUI(1.9f);
    EXPECT_EQ(clock().m_lGameTime, 1799);
    EXPECT_TRUE(lightMaps.empty());
    // The job that reaches 1,800 begins hour 5 with the day set's fade.
    server().UpdateUI(1.0f);
    EXPECT_EQ(clock().m_lGameTime, 1800);
    EXPECT_EQ(role->GetTime(GameTime::eRT_GameTime), 1800);
    EXPECT_EQ(lightMaps, (std::vector<LightMapCall>{{1, 0, GameTime::eTransType_TransAll, 16}}));
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedMapCollider);
}

TEST_F(ClockTicksTest, TheGameClockStandsWhileTheJobsAreStoppedOrThePlayerDataIsNotLoaded) {
    StartAt(2400);
    server().SetServerTime_Local(GameDateTime{});
    server().m_bIsProtect = true;
    server().UpdateUI(3.0f);
    EXPECT_EQ(clock().m_lGameTime, 2400);
    server().m_bIsProtect = false;
    LoginNet::GetInstance().m_bDataLoaded = false;
    server().UpdateUI(3.0f);
    EXPECT_EQ(clock().m_lGameTime, 2400);
    LoginNet::GetInstance().m_bDataLoaded = true;
    // The two blocked calls of 3 s are lost, not caught up later: 2400 + 3 gives 2403, where a
    // backlog would give 2409.
    server().UpdateUI(3.0f);
    EXPECT_EQ(clock().m_lGameTime, 2403);
}

#if defined(TOLVANE_DEV_TOOLS)
TEST_F(ClockTicksTest, TheConsoleMovesOrSetsTheClockAndAbandonsABadArgument) {
    struct Case {
        const char* text;
        bool bTaken;
        int64_t lTime;
        bool bRefresh;  // the windows are asked to redraw
    };
    // bTaken tells whether the command name was recognised, so a known command with a bad argument
    // still counts as taken while the clock stays at 2400. Names ignore letter case, the slash
    // must be the first character, and words after the argument are ignored.
    const Case cases[] = {
        {"/AddTime 5", true, 2405, false},
        {"/addtime 5", true, 2405, false},
        {"/AddTime 5 more", true, 2405, false},
        {"/AddTime -400", true, 2000, false},
        {"/SetTime 1800", true, 1800, true},
        {"/SETTIME  1800", true, 2400, false},  // two spaces: the argument word is empty
        {"/SetTime", true, 2400, false},
        {"/SetTime 18x", true, 2400, false},
        {"/SetTime 99999999999", true, 2400, false},
        {"/SetTime +7201", true, 1, true},  // past the day's end the clock wraps to 1
        {"/AddTimes 5", false, 2400, false},
        {"#AddTime 5", false, 2400, false},
        {" /AddTime 5", false, 2400, false},
        {"", false, 2400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StartAt(2400);
        EXPECT_EQ(GameTimeCommands::Run(c.text), c.bTaken);
        EXPECT_EQ(clock().m_lGameTime, c.lTime);
        EXPECT_EQ(role->GetTime(GameTime::eRT_GameTime), c.lTime);
        EXPECT_EQ(UIUpdate::Instance().m_bNeedUpdateUI, c.bRefresh);
    }
    // Setting the clock runs the hour's triggers like any tick.
    StartAt(2400);
    GameTimeCommands::Run("/SetTime 5700");
    EXPECT_EQ(lightMaps, (std::vector<LightMapCall>{}));
    GameTimeCommands::Run("/SetTime 6000");
    // The list is not cleared between the two commands, so the single entry belongs to the step
    // from 5700 to 6000.
    EXPECT_EQ(lightMaps, (std::vector<LightMapCall>{{0, 1, GameTime::eTransType_TransAll, 16}}));
}
#endif

}  // namespace
}  // namespace tolvane::test
