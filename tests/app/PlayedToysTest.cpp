// The field map's toys as played: the role walks east of the road to the
// bandit, over the trap, the landmine and the spikes to the breakable jar.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayedTaps.h"
#include "environment/Toys.h"
#include "platform/Animator.h"
#include "platform/Time.h"
#include "player/CMainRole.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

class PlayedToysTest : public PlayedTapsTest {};

TEST_F(PlayedToysTest, TheRoleWalkingOverTheFieldMapsToysSetsThemOff) {
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kFieldMap);
    std::vector<Step> steps{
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
                         if (PlacedObject("field_trap")->activeSelf()) return false;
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

// The clip the mine's animator shows now, and how far it has played.
platform::AnimatorStateInfo MineClip() {
    return PlacedObject("field_landmine")->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0);
}

// The mine as the player meets it: still until stepped on, blinking while
// the role stands on it, blowing up once the role steps off and gone when
// its blast has played out; the role walks on.
TEST_F(PlayedToysTest, TheLandmineBlinksUnderTheRoleAndBlowsUpWhenItStepsOff) {
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kFieldMap);
    float fSteppedOff = 0.0f;
    float fMostBlinked = 0.0f;
    std::vector<Step> steps{
        {"on the field map, the mine placed and still",
         [] {
             if (GameLogicManager::GetInstance().CurMapID() != Script::kFieldMap) return false;
             const platform::GameObject* mine = PlacedObject("field_landmine");
             if (!mine) return false;
             EXPECT_TRUE(mine->activeInHierarchy());
             EXPECT_EQ(MineClip().fullPathHash, 0) << "no clip plays before the role comes";
             // Its clips as the map carries them: a looping tenth-of-a-second
             // blink and a one-second blast.
             const auto& controller = mine->GetComponent<platform::Animator>()->runtimeAnimatorController;
             EXPECT_TRUE(controller && controller->states.size() == 2 && controller->states[0].loop &&
                         controller->states[1].length == 1.0f && !controller->states[1].loop);
             return true;
         }},
    };
    // Taps on the ground east of the road: up to the mine, then over it and
    // on to the jar.
    const auto tap = [this, &steps](float x, float z) {
        auto ground = std::make_shared<platform::Vector3>();
        for (Step& step : TapGroundAt(ground, x, z)) steps.push_back(std::move(step));
        return ground;
    };
    steps.push_back(Arrived(tap(14.0f, 3.6f)));
    tap(20.0f, 2.1f);
    steps.push_back({"the mine blinks under the role", [&fMostBlinked] {
                         if (!MineClip().IsName("arm")) return false;
                         fMostBlinked = MineClip().normalizedTime;
                         const float x = GameMain::MainRole()->GetPos().x;
                         EXPECT_NEAR(x, 15.5f, 0.6f) << "it arms as the role steps into its box";
                         return true;
                     }});
    steps.push_back({"the role steps off: the mine blows up, still to be seen", [&] {
                         const platform::AnimatorStateInfo clip = MineClip();
                         if (clip.IsName("arm")) fMostBlinked = clip.normalizedTime;
                         if (!clip.IsName("boom")) return false;
                         fSteppedOff = platform::Time::GetInstance().time;
                         EXPECT_TRUE(PlacedObject("field_landmine")->activeInHierarchy());
                         EXPECT_GT(GameMain::MainRole()->GetPos().x, 18.0f) << "it goes off as the role leaves its box";
                         return true;
                     }});
    steps.push_back({"the blast played out, the mine gone", [&fSteppedOff] {
                         if (PlacedObject("field_landmine")->activeSelf()) {
                             EXPECT_LE(MineClip().normalizedTime, 1.0f + 1.0f / 30.0f) << "the blast holds at its end";
                             return false;
                         }
                         const float fBlast = platform::Time::GetInstance().time - fSteppedOff;
                         EXPECT_GE(fBlast, 1.0f - 1.0f / 60.0f) << "gone only once its one-second blast has played";
                         EXPECT_LT(fBlast, 1.2f);
                         return true;
                     }});
    tap(30.0f, 1.0f);
    steps.push_back({"the role walks on to the jar", [] { return GameMain::MainRole()->GetPos().x > 26.0f; }});
    Play(std::move(steps));
    // The blink played on, and came round, all the while the role crossed
    // the mine.
    EXPECT_GT(fMostBlinked, 1.0f);
}

}  // namespace
}  // namespace tolvane::test
