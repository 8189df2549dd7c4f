// The city's weather as played: the sky the city's block carries, built by
// the weather the block places beside it, running over the open city, and
// paused by the flight to the field map until the role returns.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "PlayedTour.h"
#include "character/LogicCommonNet.h"
#include "environment/Weather.h"
#include "platform/SceneObjects.h"
#include "platform/SkyRenderer.h"
#include "player/CMainRole.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

class PlayedWeatherTest : public PlayedTourTest {};

// The sky renderer in the scene, as the weather found it; null before.
platform::SkyRendererApi* Sky() {
    const Weather* weather = Weather::Instance();
    return weather ? weather->m_pSky : nullptr;
}

TEST_F(PlayedWeatherTest, TheCitysSkyRunsOverTheCityAndTheFlightToTheFieldMapPausesItUntilTheReturn) {
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kCityMap);
    platform::SkyRendererApi* sky = nullptr;
    Play({
        {"in the city", [] { return GameLogicManager::GetInstance().CurMapID() == Script::kCityMap; }},
        {"the city's sky built at noon",
         [&sky] {
             sky = Sky();
             if (!sky) return false;
             const auto object = platform::SceneObjects::Find(Weather::kSkyObjectName);
             EXPECT_TRUE(object && object->GetComponent<platform::SkyRendererApi>() == sky);
             EXPECT_EQ(sky->buildCount, 1);
             EXPECT_FLOAT_EQ(sky->timeOfDay, 12.0f);
             return true;
         }},
        {"running over the open city",
         [&sky] {
             EXPECT_FALSE(sky->weatherPaused);
             EXPECT_FALSE(sky->sunPaused);
             return true;
         }},
        {"the flight asked",
         [] {
             LogicCommonNet::Instance().ReqFlyToMap(Script::kFieldMap, true);
             return true;
         }},
        {"on the field map",
         [] {
             return GameLogicManager::GetInstance().CurMapID() == Script::kFieldMap &&
                    GameMain::GetInstance().GetGameState() == eGameState::eProbe && OnMainScreen();
         }},
        {"the city's weather and sun paused",
         [&sky] {
             EXPECT_EQ(Sky(), sky) << "the city's scene waits, cached, for the role's return";
             return sky->weatherPaused && sky->sunPaused;
         }},
        Click("MainProbe/Button_Return"),
        Click("MainProbe/Button_RerurnOK"),
        Click("MessageBox/Button_Yes"),
        {"back in the city, its sky running again",
         [&sky] {
             if (GameLogicManager::GetInstance().CurMapID() != Script::kCityMap || !OnMainScreen()) return false;
             EXPECT_EQ(Sky(), sky) << "the city came back from its cache, with its sky";
             return !sky->weatherPaused && !sky->sunPaused;
         }},
    });
}

#if defined(TOLVANE_DEV_TOOLS)
// The clock set to the sixth double-hour's evening switch hour from the
// developer console: the city's station rolls its weather, and the rain the
// roll asks for falls over the sky's next fifteen seconds of frames.
TEST_F(PlayedWeatherTest, AtTheCitysSwitchHourTheRolledRainFallsOverFifteenSeconds) {
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kCityMap);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string line = "/SetTime 5700\n";
    ASSERT_EQ(::write(fds[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    ::close(fds[1]);
    configure = [&fds](app::ClientOptions& opt) {
        opt.editor = true;
        opt.consoleFd = fds[0];
    };
    platform::SkyRendererApi* sky = nullptr;
    float fMidway = -1.0f;
    Play({
        {"the city's sky", [&sky] { return (sky = Sky()) != nullptr; }},
        {"the rain asked for",
         [&sky] {
             if (sky->rainCount == 0) return false;
             EXPECT_FLOAT_EQ(sky->rainMilliseconds, 15000.0f);
             // The city's roll gave its light rain: no lightning.
             EXPECT_FLOAT_EQ(sky->rainRateTo, 100.0f);
             EXPECT_FLOAT_EQ(sky->rainVolumeTo, 0.25f);
             EXPECT_FLOAT_EQ(sky->lightningFrequency, 0.0f);
             return true;
         }},
        {"the rain half way",
         [&sky, &fMidway] {
             if (sky->ShownRainRate() < 40.0f) return false;
             fMidway = sky->ShownRainRate();
             return true;
         }},
        {"the rain at its level", [&sky] { return sky->ShownRainRate() == 100.0f && sky->ShownRainVolume() == 0.25f; }},
    });
    ::close(fds[0]);
    EXPECT_LT(fMidway, 100.0f) << "the rain rose over frames, not at once";
}
#endif

}  // namespace
}  // namespace tolvane::test
