/*
 * Checks the static maths helpers of MathEx, the InSide tests and the Util sort against
 * hand-computed values: numbers first, then geometry, curves, hulls, sorting, and last the camera
 * and debug lines. Most geometry works on x and z and ignores y, so many inputs carry odd heights
 * on purpose. Turning from +z towards +x is clockwise, and several containment checks depend on
 * that winding. Some helpers touch process-wide state (the angle table, the last direction, the
 * main camera, the debug line list), so the test that sets the camera and draws lines also clears
 * them when it ends.
 */
#include "core/MathEx.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/DebugDraw.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::Bounds;
using platform::Color;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// Text for failure messages; std::to_string prints six decimals, so smaller differences look alike
// here.
std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

TEST(MathEx, NumberHelpers) {
    // Every result fits a double exactly; C takes ints and floats alike.
    struct Case {
        const char* what;
        double got;
        double expected;
    };
    // The double parameters convert an int implicitly. Writing an int variable straight into
    // Case{...} would be a narrowing conversion, which braces reject.
    const auto C = [](const char* what, double got, double expected) { return Case{what, got, expected}; };
    // The three helpers below change their argument in place, so they must run before the table
    // copies the values. LimitNumber turns 3 into its second argument, 10, not into the 5.
    int32_t limited = 3, zeroed = -4, oned = 0;
    MathEx::LimitNumber(limited, 10, 5);
    MathEx::MinZeroNumber(zeroed);
    MathEx::MinOneNumber(oned);
    // The rounding rows fit adding 0.5 and cutting toward zero: -1.7 gives -1.2, then -1, where
    // rounding to nearest gives -2. With crossed bounds 10 and 0, the upper bound decides and
    // Clamp gives 0. Repeat leaves values below the length alone, so -2 stays -2. Hermite limits
    // the curve value, not its input: for 2 the polynomial 2*2*(3-2*2) is -4, which is cut to 0,
    // so the result is the start value and not 10.
    const Case cases[] = {
        C("RoundToInt(2.5f)", MathEx::RoundToInt(2.5f), 3),
        C("RoundToInt(-2.5f)", MathEx::RoundToInt(-2.5f), -2),
        C("RoundToInt(-0.4f)", MathEx::RoundToInt(-0.4f), 0),
        C("RoundToInt(-1.7f)", MathEx::RoundToInt(-1.7f), -1),
        C("RoundToInt(2.5)", MathEx::RoundToInt(2.5), 3),
        C("RoundToInt(-2.5)", MathEx::RoundToInt(-2.5), -2),
        C("RoundToInt(1e20f) saturates", MathEx::RoundToInt(1e20f), std::numeric_limits<int32_t>::max()),
        C("RoundToInt(NaN)", MathEx::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0),
        C("Sign(0.0f)", MathEx::Sign(0.0f), 1),
        C("Sign(0)", MathEx::Sign(0), 1),
        C("Sign(-3)", MathEx::Sign(-3), -1),
        C("Clamp01(5)", MathEx::Clamp01(5), 1),
        C("Clamp01(-3)", MathEx::Clamp01(-3), 0),
        C("Clamp01(0.25f)", MathEx::Clamp01(0.25f), 0.25),
        C("Clamp(5, 10, 0): high bound first", MathEx::Clamp(5, 10, 0), 0),
        C("Clamp(5.0f, 10.0f, 0.0f)", MathEx::Clamp(5.0f, 10.0f, 0.0f), 0),
        C("Clamp(-1, 0, 9)", MathEx::Clamp(-1, 0, 9), 0),
        C("Abs(int min) wraps", MathEx::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min()),
        C("Max(ushort)", MathEx::Max(uint16_t{3}, uint16_t{65535}), 65535),
        C("Min(uint)", MathEx::Min(4000000000u, 5u), 5),
        C("Lerp clamps t", MathEx::Lerp(2.0f, 4.0f, 3.0f), 4),
        C("Repeat(7, 3)", MathEx::Repeat(7, 3), 1),
        C("Repeat(-2, 3)", MathEx::Repeat(-2, 3), -2),
        C("Repeat(2, 3)", MathEx::Repeat(2, 3), 2),
        C("Repeat(5, 0) does not hang", MathEx::Repeat(5, 0), 5),
        C("Bit(0b100, 2)", MathEx::Bit(4, 2), 1),
        C("Bit(4, 34): shift mod 32", MathEx::Bit(4, 34), 1),
        C("Bit(-1, 31)", MathEx::Bit(-1, 31), 1),
        C("LimitNumber below n", limited, 10),
        C("MinZeroNumber", zeroed, 0),
        C("MinOneNumber", oned, 1),
        C("MapTo(10, 20, 15)", MathEx::MapTo(10.0f, 20.0f, 15.0f), 0.5),
        C("MapTo clamps", MathEx::MapTo(10.0f, 20.0f, 25.0f), 1),
        C("MapTo to target", MathEx::MapTo(10.0f, 20.0f, 0.0f, 100.0f, 12.5f), 25),
        C("MapToRange unclamped", MathEx::MapToRange(0.0f, 100.0f, 1.5f), 150),
        C("Hermite(0, 10, 0.5)", MathEx::Hermite(0.0f, 10.0f, 0.5f), 5),
        C("Hermite s clamped", MathEx::Hermite(0.0f, 10.0f, 2.0f), 0),
        C("ComputeVertexHash(1,0,0)", MathEx::ComputeVertexHash(1, 0, 0), 229028675),
        C("ComputeVertexHash(-1,0,0) wraps", MathEx::ComputeVertexHash(-1, 0, 0), 844713149),
        C("ComputeVertexHash(123,456,789)", MathEx::ComputeVertexHash(123, 456, 789), 804676484),
    };
    // All rows share this one check, so the row's text is what tells a failure apart.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

    // The input has bits 1, 3 and 5 set. The three channels come out as different quarters, so
    // swapping two of them fails the check; the alpha is the second argument unchanged.
    const Color color = MathEx::IntToColor(0b101010, 0.5f);
    EXPECT_TRUE(color.Equals(Color{1.0f, 0.25f, 0.75f, 0.5f}));
}

TEST(MathEx, FormatBytes) {
    // Units step by 1000, not 1024, and the sign is kept. Ties go away from zero: 1250 is exactly
    // 1.25 kb and prints as 1.3. The smallest int32_t matters because its magnitude, 2147483648,
    // does not fit the type.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0 bytes"},         {999, "999 bytes"},
        {-999, "-999 bytes"},   {1000, "1.0 kb"},
        {1500, "1.5 kb"},       {1250, "1.3 kb"},
        {999949, "999.9 kb"},   {-2500000, "-2.5 mb"},
        {1000000000, "1.0 gb"}, {std::numeric_limits<int32_t>::min(), "-2.1 gb"},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(MathEx::FormatBytes(bytes), expected) << bytes;
}

TEST(MathEx, GroundHeightInACell) {
    const std::array<float, 4> h{1.0f, 2.0f, 3.0f, 7.0f};  // (0,0) (0,1) (1,0) (1,1)
    // Whole coordinates have no fractional part, so the result is the first corner whichever cell
    // they name. That is why the corner checks below use 0.9999: 1.0 would fall back to corner
    // [0].
    EXPECT_EQ(MathEx::GetGroundHeight(4.0f, 9.0f, h), 1.0f);
    EXPECT_FLOAT_EQ(MathEx::GetGroundHeight(0.5f, 0.5f, h), (1.0f + 7.0f) / 2.0f);
    EXPECT_FLOAT_EQ(MathEx::GetGroundHeight(0.9999f, 0.0f, h), 1.0f + 0.9999f * 2.0f);          // toward [2]
    EXPECT_FLOAT_EQ(MathEx::GetGroundHeight(0.0f, 0.9999f, h), 1.0f + 0.9999f * 1.0f);          // toward [1]
    EXPECT_NEAR(MathEx::GetGroundHeight(0.9999f, 0.9999f, h), 7.0f, 1e-3f);                     // toward [3]
    // On this side of the diagonal the height runs through [2]: 2 per unit along the first axis (3
    // - 1), then 4 along the second (7 - 3), so 1 + 1.2 + 0.8 = 3.
    EXPECT_FLOAT_EQ(MathEx::GetGroundHeight(0.6f, 0.2f, h), 1.0f + 0.6f * 2.0f + 0.2f * 4.0f);  // fx > fy
}

TEST(MathEx, AngleTableAndFacing) {
    MathEx::InitAllQuat();
    MathEx::InitAllQuat();  // a second call changes nothing
    // One entry per whole degree from -361 to 360, which makes 722. The lookups below probe both
    // ends, and 361 is the first angle refused.
    EXPECT_EQ(MathEx::ms_AllAngleQuaternion.Count(), 722);
    Quaternion q;
    EXPECT_TRUE(MathEx::GetQuaternion(360, q));
    EXPECT_TRUE(MathEx::GetQuaternion(-361, q));
    EXPECT_FALSE(MathEx::GetQuaternion(361, q));
    // ASSERT, because the next line uses the quaternion this call fills in.
    ASSERT_TRUE(MathEx::GetQuaternion(90, q));
    EXPECT_TRUE(q * Vector3::forward == Vector3::right);

    // The direction runs from the second point to the first: (1, 0) minus (0, 0) faces right, and
    // further down (3, -5) minus (3, 5) faces back. The call also leaves its direction in the
    // shared vDir, which is read before the next call.
    const Quaternion facing = MathEx::CalDirection(1, 0, 0, 0);
    EXPECT_TRUE(facing * Vector3::forward == Vector3::right);
    EXPECT_TRUE(MathEx::vDir.Equals(Vector3{1, 0, 0}));
    EXPECT_TRUE(MathEx::CalDirection(3, -5, 3, 5) * Vector3::forward == Vector3::back);

    // Angle 0 points along +y and 90 along +x, so sine drives x and cosine drives y: centre (1, 2)
    // with radius 3 gives (1, 2 + 3), then (1 + 3, 2).
    EXPECT_TRUE(MathEx::GetPointInCircle(1, 2, 3, 0) == (Vector2{1, 5}));
    EXPECT_TRUE(MathEx::GetPointInCircle(1, 2, 3, 90) == (Vector2{4, 2}));
}

TEST(MathEx, DistancesAndNearestPoints) {
    const Vector3 a{0, 0, 0}, b{10, 0, 0};
    // FastDistance returns the squared distance, 3*3 + 4*4 = 25, while MagnitudeXZ returns a true
    // length and drops y.
    EXPECT_EQ(MathEx::FastDistance(1, 2, 3, 4, 6, 3), 25.0f);
    EXPECT_EQ(MathEx::FastDistance(Vector2{1, 2}, Vector2{4, 6}), 25.0f);
    EXPECT_EQ(MathEx::MagnitudeXZ(Vector3{0, 100, 0}, Vector3{3, -50, 4}), 5.0f);
    // NearestPoint treats the two points as an endless line, so 15 lies past the end at 10 and is
    // kept; the Strict variants stop at the ends.
    EXPECT_TRUE(MathEx::NearestPoint(a, b, Vector3{15, 3, 0}) == (Vector3{15, 0, 0}));
    // A line this short counts as having no direction and yields its first point. Plain projection
    // onto the x axis would give (5, 0, 0).
    EXPECT_TRUE(MathEx::NearestPoint(a, Vector3{0.000001f, 0, 0}, Vector3{5, 5, 5}) == a);
    EXPECT_FLOAT_EQ(MathEx::NearestPointFactor(a, b, Vector3{15, 3, 0}), 1.5f);
    EXPECT_TRUE(MathEx::NearestPointStrict(a, b, Vector3{15, 3, 0}) == b);
    EXPECT_TRUE(MathEx::NearestPointStrict(a, b, Vector3{-5, 3, 0}) == a);
    // The height comes from the query point: y is 2, not the 1.4 that lies on the sloping line at
    // x 4.
    EXPECT_TRUE(MathEx::NearestPointStrictXZ(Vector3{0, 7, 0}, Vector3{10, -7, 0}, Vector3{4, 2, 3}) ==
                (Vector3{4, 2, 0}));
    // Squared distance to the segment, 3*3. Beyond an end it is measured to that end: (13, 4) to
    // (10, 0) gives 9 + 16.
    EXPECT_EQ(MathEx::DistancePointSegment(5, 3, 0, 0, 10, 0), 9.0f);
    EXPECT_EQ(MathEx::DistancePointSegment(13, 4, 0, 0, 10, 0), 25.0f);
    EXPECT_EQ(MathEx::DistancePointSegment(3, 4, 1, 1, 1, 1), 13.0f);  // zero-length segment
    // DistancePointSegment2 is a plain, unsquared distance to the endless line: x 50 lies far past
    // the end, yet only the z offset of 3 counts.
    EXPECT_EQ(MathEx::DistancePointSegment2(Vector3{0, 0, 0}, Vector3{10, 5, 0}, Vector3{50, 9, -3}), 3.0f);
    // Seen from above this line is a single point. The result is then the full distance to the
    // first point, height included: offsets 0, 3 and 4 give 5, where x and z alone would give 4.
    EXPECT_EQ(MathEx::DistancePointSegment2(Vector3{1, 0, 1}, Vector3{1, 9, 1}, Vector3{1, 3, 5}), 5.0f);
    EXPECT_EQ(MathEx::DistancePointSegment2(50, -3, 0, 0, 10, 0), 3.0f);
    EXPECT_EQ(MathEx::DistancePointSegmentStrict(a, b, Vector3{13, 4, 0}), 25.0f);
}

TEST(MathEx, OrientationAndContainment) {
    const Vector3 o{0, 0, 0}, x{1, 0, 0}, z{0, 0, 1};
    // The value is twice the signed area on x and z: 1*1 - 0*0 = 1 here, and -1 with the last two
    // corners swapped. Negative means clockwise. At exactly zero IsClockwise says no, while Left
    // and IsClockwiseMargin say yes.
    EXPECT_EQ(MathEx::TriangleArea2(o, x, z), 1.0f);  // z is counter-clockwise of o->x
    EXPECT_FALSE(MathEx::Left(o, x, z));
    EXPECT_TRUE(MathEx::IsClockwise(o, z, x));
    EXPECT_TRUE(MathEx::Left(o, x, Vector3{5, 0, 0}));
    EXPECT_TRUE(MathEx::IsColinear(o, x, Vector3{5, 3, 0}));
    EXPECT_FALSE(MathEx::IsClockwise(o, x, Vector3{5, 0, 0}));
    EXPECT_TRUE(MathEx::IsClockwiseMargin(o, x, Vector3{5, 0, 0}));

    // The differences alone overflow 32 bits.
    EXPECT_EQ(MathEx::TriangleArea2(Int3{-2000000000, 0, 0}, Int3{2000000000, 0, 0}, Int3{0, 0, 1}), 4000000000LL);
    // Here the differences fit 32 bits but their product, 100000 * 100000, does not.
    EXPECT_EQ(MathEx::TriangleArea2(Int3{0, 0, 0}, Int3{100000, 0, 0}, Int3{0, 0, 100000}), 10000000000LL);
    EXPECT_TRUE(MathEx::IsClockwise(Int3{0, 0, 0}, Int3{0, 0, 1}, Int3{1, 0, 0}));
    EXPECT_TRUE(MathEx::IsColinear(Int3{0, 5, 0}, Int3{2, 0, 2}, Int3{4, -5, 4}));

    // Clockwise triangle: edges count as inside.
    EXPECT_TRUE(MathEx::ContainsPoint(o, z, x, Vector3{0.25f, 0, 0.25f}));
    EXPECT_TRUE(MathEx::ContainsPoint(o, z, x, Vector3{0.5f, 0, 0}));
    EXPECT_FALSE(MathEx::ContainsPoint(o, z, x, Vector3{1, 0, 1}));

    const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A polygon owns its left edge but not its right one, so of two such squares side by side only
    // one claims a point halfway up their shared edge.
    EXPECT_TRUE(MathEx::ContainsPoint(square, Vector2{0, 0.5f}));   // left edge
    EXPECT_FALSE(MathEx::ContainsPoint(square, Vector2{1, 0.5f}));  // right edge
    EXPECT_TRUE(MathEx::ContainsPoint(square, Vector2{0.5f, 0.5f}));
    EXPECT_FALSE(MathEx::ContainsPoint(std::vector<Vector2>{}, Vector2{0, 0}));
    const std::vector<Vector3> ground{{0, 9, 0}, {1, 9, 0}, {1, 9, 1}, {0, 9, 1}};
    EXPECT_TRUE(MathEx::ContainsPoint(ground, Vector3{0, 0, 0.5f}));
    EXPECT_FALSE(MathEx::ContainsPoint(ground, Vector3{1, 0, 0.5f}));

    // This helper takes the point first and is given counter-clockwise corners. In the second call
    // 0.8 + 0.8 exceeds 1, which puts the point beyond the slanted edge.
    EXPECT_TRUE(MathEx::isInTriangle(Vector3{0.2f, 5, 0.2f}, o, x, z));
    EXPECT_FALSE(MathEx::isInTriangle(Vector3{0.8f, 5, 0.8f}, o, x, z));
    // The true area, 4 * 3 / 2, unlike the doubled and signed TriangleArea2.
    EXPECT_EQ(MathEx::triangleArea(0, 0, 4, 0, 0, 3), 6.0f);
    EXPECT_TRUE(InSide::InRect(Vector3{1.5f, 0, 0.5f}, o, Vector3{2, 0, 0}, Vector3{2, 0, 1}, z));
    EXPECT_FALSE(InSide::InRect(Vector3{2.5f, 0, 0.5f}, o, Vector3{2, 0, 0}, Vector3{2, 0, 1}, z));
    // Borders count as inside: the far corner (10, 5) passes here, and so does a point on the rim
    // below, where 3*3 + 4*4 equals 5*5.
    EXPECT_TRUE(InSide::InRect(0, 0, 10, 5, 10, 5));
    EXPECT_FALSE(InSide::InRect(0, 0, 10, 5, 10, 5.01f));
    EXPECT_TRUE(InSide::InCircle(0, 0, 5, 3, 4));
    EXPECT_FALSE(InSide::InCircle(0, 0, 5, 3, 4.01f));

    const Vector3 up = Vector3::up;
    EXPECT_TRUE(MathEx::IsPointInsideTriangle(Vector3{0.2f, 0, 0.2f}, o, z, x, up));
    EXPECT_TRUE(MathEx::IsPointInsideTriangle(Vector3{0.5f, 0, 0}, o, z, x, up));  // on an edge
    EXPECT_FALSE(MathEx::IsPointInsideTriangle(Vector3{0.8f, 0, 0.8f}, o, z, x, up));
    // Corners on one line enclose nothing, so even a point equal to the first corner is refused.
    EXPECT_FALSE(MathEx::IsPointInsideTriangle(o, o, x, Vector3{2, 0, 0}, up));  // degenerate
}

TEST(MathEx, Intersections) {
    // From above, a-b and c-d are the diagonals of a 2 by 2 square and cross at (1, 1). Only b is
    // raised, to y 4, so a height in a result shows which line it was taken from.
    const Vector3 a{0, 0, 0}, b{2, 4, 2}, c{0, 0, 2}, d{2, 0, 0};
    EXPECT_TRUE(MathEx::Intersects(a, b, c, d));
    EXPECT_TRUE(MathEx::Intersects(a, b, b, Vector3{5, 0, 0}));                                 // touching counts
    EXPECT_FALSE(MathEx::Intersects(a, Vector3{1, 0, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 1}));  // parallel
    EXPECT_FALSE(MathEx::Intersects(a, Vector3{0.5f, 0, 0.5f}, c, d));                          // too short
    EXPECT_TRUE(MathEx::IntersectsUnclamped(a, Vector3{0.5f, 0, 0.5f}, c, d));

    // Starting at 9 shows that both factors are written, also in the parallel case below, which
    // must set them to 0.
    float f1 = 9, f2 = 9;
    EXPECT_TRUE(MathEx::IntersectionFactor(a, b, c, d, f1, f2));
    EXPECT_FLOAT_EQ(f1, 0.5f);
    EXPECT_FLOAT_EQ(f2, 0.5f);
    EXPECT_FALSE(MathEx::IntersectionFactor(a, d, c, Vector3{2, 0, 2}, f1, f2));
    EXPECT_EQ(f1, 0.0f);
    EXPECT_EQ(f2, 0.0f);
    // This overload has no flag and reports parallel lines as -1. Otherwise the factor counts
    // lengths of the first line: the one ending at 0.5 must be doubled to reach 1, hence 2 below.
    EXPECT_EQ(MathEx::IntersectionFactor(a, d, c, Vector3{2, 0, 2}), -1.0f);
    EXPECT_FLOAT_EQ(MathEx::IntersectionFactor(a, Vector3{0.5f, 0, 0.5f}, c, d), 2.0f);

    bool hit = false;
    EXPECT_TRUE(MathEx::IntersectionPoint(a, b, c, d, hit) == (Vector3{1, 2, 1}));  // y along the first line
    EXPECT_TRUE(hit);
    // For parallel lines a point still comes back, here the origin, so callers must read the flag
    // first. It was true from the call before, so this also shows that it is cleared.
    EXPECT_TRUE(MathEx::IntersectionPoint(a, d, c, Vector3{2, 0, 2}, hit) == a);
    EXPECT_FALSE(hit);
    // The optimized form takes each line as a start and a direction, not as two points.
    EXPECT_TRUE(MathEx::IntersectionPointOptimized(a, b - a, c, d - c, hit) == (Vector3{1, 2, 1}));
    EXPECT_TRUE(MathEx::IntersectionPoint(Vector2{0, 0}, Vector2{1, 1}, Vector2{0, 4}, Vector2{4, 0}) ==
                (Vector2{2, 2}));
    // The endless lines meet at (1, 1), but the first segment stops at 0.5. The segment version
    // needs the crossing to lie on both.
    EXPECT_TRUE(MathEx::SegmentIntersectionPoint(a, Vector3{0.5f, 0, 0.5f}, c, d, hit) == a);
    EXPECT_FALSE(hit);
    EXPECT_TRUE(MathEx::SegmentIntersectionPoint(a, b, c, d, hit) == (Vector3{1, 2, 1}));
    EXPECT_TRUE(hit);

    // Proper crossings only.
    const Vector2 p{0, 0}, q{2, 0};
    EXPECT_TRUE(MathEx::IntersectionByLineSegment(p, q, Vector2{1, -1}, Vector2{1, 1}));
    EXPECT_FALSE(MathEx::IntersectionByLineSegment(p, q, q, Vector2{3, 1}));              // shared end point
    EXPECT_FALSE(MathEx::IntersectionByLineSegment(p, q, Vector2{1, 0}, Vector2{1, 1}));  // touching
    EXPECT_FALSE(MathEx::IntersectionByLineSegment(p, q, Vector2{1, 0}, Vector2{3, 0}));  // collinear
    bool crossed = false;
    EXPECT_TRUE(MathEx::IntersectionByLineSegment(p, q, Vector2{1.5f, -1}, Vector2{1.5f, 3}, crossed) ==
                (Vector2{1.5f, 0}));
    EXPECT_TRUE(crossed);
    EXPECT_TRUE(MathEx::IntersectionByLineSegment(p, q, q, Vector2{3, 1}, crossed) == p);
    EXPECT_FALSE(crossed);

    // The second argument is the full size, so the box reaches from -1 to 1 on each axis.
    const Bounds box(Vector3{0, 0, 0}, Vector3{2, 2, 2});
    EXPECT_TRUE(MathEx::LineIntersectsBounds(box, Vector3{-5, 0, 0}, Vector3{5, 0, 0}));
    EXPECT_TRUE(MathEx::LineIntersectsBounds(box, Vector3{0.1f, 0.1f, 0.1f}, Vector3{0.2f, 0.2f, 0.2f}));
    EXPECT_FALSE(MathEx::LineIntersectsBounds(box, Vector3{-5, 2, 0}, Vector3{5, 2, 0}));
    EXPECT_FALSE(MathEx::LineIntersectsBounds(box, Vector3{2, 0, 0}, Vector3{3, 0, 0}));
    // The overlap of the ranges on each axis is not enough. This segment keeps x + z at -2.5,
    // while the box corner (-1, -1) has -2, so it passes outside; the next one has -1.5 and cuts
    // through.
    EXPECT_FALSE(MathEx::LineIntersectsBounds(box, Vector3{-3, 0, 0.5f}, Vector3{0.5f, 0, -3}));  // misses a corner
    EXPECT_TRUE(MathEx::LineIntersectsBounds(box, Vector3{-3, 0, 1.5f}, Vector3{1.5f, 0, -3}));   // cuts a corner
}

TEST(MathEx, CurvesAndTriangles) {
    const Vector3 p0{0, 0, 0}, p1{0, 1, 0}, p2{1, 1, 0}, p3{1, 0, 0};
    // Parameters outside 0 to 1 stick to the end points. At 0.5 the weights are 1/8, 3/8, 3/8,
    // 1/8, so y is 3/8 + 3/8 = 0.75.
    EXPECT_TRUE(MathEx::CubicBezier(p0, p1, p2, p3, -1) == p0);
    EXPECT_TRUE(MathEx::CubicBezier(p0, p1, p2, p3, 2) == p3);
    EXPECT_TRUE(MathEx::CubicBezier(p0, p1, p2, p3, 0.5f) == (Vector3{0.5f, 0.75f, 0}));
    // The curve runs only between the two middle points; the outer two shape its tangents.
    EXPECT_TRUE(MathEx::CatmullRom(p0, p1, p2, p3, 0) == p1);
    EXPECT_TRUE(MathEx::CatmullRom(p0, p1, p2, p3, 1) == p2);
    EXPECT_TRUE(MathEx::CatmullRom(Vector3{-1, 0, 0}, p0, p3, Vector3{2, 0, 0}, 0.5f) == (Vector3{0.5f, 0, 0}));

    const std::vector<Vector3> path{{0, 0, 0}, {4, 0, 0}, {4, 0, 8}};
    // Each edge is cut into 2^2 = 4 pieces, so two edges give 2 * 4 + 1 = 9 points, with path[1]
    // at index 4. The pieces are uneven: a quarter of the way maps to 1/16 * 2.5 = 0.15625.
    const auto fine = MathEx::Subdivide(path, 2);
    ASSERT_EQ(fine.size(), 9u);
    EXPECT_TRUE(fine.back().Equals(path.back()));
    EXPECT_TRUE(fine[1] == (Vector3{4 * 0.15625f, 0, 0}));  // smoothstep of 1/4
    EXPECT_TRUE(fine[4].Equals(path[1]));
    EXPECT_EQ(MathEx::Subdivide(path, 0).size(), 3u);
    EXPECT_TRUE(MathEx::Subdivide(std::vector<Vector3>{}, 3).empty());
    // 2^31 pieces no longer fit an int32_t, so this count is refused with an exception.
    EXPECT_THROW(MathEx::Subdivide(path, 31), ArgumentOutOfRangeError);

    const Vector3 t0{0, 0, 0}, t1{4, 0, 0}, t2{0, 0, 4};
    struct Case {
        const char* what;
        Vector3 point;
        Vector3 expected;
    };
    // One row for each region the nearest point can fall in: three corners, three edges and the
    // face. For "edge 1-2" the slanted edge is x + z = 4; (3, 3) exceeds it by 2, and taking 1 off
    // each gives (2, 2).
    const Case cases[] = {
        {"corner 0", {-1, 3, -1}, t0},       {"corner 1", {6, 0, -1}, t1},        {"corner 2", {-1, 0, 6}, t2},
        {"edge 0-1", {2, 0, -3}, {2, 0, 0}}, {"edge 0-2", {-3, 0, 2}, {0, 0, 2}}, {"edge 1-2", {3, 0, 3}, {2, 0, 2}},
        {"face", {1, 5, 1}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        const Vector3 got = MathEx::ClosestPointOnTriangle(t0, t1, t2, c.point);
        EXPECT_TRUE(got == c.expected) << c.what << " " << Text(got);
    }
    EXPECT_TRUE(MathEx::ClosestPointOnTriangle({t0, t1, t2}, Vector3{1, 5, 1}) == (Vector3{1, 0, 1}));
}

TEST(MathEx, ConvexHullGoesClockwiseFromTheLeftmostPoint) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0.5f, 0, 0.5f}};
    const auto hull = MathEx::ConvexHull(points);
    // Two points share the smallest x, and the walk starts at (0, 0, 0). The centre point is
    // inside and is dropped.
    const std::vector<Vector3> expected{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    ASSERT_EQ(hull.size(), expected.size());
    for (size_t i = 0; i < hull.size(); ++i) EXPECT_TRUE(hull[i].Equals(expected[i])) << i;

    EXPECT_TRUE(MathEx::ConvexHull(std::vector<Vector3>{}).empty());
    EXPECT_EQ(MathEx::ConvexHull(std::vector<Vector3>{{3, 0, 3}}).size(), 1u);
}

TEST(MathEx, ConvexHullGivesUpOnALoop) {
    // A NaN point is always kept as the candidate, so the walk bounces
    // between it and one other point and never returns to the start.
    test::CapturedLog log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vector3> points{{5, 0, nan}, {3, 0, 0}, {0, 0, 0}};
    const auto hull = MathEx::ConvexHull(points);
    // The walk stops at this cap and still returns what it gathered, so only the single log
    // message tells the caller that the result is no hull.
    EXPECT_EQ(hull.size(), 10000u);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Infinite Loop in Convex Hull Calculation"});
}

struct Hit : Util::DistanceWrapper {
    // distance belongs to the base, so it can't be named in the initializer list and is assigned
    // in the body.
    Hit(float d, char n) : name(n) { distance = d; }
    char name;
};

// Sorts pointers into hits and leaves the vector itself as it was. The cast back is valid because
// each pointer was taken from a Hit.
std::string SortedNames(std::vector<Hit>& hits) {
    std::vector<Util::DistanceWrapper*> ptrs;
    for (Hit& h : hits) ptrs.push_back(&h);
    Util::QuickSort(ptrs);
    std::string names;
    for (auto* p : ptrs) names += static_cast<Hit*>(p)->name;
    return names;
}

TEST(Util, QuickSortLargestFirst) {
    std::vector<Hit> hits{{1, 'a'}, {3, 'c'}, {2, 'b'}};
    EXPECT_EQ(SortedNames(hits), "cba");
    std::vector<Hit> none;
    EXPECT_EQ(SortedNames(none), "");

    // Any order comes out sorted.
    std::vector<Hit> many;
    // A fixed seed gives the same sequence on each run, and unsigned overflow wraps by definition.
    // With 200 entries and only 50 possible distances, ties are certain.
    uint32_t seed = 12345;
    for (int i = 0; i < 200; ++i) {
        seed = seed * 1103515245u + 12345u;
        many.emplace_back(static_cast<float>((seed >> 16) % 50), 'x');
    }
    // The pointers are taken once the vector is complete, as emplace_back may move its elements
    // and leave earlier pointers dangling.
    std::vector<Util::DistanceWrapper*> ptrs;
    for (Hit& h : many) ptrs.push_back(&h);
    Util::QuickSort(ptrs);
    for (size_t i = 1; i < ptrs.size(); ++i) ASSERT_GE(ptrs[i - 1]->distance, ptrs[i]->distance) << i;
}

TEST(MathEx, VisibilityAndDebugOutlines) {
    MathEx math;
    const Bounds ahead(Vector3{0, 0, 20}, Vector3::one);
    // The main camera is process-wide, so it is cleared first for the no-camera case and again
    // after use.
    platform::Camera::SetMain(nullptr);
    EXPECT_FALSE(math.TestVisibleAgainstCamera(ahead));  // no main camera
    auto camera = std::make_shared<platform::Camera>();
    platform::Camera::SetMain(camera);
    EXPECT_TRUE(math.TestVisibleAgainstCamera(ahead));
    EXPECT_FALSE(math.TestVisibleAgainstCamera(Bounds(Vector3{0, 0, -20}, Vector3::one)));
    platform::Camera::SetMain(nullptr);

    // Reset before taking the reference below, since that refers to the list inside the current
    // instance.
    platform::DebugDraw::ResetInstance();
    auto& lines = platform::DebugDraw::GetInstance().Lines();
    MathEx::DrawArea(Vector3::zero, Quaternion::identity, 10, 90);
    ASSERT_EQ(lines.size(), 14u);  // two radii and a 12-piece arc
    for (const auto& line : lines) EXPECT_TRUE(line.color == Color::red);
    // The 90 degrees are split evenly around forward: 45 to each side at radius 10 gives 10 *
    // sin(45°), about 7.07.
    EXPECT_TRUE(lines.front().end == (Vector3{-7.0710678f, 0, 7.0710678f}));
    EXPECT_TRUE(lines.back().end == (Vector3{7.0710678f, 0, 7.0710678f}));

    // Clear empties the list but keeps the instance, so the lines reference stays usable. The
    // final ResetInstance ends that.
    platform::DebugDraw::GetInstance().Clear();
    MathEx::DrawRect(Vector3::zero, Quaternion::Euler(0, 90, 0), 4, 2, Color::green);
    ASSERT_EQ(lines.size(), 4u);
    // The rectangle starts at the origin and runs 4 along its facing, with half of the width 2 on
    // either side.
    EXPECT_TRUE(lines[0].start == (Vector3{0, 0, 1}));  // near left: left of +x is +z
    EXPECT_TRUE(lines[0].end == (Vector3{4, 0, 1}));
    EXPECT_TRUE(lines[0].color == Color::green);
    platform::DebugDraw::ResetInstance();
}

}  // namespace
}  // namespace tolvane
