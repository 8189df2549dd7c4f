/*
 * Checks the box, ray, rectangle and plane types against small numbers worked out by hand. The
 * tests share no state, so they can run in any order. Boxes count a touching face as contact while
 * rectangles leave out their far edges, and the points are chosen on or just past those borders.
 */
#include <gtest/gtest.h>

#include "platform/Bounds.h"
#include "platform/Plane.h"
#include "platform/Ray.h"
#include "platform/Rect.h"

namespace tolvane::platform {
namespace {

TEST(Bounds, BuiltFromCentreAndSizeFacesInside) {
    // The second vector is the full size, so the extents are half of it: 2, 4, 6 gives 1, 2, 3,
    // and the box runs from 0, 0, 0 to 2, 4, 6.
    Bounds box(Vector3{1, 2, 3}, Vector3{2, 4, 6});
    EXPECT_TRUE(box.extents.Equals(Vector3{1, 2, 3}));
    EXPECT_TRUE(box.min().Equals(Vector3{0, 0, 0}));
    EXPECT_TRUE(box.max().Equals(Vector3{2, 4, 6}));
    EXPECT_TRUE(box.Contains(Vector3{2, 4, 6}));
    EXPECT_FALSE(box.Contains(Vector3{2.01f, 4, 6}));

    EXPECT_TRUE(box.Intersects(Bounds(Vector3{3, 2, 3}, Vector3{2, 2, 2})));  // touching faces
    EXPECT_FALSE(box.Intersects(Bounds(Vector3{3.5f, 2, 3}, Vector3{2, 2, 2})));

    box.Encapsulate(Vector3{-2, 1, 1});
    EXPECT_TRUE(box.min().Equals(Vector3{-2, 0, 0}));
    EXPECT_TRUE(box.max().Equals(Vector3{2, 4, 6}));
    box.Expand(2.0f);
    // Encapsulate had made the size 4, 4, 6. Expand adds its amount to the whole size, 1 per side
    // here, so x now ends at 3.
    EXPECT_TRUE(box.size().Equals(Vector3{6, 6, 8}));

    EXPECT_EQ(box.SqrDistance(Vector3{0, 2, 3}), 0.0f);
    // The point lies 3 past the face at x = 3 and level with the box on the other axes, so the
    // squared distance is 9.
    EXPECT_EQ(box.SqrDistance(Vector3{6, 2, 3}), 9.0f);
    EXPECT_TRUE(box.ClosestPoint(Vector3{6, 2, 3}).Equals(Vector3{3, 2, 3}));
}

TEST(Ray, DirectionIsNormalised) {
    Ray ray(Vector3{1, 0, 0}, Vector3{0, 0, 5});
    EXPECT_TRUE(ray.direction().Equals(Vector3::forward));
    EXPECT_TRUE(ray.GetPoint(2.0f).Equals(Vector3{1, 0, 2}));
    ray.SetDirection(Vector3{0, -3, 0});
    EXPECT_TRUE(ray.direction().Equals(Vector3::down));
}

TEST(Rect, HalfOpenContainsAndExactEquality) {
    const Rect r{1, 2, 3, 4};
    EXPECT_EQ(r.xMax(), 4.0f);
    EXPECT_EQ(r.yMax(), 6.0f);
    EXPECT_TRUE(r.center().Equals(Vector2{2.5f, 4.0f}));
    EXPECT_TRUE(r.Contains(Vector2{1, 2}));
    EXPECT_FALSE(r.Contains(Vector2{4, 3}));
    EXPECT_FALSE(r.Contains(Vector2{2, 6}));
    EXPECT_TRUE(r.Overlaps(Rect{3.9f, 5.9f, 1, 1}));
    EXPECT_FALSE(r.Overlaps(Rect{4, 2, 1, 1}));  // shared edge
    EXPECT_TRUE(Rect::MinMaxRect(1, 2, 4, 6) == r);
    EXPECT_FALSE((Rect{1, 2, 3, 4.000001f} == r));

    Rect moved = r;
    // Moving the left edge keeps the right one at 4, so the width grows from 3 to 4.
    moved.SetXMin(0);
    EXPECT_TRUE((moved == Rect{0, 2, 4, 4}));
}

TEST(Plane, SignedDistanceFollowsNormal) {
    // The normal comes first, with length 2, then a point on the plane. The distances below are y
    // - 1, so the normal's length must not scale them.
    const Plane ground(Vector3{0, 2, 0}, Vector3{0, 1, 0});
    EXPECT_EQ(ground.GetDistanceToPoint(Vector3{5, 3, 5}), 2.0f);
    EXPECT_EQ(ground.GetDistanceToPoint(Vector3{5, 0, 5}), -1.0f);
    EXPECT_TRUE(ground.GetSide(Vector3{0, 1.5f, 0}));
}

}  // namespace
}  // namespace tolvane::platform
