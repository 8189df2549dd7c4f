/*
 * Number, distance, ground-plane geometry, curve, rotation and debug-drawing helpers, nearly all
 * of which compute only from their arguments. Ground-plane code works on x and z, and most of it
 * rests on two shapes of arithmetic: the sign of TriangleArea2 for sides and windings, and SolveXZ
 * for line crossings. Several distance functions return squared values, so check which kind you
 * have before comparing. State is kept in three places: ConvexHull's scratch list behind its lock,
 * vDir written by CalDirection, and the quaternion table that InitAllQuat fills once and the reset
 * hook at the end empties.
 */
#include "core/MathEx.h"

#include <cmath>
#include <mutex>
#include <utility>

#include "core/DebugCustom.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/Camera.h"
#include "platform/DebugDraw.h"
#include "platform/Mathf.h"
#include "platform/ProcessState.h"

namespace tolvane {

using platform::Mathf;

namespace {

// Ends ConvexHull's walk if it fails to come back to its start. It also caps the hull at this many
// corners.
constexpr int32_t kConvexHullStepLimit = 10000;
// Arc segments of a drawn fan.
constexpr int32_t kFanSegments = 12;

// Serialises ConvexHull callers around the shared scratch list.
std::mutex& HullLock() {
    // A function-local static is built on first use, and the language makes that first use
    // thread-safe, so no start-up order has to be arranged.
    static std::mutex lock;
    return lock;
}
std::vector<platform::Vector3>& HullCache() {
    // Touch this only while holding HullLock. It keeps its capacity between calls, which spares
    // ConvexHull from growing a new list each time.
    static std::vector<platform::Vector3> cache;
    return cache;
}

// Positive when v lies counterclockwise of u with x right and y up: (1,0) and (0,1) give 1. Zero
// means parallel or a zero vector.
float Cross2(const platform::Vector2& u, const platform::Vector2& v) { return u.x * v.y - u.y * v.x; }

// Zero is opposite to nothing, so a point lying exactly on the line never counts as being across
// it.
bool StrictlyOpposite(float s1, float s2) { return (s1 > 0.0f && s2 < 0.0f) || (s1 < 0.0f && s2 > 0.0f); }

// The ground-plane line equations shared by the intersection functions:
// start1 + u * dir1 = start2 + u2 * dir2, solved for u and u2 over den.
struct LineCrossing {
    // Zero when the directions are parallel on the ground or one of them has no length; callers
    // must test it before dividing.
    float den;
    float nom;   // u * den
    float nom2;  // u2 * den
};
LineCrossing SolveXZ(const platform::Vector3& start1, const platform::Vector3& dir1, const platform::Vector3& start2,
                     const platform::Vector3& dir2) {
    // With (x,z) pairs, start1 (0,0), dir1 (2,0), start2 (1,-1), dir2 (0,2): den is 4, nom is 2
    // and nom2 is 2, so both factors are 0.5 and the lines meet at (1,0). Factors are in units of
    // each direction's own length.
    return {dir2.z * dir1.x - dir2.x * dir1.z, dir2.x * (start1.z - start2.z) - dir2.z * (start1.x - start2.x),
            dir1.x * (start1.z - start2.z) - dir1.z * (start1.x - start2.x)};
}

}  // namespace

// ---- Numbers ----

int32_t MathEx::RoundToInt(float v) { return RoundToIntPlusHalf(v); }

int32_t MathEx::RoundToInt(double v) { return SaturatingFloatToInt32(v + 0.5); }

int32_t MathEx::Repeat(int32_t i, int32_t n) {
    // Callers rely on i being kept for n <= 0 (and for i < n); subtracting n
    // in a loop would never end there.
    if (n <= 0 || i < n) return i;
    // Here i >= n > 0, so the result is in 0..n-1: Repeat(7, 3) is 1. A negative i has already
    // been returned unchanged above.
    return i % n;
}

// startMin and startMax must differ, as their difference is the divisor. A descending range works
// too: MapTo(10, 0, 7.5) is -2.5 / -10 = 0.25.
float MathEx::MapTo(float startMin, float startMax, float value) {
    return Clamp01((value - startMin) / (startMax - startMin));
}

// The inner call clamps, so values outside the start range land on a target end. MapTo(0, 10, 100,
// 200, 2.5) gives 125.
float MathEx::MapTo(float startMin, float startMax, float targetMin, float targetMax, float value) {
    return targetMin + (targetMax - targetMin) * MapTo(startMin, startMax, value);
}

// Here value is already a factor and is not clamped, so it can extrapolate: MapToRange(10, 20,
// 1.5) is 25.
float MathEx::MapToRange(float targetMin, float targetMax, float value) {
    return targetMin + (targetMax - targetMin) * value;
}

// Eases in and out along 3v² - 2v³: a value of 0.25 goes 0.15625 of the way, 0.5 goes exactly
// half.
float MathEx::Hermite(float start, float end, float value) {
    return start + (end - start) * Clamp01(value * value * (3.0f - 2.0f * value));
}

int32_t MathEx::ComputeVertexHash(int32_t x, int32_t y, int32_t z) {
    // The multiplications are done unsigned because they are meant to wrap; the same sums on
    // int32_t would be undefined on overflow.
    const uint32_t hash = static_cast<uint32_t>(x) * 229028675u + static_cast<uint32_t>(y) * 404109377u +
                          static_cast<uint32_t>(z) * 186299167u;
    // Keeps the low 30 bits, so the hash is never negative. Different vertices can share a hash,
    // so equal hashes do not prove equal vertices.
    return static_cast<int32_t>(hash & 0x3FFFFFFFu);
}

MathEx::Color MathEx::IntToColor(int32_t i, float a) {
    // Each channel takes one bit as its low part and another as its high part, then adds 1. With
    // Bit giving 0 or 1 that makes 1 to 4, hence 0.25 to 1, so no channel is ever fully dark. Only
    // bits 0 to 5 matter: i and i + 64 get the same colour.
    const int32_t r = Bit(i, 1) + Bit(i, 3) * 2 + 1;
    const int32_t g = Bit(i, 2) + Bit(i, 4) * 2 + 1;
    const int32_t b = Bit(i, 0) + Bit(i, 5) * 2 + 1;
    return {static_cast<float>(r) / 4.0f, static_cast<float>(g) / 4.0f, static_cast<float>(b) / 4.0f, a};
}

std::string MathEx::FormatBytes(int32_t bytes) {
    // Widened first because the lowest int32_t has no positive counterpart in 32 bits, and because
    // magnitude * 10 below would overflow there.
    const int64_t value = bytes;
    const int64_t magnitude = value < 0 ? -value : value;
    if (magnitude < 1000) return IntToString(value) + " bytes";
    // Units are powers of 1000, chosen before rounding. So 1550 gives (15500 + 500) / 1000 = 16
    // tenths, "1.6 kb", while 999999 stays in kb and reads "1000.0 kb".
    int64_t divisor;
    const char* unit;
    if (magnitude < 1000000) {
        divisor = 1000;
        unit = " kb";
    } else if (magnitude < 1000000000) {
        divisor = 1000000;
        unit = " mb";
    } else {
        divisor = 1000000000;
        unit = " gb";
    }
    // One decimal, halves away from zero, on the exact quotient.
    const int64_t tenths = (magnitude * 10 + divisor / 2) / divisor;
    // The sign is written separately since the digits come from the magnitude; rounding is
    // therefore the same on both sides of zero.
    std::string text = value < 0 ? "-" : "";
    text += IntToString(tenths / 10);
    text += '.';
    text += IntToString(tenths % 10);
    text += unit;
    return text;
}

// ---- Distances ----

float MathEx::FastDistance(float x, float y, float z, float x1, float y1, float z1) {
    const float dx = x - x1;
    const float dy = y - y1;
    const float dz = z - z1;
    // No square root is taken: the result is the squared distance, to be compared with a squared
    // limit. (0,0,0) to (3,4,0) gives 25, not 5. The overloads below share this.
    return dx * dx + dy * dy + dz * dz;
}

float MathEx::FastDistance(const Vector3& a, const Vector3& b) { return FastDistance(a.x, a.y, a.z, b.x, b.y, b.z); }

float MathEx::FastDistance(float x, float y, float x1, float y1) {
    const float dx = x - x1;
    const float dy = y - y1;
    return dx * dx + dy * dy;
}

float MathEx::FastDistance(const Vector2& a, const Vector2& b) { return FastDistance(a.x, a.y, b.x, b.y); }

// A true distance, unlike FastDistance, with height ignored.
float MathEx::MagnitudeXZ(const Vector3& a, const Vector3& b) { return Mathf::Sqrt(SqrMagnitudeXZ(a, b)); }

float MathEx::SqrMagnitudeXZ(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Projects onto the endless line through both ends, so the result may lie before lineStart or past
// lineEnd. NearestPointStrict is the variant that stays between them.
MathEx::Vector3 MathEx::NearestPoint(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    // Normalize gives zero for ends closer than EPSINON, and so lineStart.
    const Vector3 lineDirection = Vector3::Normalize(lineEnd - lineStart);
    const float closestPoint = Vector3::Dot(point - lineStart, lineDirection);
    return lineStart + lineDirection * closestPoint;
}

// Returns where the projection falls as a fraction of the segment: 0 at lineStart, 1 at lineEnd,
// unclamped. For a line from (0,0,0) to (4,0,0) and point (1,5,0) it is 1 / 4 = 0.25. The ends
// must differ, since their distance is a divisor.
float MathEx::NearestPointFactor(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    Vector3 lineDirection = lineEnd - lineStart;
    const float magnitude = lineDirection.magnitude();
    lineDirection /= magnitude;
    const float closestPoint = Vector3::Dot(point - lineStart, lineDirection);
    return closestPoint / magnitude;
}

MathEx::Vector3 MathEx::NearestPointStrict(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    const Vector3 fullDirection = lineEnd - lineStart;
    const Vector3 lineDirection = Vector3::Normalize(fullDirection);
    const float closestPoint = Vector3::Dot(point - lineStart, lineDirection);
    // The projection is a length along the unit direction, so it is clamped to the segment's
    // length and not to 1. Coinciding ends give lineStart.
    return lineStart + lineDirection * Clamp(closestPoint, 0.0f, fullDirection.magnitude());
}

// The ends are taken by value so that they can be moved to the point's height. The projection then
// depends on x and z only, and the result carries point.y.
MathEx::Vector3 MathEx::NearestPointStrictXZ(Vector3 lineStart, Vector3 lineEnd, const Vector3& point) {
    lineStart.y = point.y;
    lineEnd.y = point.y;
    return NearestPointStrict(lineStart, lineEnd, point);
}

float MathEx::DistancePointSegment(int32_t x, int32_t z, int32_t px, int32_t pz, int32_t qx, int32_t qz) {
    // Subtracting in 64 bits keeps far-apart coordinates from overflowing before the conversion to
    // float.
    const float pqx = static_cast<float>(int64_t{qx} - px);
    const float pqz = static_cast<float>(int64_t{qz} - pz);
    float dx = static_cast<float>(int64_t{x} - px);
    float dz = static_cast<float>(int64_t{z} - pz);
    const float d = pqx * pqx + pqz * pqz;
    float t = pqx * dx + pqz * dz;
    // d is zero when both ends coincide; t is then already zero and the distance to that single
    // point results.
    if (d > 0.0f) t /= d;
    if (t < 0.0f) {
        t = 0.0f;
    } else if (t > 1.0f) {
        t = 1.0f;
    }
    // dx and dz are reused: from here they run from the point to its nearest spot on the segment.
    // Point (5,3) against (0,0)-(4,0) has t = 20 / 16, clamped to 1, giving -1 and -3 and a
    // squared distance of 10.
    dx = static_cast<float>(px) + t * pqx - static_cast<float>(x);
    dz = static_cast<float>(pz) + t * pqz - static_cast<float>(z);
    return dx * dx + dz * dz;
}

float MathEx::DistancePointSegment2(const Vector3& a, const Vector3& b, const Vector3& p) {
    // Guards the division below, whose divisor would be zero. This branch measures in 3D, height
    // included, while the normal path ignores height.
    if (a.x == b.x && a.z == b.z) return Vector3::Distance(p, a);
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    // Twice the triangle's area divided by its base is its height, so this is the unsquared
    // distance to the endless line through a and b. For (0,0), (4,0) and point (9,3) it is 12 / 4
    // = 3, although the point lies past b.
    return Abs(TriangleArea2(a, b, p)) / Mathf::Sqrt(dx * dx + dz * dz);
}

float MathEx::DistancePointSegment2(int32_t x, int32_t z, int32_t px, int32_t pz, int32_t qx, int32_t qz) {
    // All heights are set to zero, so the 3D fallback for coinciding ends also yields a ground
    // distance.
    const Vector3 p{static_cast<float>(px), 0.0f, static_cast<float>(pz)};
    const Vector3 q{static_cast<float>(qx), 0.0f, static_cast<float>(qz)};
    const Vector3 point{static_cast<float>(x), 0.0f, static_cast<float>(z)};
    return DistancePointSegment2(p, q, point);
}

// Squared, and measured in 3D to the nearest point between a and b.
float MathEx::DistancePointSegmentStrict(const Vector3& a, const Vector3& b, const Vector3& p) {
    return (NearestPointStrict(a, b, p) - p).sqrMagnitude();
}

// ---- Ground-plane orientation and containment ----

float MathEx::TriangleArea2(const Vector3& a, const Vector3& b, const Vector3& c) {
    // Twice the signed area: positive when a, b, c turn counterclockwise with x right and z up.
    // (0,0), (1,0), (0,1) gives 1; swapping two corners flips the sign.
    return (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
}

int64_t MathEx::TriangleArea2(const Int3& a, const Int3& b, const Int3& c) {
    // Differences are exact in 64 bits; the products wrap (unsigned) rather
    // than overflow for coordinates far beyond any map.
    const uint64_t bx = static_cast<uint64_t>(int64_t{b.x} - a.x);
    const uint64_t bz = static_cast<uint64_t>(int64_t{b.z} - a.z);
    const uint64_t cx = static_cast<uint64_t>(int64_t{c.x} - a.x);
    const uint64_t cz = static_cast<uint64_t>(int64_t{c.z} - a.z);
    // Converting the wrapped difference back to signed restores negative areas, so the sign means
    // the same as in the float version.
    return static_cast<int64_t>(bx * cz - cx * bz);
}

// Points on the line, or a hair to its counterclockwise side, pass as well; ContainsPoint relies
// on this to accept points on an edge.
bool MathEx::IsClockwiseMargin(const Vector3& a, const Vector3& b, const Vector3& c) {
    return TriangleArea2(a, b, c) <= Mathf::Epsilon;
}

bool MathEx::IsColinear(const Vector3& a, const Vector3& b, const Vector3& c) {
    return Abs(TriangleArea2(a, b, c)) < Mathf::Epsilon * 8.0f;
}

// The corners must be given clockwise. With counterclockwise corners an interior point is on the
// wrong side of the edges and is rejected.
bool MathEx::ContainsPoint(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p) {
    return IsClockwiseMargin(a, b, p) && IsClockwiseMargin(b, c, p) && IsClockwiseMargin(c, a, p);
}

bool MathEx::ContainsPoint(std::span<const Vector2> polyPoints, const Vector2& p) {
    bool inside = false;
    // For an empty polygon, count - 1 below wraps around, but the loop body never runs and the
    // result is false.
    const size_t count = polyPoints.size();
    // Edge j -> i, the first from the last point.
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vector2& pi = polyPoints[i];
        const Vector2& pj = polyPoints[j];
        // Even-odd rule: each edge crossed to the right of p flips the answer. The half-open y
        // ranges count a corner shared by a rising pair of edges once, and leave out horizontal
        // edges, so the divisor is never zero. In a square from (0,0) to (2,2), p (1,1) crosses
        // only the edge at x = 2 and is inside.
        if (((pi.y <= p.y && p.y < pj.y) || (pj.y <= p.y && p.y < pi.y)) &&
            p.x < (pj.x - pi.x) * (p.y - pi.y) / (pj.y - pi.y) + pi.x) {
            inside = !inside;
        }
    }
    return inside;
}

// The same crossing count on x and z; heights play no part.
bool MathEx::ContainsPoint(std::span<const Vector3> polyPoints, const Vector3& p) {
    bool inside = false;
    const size_t count = polyPoints.size();
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vector3& pi = polyPoints[i];
        const Vector3& pj = polyPoints[j];
        if (((pi.z <= p.z && p.z < pj.z) || (pj.z <= p.z && p.z < pi.z)) &&
            p.x < (pj.x - pi.x) * (p.z - pi.z) / (pj.z - pi.z) + pi.x) {
            inside = !inside;
        }
    }
    return inside;
}

float MathEx::triangleArea(float v0x, float v0y, float v1x, float v1y, float v2x, float v2y) {
    return Abs(((v1x - v0x) * (v2y - v0y) - (v2x - v0x) * (v1y - v0y)) * 0.5f);
}

bool MathEx::isInTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const float whole = triangleArea(a.x, a.z, b.x, b.z, c.x, c.z);
    const float parts = triangleArea(p.x, p.z, a.x, a.z, b.x, b.z) + triangleArea(p.x, p.z, b.x, b.z, c.x, c.z) +
                        triangleArea(p.x, p.z, c.x, c.z, a.x, a.z);
    // The three parts add up to the whole for a point inside and to more for one outside,
    // whichever way the corners wind. The tolerance is an absolute area, so it is loose for tiny
    // triangles and tight for large ones.
    return Abs(whole - parts) <= 0.01f;
}

bool MathEx::IsPointInsideTriangle(const Vector3& point, const Vector3& t0, const Vector3& t1, const Vector3& t2,
                                   const Vector3& normal) {
    // A triangle without area has no usable sides: points along its line would give zero products
    // and pass all three tests below.
    if (Vector3::Cross(t1 - t0, t2 - t0).sqrMagnitude() < 1e-10f) return false;
    const Vector3 a = t0 - point;
    const Vector3 b = t1 - point;
    const Vector3 c = t2 - point;
    // Inside means the three products all lean along normal, so normal must face the same way as
    // Cross(t1 - t0, t2 - t0). A point off the triangle's plane is judged by its projection along
    // normal; its height above the plane is not checked.
    return Vector3::Dot(Vector3::Cross(a, b), normal) >= 0.0f && Vector3::Dot(Vector3::Cross(b, c), normal) >= 0.0f &&
           Vector3::Dot(Vector3::Cross(c, a), normal) >= 0.0f;
}

// ---- Intersections ----

bool MathEx::IntersectsUnclamped(const Vector3& a, const Vector3& b, const Vector3& a2, const Vector3& b2) {
    return Left(a, b, a2) != Left(a, b, b2);
}

// Touching ends count as a hit. Parallel segments return false, even when they overlap.
bool MathEx::Intersects(const Vector3& start1, const Vector3& end1, const Vector3& start2, const Vector3& end2) {
    const LineCrossing l = SolveXZ(start1, end1 - start1, start2, end2 - start2);
    if (l.den == 0.0f) return false;
    const float u = l.nom / l.den;
    const float u2 = l.nom2 / l.den;
    return !(u < 0.0f || u > 1.0f || u2 < 0.0f || u2 > 1.0f);
}

// The factors are not limited to 0..1, so true only means the endless lines cross. Parallel lines
// set both to zero, which only the return value tells apart from a crossing at both starts.
bool MathEx::IntersectionFactor(const Vector3& start1, const Vector3& end1, const Vector3& start2, const Vector3& end2,
                                float& factor1, float& factor2) {
    const LineCrossing l = SolveXZ(start1, end1 - start1, start2, end2 - start2);
    if (l.den == 0.0f) {
        factor1 = 0.0f;
        factor2 = 0.0f;
        return false;
    }
    factor1 = l.nom / l.den;
    factor2 = l.nom2 / l.den;
    return true;
}

float MathEx::IntersectionFactor(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                 const Vector3& end2) {
    const LineCrossing l = SolveXZ(start1, end1 - start1, start2, end2 - start2);
    // -1 is also the honest factor of a crossing one full length before start1. Use the overload
    // with the bool result where that matters.
    if (l.den == 0.0f) return -1.0f;
    return l.nom / l.den;
}

MathEx::Vector3 MathEx::IntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                          const Vector3& end2, bool& intersects) {
    return IntersectionPointOptimized(start1, end1 - start1, start2, end2 - start2, intersects);
}

MathEx::Vector3 MathEx::IntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                          const Vector3& end2) {
    // The flag is dropped here, so parallel lines, which yield start1, cannot be told from a
    // crossing at start1.
    bool intersects;
    return IntersectionPoint(start1, end1, start2, end2, intersects);
}

MathEx::Vector2 MathEx::IntersectionPoint(const Vector2& start1, const Vector2& end1, const Vector2& start2,
                                          const Vector2& end2, bool& intersects) {
    const Vector2 dir1 = end1 - start1;
    const Vector2 dir2 = end2 - start2;
    const float den = dir2.y * dir1.x - dir2.x * dir1.y;
    if (den == 0.0f) {
        intersects = false;
        return start1;
    }
    const float nom = dir2.x * (start1.y - start2.y) - dir2.y * (start1.x - start2.x);
    const float u = nom / den;
    intersects = true;
    return start1 + dir1 * u;
}

MathEx::Vector2 MathEx::IntersectionPoint(const Vector2& start1, const Vector2& end1, const Vector2& start2,
                                          const Vector2& end2) {
    bool intersects;
    return IntersectionPoint(start1, end1, start2, end2, intersects);
}

// Takes directions in place of end points. They need not be unit length, because the factor scales
// against dir1. The result's height follows the first line only; the second line may pass above or
// below it.
MathEx::Vector3 MathEx::IntersectionPointOptimized(const Vector3& start1, const Vector3& dir1, const Vector3& start2,
                                                   const Vector3& dir2, bool& intersects) {
    const LineCrossing l = SolveXZ(start1, dir1, start2, dir2);
    if (l.den == 0.0f) {
        intersects = false;
        return start1;
    }
    const float u = l.nom / l.den;
    intersects = true;
    return start1 + dir1 * u;
}

MathEx::Vector3 MathEx::IntersectionPointOptimized(const Vector3& start1, const Vector3& dir1, const Vector3& start2,
                                                   const Vector3& dir2) {
    bool intersects;
    return IntersectionPointOptimized(start1, dir1, start2, dir2, intersects);
}

MathEx::Vector3 MathEx::SegmentIntersectionPoint(const Vector3& start1, const Vector3& end1, const Vector3& start2,
                                                 const Vector3& end2, bool& intersects) {
    const Vector3 dir1 = end1 - start1;
    const LineCrossing l = SolveXZ(start1, dir1, start2, end2 - start2);
    // Set to false up front so that each early exit reports a miss; those exits return start1, so
    // check the flag before using the point.
    intersects = false;
    if (l.den == 0.0f) return start1;
    const float u = l.nom / l.den;
    const float u2 = l.nom2 / l.den;
    if (u < 0.0f || u > 1.0f || u2 < 0.0f || u2 > 1.0f) return start1;
    intersects = true;
    return start1 + dir1 * u;
}

bool MathEx::IntersectionByLineSegment(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    // Each segment's ends must lie strictly on opposite sides of the other. Unlike Intersects,
    // touching ends and collinear overlaps do not count.
    return StrictlyOpposite(Cross2(b - a, c - a), Cross2(b - a, d - a)) &&
           StrictlyOpposite(Cross2(d - c, a - c), Cross2(d - c, b - c));
}

MathEx::Vector2 MathEx::IntersectionByLineSegment(const Vector2& a, const Vector2& b, const Vector2& c,
                                                  const Vector2& d, bool& bIntersecton) {
    bIntersecton = IntersectionByLineSegment(a, b, c, d);
    if (!bIntersecton) return a;
    // The strict test above puts c and d on opposite sides of a-b, so the two divisor terms have
    // opposite signs and cannot cancel. For a (0,0), b (4,0), c (1,-1), d (1,1): t = 2 / (4 + 4) =
    // 0.25, the point (1,0).
    const float t = Cross2(c - a, d - a) / (Cross2(a - d, b - d) - Cross2(a - c, b - c));
    return a + (b - a) * t;
}

bool MathEx::LineIntersectsBounds(const Bounds& bounds, const Vector3& a, const Vector3& b) {
    const Vector3 e = bounds.extents;
    const Vector3 mid = (a + b) * 0.5f;
    const Vector3 m = mid - bounds.center;  // segment midpoint, box-relative
    const Vector3 d = b - mid;              // half the segment
    float adx = Abs(d.x);
    // Separating-axis test: if the centres lie farther apart on an axis than both half sizes
    // together, nothing can touch. For a box of half size 1 at the origin and a segment from x = 3
    // to x = 5, 4 > 1 + 1 is a miss.
    if (Abs(m.x) > e.x + adx) return false;
    float ady = Abs(d.y);
    if (Abs(m.y) > e.y + ady) return false;
    float adz = Abs(d.z);
    if (Abs(m.z) > e.z + adz) return false;
    // Slack for segments (nearly) parallel to an axis.
    adx += EPSINON;
    ady += EPSINON;
    adz += EPSINON;
    // The remaining three axes are perpendicular to the segment and one box axis. They catch
    // segments that pass diagonally by a box edge while overlapping it on all three main axes.
    if (Abs(m.y * d.z - m.z * d.y) > e.y * adz + e.z * ady) return false;
    if (Abs(m.z * d.x - m.x * d.z) > e.x * adz + e.z * adx) return false;
    if (Abs(m.x * d.y - m.y * d.x) > e.x * ady + e.y * adx) return false;
    return true;
}

// ---- Curves, paths and triangles ----

MathEx::Vector3 MathEx::CubicBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                    float t) {
    t = Clamp01(t);
    const float oneMinusT = 1.0f - t;
    return oneMinusT * oneMinusT * oneMinusT * p0 + 3.0f * oneMinusT * oneMinusT * t * p1 +
           3.0f * oneMinusT * t * t * p2 + t * t * t * p3;
}

MathEx::Vector3 MathEx::CatmullRom(const Vector3& previous, const Vector3& start, const Vector3& end,
                                   const Vector3& next, float elapsedTime) {
    // Not clamped. At 0 the weights leave only start and at 1 only end; previous and next just
    // shape the bend, each weighing -0.0625 at 0.5.
    const float t = elapsedTime;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return previous * (-0.5f * t3 + t2 - 0.5f * t) + start * (1.5f * t3 - 2.5f * t2 + 1.0f) +
           end * (-1.5f * t3 + 2.0f * t2 + 0.5f * t) + next * (0.5f * t3 - 0.5f * t2);
}

std::vector<MathEx::Vector3> MathEx::Subdivide(std::span<const Vector3> path, int32_t subdivisions) {
    if (subdivisions <= 0 || path.empty()) return {path.begin(), path.end()};
    // 1 << 31 would not fit in the int32_t below.
    if (subdivisions > 30) throw ArgumentOutOfRangeError("subdivisions");
    const int32_t subMult = 1 << subdivisions;
    std::vector<Vector3> result;
    // The path is not empty here, so size() - 1 cannot wrap. Three points with two subdivisions
    // give 2 * 4 + 1 = 9 points.
    result.reserve((path.size() - 1) * static_cast<size_t>(subMult) + 1);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        for (int32_t j = 0; j < subMult; ++j) {
            const float s = static_cast<float>(j) / static_cast<float>(subMult);
            // The smoothed factor gathers the new points near the path's own points: a quarter
            // step lands at 0.15625 of the segment.
            result.push_back(Vector3::Lerp(path[i], path[i + 1], s * s * (3.0f - 2.0f * s)));
        }
    }
    // Each segment stops short of its end because the next one starts there; the last point has no
    // successor and is added by hand.
    result.push_back(path.back());
    return result;
}

std::vector<MathEx::Vector3> MathEx::ConvexHull(std::span<const Vector3> points) {
    if (points.empty()) return {};
    std::lock_guard<std::mutex> guard(HullLock());
    std::vector<Vector3>& hull = HullCache();
    hull.clear();

    // The point with the smallest x is certain to lie on the hull, which the walk needs for its
    // start.
    size_t start = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].x < points[start].x) start = i;
    }
    size_t current = start;
    int32_t steps = 0;
    while (true) {
        hull.push_back(points[current]);
        size_t next = 0;
        for (size_t j = 0; j < points.size(); ++j) {
            // Gift wrapping: any point counterclockwise of the current candidate replaces it, so
            // the rest end up on the clockwise side and the hull runs clockwise. The next ==
            // current case swaps out a candidate that is the corner itself, for which the area
            // would be zero.
            if (next == current || TriangleArea2(points[current], points[next], points[j]) > 0.0f) next = j;
        }
        current = next;
        // Compares indices, not positions, so a duplicate of the start point does not end the
        // walk.
        if (current == start) break;
        if (++steps >= kConvexHullStepLimit) {
            DebugCustom::LogWarning("Infinite Loop in Convex Hull Calculation");
            break;
        }
    }
    // Returns a copy, made before the guard releases the lock, so later calls cannot change the
    // caller's result.
    return hull;
}

MathEx::Vector3 MathEx::ClosestPointOnTriangle(const Vector3& tr0, const Vector3& tr1, const Vector3& tr2,
                                               const Vector3& point) {
    // Voronoi regions of the corners, then the edges, then the face.
    const Vector3 ab = tr1 - tr0;
    const Vector3 ac = tr2 - tr0;
    const Vector3 ap = point - tr0;
    const float d1 = Vector3::Dot(ab, ap);
    const float d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return tr0;

    const Vector3 bp = point - tr1;
    const float d3 = Vector3::Dot(ab, bp);
    const float d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return tr1;

    const float vc = d1 * d4 - d3 * d2;
    // vc is the unscaled weight of tr2; at or below zero the point is beyond edge tr0-tr1. The
    // divisor d1 - d3 is that edge's squared length: with length 4 and a point 1 along it, 4 / (4
    // + 12) = 0.25.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return tr0 + ab * (d1 / (d1 - d3));

    const Vector3 cp = point - tr2;
    const float d5 = Vector3::Dot(ab, cp);
    const float d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return tr2;

    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return tr0 + ac * (d2 / (d2 - d6));

    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return tr1 + (tr2 - tr1) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }

    // Every corner and edge region has returned by now, so the projection falls inside the face.
    // Dividing by the sum turns the three weights into fractions adding up to 1.
    const float denom = 1.0f / (va + vb + vc);
    return tr0 + ab * (vb * denom) + ac * (vc * denom);
}

// ---- Rotations, ground and view ----

void MathEx::InitAllQuat() {
    // Makes repeated calls cheap and keeps angles from being added twice.
    if (ms_AllAngleQuaternion.Count() != 0) return;
    // Both bounds are included, 722 whole degrees in all; angles outside them have no entry.
    for (int32_t angle = -361; angle <= 360; ++angle) {
        ms_AllAngleQuaternion.Add(angle, Quaternion::AngleAxis(static_cast<float>(angle), Vector3::up));
    }
}

MathEx::Quaternion MathEx::CalDirection(float x2, float z2, float x1, float z1) {
    // Points from (x1, z1) to (x2, z2); note that the target comes first. vDir is not a local, so
    // each call overwrites the previous direction. The zero height keeps the rotation level.
    vDir = Vector3{x2 - x1, 0.0f, z2 - z1};
    return Quaternion::LookRotation(vDir, Vector3::up);
}

MathEx::Vector2 MathEx::GetPointInCircle(float centreX, float centreY, float fRadius, float fDegree) {
    const float theta = fDegree * Mathf::PI / 180.0f;
    // Sine goes to the first axis, so 0 degrees points along the second axis and angles grow
    // clockwise: radius 2 at 90 degrees gives (centreX + 2, centreY).
    return {centreX + fRadius * Mathf::Sin(theta), centreY + fRadius * Mathf::Cos(theta)};
}

float MathEx::GetGroundHeight(float x, float y, std::span<const float, 4> pHeight) {
    // Position within the cell. It expects coordinates at or above zero, since trunc rounds toward
    // zero and would leave a negative fraction otherwise.
    const float fx = x - std::trunc(x);
    const float fy = y - std::trunc(y);
    // The cell is two triangles split from corner 0 (0,0) to corner 3 (1,1); corner 1 is (0,1) and
    // corner 2 is (1,0). Both formulas agree on the diagonal, so there is no step. Heights 0, 10,
    // 20, 40 at fractions 0.75 and 0.25 give 0 + 15 + 5 = 20.
    if (fx > fy) return pHeight[0] + fx * (pHeight[2] - pHeight[0]) + fy * (pHeight[3] - pHeight[2]);
    return pHeight[0] + fx * (pHeight[3] - pHeight[1]) + fy * (pHeight[1] - pHeight[0]);
}

bool MathEx::TestVisibleAgainstCamera(const Bounds& bounds) const {
    const std::shared_ptr<platform::Camera> camera = platform::Camera::main();
    // Without a main camera nothing counts as visible.
    if (!camera) return false;
    const auto planes = platform::GeometryUtility::CalculateFrustumPlanes(*camera);
    return platform::GeometryUtility::TestPlanesAABB(planes, bounds);
}

void MathEx::DrawArea(const Vector3& position, const Quaternion& rotation, float distance, float angle) {
    DrawAreaEx(position, rotation, distance, angle, Color::red);
}

void MathEx::DrawAreaEx(const Vector3& position, const Quaternion& rotation, float distance, float angle,
                        const Color& color) {
    auto& draw = platform::DebugDraw::GetInstance();
    // The two radii at ±angle/2 around the facing, joined by an arc.
    Vector3 previous;
    // Runs to kFanSegments inclusive: 13 points for 12 arc pieces. An angle of 60 goes from -30 to
    // 30 in steps of 5.
    for (int32_t k = 0; k <= kFanSegments; ++k) {
        const float a = -angle * 0.5f + angle * static_cast<float>(k) / static_cast<float>(kFanSegments);
        const Vector3 point =
            position + rotation * (Quaternion::AngleAxis(a, Vector3::up) * Vector3::forward) * distance;
        if (k == 0 || k == kFanSegments) draw.DrawLine(position, point, color);
        // previous holds no point until the first round is over, hence the k > 0 test.
        if (k > 0) draw.DrawLine(previous, point, color);
        previous = point;
    }
}

void MathEx::DrawRect(const Vector3& position, const Quaternion& rotation, float length, float width,
                      const Color& color) {
    auto& draw = platform::DebugDraw::GetInstance();
    // position is the middle of the near edge, not the centre: the rectangle reaches length ahead
    // and half of width to each side.
    const Vector3 forward = rotation * Vector3::forward * length;
    const Vector3 side = rotation * Vector3::right * (width * 0.5f);
    const Vector3 nearLeft = position - side;
    const Vector3 nearRight = position + side;
    const Vector3 farLeft = nearLeft + forward;
    const Vector3 farRight = nearRight + forward;
    draw.DrawLine(nearLeft, farLeft, color);
    draw.DrawLine(farLeft, farRight, color);
    draw.DrawLine(farRight, nearRight, color);
    draw.DrawLine(nearRight, nearLeft, color);
}

// ---- Util ----

void Util::QuickSort(std::span<DistanceWrapper*> arr) {
    // Sorts by falling distance and moves only the pointers, which must not be null. Each pass
    // bubbles smaller entries toward the end, then puts the largest at head. Distances 1, 3, 2
    // become 3, 2, 1 in one pass, and a second pass without swaps ends it. Equal distances may
    // change order, and the time can grow with the square of the count.
    const size_t count = arr.size();
    size_t head = 0;
    bool swapped = true;
    while (swapped && head + 1 < count) {
        swapped = false;
        size_t largest = head;
        for (size_t i = head; i + 1 < count; ++i) {
            if (arr[i]->distance < arr[i + 1]->distance) {
                std::swap(arr[i], arr[i + 1]);
                swapped = true;
            }
            if (arr[i]->distance > arr[largest]->distance) largest = i;
        }
        if (swapped) {
            // The entry moved out of head may now be out of order, so another pass is needed; only
            // what lies before head is final.
            std::swap(arr[head], arr[largest]);
            ++head;
        }
    }
}

namespace {
// The constant exists for its initialiser, which registers the hook at start-up. Emptying the
// table lets InitAllQuat's count check pass again, so the next call refills it.
const bool kResetMathEx = platform::RegisterProcessReset([] { MathEx::ms_AllAngleQuaternion.Clear(); });
}  // namespace

}  // namespace tolvane
