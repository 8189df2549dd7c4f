/*
 * Casts rays at box, sphere and height-field colliders whose hit points can be worked out by hand,
 * then checks how layers, the enabled flag and distance decide which collider is reported.
 * Colliders are registered in process-wide state through Physics::AddCollider, and a ray tests
 * what is registered at that moment. The fixture therefore resets that state around each test, or
 * one test's shapes would block another's rays.
 */
#include "platform/Physics.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/ProcessState.h"

namespace tolvane::platform {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // Sets the layer, registers the collider and returns a reference, taken before the move
    // empties the pointer. A caller that passes a temporary keeps no share of the ownership, so
    // the reference must not be used once the collider is removed or the state reset.
    template <class T>
    static T& Add(std::shared_ptr<T> collider, int32_t layer = 0) {
        collider->layer = layer;
        T& ref = *collider;
        Physics::AddCollider(std::move(collider));
        return ref;
    }
};

TEST_F(PhysicsTest, BoxHitGivesPointNormalAndDistance) {
    auto& box = Add(std::make_shared<BoxCollider>(Vector3{0, 0, 0}, Vector3{2, 2, 2}));
    RaycastHit hit;
    // The box is 2 high around the origin, so its top is at y = 1 and a ray from y = 10 travels 9.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, 100));
    EXPECT_EQ(hit.point, (Vector3{0, 1, 0}));
    EXPECT_EQ(hit.normal, Vector3::up);
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    EXPECT_EQ(hit.collider, &box);
    ASSERT_TRUE(Physics::Raycast({-5, 0.5f, 0}, Vector3::right, hit, 100));
    EXPECT_EQ(hit.normal, Vector3::left);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, 8.9f));  // too short
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::down, hit, 100));    // from inside
    EXPECT_FALSE(Physics::Raycast({3, 10, 0}, Vector3::down, hit, 100));   // beside it
}

TEST_F(PhysicsTest, SphereHit) {
    Add(std::make_shared<SphereCollider>(Vector3{0, 0, 5}, 1.0f));
    RaycastHit hit;
    // The near side of the sphere is at z = 5 - 1 = 4, and its normal points back at the ray's
    // start.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 10));
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_EQ(hit.normal, Vector3::back);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::back, hit, 10));
}

TEST_F(PhysicsTest, HeightFieldMatchesTheCellTriangles) {
    auto field = std::make_shared<HeightFieldCollider>();
    // Two samples each way make one cell, covering x 10 to 12 and z 20 to 22, with x running
    // fastest in the heights. The ray at (11, 20.5) is therefore at fractions 0.5 and 0.25 of the
    // cell, the one at (10.5, 21) at 0.25 and 0.5.
    field->origin = {10, 0, 20};
    field->cellSize = 2.0f;
    field->samplesX = 2;
    field->samplesZ = 2;
    field->heights = {0, 2, 4, 6};  // (0,0) (1,0) (0,1) (1,1)
    Add(field);
    RaycastHit hit;
    // Lower triangle (x part above z part): 0 + 0.5 * 2 + 0.25 * 4.
    ASSERT_TRUE(Physics::Raycast({11, 50, 20.5f}, Vector3::down, hit, 100));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-5f);
    EXPECT_GT(hit.normal.y, 0.0f);
    // Upper triangle: 0 + 0.25 * (6 - 4) + 0.5 * 4.
    ASSERT_TRUE(Physics::Raycast({10.5f, 50, 21}, Vector3::down, hit, 100));
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-5f);
    EXPECT_FALSE(Physics::Raycast({9.9f, 50, 21}, Vector3::down, hit, 100));
    // A slanted ray walks the cells until it meets the surface.
    auto flat = std::make_shared<HeightFieldCollider>();
    flat->SetFlat(11, 11, 1.0f);
    PhysicsTest::Add(flat, 5);
    // The ray must fall 4 to reach height 1, so x and z each grow by 4, from 0.5 to 4.5. The mask
    // for layer 5 keeps the first field out.
    ASSERT_TRUE(Physics::Raycast({0.5f, 5, 0.5f}, Vector3{1, -1, 1}, hit, 100, 1 << 5));
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, LayerMasksAndNearestHit) {
    auto& low = Add(std::make_shared<BoxCollider>(Vector3{0, 0, 0}, Vector3{2, 2, 2}), 3);
    auto& high = Add(std::make_shared<BoxCollider>(Vector3{0, 5, 0}, Vector3{2, 2, 2}), 30);
    RaycastHit hit;
    // The upper box was added second but its top, at y = 6, is met before the lower one's at y =
    // 1, so distance decides and not the order of adding.
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down, hit, 100));
    EXPECT_EQ(hit.collider, &high);
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down, hit, 100, 1 << 3));
    EXPECT_EQ(hit.collider, &low);
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, Vector3::down, hit, 100, 1 << 4));
    high.enabled = false;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down, hit, 100));
    EXPECT_EQ(hit.collider, &low);
    high.enabled = true;

    const auto all = Physics::RaycastAll({0, 20, 0}, Vector3::down, 100);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &low);  // in the order the colliders were added
    EXPECT_EQ(all[1].collider, &high);
    Physics::RemoveCollider(&low);
    EXPECT_EQ(Physics::RaycastAll({0, 20, 0}, Vector3::down, 100).size(), 1u);
    ResetProcessState();
    EXPECT_TRUE(Physics::Colliders().empty());
}

}  // namespace
}  // namespace tolvane::platform
