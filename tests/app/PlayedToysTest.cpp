// The field map's toys as played: the role walks east of the road to the
// bandit, over the trap, the landmine and the spikes to the breakable jar.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayedTaps.h"
#include "environment/Toys.h"
#include "platform/SceneObjects.h"
#include "player/CMainRole.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

class PlayedToysTest : public PlayedTapsTest {};

// The scene object of that name, active or not; null when none.
platform::GameObject* Placed(const std::string& name) {
    platform::GameObject* found = nullptr;
    for (const auto& root : platform::SceneObjects::Roots())
        root->ForEachInHierarchy([&](platform::GameObject& obj) {
            if (!found && obj.name == name) found = &obj;
        });
    return found;
}

TEST_F(PlayedToysTest, TheRoleWalkingOverTheFieldMapsToysSetsThemOff) {
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kFieldMap);
    std::vector<Step> steps{
        {"on the field map, its toys placed",
         [] {
             if (GameLogicManager::GetInstance().CurMapID() != Script::kFieldMap) return false;
             platform::GameObject* trap = Placed("field_trap");
             platform::GameObject* jar = Placed("field_jar");
             if (!trap || !jar || !Placed("field_landmine") || !Placed("field_spikes")) return false;
             EXPECT_TRUE(trap->activeSelf());
             return true;
         }},
        {"the jar breakable",
         [] {
             const platform::GameObject* jar = Placed("field_jar");
             return jar->tag == "BrokenMonster" && jar->layer == 8;
         }},
    };
    // Taps on the ground east of the road walk the role over the trap, on
    // over the mine, then over the spikes and past the jar.
    const auto tap = [this, &steps](float x, float z) {
        auto ground = std::make_shared<platform::Vector3>();
        for (Step& step : TapGroundAt(ground, x, z)) steps.push_back(std::move(step));
        return ground;
    };
    const auto beyondTrap = tap(14.0f, 3.6f);
    steps.push_back({"the trap sprung under the role", [] {
                         if (Placed("field_trap")->activeSelf()) return false;
                         const platform::Vector3 at = GameMain::MainRole()->GetPos();
                         EXPECT_NEAR(at.x, 11.0f, 0.5f) << "it springs as the role steps into its box";
                         return true;
                     }});
    steps.push_back(Arrived(beyondTrap));
    steps.push_back(Arrived(tap(20.0f, 2.1f)));
    tap(30.0f, 1.0f);
    steps.push_back({"the role over the spikes, at the jar", [] { return GameMain::MainRole()->GetPos().x > 26.0f; }});
    Play(std::move(steps));
    EXPECT_EQ(sink->Text().find("错误的MapPoint类型"), std::string::npos) << "no toy is taken for a map point";
}

}  // namespace
}  // namespace tolvane::test
