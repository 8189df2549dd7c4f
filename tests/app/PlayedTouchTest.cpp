#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlayedTaps.h"
#include "battle/DoneBattleLogic.h"
#include "creatures/CPhotoPlayer.h"
#include "environment/CFingerMgr.h"
#include "features/hero/HeroData.h"
#include "features/items/StoreLogic.h"
#include "frame/GameData.h"
#include "messages/BinaryMessages.h"
#include "messages/WireLayout.h"
#include "net/IntptrToObject.h"
#include "platform/CameraViews.h"
#include "platform/Input.h"
#include "platform/UIEventSystem.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "world/GamePointMgr.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;
using platform::TouchPhase;
using platform::Vector2;

// The player's finger on the screen (see PlayedTaps.h).
class PlayedTouchTest : public PlayedTapsTest {};

class PlayedCityTouchTest : public PlayedTouchTest {
protected:
    PlayedCityTouchTest() { script.login.strSnapshot = Script::CitySnapshot(); }
};

TEST_F(PlayedCityTouchTest, ATouchOnTheSettingsButtonOpensTheSettings) {
    const std::string button = "GameMain/Button_SystemSetting";
    Play({
        {"the settings button under no other widget",
         [this, button] {
             const auto widget = driver.Find(button);
             if (!widget || !widget->activeInHierarchy()) return false;
             EXPECT_EQ(platform::UIEventSystem::WidgetAt(On(button)()), widget);
             return true;
         }},
        Finger("the finger on the button", TouchPhase::Began, On(button)),
        {"not open on the press, and the press not the world's",
         [] { return !WindowShown("SystemSetting") && GamePointMgr::GetInstance().m_bIsInUI; }},
        Finger("the finger lifts", TouchPhase::Ended, On(button)),
        Lifted(),
        Shown("SystemSetting"),
    });
}

// A finger works the field screen, the bag and the hero detail's tabs, each
// control pressed where it stands on the screen; it picks one hero unit's
// cell among the list's cells.
TEST_F(PlayedTouchTest, AFingerWorksTheFieldScreenTheBagAndTheHeroTabs) {
    script.login.strSnapshot = Script::HeroSideSnapshot();
    const std::string unit = "Hero/" + std::to_string(Script::kGrowHeroOnlyID);
    const std::string other = "Hero/" + std::to_string(Script::kStarMatOnlyID);
    Play(Steps({
        Tap("MainProbe/Button_Pack"),
        {Shown("Store")},
        Tap("Store/Button_Equip"),
        {{"the equipment tab", [] { return Window<StoreLogic>()->m_eCurShowType == StoreLogic::eShowType_Equip; }}},
        Tap("Store/Button_AllType"),
        {{"every item's tab", [] { return Window<StoreLogic>()->m_eCurShowType == StoreLogic::eShowType_All; }}},
        Tap("Store/Button_Close"),
        {{"the bag closed", [] { return !WindowShown("Store"); }}},
        Tap("MainProbe/Button_Hero"),
        {Shown("Hero"),
         {"the unit's cell apart from another unit's",
          [this, unit, other] {
              if (!driver.IsActive(unit) || !driver.IsActive(other)) return false;
              EXPECT_NE(On(unit)(), On(other)()) << "each cell stands in its own place";
              return true;
          }}},
        Tap(unit),
        {Shown("HeroDetail"),
         {"the detail on the touched unit",
          [] {
              EXPECT_EQ(HeroData::GetInstance().SelOnlyID(), Script::kGrowHeroOnlyID);
              return true;
          }}},
        Tap("HeroDetail/Button_Skill"),
        {{"the skill page", [this] { return driver.IsActive("HeroDetail/HeroDetailSkill"); }}},
        Tap("HeroDetail/Button_BaseProperty"),
        {{"the base page",
          [this] {
              return driver.IsActive("HeroDetail/HeroBaseProperty") && !driver.IsActive("HeroDetail/HeroDetailSkill");
          }}},
    }));
    EXPECT_EQ(MissingWidgets({"MainProbe", "Store", "HeroDetail"}), "");
}

// A finger works the city's main screen into the tower's first fight and,
// once the fight is won, the result window's confirm back to the tower.
TEST_F(PlayedCityTouchTest, AFingerTakesTheRoleThroughAFightAndItsResult) {
    script.strHubSwitches = Script::TourSwitches();
    Play(Steps({
        Tap("GameMainHome/MainButton_JiangHu"),
        Tap("GameMain/Button_TongTian"),
        {Shown("PaTa")},
        Tap("PaTa/Button_Challenge"),
        {{"the fight's result",
          [] {
              DoneBattleLogic* result = Window<DoneBattleLogic>();
              return result && result->IsShow() && !result->m_bWaitServerResult;
          }}},
        Tap("DoneBattle/Button_DoneBattle"),
        {{"back in the tower", [] { return WindowShown("PaTa") && !WindowShown("DoneBattle"); }}},
    }));
    EXPECT_EQ(MissingWidgets({"GameMainHome", "GameMain", "PaTa"}), "");
}

TEST_F(PlayedCityTouchTest, AFingerDraggedOverTheCityMovesTheRoleAlongTheView) {
    // The drag surface lies under the whole screen: the finger comes down on
    // an empty place of it, away from every button.
    const Vector2 start{1200.0f, 500.0f};
    float fBornX = 0.0f;
    Play({
        {"the drag surface under the finger",
         [this, start, &fBornX] {
             const auto surface = driver.Find("GameMain/Sprite_DragMove");
             if (!surface || platform::UIEventSystem::WidgetAt(start) != surface) return false;
             fBornX = GameMain::MainRole()->GetPos().x;
             return true;
         }},
        Finger("the finger down", TouchPhase::Began, At(start.x, start.y)),
        Finger("the finger moves right", TouchPhase::Moved, At(start.x + 60.0f, start.y)),
        Finger("and on", TouchPhase::Moved, At(start.x + 100.0f, start.y)),
        Finger("the finger lifts", TouchPhase::Ended, At(start.x + 100.0f, start.y)),
        Lifted(),
        {"the role moved back along the city by the drag",
         [&fBornX] {
             // 0.03 world units a pixel: the view follows the finger, the
             // role the other way.
             const float x = GameMain::MainRole()->GetPos().x;
             EXPECT_NEAR(x, fBornX - 3.0f, 1e-3f);
             return true;
         }},
        {"no window opened", [] { return !WindowShown("SystemSetting"); }},
    });
}

// The role on the field map: a finger lifted on open ground, under no
// widget, is the world's: the pointer manager hands the release to the touch
// manager's walk (which then walks the role to the picked ground cell).
TEST_F(PlayedTouchTest, ATouchOnEmptyGroundOfTheFieldMapReachesTheWorld) {
    const Vector2 ground{1300.0f, 420.0f};
    float fBefore = 0.0f;
    Play({
        {"nothing of the screen under the finger",
         [&fBefore, ground] {
             if (platform::UIEventSystem::WidgetAt(ground)) return false;
             fBefore = CFingerMgr::GetInstance().CheckTime();
             return true;
         }},
        Finger("the finger down", TouchPhase::Began, At(ground.x, ground.y)),
        {"the press is the world's", [] { return !GamePointMgr::GetInstance().m_bIsInUI; }},
        Finger("the finger lifts", TouchPhase::Ended, At(ground.x, ground.y)),
        Lifted(),
        {"the tap reached the walk",
         [&fBefore] {
             EXPECT_GT(CFingerMgr::GetInstance().CheckTime(), fBefore);
             EXPECT_FALSE(GameMain::MainRole()->ColliderStopMove()) << "a press on a widget stops the role";
             return true;
         }},
    });
}

// The role on the field map: taps on open ground walk the role to the
// tapped ground, first from where it was born, then again from where the
// first walk left it, with the camera following: the finger lands where the
// main camera shows the chosen ground, the role ends on the centre of that
// ground's cell and the server is told of the walk.
TEST_F(PlayedTouchTest, TapsOnOpenGroundWalkTheRoleToTheTappedPoint) {
    auto first = std::make_shared<platform::Vector3>();
    auto second = std::make_shared<platform::Vector3>();
    std::vector<Step> steps = TapGroundBeside(first, {3.0f, 0.0f, -2.0f});
    steps.push_back(Arrived(first));
    steps.push_back({"the walk reported to the server", [this] {
                         const auto report = LastMoveReport();
                         if (!report) return false;
                         EXPECT_EQ(report->nMapID, Script::kFieldMap);
                         return true;
                     }});
    for (Step& step : TapGroundBeside(second, {-4.0f, 0.0f, 0.0f})) steps.push_back(std::move(step));
    steps.push_back(Arrived(second));
    steps.push_back({"the second walk's end reported", [this, second] {
                         const auto report = LastMoveReport();
                         const platform::Vector3 cell = CellCentre(*second);
                         return report && std::fabs(report->fPosX - cell.x) < 1e-4f &&
                                std::fabs(report->fPosZ - cell.z) < 1e-4f;
                     }});
    Play(std::move(steps));
}

// The grown role's hero detail window: a finger dragged over the model
// turns it.
TEST_F(PlayedTouchTest, AFingerDraggedOverTheHeroModelTurnsIt) {
    script.login.strSnapshot = Script::HeroSideSnapshot();
    const std::string area = "HeroDetail/Sprite_TouchMove";
    const std::string unit = "Hero/" + std::to_string(Script::kGrowHeroOnlyID);
    float fYaw = 0.0f;
    const auto model = [] { return HeroData::GetInstance().HeroPhoto(); };
    Play({
        Click("MainProbe/Button_Hero"),
        Shown("Hero"),
        {"the unit's cell", [this, unit] { return driver.IsActive(unit); }},
        Click(unit),
        Shown("HeroDetail"),
        {"the model over the touch area",
         [this, area, model, &fYaw] {
             const auto widget = driver.Find(area);
             if (!model() || !widget || platform::UIEventSystem::WidgetAt(On(area)()) != widget) return false;
             fYaw = model()->m_vecCurEulerAngles.y;
             return true;
         }},
        Finger("the finger on the model", TouchPhase::Began, On(area)),
        Finger("it moves right", TouchPhase::Moved,
               [this, area] {
                   return On(area)() + Vector2{20.0f, 0.0f};
               }),
        Finger("the finger lifts", TouchPhase::Ended,
               [this, area] {
                   return On(area)() + Vector2{20.0f, 0.0f};
               }),
        Lifted(),
        {"the model turned by the drag",
         [model, &fYaw] {
             EXPECT_FLOAT_EQ(model()->m_vecCurEulerAngles.y, std::fmod(fYaw - 20.0f, 360.0f));
             return true;
         }},
    });
}

}  // namespace
}  // namespace tolvane::test
