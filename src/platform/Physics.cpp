/*
 * Keeps the process's colliders in one registry and answers ray and sphere queries by testing them
 * one after another. A query first filters by enabled state and layer, then asks the collider for
 * its own intersection or compares its extent. Boxes, spheres and height fields each work out
 * their hit, and a terrain reuses the height field's after shifting the ray to its object's
 * position. PlacedShape puts an object's collider into the registry and takes it out again. A
 * separate table records which pairs of layers ignore each other, and Reset empties both.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/GameObject.h"
#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

// Never destroyed: a collider's object may outlive the process's statics
// (one held by another library's static goes at exit, in any order), and its
// leaving still finds the registry.
std::vector<std::shared_ptr<Collider>>& Registry() {
    static auto* const colliders = new std::vector<std::shared_ptr<Collider>>();
    return *colliders;
}

const bool kResetPhysics = RegisterProcessReset(&Physics::Reset);

// The ray parameter at which the ray meets the triangle a, b, c (both faces),
// or a negative value.
float RayTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, Vector3& normal) {
    // Solves for the hit by Cramer's rule: u and v are the weights of b and c at the hit point,
    // and t is the distance along the ray in lengths of its direction.
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = Vector3::Cross(ray.direction(), e2);
    const float det = Vector3::Dot(e1, p);
    // A determinant near zero means the ray runs along the triangle's plane or the triangle has no
    // area, and dividing by it would give useless weights.
    if (std::fabs(det) < 1e-12f) return -1.0f;
    const float inv = 1.0f / det;
    const Vector3 s = ray.origin() - a;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return -1.0f;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(ray.direction(), q) * inv;
    if (v < 0.0f || u + v > 1.0f) return -1.0f;
    // Not checked for sign here: a triangle behind the origin gives a negative t, which callers
    // take as a miss.
    const float t = Vector3::Dot(e2, q) * inv;
    normal = Vector3::Cross(e1, e2).normalized();
    // The surface faces up (or toward the ray for a vertical wall).
    if (normal.y < 0.0f || (normal.y == 0.0f && Vector3::Dot(normal, ray.direction()) > 0.0f)) normal = normal * -1.0f;
    return t;
}

}  // namespace

// Slab test: each axis gives the stretch of the ray between its two faces, and the ray meets the
// box where all three stretches overlap. For a box from 1 to 2 on x and a ray along +x from 0,
// within its y and z range, the stretch is 1 to 2, so the distance is 1 and the normal points to
// -x.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 lo = box.min(), hi = box.max();
    const Vector3 o = ray.origin(), d = ray.direction();
    if (box.Contains(o)) return false;
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int32_t axisNear = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces either stays between them for its whole length or misses;
        // dividing by zero is avoided.
        if (d[axis] == 0.0f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        // A ray running towards lower coordinates meets the high face first.
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            // The last axis entered is the face that is hit, and it gives the normal.
            axisNear = axis;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (axisNear < 0 || tNear < 0.0f || tNear > maxDistance) return false;
    hit.distance = tNear;
    hit.point = ray.GetPoint(tNear);
    hit.normal = Vector3{};
    hit.normal[axisNear] = d[axisNear] > 0.0f ? -1.0f : 1.0f;
    hit.collider = this;
    return true;
}

// Solves t*t + 2*b*t + c = 0, which takes the ray's direction to have length one. With radius 1, a
// center 5 ahead and the ray aimed at it, c is 24, b is -5 and disc is 1, so t is 4.
bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 m = ray.origin() - center;
    const float c = Vector3::Dot(m, m) - radius * radius;
    // An origin inside or on the sphere gives no hit, so below this line c is positive.
    if (c <= 0.0f) return false;
    const float b = Vector3::Dot(m, ray.direction());
    // From outside, a positive b means the ray is heading away from the center.
    if (b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - center).normalized();
    hit.collider = this;
    return true;
}

void HeightFieldCollider::SetFlat(int32_t countX, int32_t countZ, float height) {
    samplesX = countX;
    samplesZ = countZ;
    // Negative counts are taken as zero, and widening before the product keeps large counts from
    // overflowing 32 bits.
    heights.assign(static_cast<size_t>(std::max(countX, 0)) * static_cast<size_t>(std::max(countZ, 0)), height);
}

Bounds HeightFieldCollider::bounds() const {
    // Fewer than two samples along a side enclose no cell, so the extent is the bare origin.
    if (heights.empty() || samplesX < 2 || samplesZ < 2) return {origin, Vector3{}};
    const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    Bounds b;
    b.SetMinMax(origin + Vector3{0.0f, *lo, 0.0f},
                origin + Vector3{(samplesX - 1) * cellSize, *hi, (samplesZ - 1) * cellSize});
    return b;
}

bool HeightFieldCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // The walk below reads samples up to the far corner of the last cell, so the heights must
    // cover the full grid.
    if (samplesX < 2 || samplesZ < 2 || cellSize <= 0.0f ||
        heights.size() < static_cast<size_t>(samplesX) * static_cast<size_t>(samplesZ))
        return false;
    // Only the origin is shifted into the field's own space. Distances along the ray stay the
    // same, so they can be used on the original ray for the hit point.
    const Vector3 o = ray.origin() - origin;
    const Vector3 d = ray.direction();
    const int32_t cellsX = samplesX - 1, cellsZ = samplesZ - 1;
    const float sizeX = cellsX * cellSize, sizeZ = cellsZ * cellSize;

    // The stretch of the ray above the field's ground rectangle.
    float t0 = 0.0f, t1 = maxDistance;
    const float lo[2] = {0.0f, 0.0f};
    const float hi[2] = {sizeX, sizeZ};
    const float os[2] = {o.x, o.z};
    const float ds[2] = {d.x, d.z};
    for (int k = 0; k < 2; ++k) {
        if (ds[k] == 0.0f) {
            if (os[k] < lo[k] || os[k] > hi[k]) return false;
            continue;
        }
        float a = (lo[k] - os[k]) / ds[k];
        float b = (hi[k] - os[k]) / ds[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }

    // Walk the cells under the ray in order (2D grid traversal) and test the
    // two triangles of each.
    const Vector3 start = o + d * t0;
    // The clamp keeps a start on the far edge, or just past it by rounding, in the last cell: with
    // 4 cells of size 2, x = 8 gives 4 and becomes 3.
    int32_t ci = std::clamp(static_cast<int32_t>(start.x / cellSize), 0, cellsX - 1);
    int32_t cj = std::clamp(static_cast<int32_t>(start.z / cellSize), 0, cellsZ - 1);
    const int32_t stepI = d.x > 0.0f ? 1 : (d.x < 0.0f ? -1 : 0);
    const int32_t stepJ = d.z > 0.0f ? 1 : (d.z < 0.0f ? -1 : 0);
    const float inf = std::numeric_limits<float>::infinity();
    // Measures from the ray's origin, not from the start point, so the results compare directly
    // with t1. From x = 1 in cell 2 of size 2, going +1 per unit, the edge is at 6 and the answer
    // is 5.
    const auto nextBoundary = [&](int32_t cell, int32_t step, float os, float ds) {
        if (step == 0) return inf;
        const float edge = (cell + (step > 0 ? 1 : 0)) * cellSize;
        return (edge - os) / ds;
    };
    float tNextI = nextBoundary(ci, stepI, o.x, d.x);
    float tNextJ = nextBoundary(cj, stepJ, o.z, d.z);
    const float tDeltaI = stepI != 0 ? cellSize / std::fabs(d.x) : inf;
    const float tDeltaJ = stepJ != 0 ? cellSize / std::fabs(d.z) : inf;

    for (;;) {
        const Vector3 p00{ci * cellSize, Sample(ci, cj), cj * cellSize};
        const Vector3 p10{(ci + 1) * cellSize, Sample(ci + 1, cj), cj * cellSize};
        const Vector3 p01{ci * cellSize, Sample(ci, cj + 1), (cj + 1) * cellSize};
        const Vector3 p11{(ci + 1) * cellSize, Sample(ci + 1, cj + 1), (cj + 1) * cellSize};
        const Ray local(o, d);
        float best = inf;
        Vector3 bestNormal;
        Vector3 n;
        // The cell is split along the diagonal from p00 to p11. Both halves are tested, as a ray
        // may pass through each, and the nearer hit is kept.
        const float tLower = RayTriangle(local, p00, p10, p11, n);
        if (tLower >= 0.0f) {
            best = tLower;
            bestNormal = n;
        }
        const float tUpper = RayTriangle(local, p00, p11, p01, n);
        if (tUpper >= 0.0f && tUpper < best) {
            best = tUpper;
            bestNormal = n;
        }
        // Cells are visited in order along the ray, so the first hit found ends the walk.
        if (best <= maxDistance && best != inf) {
            hit.distance = best;
            hit.point = ray.GetPoint(best);
            hit.normal = bestNormal;
            hit.collider = this;
            return true;
        }
        const float tExit = std::min(tNextI, tNextJ);
        if (tExit > t1) return false;
        // Crosses whichever boundary comes first; on a tie the z step is taken first and the x
        // step follows in the next round.
        if (tNextI < tNextJ) {
            ci += stepI;
            tNextI += tDeltaI;
        } else {
            cj += stepJ;
            tNextJ += tDeltaJ;
        }
        if (ci < 0 || ci >= cellsX || cj < 0 || cj >= cellsZ) return false;
    }
}

int32_t TerrainCollider::CurrentLayer() const {
    const auto object = gameObject.lock();
    // The -1 of a vanished object fails the layer check in InMask, so queries skip the collider.
    return object ? object->layer : -1;
}

bool TerrainCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const auto object = gameObject.lock();
    if (!object) return false;
    // The field is laid out from `origin`; the ray is moved by the object's
    // offset from it instead of the field being moved.
    const Vector3 shift = object->transform().position - origin;
    if (!HeightFieldCollider::Raycast(Ray(ray.origin() - shift, ray.direction()), maxDistance, hit)) return false;
    // The distance needs no change, only the point. With the object 10 along x from origin, a ray
    // at x = 12 is tested at x = 2 and its point is moved back to 12.
    hit.point += shift;
    hit.collider = this;
    return true;
}

Bounds TerrainCollider::bounds() const {
    Bounds b = HeightFieldCollider::bounds();
    if (const auto object = gameObject.lock()) b.center += object->transform().position - origin;
    return b;
}

void Physics::AddCollider(std::shared_ptr<Collider> collider) {
    if (collider) Registry().push_back(std::move(collider));
}

void Physics::RemoveCollider(const Collider* collider) {
    auto& colliders = Registry();
    std::erase_if(colliders, [collider](const auto& c) { return c.get() == collider; });
}

// Can be called repeatedly: the shape is made once and kept until it is no longer wanted. A null
// from make leaves nothing registered, so the next call tries again.
void PlacedShape::Follow(bool wanted, GameObject& object, const std::function<std::shared_ptr<Collider>()>& make) {
    if (!wanted) {
        Leave();
        return;
    }
    if (m_shape) return;
    std::shared_ptr<Collider> shape = make();
    if (!shape) return;
    // Name and tag are copied when the shape enters; the object is held weakly, so the collider
    // does not keep it alive.
    shape->name = object.name;
    shape->tag = object.tag;
    shape->gameObject = object.weak_from_this();
    m_shape = shape;
    Physics::AddCollider(std::move(shape));
}

void PlacedShape::Leave() {
    if (!m_shape) return;
    // Taken out of the registry first, while m_shape still holds the address to look for.
    Physics::RemoveCollider(m_shape.get());
    m_shape.reset();
}

void Physics::ClearColliders() { Registry().clear(); }

const std::vector<std::shared_ptr<Collider>>& Physics::Colliders() { return Registry(); }

namespace {

struct LayerTable {
    // One mask per layer, with bit n set when layer n is ignored. Each pair is kept in both rows,
    // so the order of the layers does not matter.
    uint32_t ignored[32] = {};
    std::vector<Physics::LayerCollisionCall> calls;
};

LayerTable& Layers() {
    static LayerTable table;
    return table;
}

bool ValidLayer(int32_t layer) { return layer >= 0 && layer <= 31; }

}  // namespace

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    LayerTable& t = Layers();
    // Logged before the range check, so calls with invalid layers are listed too.
    t.calls.push_back({layer1, layer2, ignore});
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
    const uint32_t bit1 = 1u << static_cast<uint32_t>(layer1);
    const uint32_t bit2 = 1u << static_cast<uint32_t>(layer2);
    if (ignore) {
        // Ignoring 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
        t.ignored[layer1] |= bit2;
        t.ignored[layer2] |= bit1;
    } else {
        t.ignored[layer1] &= ~bit2;
        t.ignored[layer2] &= ~bit1;
    }
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (Layers().ignored[layer1] >> static_cast<uint32_t>(layer2)) & 1u;
}

const std::vector<Physics::LayerCollisionCall>& Physics::LayerCollisionCalls() { return Layers().calls; }

void Physics::Reset() {
    Registry().clear();
    Layers() = LayerTable{};
}

namespace {

bool InMask(const Collider& c, int32_t layerMask) {
    if (!c.enabled) return false;
    const int32_t layer = c.CurrentLayer();
    // Shifting a 32-bit value by a count outside 0 to 31 is undefined, so such layers are turned
    // away first.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<uint32_t>(layerMask) >> static_cast<uint32_t>(layer)) & 1u;
}

}  // namespace

// Returns the nearest hit; at equal distances the collider registered first wins. On a miss, hit
// is left untouched. Layers are filtered by layerMask alone, not by the ignore table.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    const Ray ray(origin, direction);
    bool found = false;
    for (const auto& c : Registry()) {
        if (!InMask(*c, layerMask)) continue;
        RaycastHit candidate;
        if (c->Raycast(ray, maxDistance, candidate) && (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

// Gives at most one hit per collider, in registry order and not sorted by distance.
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
    const Ray ray(origin, direction);
    std::vector<RaycastHit> hits;
    for (const auto& c : Registry()) {
        if (!InMask(*c, layerMask)) continue;
        RaycastHit candidate;
        if (c->Raycast(ray, maxDistance, candidate)) hits.push_back(candidate);
    }
    return hits;
}

std::vector<std::shared_ptr<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask) {
    std::vector<std::shared_ptr<Collider>> found;
    for (const auto& c : Registry()) {
        if (!InMask(*c, layerMask)) continue;
        bool bTouches = false;
        if (const auto* sphere = dynamic_cast<const SphereCollider*>(c.get())) {
            // Two spheres touch when their centers are no further apart than the sum of the radii:
            // radii 2 and 1 at distance 3 compare 9 with 9 and count as touching.
            const float reach = radius + sphere->radius;
            bTouches = (sphere->center - position).sqrMagnitude() <= reach * reach;
        } else {
            // Other shapes are measured by their bounds, not by their surface.
            bTouches = c->bounds().SqrDistance(position) <= radius * radius;
        }
        if (bTouches) found.push_back(c);
    }
    return found;
}

}  // namespace tolvane::platform
