#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SceneComponents.h"
#include "platform/Time.h"
#include "scripted/SurroundMainRole.h"
#include "testsupport/FakeClock.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

using platform::Vector3;

// A formation of agents under one object, and the target at the origin
// facing +z.
class SurroundMainRoleTest : public test::ProcessStateTest {
protected:
    void Make(const std::vector<Vector3>& places) {
        root = platform::GameObject::Create("Extras");
        formation = &root->AddComponent<SurroundMainRole>();
        for (const Vector3& place : places) {
            auto agent = platform::GameObject::Create("extra");
            agent->transform().position = place;
            agent->AddComponent<platform::NavMeshAgent>();
            agent->transform().SetParent(&root->transform());
            agents.push_back(agent);
        }
        platform::BehaviourLoop::StartAll(*root);
        target = platform::GameObject::Create("role");
    }
    platform::NavMeshAgent& Agent(std::size_t i) const { return *agents[i]->GetComponent<platform::NavMeshAgent>(); }
    // The destination's angle from the target's facing, in degrees.
    float OffsetOf(std::size_t i) const {
        const Vector3 d = Agent(i).destination;
        return std::atan2(d.x, d.z) * 57.29578f;
    }
    void Frame(float fSeconds) {
        clock.Step(fSeconds);
        platform::BehaviourLoop::Tick(*root, fSeconds);
    }
    void Frames(int32_t nCount) {
        for (int32_t i = 0; i < nCount; ++i) Frame(0.1f);
    }

    test::FakeClock clock;
    std::shared_ptr<platform::GameObject> root;
    std::shared_ptr<platform::GameObject> target;
    std::vector<std::shared_ptr<platform::GameObject>> agents;
    SurroundMainRole* formation = nullptr;
};

TEST_F(SurroundMainRoleTest, AgentsTakeTheirPlacesByNearnessToTheFrontPoint) {
    // Distances to the front point (0, 0, 10): 7, 1, 9, 5, 3.
    Make({{0, 0, 3}, {0, 0, 9}, {9, 0, 10}, {-5, 0, 10}, {3, 0, 10}});
    formation->Surround(target->transform(), 10.0f, 30.0f, 1.0f, false);
    EXPECT_TRUE(formation->bMoved);
    const float want[] = {-60.0f, 0.0f, 60.0f, 30.0f, -30.0f};
    for (std::size_t i = 0; i < agents.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(OffsetOf(i), want[i], 1e-3f);
        const Vector3 d = Agent(i).destination;
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), 10.0f, 1e-4f);
    }
}

TEST_F(SurroundMainRoleTest, TheCircleSpreadsTheAgentsEvenlyAndOffTheMeshMeansNoOrder) {
    Make({{0, 0, 9}, {2, 0, 10}, {-4, 0, 10}, {0, 0, -9}});
    Agent(2).isOnNavMesh = false;
    formation->Surround(target->transform(), 10.0f, 5.0f, 1.0f, true);
    EXPECT_NEAR(OffsetOf(0), 0.0f, 1e-3f);
    EXPECT_NEAR(OffsetOf(1), -90.0f, 1e-3f);
    EXPECT_EQ(Agent(2).destinationCount, 0) << "off the mesh";
    EXPECT_NEAR(std::abs(OffsetOf(3)), 180.0f, 1e-3f);
}

TEST_F(SurroundMainRoleTest, AnArrivedAgentStopsAndTurnsUntilItFacesTheTarget) {
    Make({{0, 0, 9}, {9, 0, 10}});
    Frame(0.1f);
    EXPECT_EQ(Agent(0).stopCount, 0) << "nothing before the first order";
    formation->Surround(target->transform(), 10.0f, 90.0f, 2.0f, false);
    // Agent 0 stands on its place, facing away from the target; agent 1
    // stands on its place already facing it.
    agents[0]->transform().position = Agent(0).destination;
    agents[0]->transform().rotation = platform::Quaternion::identity;
    agents[1]->transform().position = Agent(1).destination;
    agents[1]->transform().rotation = platform::Quaternion::Euler(0.0f, 89.0f, 0.0f);
    Frame(0.1f);
    EXPECT_EQ(Agent(0).stopCount, 1);
    EXPECT_EQ(Agent(1).stopCount, 1);
    ASSERT_EQ(formation->RotateNav.size(), 2u);
    EXPECT_TRUE(formation->RotateNav[1].HasRotatedTo) << "within 2 degrees: set exactly";
    const auto facing = formation->RotateNav[1].RotateTo;
    EXPECT_NEAR(std::abs(platform::Quaternion::Dot(agents[1]->transform().rotation, facing)), 1.0f, 1e-6f);
    agents[1]->transform().rotation = platform::Quaternion::identity;
    Frames(30);
    EXPECT_NEAR(std::abs(platform::Quaternion::Dot(agents[1]->transform().rotation, platform::Quaternion::identity)),
                1.0f, 1e-6f)
        << "a turned agent is never turned again";
    EXPECT_TRUE(formation->RotateNav[0].HasRotatedTo) << "the turn speeds up until it snaps";
    EXPECT_NEAR(std::abs(platform::Quaternion::Dot(agents[0]->transform().rotation, formation->RotateNav[0].RotateTo)),
                1.0f, 1e-6f);
    EXPECT_EQ(Agent(0).stopCount, 1) << "stopped once";
}

}  // namespace
}  // namespace tolvane
