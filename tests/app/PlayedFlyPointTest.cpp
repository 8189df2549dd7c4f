// The city's fly point as a player meets it: a finger dragged over the city
// walks the role along the city's ground into the fly point on the road out
// west, and on out of it again. The server, which keeps the role's position
// log, hears where the flight to the field map starts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayedTaps.h"
#include "messages/MapMessages.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/UIEventSystem.h"
#include "player/CMainRole.h"
#include "scene/DynamicEntity.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;
using platform::TouchPhase;

// The sample city's fly point "fly_to_field": across the role's line 2 to 4
// world units west of its born point; its flight starts at (9.5, 3, 5),
// which the fly point raises to at least height 10.
constexpr int32_t kFieldMap = 2;
constexpr float kFlightX = 9.5f, kFlightY = 10.0f, kFlightZ = 5.0f;

class PlayedFlyPointTest : public PlayedTapsTest {
protected:
    // The grown role in the city, its position log on (switch 17): the
    // server hears the role's position reports.
    PlayedFlyPointTest() {
        std::string why;
        EXPECT_TRUE(script.UseRole(Script::Role::Grown, why, Script::kCityMap)) << why;
        script.strHubSwitches += "|17*1";
    }

    // The position reports of the fly point the server received, oldest
    // first.
    std::vector<Msg_C_S_ReqChangeMainRolePos> FlyReports() const {
        std::vector<Msg_C_S_ReqChangeMainRolePos> reports;
        for (const WireFrame& frame : Received(Msg_C_S_ReqChangeMainRolePos::kCode)) {
            Msg_C_S_ReqChangeMainRolePos report;
            if (report.DecodeJson(frame.BodyText()) && report.strInfo.starts_with("FlyColliderCtrl"))
                reports.push_back(report);
        }
        return reports;
    }
    // A finger dragged that far right over the city's drag surface: the
    // view follows it and the role walks the other way, 0.03 world units a
    // pixel.
    std::vector<Step> Drag(const std::string& what, float fFrom, float fBy) {
        constexpr float y = 500.0f;
        return {
            {"the drag surface under the finger",
             [this, fFrom] {
                 const auto surface = driver.Find("GameMain/Sprite_DragMove");
                 return surface && platform::UIEventSystem::WidgetAt({fFrom, y}) == surface;
             }},
            Finger(what + ": the finger down", TouchPhase::Began, At(fFrom, y)),
            Finger(what + ": the finger moves", TouchPhase::Moved, At(fFrom + fBy / 2.0f, y)),
            Finger(what + ": and on", TouchPhase::Moved, At(fFrom + fBy, y)),
            Finger(what + ": the finger lifts", TouchPhase::Ended, At(fFrom + fBy, y)),
            Lifted(),
        };
    }
};

TEST_F(PlayedFlyPointTest, TheRoleDraggedIntoTheCitysFlyPointReportsTheFlightsStart) {
    std::string strModel;
    Play(Steps({
        {{"the role in the city, east of the fly point",
          [&strModel] {
              const CMainRole* role = GameMain::MainRole();
              if (!role || !role->GetEntity() || !role->GetEntity()->GetObject()) return false;
              strModel = role->GetEntity()->GetObject()->name;
              EXPECT_GT(role->GetPos().x, 10.5f);
              return true;
          }}},
        // Three world units west: into the fly point.
        Drag("into the fly point", 1200.0f, 100.0f),
        {{"the entry heard, the flight's start reported twice",
          [this, &strModel] {
              const auto reports = FlyReports();
              if (reports.size() < 2) return false;
              EXPECT_NEAR(GameMain::MainRole()->GetPos().x, 9.5f, 1e-3f);
              EXPECT_NE(LinesWith(strModel + "进入碰撞fly_to_field"), "");
              EXPECT_EQ(reports[0].strInfo, "FlyColliderCtrl-OnTriggerEnter-m_FlyMapID:" + std::to_string(kFieldMap) +
                                                " m_bFlyStopMove:False m_bIsLoadingMap:False");
              EXPECT_EQ(reports[1].strInfo, "FlyColliderCtrl-OnTriggerEnter-EnterBuildID:" + std::to_string(kFieldMap));
              for (const auto& report : reports) {
                  EXPECT_EQ(report.fPosX, kFlightX);
                  EXPECT_EQ(report.fPosY, kFlightY) << "raised to the fly point's least height";
                  EXPECT_EQ(report.fPosZ, kFlightZ);
              }
              return true;
          }}},
        // Three more: out of it on its west side.
        Drag("out of the fly point", 1200.0f, 100.0f),
        {{"the exit heard, nothing more reported",
          [this, &strModel] {
              if (LinesWith(strModel + "离开碰撞fly_to_field").empty()) return false;
              EXPECT_NEAR(GameMain::MainRole()->GetPos().x, 6.5f, 1e-3f);
              EXPECT_EQ(FlyReports().size(), 2u);
              return true;
          }}},
    }));
}

}  // namespace
}  // namespace tolvane::test
