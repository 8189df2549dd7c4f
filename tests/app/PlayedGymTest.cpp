// The gym as played: opened from its building's button in the city, its
// five stake widgets float over the city's wooden stakes, where the main
// camera shows them, and each stake shows its standing effect while no hero
// trains on it and its fighting effect once one does.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "PlayedTour.h"
#include "character/LogicCommonNet.h"
#include "creatures/CHeroMonster.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "messages/ArenaMessages.h"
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

// A hero put on the first stake through the gym (its stake, the hero's
// cell, start): the server's answer puts the hero's model on the stake, and
// the stake's fighting effect takes over from its standing one.
TEST_F(PlayedGymTest, AHeroPutOnAStakeSwitchesItToItsFightingEffect) {
    // The grown role: its second hero's quality reaches its quality limit,
    // which the gym lists a hero by.
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kCityMap);
    const std::string hero = "Gym/" + std::to_string(Script::kGrowHeroOnlyID);
    const auto stake = [] {
        const auto marker = GameMain::GetInstance().GetHeroPosTitle(1);
        return marker ? marker->GetComponent<WoodEffCtrl>() : nullptr;
    };
    const auto playing = [](const std::shared_ptr<platform::GameObject>& obj) {
        const UIEffectCtrl* effect = obj ? obj->GetComponent<UIEffectCtrl>() : nullptr;
        return effect && effect->IsPlaying();
    };
    Play({
        {"the first stake standing idle", [stake, playing] { return stake() && playing(stake()->StandObj()); }},
        {"the gym's button", [this] { return driver.IsActive("GameMain/build1"); }},
        Click("GameMain/build1"),
        Shown("Gym"),
        {"the gym's stakes read", [] { return !LogicCommonNet::IsLock(); }},
        Click("Gym/obj_WStake1"),
        {"the hero's cell", [this, hero] { return driver.IsActive(hero); }},
        Click(hero),
        {"the start button", [this] { return driver.IsActive("Gym/Button_Start"); }},
        Click("Gym/Button_Start"),
        {"the hero on the stake",
         [] {
             const auto model = GameMain::GetInstance().GetHeroPosModel(1);
             return model && model->m_lHeroMonsterID == Script::kGrowHeroOnlyID;
         }},
        {"the fighting effect shown", [stake, playing] { return playing(stake()->FightObj()); }},
        {"the standing effect gone",
         [this, stake, playing] {
             EXPECT_TRUE(stake()->IsFightEff());
             EXPECT_FALSE(stake()->IsStandEff());
             EXPECT_FALSE(playing(stake()->StandObj()));
             const auto req = LastRequest<Msg_C_S_ReqWoodenStakeOpe>();
             EXPECT_TRUE(req && req->nOpe == static_cast<int32_t>(eWSOpeType::eWSOT_Start) && req->nWSIndex == 0 &&
                         req->lHeroOnlyID == Script::kGrowHeroOnlyID);
             return true;
         }},
    });
}

}  // namespace
}  // namespace tolvane::test
