/*
 * Checks that a thing's kind tests combine its class id with its child id, and that holding a
 * creature as target does not keep it alive.
 */
#include <gtest/gtest.h>

#include "creatures/CPlayer.h"

namespace tolvane {
namespace {

class TestThing : public CThing {
public:
    TestThing(tEntity_Class eClass, tEntity_Class eChild) : CThing(7) {
        m_classId = eClass;
        m_childId = eChild;
    }
};

TEST(CThingTest, MonsterSubKindsReadTheChildId) {
    TestThing boss(tEntity_Class_Monster, tEntity_Class_Boss);
    EXPECT_TRUE(boss.IsBaseMonster());
    EXPECT_FALSE(boss.IsMonster());
    EXPECT_TRUE(boss.IsBoss());

    TestThing robot(tEntity_Class_Player, tEntity_Class_PlayerRobot);
    EXPECT_TRUE(robot.IsPlayer());
    EXPECT_TRUE(robot.IsPlayerRobot());
    // The robot child id counts only under the player class, so the same child id under Npc is
    // ignored.
    TestThing notRobot(tEntity_Class_Npc, tEntity_Class_PlayerRobot);
    EXPECT_FALSE(notRobot.IsPlayerRobot());
}

TEST(CThingTest, ATargetThatIsGoneReadsAsNone) {
    auto player = std::make_shared<CPlayer>(tEntity_Class_Player, 1);
    auto target = std::make_shared<CPlayer>(tEntity_Class_Player, 2);
    player->SetTarget(target);
    EXPECT_EQ(player->GetTarget(), target);
    // This drops the last strong reference, so SetTarget must not hold one.
    target.reset();
    EXPECT_EQ(player->GetTarget(), nullptr);
}

}  // namespace
}  // namespace tolvane
