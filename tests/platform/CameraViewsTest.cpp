/*
 * Checks the mapping between world points and screen pixels for perspective and orthographic
 * cameras, then the process-wide cameras and tick source. The fixture resets the shared state
 * around each test and fixes a screen of 1000 by 500, from which the expected pixels are worked
 * out. The cameras use an aspect of 2 to match it wherever a point lies off the middle.
 */
#include "platform/CameraViews.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ProcessState.h"
#include "platform/Screen.h"

namespace tolvane::platform {
namespace {

class CameraViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        // Set after the reset, so this size stands whatever the reset leaves.
        Screen::width = 1000;
        Screen::height = 500;
    }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(CameraViewsTest, APerspectiveCameraMapsItsViewToPixelsWithTheDepthAsZ) {
    Camera camera;
    camera.position = {0.0f, 0.0f, -10.0f};
    camera.fieldOfView = 90.0f;  // half height 1 at depth 1
    camera.aspect = 2.0f;
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // At depth 10 the view is 10 high and 20 wide from its middle, so (20, 10) lands on the corner
    // (1000, 500), and x = -10 gives 500 - 500 * 10 / 20 = 250. The last point is behind the
    // camera and keeps a negative depth.
    for (const Case& c :
         {Case{{0.0f, 0.0f, 0.0f}, {500.0f, 250.0f, 10.0f}}, Case{{20.0f, 10.0f, 0.0f}, {1000.0f, 500.0f, 10.0f}},
          Case{{-10.0f, -5.0f, 0.0f}, {250.0f, 125.0f, 10.0f}}, Case{{0.0f, 0.0f, -20.0f}, {500.0f, 250.0f, -10.0f}}}) {
        const Vector3 screen = CameraProjection::WorldToScreenPoint(camera, c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 0.01f);
        EXPECT_NEAR(screen.y, c.screen.y, 0.01f);
        EXPECT_NEAR(screen.z, c.screen.z, 0.001f);
        // Only points in front of the camera are taken back to the world.
        if (c.screen.z > 0.0f) {
            const Vector3 back = CameraProjection::ScreenToWorldPoint(camera, screen);
            EXPECT_NEAR(back.x, c.world.x, 0.01f);
            EXPECT_NEAR(back.y, c.world.y, 0.01f);
            EXPECT_NEAR(back.z, c.world.z, 0.01f);
        }
    }
}

TEST_F(CameraViewsTest, AnOrthographicCameraIgnoresDepthAndATurnedCameraLooksAlongItsRotation) {
    Camera ui;
    ui.orthographic = true;
    ui.orthographicSize = 5.0f;
    ui.aspect = 2.0f;
    // Half the view is 5 high and 10 wide, so x = 5 gives 500 + 500 * 5 / 10 = 750 and y = 2.5
    // gives 375, at either depth.
    const Vector3 far = CameraProjection::WorldToScreenPoint(ui, {5.0f, 2.5f, 100.0f});
    const Vector3 near = CameraProjection::WorldToScreenPoint(ui, {5.0f, 2.5f, 1.0f});
    EXPECT_NEAR(far.x, near.x, 0.001f);
    EXPECT_NEAR(far.x, 750.0f, 0.01f);
    EXPECT_NEAR(far.y, 375.0f, 0.01f);
    const Vector3 back = CameraProjection::ScreenToWorldPoint(ui, {750.0f, 375.0f, 0.0f});
    EXPECT_NEAR(back.x, 5.0f, 0.001f);
    EXPECT_NEAR(back.y, 2.5f, 0.001f);

    Camera turned;
    turned.rotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);  // looks along +x
    const Vector3 ahead = CameraProjection::WorldToScreenPoint(turned, {10.0f, 0.0f, 0.0f});
    EXPECT_NEAR(ahead.z, 10.0f, 0.001f);
    EXPECT_NEAR(ahead.x, 500.0f, 0.01f);
}

TEST_F(CameraViewsTest, TheUICameraIsHeldWeaklyAndTheTickSourceCanBeReplaced) {
    auto camera = std::make_shared<Camera>();
    UICamera::SetCurrent(camera);
    EXPECT_EQ(UICamera::current(), camera);
    EXPECT_EQ(UICamera::PeekCurrent(), camera.get());
    // The test held the only share, so both reads must now find nothing.
    camera.reset();
    EXPECT_EQ(UICamera::current(), nullptr);
    EXPECT_EQ(UICamera::PeekCurrent(), nullptr);

    const int32_t first = TickCounter::TickCount();
    EXPECT_GE(first, 0);
    EXPECT_GE(TickCounter::TickCount(), first);
    // The running source is held only to be non-negative and not to go back, so -5 can come from
    // the replacement alone.
    TickCounter::SetSource([] { return -5; });
    EXPECT_EQ(TickCounter::TickCount(), -5);
    ResetProcessState();
    EXPECT_GE(TickCounter::TickCount(), 0);
}

// The reads without a share see what the shared reads see: the installed
// camera while its owner keeps it, nothing once it is dropped or reset.
TEST_F(CameraViewsTest, ThePeekedCamerasFollowTheirOwners) {
    EXPECT_EQ(PeekMainCamera(), nullptr);
    auto main = std::make_shared<Camera>();
    Camera::SetMain(main);
    EXPECT_EQ(PeekMainCamera(), main.get());
    main.reset();
    EXPECT_EQ(PeekMainCamera(), nullptr);

    // Both owners stay alive across the reset, so the nulls below come from the reset and not from
    // an expired camera.
    auto kept = std::make_shared<Camera>();
    auto ui = std::make_shared<Camera>();
    Camera::SetMain(kept);
    UICamera::SetCurrent(ui);
    ResetProcessState();
    EXPECT_EQ(PeekMainCamera(), nullptr);
    EXPECT_EQ(UICamera::PeekCurrent(), nullptr);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace tolvane::platform
