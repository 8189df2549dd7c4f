#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Int3.h"
#include "core/Util.h"
#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

// The engine layer's geometry and number toolbox.
//
// Positions are 3D with y up. The ground plane (XZ) ignores y. The cross value
// of ground points a, b, c is (b.x - a.x)(c.z - a.z) - (c.x - a.x)(b.z - a.z):
// positive when c lies counter-clockwise of a->b seen from above (x right,
// z up the page). For Int3 points it is computed in 64-bit integers.
// Nothing validates its input beyond what each function says.
class MathEx {
public:
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;
    using Quaternion = platform::Quaternion;
    using Color = platform::Color;
    using Bounds = platform::Bounds;

    static constexpr float EPSINON = 0.00001f;

    // The direction last computed by CalDirection (y = 0). Main thread only.
    static inline Vector3 vDir;
    // Rotations about the up axis by whole degrees, filled by InitAllQuat.
    static inline DictionaryView<int32_t, Quaternion> ms_AllAngleQuaternion;

    // ---- Numbers ----
    static float Abs(float a) { return a < 0.0f ? -a : a; }
    // The lowest int stays itself (wraps): callers compare the result with
    // values computed that way.
    static int32_t Abs(int32_t a) { return a < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(a)) : a; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static uint32_t Min(uint32_t a, uint32_t b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    static uint32_t Max(uint32_t a, uint32_t b) { return a > b ? a : b; }
    static uint16_t Max(uint16_t a, uint16_t b) { return a > b ? a : b; }
    // -1 for negative values, +1 otherwise (zero included).
    static float Sign(float a) { return a < 0.0f ? -1.0f : 1.0f; }
    static int32_t Sign(int32_t a) { return a < 0 ? -1 : 1; }
    // The high bound is tested first: Clamp(5, 10, 0) is 0.
    static float Clamp(float a, float b, float c) { return a > c ? c : (a < b ? b : a); }
    static int32_t Clamp(int32_t a, int32_t b, int32_t c) { return a > c ? c : (a < b ? b : a); }
    static float Clamp01(float a) { return Clamp(a, 0.0f, 1.0f); }
    // 1 for a >= 1, else 0.
    static int32_t Clamp01(int32_t a) { return a >= 1 ? 1 : 0; }
    // t clamped to [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // (int)(v + 0.5): halves round up, truncation toward zero, so -2.5 gives
    // -2 and -1.7 gives -1. Out of range saturates, NaN gives 0.
    static int32_t RoundToInt(float v);
    static int32_t RoundToInt(double v);
    // i reduced by n until below n; a negative i is returned as it is.
    // n must be positive; for n <= 0, i is returned unchanged.
    static int32_t Repeat(int32_t i, int32_t n);
    // Bit b of a (0 or 1); the shift is taken modulo 32.
    static int32_t Bit(int32_t a, int32_t b) { return (a >> (b & 31)) & 1; }
    // l becomes m when l < n.
    static void LimitNumber(int32_t& l, int32_t m, int32_t n) {
        if (l < n) l = m;
    }
    static void MinZeroNumber(int32_t& l) {
        if (l < 0) l = 0;
    }
    static void MinOneNumber(int32_t& l) {
        if (l < 1) l = 1;
    }
    // (value - startMin) / (startMax - startMin), clamped to [0, 1].
    static float MapTo(float startMin, float startMax, float value);
    static float MapTo(float startMin, float startMax, float targetMin, float targetMax, float value);
    // targetMin + (targetMax - targetMin) * value, not clamped.
    static float MapToRange(float targetMin, float targetMax, float value);
    // Smooth-step from start to end.
    static float Hermite(float start, float end, float value);
    // A 30-bit hash of an integer vertex position.
    static int32_t ComputeVertexHash(int32_t x, int32_t y, int32_t z);
    // A colour picked by bits 0 to 5 of i, each channel one of four levels.
    static Color IntToColor(int32_t i, float a);
    // "999 bytes", "1.5 kb", "-2.5 mb", "3.0 gb" (one decimal, halves away
    // from zero); the sign of the input is kept.
    static std::string FormatBytes(int32_t bytes);

    // ---- Distances ----
    // Squared distances.
    static float FastDistance(float x, float y, float z, float x1, float y1, float z1);
    static float FastDistance(const Vector3& a, const Vector3& b);
    static float FastDistance(float x, float y, float x1, float y1);
    static float FastDistance(const Vector2& a, const Vector2& b);
    static float MagnitudeXZ(const Vector3& a, const Vector3& b);
    static float SqrMagnitudeXZ(const Vector3& a, const Vector3& b);
    static float Dot(const Vector3& lhs, const Vector3& rhs) { return Vector3::Dot(lhs, rhs); }
    // The projection of point on the infinite line; lineStart when the ends
    // are (nearly) the same point.
    static Vector3 NearestPoint(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
    // The projection as a fraction of lineStart->lineEnd; not defined for
    // equal ends.
    static float NearestPointFactor(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
    // The nearest point of the segment.
    static Vector3 NearestPointStrict(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);
    // The same on the ground plane; the result has point's y.
    static Vector3 NearestPointStrictXZ(Vector3 lineStart, Vector3 lineEnd, const Vector3& point);
    // Squared ground distance from (x, z) to the segment (px, pz)-(qx, qz).
    static float DistancePointSegment(int32_t x, int32_t z, int32_t px, int32_t pz, int32_t qx, int32_t qz);
    // Ground distance from p to the infinite line through a and b; the 3D
    // distance from p to a when a and b coincide on the ground.
    static float DistancePointSegment2(const Vector3& a, const Vector3& b, const Vector3& p);
    static float DistancePointSegment2(int32_t x, int32_t z, int32_t px, int32_t pz, int32_t qx, int32_t qz);
    // Squared 3D distance from p to the segment a-b.
    static float DistancePointSegmentStrict(const Vector3& a, const Vector3& b, const Vector3& p);

    // ---- Ground-plane orientation and containment ----
    // The cross value (twice the signed area).
    static float TriangleArea2(const Vector3& a, const Vector3& b, const Vector3& c);
    static int64_t TriangleArea2(const Int3& a, const Int3& b, const Int3& c);
    static float TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c) { return TriangleArea2(a, b, c); }
    static int64_t TriangleArea(const Int3& a, const Int3& b, const Int3& c) { return TriangleArea2(a, b, c); }
    // Cross value <= 0.
    static bool Left(const Vector3& a, const Vector3& b, const Vector3& p) { return TriangleArea2(a, b, p) <= 0.0f; }
    static bool Left(const Int3& a, const Int3& b, const Int3& p) { return TriangleArea2(a, b, p) <= 0; }
    // Cross value < 0.
    static bool IsClockwise(const Vector3& a, const Vector3& b, const Vector3& c) {
        return TriangleArea2(a, b, c) < 0.0f;
    }
    static bool IsClockwise(const Int3& a, const Int3& b, const Int3& c) { return TriangleArea2(a, b, c) < 0; }
    // Cross value <= the smallest positive float.
    static bool IsClockwiseMargin(const Vector3& a, const Vector3& b, const Vector3& c);
    static bool IsColinear(const Int3& a, const Int3& b, const Int3& c) { return TriangleArea2(a, b, c) == 0; }
    // |cross value| below 8 times the smallest positive float.
    static bool IsColinear(const Vector3& a, const Vector3& b, const Vector3& c);
    // p inside or on the clockwise triangle a, b, c.
    static bool ContainsPoint(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p);
    // Even-odd test with a ray toward +x: points on a left edge count as
    // inside, on a right edge as outside.
    static bool ContainsPoint(std::span<const Vector2> polyPoints, const Vector2& p);
    // The same on the ground plane.
    static bool ContainsPoint(std::span<const Vector3> polyPoints, const Vector3& p);
    // Ground plane: the three sub-triangle areas add up to the whole within 0.01.
    static bool isInTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);
    // The absolute area of a 2D triangle.
    static float triangleArea(float v0x, float v0y, float v1x, float v1y, float v2x, float v2y);
    // 3D: false for a degenerate triangle; points on an edge count as inside.
    static bool IsPointInsideTriangle(const Vector3& point, const Vector3& t0, const Vector3& t1, const Vector3& t2,
                                      const Vector3& normal);

    // ---- Intersections (ground plane; factors are 0 at a line's start, 1 at its end) ----
    // The infinite line a-b separates a2 and b2.
    static bool IntersectsUnclamped(const Vector3& a, const Vector3& b, const Vector3& a2, const Vector3& b2);
    // The two segments cross or touch; false for parallel lines.
    static bool Intersects(const Vector3& start1, const Vector3& end1, const Vector3& start2, const Vector3& end2);
    // False and both factors 0 for parallel lines.
    static bool IntersectionFactor(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                   const Vector3& end2, float& factor1, float& factor2);
    // The factor along the first line; -1 for parallel lines.
    static float IntersectionFactor(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                    const Vector3& end2);
    // The crossing of the infinite lines (y along the first line); start1
    // and false for parallel lines.
    static Vector3 IntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                     const Vector3& end2, bool& intersects);
    static Vector3 IntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                     const Vector3& end2);
    static Vector2 IntersectionPoint(const Vector2& start1, const Vector2& end1, const Vector2& start2,
                                     const Vector2& end2, bool& intersects);
    static Vector2 IntersectionPoint(const Vector2& start1, const Vector2& end1, const Vector2& start2,
                                     const Vector2& end2);
    // Lines given by a point and a direction.
    static Vector3 IntersectionPointOptimized(const Vector3& start1, const Vector3& dir1, const Vector3& start2,
                                              const Vector3& dir2, bool& intersects);
    static Vector3 IntersectionPointOptimized(const Vector3& start1, const Vector3& dir1, const Vector3& start2,
                                              const Vector3& dir2);
    // The crossing when both factors lie in [0, 1]; start1 and false otherwise.
    static Vector3 SegmentIntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                            const Vector3& end2, bool& intersects);
    // 2D: a proper crossing only; touching or collinear segments give false.
    static bool IntersectionByLineSegment(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d);
    // 2D: the crossing point of a proper crossing; a and false otherwise.
    static Vector2 IntersectionByLineSegment(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d,
                                             bool& bIntersecton);
    // 3D segment against an axis-aligned box (separating axes).
    static bool LineIntersectsBounds(const Bounds& bounds, const Vector3& a, const Vector3& b);

    // ---- Curves, paths and triangles (3D) ----
    // t clamped to [0, 1].
    static Vector3 CubicBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);
    // Uniform Catmull-Rom between start and end; t not clamped.
    static Vector3 CatmullRom(const Vector3& previous, const Vector3& start, const Vector3& end, const Vector3& next,
                              float elapsedTime);
    // Each segment replaced by 2^subdivisions smoothly spaced points, then the
    // last point: (length - 1) * 2^s + 1 points. subdivisions <= 0 returns the
    // path as it is; an empty path stays empty. More than 30 subdivisions is
    // an ArgumentOutOfRangeError.
    static std::vector<Vector3> Subdivide(std::span<const Vector3> path, int32_t subdivisions);
    // Gift wrapping on the ground plane: starts at the first point with the
    // smallest x and goes clockwise. Serialised by a lock; gives up with a
    // warning after 10000 steps.
    static std::vector<Vector3> ConvexHull(std::span<const Vector3> points);
    static Vector3 ClosestPointOnTriangle(const Vector3& tr0, const Vector3& tr1, const Vector3& tr2,
                                          const Vector3& point);
    static Vector3 ClosestPointOnTriangle(const std::array<Vector3, 3>& triangle, const Vector3& point) {
        return ClosestPointOnTriangle(triangle[0], triangle[1], triangle[2], point);
    }

    // ---- Rotations, ground and view ----
    // Fills the table with every whole angle from -361 to 360 degrees once.
    static void InitAllQuat();
    static bool GetQuaternion(int32_t iAngle, Quaternion& quat) {
        return ms_AllAngleQuaternion.TryGetValue(iAngle, quat);
    }
    // The facing from (x1, z1) toward (x2, z2); stores the direction in vDir.
    static Quaternion CalDirection(float x2, float z2, float x1, float z1);
    // 0 degrees points along +y, 90 along +x.
    static Vector2 GetPointInCircle(float centreX, float centreY, float fRadius, float fDegree);
    // Height inside one grid cell from its corner heights: [0] (0,0),
    // [1] (0,1), [2] (1,0), [3] (1,1), first coordinate along x.
    static float GetGroundHeight(float x, float y, std::span<const float, 4> pHeight);
    // True when the box is inside or crosses the main camera's view; false
    // when there is no main camera.
    bool TestVisibleAgainstCamera(const Bounds& bounds) const;

    // Development aids: outlines drawn with debug lines. A fan of `angle`
    // degrees and radius `distance` around the facing of rotation:
    static void DrawArea(const Vector3& position, const Quaternion& rotation, float distance, float angle);
    static void DrawAreaEx(const Vector3& position, const Quaternion& rotation, float distance, float angle,
                           const Color& color);
    // A rectangle `length` long and `width` wide in front of position.
    static void DrawRect(const Vector3& position, const Quaternion& rotation, float length, float width,
                         const Color& color = Color::red);
};

// Point-in-shape tests on 2D coordinates.
class InSide {
public:
    // Borders count as inside; top is the smaller y.
    static bool InRect(float fLeft, float fTop, float fRight, float fBottom, float fTextX, float fTextY) {
        return fLeft <= fTextX && fTextX <= fRight && fTop <= fTextY && fTextY <= fBottom;
    }
    // The quadrilateral 0-1-2-3 split along its diagonal 0-2 (ground plane).
    static bool InRect(const platform::Vector3& vTestPos, const platform::Vector3& vCheck0,
                       const platform::Vector3& vCheck1, const platform::Vector3& vCheck2,
                       const platform::Vector3& vCheck3) {
        return MathEx::isInTriangle(vTestPos, vCheck0, vCheck1, vCheck2) ||
               MathEx::isInTriangle(vTestPos, vCheck2, vCheck3, vCheck0);
    }
    // The rim counts as inside.
    static bool InCircle(float fX, float fY, float fRadius, float fTestX, float fTestY) {
        const float dx = fTestX - fX;
        const float dy = fTestY - fY;
        return dx * dx + dy * dy <= fRadius * fRadius;
    }
};

}  // namespace tolvane
