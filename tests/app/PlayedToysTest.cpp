// The field map's toys as played: the role walks east of the road to the
// bandit, over the trap, the landmine and the spikes to the breakable jar.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayedTour.h"
#include "environment/Toys.h"
#include "player/CMainRole.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

class PlayedToysTest : public PlayedTourTest {};

TEST_F(PlayedToysTest, TheRoleWalkingOverTheFieldMapsToysSetsThemOff) {
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kFieldMap);
    Play({
        {"on the field map, its toys placed",
         [] {
             if (GameLogicManager::GetInstance().CurMapID() != Script::kFieldMap) return false;
             platform::GameObject* trap = PlacedObject("field_trap");
             platform::GameObject* jar = PlacedObject("field_jar");
             if (!trap || !jar || !PlacedObject("field_landmine") || !PlacedObject("field_spikes")) return false;
             EXPECT_TRUE(trap->activeSelf());
             return true;
         }},
        {"the jar breakable",
         [] {
             const platform::GameObject* jar = PlacedObject("field_jar");
             return jar->tag == "BrokenMonster" && jar->layer == 8;
         }},
        // What a tap on the ground to the south-east asks of the role.
        {"the walk asked",
         [] {
             GameMain::MainRole()->MoveToPos(30.0f, 1.0f, eCM_mouse, 0, nullptr, false);
             return true;
         }},
        {"the trap sprung under the role",
         [] {
             if (PlacedObject("field_trap")->activeSelf()) return false;
             const platform::Vector3 at = GameMain::MainRole()->GetPos();
             EXPECT_NEAR(at.x, 11.0f, 0.5f) << "it springs as the role steps into its box";
             return true;
         }},
        {"the role over the mine and the spikes, at the jar", [] { return GameMain::MainRole()->GetPos().x > 26.0f; }},
    });
    EXPECT_EQ(sink->Text().find("错误的MapPoint类型"), std::string::npos) << "no toy is taken for a map point";
}

}  // namespace
}  // namespace tolvane::test
