/*
 * Checks the view frustum of a turned camera against boxes around it, the weak hold on the main
 * camera, and the bounded record of debug lines. The frustum test works on a camera of its own,
 * while the other two go through state shared by the whole process. The line test therefore resets
 * that state before it counts and again when it is done.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/DebugDraw.h"
#include "testsupport/ProcessReset.h"

namespace tolvane::platform {
namespace {

TEST(GeometryUtility, FrustumOfACameraLookingAlongX) {
    Camera camera;
    camera.position = Vector3{10, 0, 0};
    camera.rotation = Quaternion::Euler(0, 90, 0);  // looks along +x
    camera.fieldOfView = 90.0f;
    camera.aspect = 1.0f;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 100.0f;
    // The planes face inwards. From x = 10 the near one stands at x = 11 facing +x, the far one at
    // x = 110 facing back.
    const auto planes = GeometryUtility::CalculateFrustumPlanes(camera);
    EXPECT_TRUE(planes[4].normal == Vector3::right);  // near
    EXPECT_TRUE(planes[5].normal == Vector3::left);   // far

    struct Case {
        const char* what;
        Bounds box;
        bool visible;
    };
    // With a 90 degree view and aspect 1 the half width equals the depth. At x = 20 the depth is
    // 10, so a centre at z = 15 is well outside, while the box at 10.4 still reaches over the
    // plane.
    const Case cases[] = {
        {"ahead", Bounds(Vector3{30, 0, 0}, Vector3::one), true},
        {"behind", Bounds(Vector3{5, 0, 0}, Vector3::one), false},
        {"beyond far", Bounds(Vector3{120, 0, 0}, Vector3::one), false},
        {"crossing far", Bounds(Vector3{110, 0, 0}, Vector3{30, 1, 1}), true},
        {"off to the side (right of view is -z)", Bounds(Vector3{20, 0, -15}, Vector3::one), false},
        {"off to the other side", Bounds(Vector3{20, 0, 15}, Vector3::one), false},
        {"above", Bounds(Vector3{20, 15, 0}, Vector3::one), false},
        {"crossing the side plane", Bounds(Vector3{20, 0, 10.4f}, Vector3::one), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.visible) << c.what;
    }
}

TEST(Camera, MainIsHeldWeakly) {
    // Needs a process in which no main camera is alive yet.
    EXPECT_EQ(Camera::main(), nullptr);
    auto camera = std::make_shared<Camera>();
    Camera::SetMain(camera);
    EXPECT_EQ(Camera::main(), camera);
    camera.reset();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(DebugDraw, RecordsLinesAndKeepsOnlyTheNewest) {
    test::ResetProcessState();
    auto& draw = DebugDraw::GetInstance();
    draw.DrawLine(Vector3::zero, Vector3::up, Color::red, 2.0f);
    draw.DrawRay(Vector3::one, Vector3::right);
    ASSERT_EQ(draw.Lines().size(), 2u);
    EXPECT_TRUE(draw.Lines()[0].color == Color::red);
    EXPECT_EQ(draw.Lines()[0].duration, 2.0f);
    // A ray's second argument is a direction: (1,1,1) plus (1,0,0) ends at (2,1,1).
    EXPECT_TRUE(draw.Lines()[1].end.Equals(Vector3{2, 1, 1}));
    EXPECT_TRUE(draw.Lines()[1].color == Color::white);

    // With the two lines above this makes two more than the limit, so those two drop out and the
    // front is the line of i = 0.
    for (std::size_t i = 0; i < DebugDraw::kMaxLines; ++i) {
        draw.DrawLine(Vector3{static_cast<float>(i), 0, 0}, Vector3::zero);
    }
    ASSERT_EQ(draw.Lines().size(), DebugDraw::kMaxLines);
    EXPECT_EQ(draw.Lines().front().start.x, 0.0f);
    EXPECT_EQ(draw.Lines().back().start.x, static_cast<float>(DebugDraw::kMaxLines - 1));
    test::ResetProcessState();
}

}  // namespace
}  // namespace tolvane::platform
