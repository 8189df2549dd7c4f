/*
 * Drives GoThroughCheck by hand: a test moves the rigidbody, calls FixedUpdate and compares the
 * resulting position and previousPosition. A jump from x = 0 to x = 3 clears the thin wall in one
 * step, so the end point does not touch it and the path between the two positions has to reveal
 * it. The wall is registered in process-wide physics state, which is why the fixture resets that
 * state around each test. The last test covers the start-up report of HeGizmosCircle.
 */
#include "scene/GoThroughCheck.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Physics.h"
#include "platform/ProcessState.h"
#include "scene/DynamicEntity.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

class GoThroughCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        entity =
            std::make_shared<DynamicEntity>(1, EntityInitNotify{}, eDynamicEntity, std::make_shared<EntityBaseInfo>());
        body = platform::GameObject::Create("wolf");
        body->AddComponent<platform::BoxColliderComponent>().size = {1, 1, 1};
        // Both raw pointers refer to components of body and are valid only while body lives.
        rigidbody = &body->AddComponent<platform::Rigidbody>();
        check = &body->AddComponent<GoThroughCheck>();
        // A thin wall across x = 2 on the no-walking layer.
        wall = std::make_shared<platform::BoxCollider>(platform::Vector3{2, 0, 0}, platform::Vector3{0.2f, 4, 4});
        wall->layer = 13;
        platform::Physics::AddCollider(wall);
    }
    void TearDown() override { platform::ResetProcessState(); }

    std::shared_ptr<DynamicEntity> entity;
    std::shared_ptr<platform::GameObject> body;
    platform::Rigidbody* rigidbody = nullptr;
    GoThroughCheck* check = nullptr;
    std::shared_ptr<platform::BoxCollider> wall;
};

TEST_F(GoThroughCheckTest, AMoveThroughAWallIsPutBackInFrontOfIt) {
    check->Init(entity);
    EXPECT_FLOAT_EQ(check->minimumExtent, 0.5f);
    rigidbody->MovePosition({3, 0, 0});
    check->FixedUpdate();
    // 0.5 + 0.9 x the smallest extent before the hit point at x = 1.9.
    EXPECT_FLOAT_EQ(rigidbody->position().x, 1.9f - (0.5f + 0.9f * 0.5f));
    // The corrected spot, 1.9 - 0.95 = 0.95, is also the start of the next sweep; keeping 3 would
    // start it behind the wall.
    EXPECT_FLOAT_EQ(check->previousPosition.x, rigidbody->position().x);
}

TEST_F(GoThroughCheckTest, ATriggerHitAnnouncesTheEntryAndLeavesTheObject) {
    wall->isTrigger = true;
    platform::GameObject* entered = nullptr;
    wall->onTriggerEnter = [&](platform::GameObject& other) { entered = &other; };
    check->Init(entity);
    rigidbody->MovePosition({3, 0, 0});
    check->FixedUpdate();
    EXPECT_EQ(entered, body.get());
    EXPECT_FLOAT_EQ(rigidbody->position().x, 3.0f);
}

TEST_F(GoThroughCheckTest, NothingIsCheckedWhileTheEntityWaitsForItsPosition) {
    entity->m_bNeedUpdatePosLoaded = true;
    check->Init(entity);
    rigidbody->MovePosition({3, 0, 0});
    check->FixedUpdate();
    EXPECT_FLOAT_EQ(rigidbody->position().x, 3.0f);
    entity->m_bNeedUpdatePosLoaded = false;
    // The jump from 0 to 3 is never swept: this call adopts 3 as the start, so the move to 5
    // begins beyond the wall and passes freely.
    check->FixedUpdate();  // takes the position it now has
    EXPECT_FLOAT_EQ(check->previousPosition.x, 3.0f);
    rigidbody->MovePosition({5, 0, 0});
    check->FixedUpdate();
    EXPECT_FLOAT_EQ(rigidbody->position().x, 5.0f);

    check->OnEnable();
    rigidbody->MovePosition({0, 0, 0});
    check->FixedUpdate();
    // After OnEnable the next call neither adopts x = 0 nor sweeps back through the wall, so the
    // old start of 5 remains.
    EXPECT_FLOAT_EQ(check->previousPosition.x, 5.0f);
}

TEST(HeGizmosCircleTest, AMissingTransformIsReportedWhenItStarts) {
    platform::ResetProcessState();
    auto object = platform::GameObject::Create("marker");
    auto& circle = object->AddComponent<HeGizmosCircle>();
    test::CapturedLog log;
    circle.Start();
    EXPECT_TRUE(log.Contains("Transform is NULL."));
    circle.m_Transform = &object->transform();
    circle.Start();
    // The count is still the one error of the first Start, so the second added none.
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
    platform::ResetProcessState();
}

}  // namespace
}  // namespace tolvane
