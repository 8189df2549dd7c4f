/*
 * Checks process-wide scene and settings state: lookup of objects by name, the table of layer
 * pairs that ignore each other, and the screen and quality values. The fixture resets the process
 * state around each test, since all of it is static and would carry over.
 */
#include <gtest/gtest.h>

#include "platform/Physics.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "platform/Screen.h"

namespace tolvane::platform {
namespace {

class SceneObjectsAndLayers : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(SceneObjectsAndLayers, FindIsDepthFirstOverRootsAndSkipsInactiveObjects) {
    auto first = GameObject::Create("First");
    auto child = GameObject::Create("Target");
    // The child is never added itself; the search reaches it through its parent, before moving on
    // to the second root.
    child->transform().SetParent(&first->transform());
    auto second = GameObject::Create("Target");
    SceneObjects::Add(first);
    SceneObjects::Add(second);

    EXPECT_EQ(SceneObjects::Find("Target"), child);
    child->SetActive(false);
    EXPECT_EQ(SceneObjects::Find("Target"), second);
    first->SetActive(false);
    // The child's own flag is on again here, so it is the inactive parent alone that hides it.
    child->SetActive(true);
    EXPECT_EQ(SceneObjects::Find("Target"), second) << "an inactive parent hides its children";
    EXPECT_EQ(SceneObjects::Find("None"), nullptr);

    SceneObjects::Remove(second.get());
    EXPECT_EQ(SceneObjects::Find("Target"), nullptr);
}

TEST_F(SceneObjectsAndLayers, LayerCollisionTableIsSymmetricAndRecordsEveryCall) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
    Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
    Physics::IgnoreLayerCollision(9, 40);  // outside the layers: recorded only
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 40));
    // The three IgnoreLayerCollision calls are recorded, including the one that switched the pair
    // back and the one out of range; the queries in between are not.
    ASSERT_EQ(Physics::LayerCollisionCalls().size(), 3u);
    EXPECT_EQ(Physics::LayerCollisionCalls()[2].layer2, 40);

    ResetProcessState();
    EXPECT_TRUE(Physics::LayerCollisionCalls().empty());
}

TEST_F(SceneObjectsAndLayers, ScreenAndQualityGoBackToTheirDefaults) {
    // Each value set here differs from its default, or the checks after the reset would prove
    // nothing; height is left alone.
    Screen::width = 1080;
    Screen::sleepTimeout = Screen::kNeverSleep;
    QualitySettings::pixelLightCount = 0;
    ResetProcessState();
    EXPECT_EQ(Screen::width, 1920);
    EXPECT_EQ(Screen::height, 1080);
    EXPECT_EQ(Screen::sleepTimeout, Screen::kSystemSetting);
    EXPECT_EQ(QualitySettings::pixelLightCount, 4);
}

}  // namespace
}  // namespace tolvane::platform
