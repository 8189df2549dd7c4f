/*
 * Drives the game clock, its light requests and its weather checks through single time steps, and
 * compares what comes out with recorded calls. The fixture plugs recording callbacks into the
 * clock and the weather hub and replaces the random source with a scripted one, so a test places
 * the clock, steps it and reads the vectors. Time is held both in the clock and in the role's
 * stored slot, and binding the clock reads that slot, so the slot has to be set before
 * InitGameTime. The last tests cover the hub without callbacks and the Chinese time texts, which
 * depend on string rows loaded first.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "EnvTestSupport.h"
#include "attributes/DataWeight.h"
#include "environment/GameTime.h"
#include "environment/WeatherInstance.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "settings/CommonXML.h"
#include "testsupport/ScriptedRandom.h"
#include "ui/UIUpdate.h"

namespace tolvane::test {
namespace {

struct GameTimeLightMapCall {
    int32_t from, to, type, time;
    friend bool operator==(const GameTimeLightMapCall&, const GameTimeLightMapCall&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failed comparison would print raw bytes.
void PrintTo(const GameTimeLightMapCall& c, std::ostream* os) {
    *os << "{" << c.from << "->" << c.to << " type " << c.type << " time " << c.time << "}";
}

// Rain and lightning share one type so that a single vector also keeps the order between them.
// Lightning has no lerp and is stored with 0.
struct WeatherCall {
    char kind;  // 'r' rain, 'l' lightning
    float value;
    float lerp;
    friend bool operator==(const WeatherCall&, const WeatherCall&) = default;
};

void PrintTo(const WeatherCall& c, std::ostream* os) { *os << c.kind << "(" << c.value << ", " << c.lerp << ")"; }

class GameTimeTest : public EnvFixture {
protected:
    void SetUp() override {
        EnvFixture::SetUp();
        CommonXML& xml = CommonXML::Instance();
        xml.m_dicAttr.Add(eCharAttr_View, {10.0f, 14.0f});
        xml.m_fLightTime = 2.0f;
        xml.m_fLightIntensify = 1.5f;
        // InitGameTime already makes a light map request, so this is plugged in here, before a
        // test binds the clock.
        clock().m_fnTranslateLightMap = [this](int32_t from, int32_t to, int32_t type, int32_t time) {
            lightMaps.push_back({from, to, type, time});
        };
        WeatherInstance& hub = WeatherInstance::GetInstance();
        hub.SetCallbackRain([this](float level, float lerp) { weather.push_back({'r', level, lerp}); });
        hub.SetCallbacLighting([this](float level) { weather.push_back({'l', level, 0.0f}); });
        random = std::make_shared<ScriptedRandom>();
        platform::SetRandomSource(random);
    }

    static GameTime& clock() { return GameTime::Instance(); }
    // The view attribute as every reader takes it: the float of its word.
    float View() const { return DataWeight::SingleUnion{role->GetCharAttr(eCharAttr_View)}._fVal(); }

    // Binds the role with a stored time and forgets the start-up requests.
    void StartAt(int64_t t) {
        role->SetTime(GameTime::eRT_GameTime, t, false);
        clock().InitGameTime();
        lightMaps.clear();
        weather.clear();
    }

    std::vector<GameTimeLightMapCall> lightMaps;
    std::vector<WeatherCall> weather;
    std::shared_ptr<ScriptedRandom> random;
};

TEST_F(GameTimeTest, HoursCountFromThreeHundredWithTheFirstUnitsAsHourTwentyFour) {
    // An hour is 300 units and the count is t / 300 - 1, so 2400 gives 7 and 5999 gives 18. Below
    // 300 that would be -1, and the hour is 24 instead. A day ends at 7200, which is still hour
    // 23.
    const std::vector<std::pair<int64_t, int32_t>> cases{{1, 24},   {299, 24},  {300, 0},   {599, 0}, {1800, 5},
                                                         {2400, 7}, {6000, 19}, {7200, 23}, {0, 24},  {5999, 18}};
    for (const auto& [t, hour] : cases) EXPECT_EQ(GameTime::ToHour(t), hour) << t;
}

TEST_F(GameTimeTest, AStoredZeroBecomesSevenInTheMorningAndAsksForTheDaySet) {
    clock().InitGameTime();
    EXPECT_EQ(clock().m_lGameTime, 2400);
    EXPECT_EQ(role->GetTime(GameTime::eRT_GameTime), 2400);
    EXPECT_EQ(clock().ToHour(), 7);
    // Set 0 is the day set and set 1 the night set, so this reads as a change from night to day.
    EXPECT_EQ(lightMaps, (std::vector<GameTimeLightMapCall>{{1, 0, GameTime::eTransType_TransLight, -1}}));
    // By day the hero light carries the base view and no intensity, set at once.
    EXPECT_FLOAT_EQ(heroLight->range, 10.0f);
    EXPECT_FLOAT_EQ(heroLight->intensity, 0.0f);
}

TEST_F(GameTimeTest, WithoutAMainRoleTheClockStaysUnboundAndDoesNotAdvance) {
    GameMain::m_GameMainPlayer.reset();
    clock().InitGameTime();
    EXPECT_TRUE(clock().m_pMaster.expired());
    clock().AddTime(5.0f, true);
    EXPECT_EQ(clock().m_lGameTime, 0);
    EXPECT_TRUE(lightMaps.empty());
}

TEST_F(GameTimeTest, TheDayWrapsToOneAndAsksForTheNightSetWithoutTheColliderRecheck) {
    // The weather text pairs a type with its weight: type 1 has 30 and type 2 has 20. The last
    // argument lists the hours at which the weather may switch.
    LoadStation(3, "city", "1*30|2*20", "24");
    role->m_strCurSceneBlockName = "city";
    StartAt(7200);
    // A value far from the base, so that the 10 read below can only come from a reset.
    role->SetCharAttr(eCharAttr_View, 99);
    random->ints = {10};
    clock().AddTime(1.0f, true);
    // 7200 + 1 passes the end of the day, and the clock restarts at 1, not at 0, which as a stored
    // value stands for an unset time and would turn into 2400.
    EXPECT_EQ(clock().m_lGameTime, 1);
    EXPECT_EQ(role->GetTime(GameTime::eRT_GameTime), 1);
    EXPECT_EQ(lightMaps, (std::vector<GameTimeLightMapCall>{{0, 1, GameTime::eTransType_TransAll, -1}}));
    // The hero light is refreshed and the view attribute reset to its base.
    EXPECT_FLOAT_EQ(View(), 10.0f);
    // The weather check ran for hour 24 (a switch hour): draw 10 is little rain.
    EXPECT_EQ(clock().iLastCheckTime, 24);
    EXPECT_EQ(weather, (std::vector<WeatherCall>{{'r', 100.0f, 15.0f}}));
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedMapCollider);
}

TEST_F(GameTimeTest, FiveOClockFadesTheDaySetInAndRaisesTheColliderRecheck) {
    // One unit before 1800, the first unit of hour 5, so the step lands exactly on the full hour.
    StartAt(1799);
    clock().AddTime(1.0f, true);
    EXPECT_EQ(lightMaps, (std::vector<GameTimeLightMapCall>{{1, 0, GameTime::eTransType_TransAll, 16}}));
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedMapCollider);
    EXPECT_FLOAT_EQ(View(), 10.0f);
    // Day: the light is tweened to the base range with no intensity.
    platform::Tweens::Update(2.0f);
    EXPECT_FLOAT_EQ(heroLight->intensity, 0.0f);
    EXPECT_FLOAT_EQ(heroLight->range, 10.0f);
}

TEST_F(GameTimeTest, NineteenOClockFadesTheNightSetAndTwelveAsksForTheDaySetAtItsOwnPace) {
    StartAt(5999);
    clock().AddTime(1.0f, true);
    // 3899 + 1 = 3900 is the first unit of hour 12. StartAt drops the request of the 19 o'clock
    // step above, so only the noon one is compared.
    StartAt(3899);
    clock().AddTime(1.0f, true);
    EXPECT_EQ(lightMaps, (std::vector<GameTimeLightMapCall>{{1, 0, GameTime::eTransType_TransAll, -1}}));
    StartAt(5999);
    clock().AddTime(1.0f, true);
    EXPECT_EQ(lightMaps, (std::vector<GameTimeLightMapCall>{{0, 1, GameTime::eTransType_TransAll, 16}}));
}

TEST_F(GameTimeTest, AJumpOverTheFullHourFiresNoHourlyStepButChecksTheNewHoursWeather) {
    LoadStation(3, "city", "1*30|2*20", "5");
    role->m_strCurSceneBlockName = "city";
    StartAt(1799);
    // Marks hour 4 as the last one checked, so that hour 5 counts as new.
    clock().iLastCheckTime = 4;
    random->ints = {35};
    // 1799 + 2.9 lands on 1801 with the fraction dropped. The hourly step needs the exact unit
    // 1800 and is missed, while the weather check only compares hours and still runs. Draw 35 lies
    // between 30 and 50 and gives type 2.
    clock().AddTime(2.9f, true);
    EXPECT_EQ(clock().m_lGameTime, 1801);
    EXPECT_TRUE(lightMaps.empty());
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedMapCollider);
    EXPECT_EQ(clock().iLastCheckTime, 5);
    EXPECT_EQ(weather, (std::vector<WeatherCall>{{'l', 100.0f, 0.0f}, {'r', 400.0f, 15.0f}}));
    // The same hour is not checked again.
    clock().AddTime(1.0f, true);
    EXPECT_EQ(weather.size(), 2u);
}

TEST_F(GameTimeTest, TheStartUpTransitionFadesOverWhatIsLeftOfTheFirstTwoHours) {
    // In the morning the fade time drops from 8 at 1800 to 4 at 1950 and 0 at 2100. The evening
    // starts with the same 8 at 6000. At 2400 and at 100 no fade is under way and the time is -1.
    const std::vector<std::tuple<int64_t, GameTimeLightMapCall>> cases{{1800, {1, 0, 1, 8}},  {1950, {1, 0, 1, 4}},
                                                                       {2100, {1, 0, 1, 0}},  {6000, {0, 1, 1, 8}},
                                                                       {2400, {1, 0, 1, -1}}, {100, {0, 1, 1, -1}}};
    for (const auto& [t, expected] : cases) {
        lightMaps.clear();
        role->SetTime(GameTime::eRT_GameTime, t, false);
        clock().InitGameTime();
        EXPECT_EQ(lightMaps, (std::vector<GameTimeLightMapCall>{expected})) << t;
    }
}

TEST_F(GameTimeTest, AboveADayTheClockWrapsToOneAndSetTimeRefreshesTheWindows) {
    StartAt(2400);
    // Anything above 7200 becomes 1; the surplus is not carried over, or 7300 would give 100.
    clock().SetTime(7300.7f);
    EXPECT_EQ(clock().m_lGameTime, 1);
    EXPECT_EQ(role->GetTime(GameTime::eRT_GameTime), 1);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    clock().ClearAll();
    EXPECT_EQ(clock().m_lGameTime, 0);
    // Unbound, the current main role's slot is read.
    EXPECT_EQ(clock().GetGameTime(), 1);
}

TEST_F(GameTimeTest, AtNightTheHeroLightCarriesTheCappedRangeAndTheExploreLightIsUsedOnExploreMaps) {
    LoadWorldMaps({{1, 0, false}, {20, 5, false}});
    // With the base of 10 the sum passes the cap of 14, so the cap is what the light shows.
    role->GetMainRoleStatus().m_fBuff_View = 3.9f;
    role->SetMainHeroGeniusViewRange(2);
    GameLogicManager::GetInstance().SetCurMapID(1);
    StartAt(6300);  // hour 20
    EXPECT_TRUE(clock().UpdateHeroLight(false, false));
    // Capped: min(14, 10 + 2 + 3).
    EXPECT_FLOAT_EQ(heroLight->range, 14.0f);
    EXPECT_FLOAT_EQ(heroLight->intensity, 1.5f);
    EXPECT_FALSE(exploreLight->gameObject().activeSelf());

    GameLogicManager::GetInstance().SetCurMapID(20);
    StartAt(2400);  // by day too
    EXPECT_TRUE(clock().UpdateHeroLight(false, false));
    // The explore light reaches 12 further than the view, here the capped 14. Its object is
    // switched on and the hero light's off, so only one of the two shines.
    EXPECT_FLOAT_EQ(exploreLight->range, 14.0f + 12.0f);
    EXPECT_TRUE(exploreLight->gameObject().activeSelf());
    EXPECT_FALSE(heroLight->gameObject().activeSelf());
}

TEST_F(GameTimeTest, WithoutTheLightObjectsTheFirstLightIsTriedAgainEverySecond) {
    // The model's light taken off it for a while, as a model still being
    // put together lacks it.
    const auto held = heroLight->gameObject().shared_from_this();
    held->transform().SetParent(nullptr);
    StartAt(2400);
    clock().AddTime(1.0f, true);
    EXPECT_FALSE(clock().InitedFirstLight);
    held->transform().SetParent(&model->transform());
    clock().AddTime(1.0f, true);
    EXPECT_TRUE(clock().InitedFirstLight);
}

TEST_F(GameTimeTest, UpdateViewSetsTheViewAndBothLightsOnBuildMaps) {
    LoadWorldMaps({{30, -1, false}});
    GameLogicManager::GetInstance().SetCurMapID(30);
    role->SetMainHeroGeniusViewRange(1);
    StartAt(2400);
    clock().UpdateView();
    // Base 10 plus the 1 set above; the explore light then adds its 12 and ends at 23. Unlike the
    // hero light, it keeps its intensity by day.
    EXPECT_FLOAT_EQ(View(), 11.0f);
    platform::Tweens::Update(2.0f);
    EXPECT_FLOAT_EQ(exploreLight->range, 23.0f);
    EXPECT_FLOAT_EQ(exploreLight->intensity, 1.5f);
}

// ---- weather ----

TEST_F(GameTimeTest, WeatherDrawsUseStrictBoundsOverTheRunningSum) {
    LoadStation(3, "city", "1*30|2*20", "8");
    role->m_strCurSceneBlockName = "city";
    const std::vector<WeatherCall> rain{{'r', 100.0f, 15.0f}};
    // Lightning is sent before rain, and the vector comparison depends on that order. Type 1 sends
    // rain alone, while clear weather sends both with 0.
    const std::vector<WeatherCall> storm{{'l', 100.0f, 0.0f}, {'r', 400.0f, 15.0f}};
    const std::vector<WeatherCall> clear{{'l', 0.0f, 0.0f}, {'r', 0.0f, 15.0f}};
    // The running sums are 30 and 50. A draw must lie strictly between two of them, so 1 to 29 is
    // rain and 31 to 49 a storm. The bounds 0, 30 and 50 match neither type and fall to clear
    // weather, as does 99.
    const std::vector<std::pair<int32_t, std::vector<WeatherCall>>> cases{
        {1, rain}, {29, rain}, {31, storm}, {49, storm}, {0, clear}, {30, clear}, {50, clear}, {99, clear}};
    for (const auto& [draw, expected] : cases) {
        weather.clear();
        // Hour 8 would otherwise count as already checked from the second draw on.
        clock().iLastCheckTime = -1;
        random->ints = {draw};
        clock().RandomWeather(8);
        EXPECT_EQ(weather, expected) << "draw " << draw;
    }
}

TEST_F(GameTimeTest, NoWeatherChangeOutsideTheSwitchHoursOrWithoutAStation) {
    LoadStation(3, "city", "1*30|2*20", "8");
    clock().RandomWeather(8);  // no block: station 0 has no row
    role->m_strCurSceneBlockName = "city";
    // Hour 9 is not in the switch list "8". It is still noted as checked, but no weather call is
    // made.
    clock().RandomWeather(9);
    EXPECT_EQ(clock().iLastCheckTime, 9);
    EXPECT_TRUE(weather.empty());
    EXPECT_TRUE(random->ints.empty());
}

TEST_F(GameTimeTest, TheHubWithoutCallbacksDoesNothingAndGivesNoonAsTheTime) {
    // Drops the callbacks plugged in by SetUp. Getters then fall back to a default or leave their
    // arguments untouched, and setters just return.
    WeatherInstance::ResetInstance();
    WeatherInstance& hub = WeatherInstance::GetInstance();
    EXPECT_FLOAT_EQ(hub.GetTime(), 12.0f);
    float lo = 3.0f, hi = 4.0f;
    hub.GetRainLevel(lo, hi);
    EXPECT_FLOAT_EQ(lo, 3.0f);
    EXPECT_FLOAT_EQ(hi, 4.0f);
    hub.SetRain(1.0f, 1.0f);
    hub.PauseSun(true);
    hub.SetCallbacGetTime([] { return 5.5f; });
    EXPECT_FLOAT_EQ(hub.GetTime(), 5.5f);
}

// ---- texts ----

TEST_F(GameTimeTest, TimeTextsNameTheDoubleHourAndTheQuarter) {
    // The texts are looked up by id: 540 to 550 are the numerals 0 to 10, 551 to 562 the twelve
    // double hours, and 563 the pattern that joins them.
    std::vector<std::pair<int32_t, std::string>> rows{{563, "{0}时{1}刻"}};
    const char* numerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    for (int32_t i = 0; i <= 10; ++i) rows.push_back({540 + i, numerals[i]});
    const char* periods[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    for (int32_t i = 0; i < 12; ++i) rows.push_back({551 + i, periods[i]});
    LoadStrings(rows);

    // A double hour is 600 units and a quarter 75. 675 is 1 * 600 + 75, so the second name and
    // quarter 1; 7199 is 11 * 600 + 599, so the last name and quarter 7. 7200 starts again at the
    // first name.
    EXPECT_EQ(GameTime::GetTimeString(675), "丑时一刻");
    EXPECT_EQ(GameTime::GetTimeString(7199), "亥时七刻");
    EXPECT_EQ(GameTime::GetTimeString(7200), "子时零刻");
    // The argument is the index of the double hour, not an hour of the clock.
    EXPECT_EQ(GameTime::GetHourString(3), "卯");
    EXPECT_EQ(GameTime::GetSingleNumberString(10), "十");
    EXPECT_EQ(GameTime::GetSingleNumberString(11), "");
    EXPECT_EQ(GameTime::GetSingleNumberString(-1), "");
    // Digits are replaced one by one, and other characters pass through.
    EXPECT_EQ(GameTime::GetNumberString(std::string("12a")), "一二a");
    EXPECT_EQ(GameTime::GetNumberString(std::string()), "");
    EXPECT_EQ(GameTime::GetNumberString(7), "七");
}

}  // namespace
}  // namespace tolvane::test
