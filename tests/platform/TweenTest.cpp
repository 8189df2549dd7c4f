/*
 * Drives tweens and navigation by hand, passing in the seconds that a frame would. Tweens are kept
 * in one process-wide list under an owner and a name; Update moves them on, hands out values, then
 * runs completions. Navigation data and agents are global as well, and NavigationLoop::Tick walks
 * the agents. Each test therefore resets the process state before and after itself.
 */
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Light.h"
#include "platform/NavMesh.h"
#include "platform/ProcessState.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"

namespace tolvane::platform {
namespace {

// Only the address of target matters: it is the owner under which tweens are filed, and its value
// is never touched.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
    int target = 0;
};

TEST_F(TweenTest, AValueTweenIsLinearEndsExactlyAndCompletesAfterItsLastValue) {
    std::vector<float> values;
    int completed = 0;
    // The completion notes how many values had arrived by then, so 3 proves that the final value
    // came first.
    Tweens::ValueTo(
        &target, "fade", 10.0f, 20.0f, 1.0f, [&](float v) { values.push_back(v); },
        [&] { completed = static_cast<int>(values.size()); });
    Tweens::Update(0.25f);
    Tweens::Update(0.5f);
    // The clock reaches 1.25 of 1.0 seconds here, and the value stops at 20 instead of running on
    // to 22.5.
    Tweens::Update(0.5f);
    EXPECT_EQ(values, (std::vector<float>{12.5f, 17.5f, 20.0f}));
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, StartingATweenOfTheSameNameStopsTheRunningOneWithoutItsCompletion) {
    int completions = 0;
    float last = 0.0f;
    Tweens::ValueTo(
        &target, "fade", 0.0f, 1.0f, 1.0f, [&](float v) { last = v; }, [&] { completions += 1; });
    // Adds 10 where the replaced tween adds 1, so the final sum tells which completion ran.
    Tweens::ValueTo(
        &target, "fade", 5.0f, 6.0f, 2.0f, [&](float v) { last = v; }, [&] { completions += 10; });
    // A tween without a value callback is accepted and still counts.
    Tweens::ValueTo(&target, "other", 0.0f, 1.0f, 1.0f, nullptr);
    EXPECT_EQ(Tweens::Count(), 2u);
    EXPECT_FLOAT_EQ(Tweens::Duration(&target, "fade"), 2.0f);
    Tweens::Update(2.0f);
    EXPECT_FLOAT_EQ(last, 6.0f);
    EXPECT_EQ(completions, 10);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    std::vector<float> values;
    Tweens::ValueTo(
        &target, "up", 0.0f, 1.0f, 1.0f, [&](float v) { values.push_back(v); },
        [&] { Tweens::ValueTo(&target, "down", 1.0f, 0.0f, 1.0f, [&](float v) { values.push_back(v); }); });
    // The follow-up starts inside this Update but is not moved on by it: given this same second it
    // would already have finished.
    Tweens::Update(1.0f);
    EXPECT_TRUE(Tweens::IsRunning(&target, "down"));
    Tweens::Update(0.5f);
    EXPECT_EQ(values, (std::vector<float>{1.0f, 0.5f}));
}

TEST_F(TweenTest, ObjectTweensMoveTheLightAndEndQuietlyWithTheObject) {
    auto object = GameObject::Create("light");
    auto& light = object->AddComponent<Light>();
    light.color = Color::black;
    Tweens::ColorTo(*object, "COLOR", Color::white, 2.0f);
    Tweens::RotateTo(*object, "ROTATE", {0, 90, 0}, 2.0f);
    Tweens::Update(1.0f);
    EXPECT_NEAR(light.color.g, 0.5f, 1e-6f);
    EXPECT_NEAR(Quaternion::Angle(object->transform().rotation, Quaternion::Euler(0, 45, 0)), 0.0f, 0.1f);
    Tweens::Stop(object.get(), "ROTATE");
    // The last owner goes while the colour tween is still listed. The light reference dangles from
    // here on, and the next Update has to notice that the object is gone.
    object.reset();
    Tweens::Update(1.0f);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST(NavMeshTest, DataWithoutBytesIsRefusedAndRemovalSpendsTheHandle) {
    ResetProcessState();
    auto data = std::make_shared<NavMeshData>();
    const auto empty = NavMesh::AddNavMeshData(data);
    EXPECT_FALSE(NavMesh::IsValid(empty));
    // The bytes are looked at when the data is added, so the very object refused before is
    // accepted now.
    data->bytes = {1};
    const auto added = NavMesh::AddNavMeshData(data);
    EXPECT_TRUE(NavMesh::IsValid(added));
    EXPECT_EQ(NavMesh::Count(), 1u);
    NavMesh::RemoveNavMeshData(added);
    EXPECT_FALSE(NavMesh::IsValid(added));
    EXPECT_EQ(NavMesh::Count(), 0u);
    ResetProcessState();
}

// An agent on an object of the scene, walked by the frame's navigation pass.
TEST(NavMeshTest, AnAgentOnTheMeshWalksItsPathAtItsSpeedAndStandsAtTheEnd) {
    ResetProcessState();
    auto object = GameObject::Create("walker");
    SceneObjects::Add(object);
    auto& agent = object->AddComponent<NavMeshAgent>();
    agent.speed = 2.0f;
    // Set before there is a mesh; the destination is kept and used once data arrives. It lies 5
    // away, as 3, 4 and 5 form a right triangle.
    agent.SetDestination({3.0f, 0.0f, 4.0f});

    // No navigation data in the world: nothing to walk on.
    NavigationLoop::Tick(1.0f);
    EXPECT_FALSE(agent.isOnNavMesh);
    EXPECT_EQ(object->transform().position, Vector3{});

    auto data = std::make_shared<NavMeshData>();
    data->bytes = {1};
    NavMesh::AddNavMeshData(data);
    NavigationLoop::Tick(1.0f);
    EXPECT_TRUE(agent.isOnNavMesh);
    // One second at speed 2 covers 2/5 of the way: (1.2, 0, 1.6), with 3 left.
    EXPECT_NEAR(Vector3::Distance(object->transform().position, {1.2f, 0.0f, 1.6f}), 0.0f, 1e-5f);
    EXPECT_NEAR(agent.remainingDistance(), 3.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(object->transform().rotation, Quaternion::LookRotation({3.0f, 0.0f, 4.0f})), 0.0f,
                0.1f);

    // Stopped, it stays; going on, it stands at the end without passing it.
    agent.Stop();
    NavigationLoop::Tick(1.0f);
    EXPECT_NEAR(agent.remainingDistance(), 3.0f, 1e-5f);
    agent.isStopped = false;
    // Enough time for 10 units with 3 to go: the agent lands exactly on the end, and the path
    // still counts as present.
    NavigationLoop::Tick(5.0f);
    EXPECT_EQ(object->transform().position, (Vector3{3.0f, 0.0f, 4.0f}));
    EXPECT_TRUE(agent.hasPath);
    EXPECT_EQ(agent.remainingDistance(), 0.0f);

    // Switched off, it is off the mesh and goes nowhere.
    agent.enabled = false;
    agent.SetDestination({0.0f, 0.0f, 0.0f});
    NavigationLoop::Tick(1.0f);
    EXPECT_FALSE(agent.isOnNavMesh);
    EXPECT_EQ(object->transform().position, (Vector3{3.0f, 0.0f, 4.0f}));
    ResetProcessState();
}

}  // namespace
}  // namespace tolvane::platform
