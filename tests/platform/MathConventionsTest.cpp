/*
 * Pins down the conventions of the vector, quaternion and color types by comparing computed values
 * with expected ones. The first test covers directions: cross products, the order in which
 * rotations apply, and vector helpers with degenerate input such as a zero direction. The second
 * covers lengths and signed angles, then separates the approximate == from the exact Equals and
 * checks what omitted components default to. Code that mixes up any of these orders or signs still
 * compiles, so the tables are where a change of convention shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/Vector4.h"

namespace tolvane::platform {
namespace {

// The engine's space in one table: left-handed, y up, z forward, degrees,
// Euler order z then x then y, `a * b` applies b first.
TEST(MathConventions, DirectionsOfTheEngineSpace) {
    // Quarter turns move these axes in cycles the table relies on: about y, forward goes to right,
    // right to back and left to forward; about z, right goes to up and up to left; about x,
    // forward goes to down.
    const Vector3 right = Vector3::right, up = Vector3::up, forward = Vector3::forward;
    const Vector3 left = Vector3::left, down = Vector3::down, back = Vector3::back;
    struct Case {
        const char* what;
        Vector3 got;
        Vector3 expected;
    };
    // Two-turn rows are chosen so that the wrong order gives another axis. Euler(90,90,0) takes
    // forward to down by x, and y leaves down alone; y first would end at right. For (Y90 * Z90) *
    // right, z gives up, which y keeps, while the swapped product ends at back. Angles read back
    // lie in 0 to 360, so -10 returns as 350. With x at 90, y and z turn about the same line and
    // the split is ambiguous; the row expects all of it in y.
    const std::vector<Case> cases = {
        {"Cross(right, up)", Vector3::Cross(right, up), forward},
        {"Cross(up, forward)", Vector3::Cross(up, forward), right},
        {"Cross(forward, right)", Vector3::Cross(forward, right), up},
        {"Euler(0,90,0) * forward", Quaternion::Euler(0, 90, 0) * forward, right},
        {"Euler(0,90,0) * right", Quaternion::Euler(0, 90, 0) * right, back},
        {"Euler(90,0,0) * forward", Quaternion::Euler(90, 0, 0) * forward, down},
        {"Euler(0,0,90) * right", Quaternion::Euler(0, 0, 90) * right, up},
        {"Euler(0,0,90) * up", Quaternion::Euler(0, 0, 90) * up, left},
        // Order: x before y, then z before y.
        {"Euler(90,90,0) * forward", Quaternion::Euler(90, 90, 0) * forward, down},
        {"Euler(0,90,90) * up", Quaternion::Euler(0, 90, 90) * up, forward},
        // Products: the right-hand factor turns first.
        {"(Y90 * Z90) * right", (Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 90)) * right, up},
        {"(Z90 * Y90) * right", (Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 90, 0)) * right, back},
        {"AngleAxis(90, up) * forward", Quaternion::AngleAxis(90, up) * forward, right},
        {"AngleAxis(90, up*5) * forward", Quaternion::AngleAxis(90, up * 5.0f) * forward, right},
        {"LookRotation(right) * forward", Quaternion::LookRotation(right) * forward, right},
        {"LookRotation(forward, right) * up", Quaternion::LookRotation(forward, right) * up, right},
        {"LookRotation(up) * forward", Quaternion::LookRotation(up) * forward, up},
        {"LookRotation(zero) * forward", Quaternion::LookRotation(Vector3::zero) * forward, forward},
        {"FromToRotation(forward, left) * forward", Quaternion::FromToRotation(forward, left) * forward, left},
        {"FromToRotation(forward, back) * forward", Quaternion::FromToRotation(forward, back) * forward, back},
        {"Inverse(Euler(0,90,0)) * right", Quaternion::Inverse(Quaternion::Euler(0, 90, 0)) * right, forward},
        {"Slerp(identity, Y90, 0.5) * forward",
         Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 90, 0), 0.5f) * forward,
         Vector3{0.70710677f, 0, 0.70710677f}},
        {"Euler(10,20,30).eulerAngles", Quaternion::Euler(10, 20, 30).eulerAngles(), Vector3{10, 20, 30}},
        {"Euler(-10,-20,-30).eulerAngles", Quaternion::Euler(-10, -20, -30).eulerAngles(), Vector3{350, 340, 330}},
        {"Euler(90,30,0).eulerAngles", Quaternion::Euler(90, 30, 0).eulerAngles(), Vector3{90, 30, 0}},
        {"Vector3 Lerp t clamped", Vector3::Lerp(Vector3::zero, right, 2.0f), right},
        {"Vector3 MoveTowards stops at target", Vector3::MoveTowards(Vector3::zero, right, 5.0f), right},
        {"Vector3 MoveTowards steps", Vector3::MoveTowards(Vector3::zero, right * 4.0f, 1.0f), right},
        {"normalized of tiny is zero", Vector3{0.000005f, 0, 0}.normalized(), Vector3::zero},
        {"Project on up", Vector3::Project(Vector3{1, 2, 3}, up * 2.0f), Vector3{0, 2, 0}},
        {"ProjectOnPlane up", Vector3::ProjectOnPlane(Vector3{1, 2, 3}, up), Vector3{1, 0, 3}},
        {"Reflect", Vector3::Reflect(Vector3{1, -1, 0}, up), Vector3{1, 1, 0}},
        {"ClampMagnitude", Vector3::ClampMagnitude(Vector3{3, 0, 4}, 1.0f), Vector3{0.6f, 0, 0.8f}},
    };
    for (const Case& c : cases) {
        // The approximate == is needed here: a quarter turn computed in floats leaves small
        // residues where the expected axis has exact zeros.
        EXPECT_TRUE(c.got == c.expected) << c.what << ": got (" << c.got.x << ", " << c.got.y << ", " << c.got.z << ")";
    }
}

TEST(MathConventions, ScalarsAnglesAndApproximateEquality) {
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    // Signs depend on the type: in 2D, right to up is +90, while in 3D forward to right is +90
    // about up, matching Euler(0,90,0). A quaternion and its negation are the same rotation, so
    // their angle is 0. The distance row is a 3-4-5 triangle: the difference is (3, 4, 0). A zero
    // vector has no direction, and its angle is expected to be 0 rather than NaN.
    const std::vector<Case> cases = {
        {"Angle(right, forward)", Vector3::Angle(Vector3::right, Vector3::forward), 90.0f},
        {"Angle(zero, right)", Vector3::Angle(Vector3::zero, Vector3::right), 0.0f},
        {"SignedAngle(forward, right, up)", Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f},
        {"Vector2 SignedAngle(right, up)", Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f},
        {"Vector2 SignedAngle(up, right)", Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f},
        {"Quaternion Angle(identity, Y90)", Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)),
         90.0f},
        {"Quaternion Angle(q, -q)",
         Quaternion::Angle(Quaternion::Euler(0, 90, 0), Quaternion{0, -0.70710677f, 0, -0.70710677f}), 0.0f},
        {"Distance", Vector3::Distance(Vector3{1, 2, 3}, Vector3{4, 6, 3}), 5.0f},
        {"Vector2 magnitude", Vector2{3, 4}.magnitude(), 5.0f},
        {"Vector4 magnitude", Vector4{1, 1, 1, 1}.magnitude(), 2.0f},
        {"grayscale", Color{1, 1, 1}.grayscale(), 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;

    // == is the engine's approximate comparison; Equals is exact.
    EXPECT_TRUE((Vector3{1, 0, 0} == Vector3{1.000001f, 0, 0}));
    // With the line above, this brackets the tolerance: a difference of about 1e-6 counts as
    // equal, one of 1e-4 does not.
    EXPECT_FALSE((Vector3{1, 0, 0} == Vector3{1.0001f, 0, 0}));
    EXPECT_FALSE((Vector3{1, 0, 0}.Equals(Vector3{1.000001f, 0, 0})));
    EXPECT_TRUE((Vector2{1, 0} == Vector2{1.000001f, 0}));
    // Only w differs, so this fails if the comparison leaves out the fourth component.
    EXPECT_TRUE((Vector4{0, 0, 0, 1} != Vector4{0, 0, 0, 1.001f}));
    // Alpha is omitted, so it must default to the one Color::red carries.
    EXPECT_TRUE((Color{1, 0, 0} == Color::red));
    EXPECT_TRUE((Color{0.5f, 0.5f, 0.5f, 1.0000001f} == Color::gray));
    EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::up) == Quaternion::Euler(0, 90, 0));
    // Both sides are the same rotation, and Angle above gives 0 for them, yet == compares them as
    // different. Use Angle to ask whether two quaternions turn alike.
    EXPECT_FALSE((Quaternion::Euler(0, 90, 0) == Quaternion{0, -0.70710677f, 0, -0.70710677f}));
    EXPECT_TRUE(Quaternion::Inverse(Quaternion::Euler(10, 20, 30)) * Quaternion::Euler(10, 20, 30) ==
                Quaternion::identity);

    // Aggregate defaults.
    EXPECT_TRUE((Vector3{1, 2}.Equals(Vector3{1, 2, 0})));
    EXPECT_TRUE(Color{}.Equals(Color::black));
    // A default quaternion is all zeros, not the identity, so code that wants "no rotation" has to
    // start from Quaternion::identity.
    EXPECT_TRUE(Quaternion{}.Equals(Quaternion{0, 0, 0, 0}));
    EXPECT_TRUE(static_cast<Vector2>(Vector3{1, 2, 3}).Equals(Vector2{1, 2}));
    EXPECT_TRUE(static_cast<Vector3>(Vector4{1, 2, 3, 4}).Equals(Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace tolvane::platform
