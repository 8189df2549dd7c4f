// The gym as played: opened from its building's button in the city, its
// five stake widgets float over the city's wooden stakes, where the main
// camera shows them, and each stake shows its standing effect while no hero
// trains on it.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "PlayedTour.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/CameraViews.h"
#include "platform/UIEventSystem.h"
#include "ui/UIEffectCtrl.h"
#include "ui/WoodEffCtrl.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;
using platform::Vector2;
using platform::Vector3;

class PlayedGymTest : public PlayedTourTest {
protected:
    PlayedGymTest() { script.login.strSnapshot = Script::CitySnapshot(); }

    static std::string StakeWidget(int32_t nIndex) { return "Gym/obj_WStake" + std::to_string(nIndex + 1); }
    // Where the player sees the widget: the centre of its touch area.
    Vector2 OnScreen(int32_t nIndex) {
        const auto widget = driver.Find(StakeWidget(nIndex));
        return widget ? platform::UIEventSystem::ScreenArea(*widget).center() : Vector2{};
    }
    // Where the main camera shows the stake of the line-up position.
    static Vector2 StakeOnScreen(int32_t nPos) {
        const auto marker = GameMain::GetInstance().GetHeroPosTitle(nPos);
        const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
        if (!marker || !camera) return {};
        const Vector3 p = platform::CameraProjection::WorldToScreenPoint(*camera, marker->transform().position);
        return {p.x, p.y};
    }
};

// Each stake's widget stands a few pixels off its stake, clear of the hero
// model: the same offsets the gym places them by.
constexpr std::array<Vector2, 5> kOffsets{Vector2{30.0f, 10.0f}, Vector2{-30.0f, 10.0f}, Vector2{0.0f, 38.0f},
                                          Vector2{50.0f, 38.0f}, Vector2{-50.0f, 38.0f}};

TEST_F(PlayedGymTest, TheStakeWidgetsFloatOverTheStakesAsTheMainCameraShowsThem) {
    auto still = std::make_shared<int>(0);
    auto last = std::make_shared<Vector2>();
    Play({
        {"the gym's button", [this] { return driver.IsActive("GameMain/build1"); }},
        Click("GameMain/build1"),
        Shown("Gym"),
        {"the view settled",
         [this, still, last] {
             // The gym view's camera has come to rest and the widgets with it.
             const Vector2 now = OnScreen(0);
             *still = now.x == last->x && now.y == last->y ? *still + 1 : 0;
             *last = now;
             return *still >= 10;
         }},
        {"each widget over its stake",
         [this] {
             for (int32_t i = 0; i < 5; ++i) {
                 SCOPED_TRACE(i);
                 const Vector2 stake = StakeOnScreen(i + 1);
                 const Vector2 widget = OnScreen(i);
                 EXPECT_NEAR(widget.x, stake.x + kOffsets[i].x, 0.05f);
                 EXPECT_NEAR(widget.y, stake.y + kOffsets[i].y, 0.05f);
             }
             // The stakes stand apart on the screen, inside it.
             const Vector2 left = StakeOnScreen(5);
             const Vector2 right = StakeOnScreen(4);
             EXPECT_GT(right.x - left.x, 50.0f);
             EXPECT_GT(left.x, 0.0f);
             EXPECT_LT(right.x, 1920.0f);
             return true;
         }},
    });
}

// No hero trains on a stake of the new role: every stake of the city shows
// its standing effect, loaded under its stand object, and none its fighting
// effect.
TEST_F(PlayedGymTest, EveryStakeOfTheCityShowsItsStandingEffectWhileNoHeroTrainsOnIt) {
    Play({
        {"the stakes' standing effects loaded",
         [] {
             for (int32_t nPos = 1; nPos <= 5; ++nPos) {
                 const auto marker = GameMain::GetInstance().GetHeroPosTitle(nPos);
                 const WoodEffCtrl* stake = marker ? marker->GetComponent<WoodEffCtrl>() : nullptr;
                 const auto stand = stake ? stake->StandObj() : nullptr;
                 const UIEffectCtrl* effect = stand ? stand->GetComponent<UIEffectCtrl>() : nullptr;
                 if (!effect || !effect->IsPlaying()) return false;
             }
             return true;
         }},
        {"each under its own stake, no fighting effect",
         []() -> bool {
             for (int32_t nPos = 1; nPos <= 5; ++nPos) {
                 SCOPED_TRACE(nPos);
                 const auto marker = GameMain::GetInstance().GetHeroPosTitle(nPos);
                 const WoodEffCtrl& stake = *marker->GetComponent<WoodEffCtrl>();
                 EXPECT_TRUE(stake.IsStandEff());
                 EXPECT_FALSE(stake.IsFightEff());
                 const auto stand = stake.StandObj();
                 EXPECT_EQ(stand->transform().parent(), &marker->transform());
                 const UIEffectCtrl& effect = *stand->GetComponent<UIEffectCtrl>();
                 EXPECT_EQ(effect.m_UIEffect->transform().parent(), &stand->transform());
                 EXPECT_EQ(effect.m_UIEffect->name.rfind("fx_stake_stand", 0), 0u) << effect.m_UIEffect->name;
                 const auto fight = stake.FightObj();
                 EXPECT_TRUE(fight);
                 EXPECT_FALSE(fight && fight->GetComponent<UIEffectCtrl>()->IsPlaying());
             }
             return true;
         }},
    });
}

}  // namespace
}  // namespace tolvane::test
