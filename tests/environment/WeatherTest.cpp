/*
 * Sends weather requests through the WeatherInstance hub and reads them back from the sky
 * renderer's fields, with the Weather component as the link between the two. That component looks
 * for the sky when it starts, so the sky object has to be in the scene by then. The tests also
 * cover the hub with no sky, and with no component left.
 */
#include <gtest/gtest.h>

#include "EnvTestSupport.h"
#include "environment/Weather.h"
#include "environment/WeatherInstance.h"
#include "platform/RenderSettings.h"
#include "platform/SkyRenderer.h"
#include "platform/Time.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

class WeatherTest : public EnvFixture {
protected:
    // A scene with the sky renderer's object and the weather component.
    platform::SkyRendererApi& SceneWithSky() {
        // The sky is found by this name, and it is added before the weather starts; in the other
        // order the start would only warn.
        auto skyObj = Root(Weather::kSkyObjectName);
        auto& sky = skyObj->AddComponent<platform::SkyRendererApi>();
        auto weatherObj = Root("Weather");
        weather = &weatherObj->AddComponent<Weather>();
        platform::BehaviourLoop::StartAll(*weatherObj);
        return sky;
    }
    // Not owned: the scene object holds the component, so the pointer must not be used once that
    // object is destroyed. Null until SceneWithSky has run.
    Weather* weather = nullptr;
};

TEST_F(WeatherTest, StartUpBuildsTheSkyAtNoonAndTheHubRequestsReachIt) {
    platform::SkyRendererApi& sky = SceneWithSky();
    EXPECT_EQ(sky.buildCount, 1);
    EXPECT_FLOAT_EQ(sky.timeOfDay, 12.0f);
    EXPECT_EQ(Weather::Instance(), weather);

    WeatherInstance& hub = WeatherInstance::GetInstance();
    // Hours wrap at 24, so 26 becomes 2. The lerp's length stays in seconds here, while rain and
    // wind below reach the sky in milliseconds: 15 s as 15000.
    hub.SetTime(true, 26.0f, true, 8.0f, 3.0f);
    EXPECT_FLOAT_EQ(sky.timeOfDay, 2.0f);
    EXPECT_FLOAT_EQ(sky.timeLerpTo, 8.0f);
    EXPECT_FLOAT_EQ(sky.timeLerpSeconds, 3.0f);
    EXPECT_FLOAT_EQ(hub.GetTime(), 2.0f);

    hub.SetRain(400.0f, 15.0f);
    EXPECT_FLOAT_EQ(sky.rainRateTo, 400.0f);
    EXPECT_FLOAT_EQ(sky.rainVolumeTo, 1.0f);
    EXPECT_FLOAT_EQ(sky.rainMilliseconds, 15000.0f);
    hub.SetWind(0.5f, 2.0f);
    EXPECT_FLOAT_EQ(sky.windTo, 0.5f);
    EXPECT_FLOAT_EQ(sky.windMilliseconds, 2000.0f);
    hub.SetLighting(100.0f);
    EXPECT_FLOAT_EQ(sky.lightningFrequency, 100.0f);
    hub.PauseSun(true);
    hub.PauseWeather(true);
    EXPECT_TRUE(sky.sunPaused);
    EXPECT_TRUE(sky.weatherPaused);
    sky.rainEmissionMin = 10.0f;
    sky.rainEmissionMax = 90.0f;
    float lo = 0.0f, hi = 0.0f;
    hub.GetRainLevel(lo, hi);
    EXPECT_FLOAT_EQ(lo, 10.0f);
    EXPECT_FLOAT_EQ(hi, 90.0f);
}

// The sky's lerps run in frame time; a paused sun holds the time of day,
// paused weather holds the rain where it stands and shows none until resumed.
TEST_F(WeatherTest, TheSkysLerpsRunOverFramesAndThePausesHoldThem) {
    platform::SkyRendererApi& sky = SceneWithSky();
    // Each frame is half a second, so four of them make 2 s, half of the 4 s lerps below.
    auto frames = [&sky](int n) {
        for (int i = 0; i < n; ++i) {
            platform::Time::GetInstance().deltaTime = 0.5f;
            sky.Update();
        }
    };
    WeatherInstance& hub = WeatherInstance::GetInstance();
    hub.SetRain(400.0f, 4.0f);
    // The first flag is false, so the 0 after it is not applied and the lerp starts from noon:
    // halfway from 12 to 16 is 14.
    hub.SetTime(false, 0.0f, true, 16.0f, 4.0f);
    frames(4);
    EXPECT_FLOAT_EQ(sky.ShownRainRate(), 200.0f);
    EXPECT_FLOAT_EQ(sky.ShownRainVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sky.timeOfDay, 14.0f);

    hub.PauseWeather(true);
    hub.PauseSun(true);
    frames(4);
    EXPECT_FLOAT_EQ(sky.ShownRainRate(), 0.0f) << "no rain falls while the weather is paused";
    EXPECT_FLOAT_EQ(sky.rainRate, 200.0f);
    EXPECT_FLOAT_EQ(sky.timeOfDay, 14.0f);

    hub.PauseWeather(false);
    hub.PauseSun(false);
    // The pause used up none of the lerps' time: the 2 s left bring the rain from 200 to 400 and
    // the hour from 14 to 16.
    frames(4);
    EXPECT_FLOAT_EQ(sky.ShownRainRate(), 400.0f);
    EXPECT_FLOAT_EQ(sky.timeOfDay, 16.0f);
    frames(2);
    EXPECT_FLOAT_EQ(sky.ShownRainRate(), 400.0f) << "and stays at its level";
}

TEST_F(WeatherTest, WithoutASkyTheStartUpWarnsAndTheRequestsDoNothing) {
    CapturedLog log;
    auto weatherObj = Root("Weather");
    weatherObj->AddComponent<Weather>();
    platform::BehaviourLoop::StartAll(*weatherObj);
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 1u);
    WeatherInstance::GetInstance().SetRain(100.0f, 1.0f);
    EXPECT_FLOAT_EQ(WeatherInstance::GetInstance().GetTime(), 0.0f);
}

TEST_F(WeatherTest, ADestroyedWeatherLeavesTheHubHarmless) {
    SceneWithSky();
    platform::BehaviourLoop::Destroy(weather->gameObject().shared_from_this());
    platform::SceneObjects::Reset();
    EXPECT_EQ(Weather::Instance(), nullptr);
    // Nothing is checked after these calls; getting through them without a component is the test.
    WeatherInstance::GetInstance().SetRain(100.0f, 1.0f);
    WeatherInstance::GetInstance().PauseSun(true);
}

TEST_F(WeatherTest, TheAmbientGreyRisesFromFiveToSevenAndFallsFromSeventeenToNineteen) {
    // The ramps are linear between 0.13 and 0.30: at 6, halfway from 5 to 7, the level is 0.13 +
    // 0.17 / 2 = 0.215, and 18 mirrors it.
    const std::vector<std::pair<float, float>> cases{{0.0f, 0.13f},  {4.9f, 0.13f},  {5.0f, 0.13f},  {6.0f, 0.215f},
                                                     {7.0f, 0.30f},  {12.0f, 0.30f}, {17.0f, 0.30f}, {18.0f, 0.215f},
                                                     {19.0f, 0.13f}, {19.5f, 0.13f}, {25.0f, 0.13f}};
    for (const auto& [h, a] : cases) EXPECT_NEAR(Weather::AmbientLevel(h), a, 1e-6f) << h;

    platform::SkyRendererApi& sky = SceneWithSky();
    // The sky gets 30 wrapped to 6, while the ambient light takes the level of 30 itself, 0.13,
    // and not the 0.215 of 6.
    weather->timeOfDay = 30.0f;
    weather->UpdateTimeOfDay();
    EXPECT_FLOAT_EQ(sky.timeOfDay, 6.0f);
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientLight.r, 0.13f);
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientLight.a, 1.0f);
}

}  // namespace
}  // namespace tolvane::test
