#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Ray.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

class Collider;
class GameObject;

// One ray hit: where, the surface normal there, how far along the ray and
// which collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    const Collider* collider = nullptr;
};

// A solid shape in the physics scene. The collider stands for its scene
// object as far as ray casts are concerned: it carries the object's layer
// (0 to 31, tested against a cast's layer mask), tag and name. A ray that
// starts inside a shape does not hit it, as the engine's casts do not.
class Collider {
public:
    virtual ~Collider() = default;

    std::string name;
    std::string tag;
    int32_t layer = 0;
    bool enabled = true;
    // A trigger is passed through; whatever enters it is announced to
    // onTriggerEnter with the entering object, and to onTriggerExit when it
    // has left again.
    bool isTrigger = false;
    std::function<void(GameObject& entering)> onTriggerEnter;
    std::function<void(GameObject& leaving)> onTriggerExit;
    // The scene object the collider stands for; empty for a collider on its
    // own. Held weakly: the object may go before its collider.
    std::weak_ptr<GameObject> gameObject;

    // The layer a cast's mask is tested against: `layer`, unless the
    // collider follows its object's. Whoever reads the layer of a hit reads
    // this one: a terrain's `layer` field stays 0.
    virtual int32_t CurrentLayer() const { return layer; }
    // The first crossing of the ray with the shape within maxDistance.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // The world box around the shape.
    virtual Bounds bounds() const = 0;
};

// An axis-aligned box.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vector3 center, Vector3 size) : box(center, size) {}

    Bounds box;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override { return box; }
};

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(Vector3 c, float r) : center(c), radius(r) {}

    Vector3 center;
    float radius = 0.5f;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override { return {center, Vector3{radius, radius, radius} * 2.0f}; }
};

// A terrain surface: a grid of height samples `cellSize` apart, sample
// (i, j) at origin + (i × cellSize, height, j × cellSize), stored at
// i + j × samplesX. Each cell is two triangles split along the diagonal
// from (i, j) to (i + 1, j + 1), so a vertical ray reads the same height as
// the ground-height interpolation of the scene's height block.
class HeightFieldCollider : public Collider {
public:
    Vector3 origin;
    float cellSize = 1.0f;
    int32_t samplesX = 0;
    int32_t samplesZ = 0;
    std::vector<float> heights;

    // A flat field of the given samples at one height.
    void SetFlat(int32_t countX, int32_t countZ, float height);
    float Sample(int32_t i, int32_t j) const { return heights[static_cast<size_t>(i + j * samplesX)]; }

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
};

// The ground of a terrain component: a height field that stands where its
// object stands now (its origin is the object's position) and on the
// object's layer now; with its object gone it is hit by nothing.
class TerrainCollider : public HeightFieldCollider {
public:
    int32_t CurrentLayer() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
};

// The shape a scene component stands in the physics scene for its object
// while the object is shown (a placed terrain's ground, a mesh collider's
// box): made the first time it is wanted, named, tagged and held for the
// object, and taken out when the object is hidden or the holder goes.
class PlacedShape {
public:
    PlacedShape() = default;
    PlacedShape(const PlacedShape&) = delete;
    PlacedShape& operator=(const PlacedShape&) = delete;
    ~PlacedShape() { Leave(); }

    // In the scene while `wanted`, with the shape make() gives (none: not
    // yet); out of it otherwise.
    void Follow(bool wanted, GameObject& object, const std::function<std::shared_ptr<Collider>()>& make);
    void Leave();
    const Collider* get() const { return m_shape.get(); }

private:
    std::shared_ptr<Collider> m_shape;
};

// The physics scene: the colliders, and the engine's static ray casts over
// them. Casts visit colliders in the order they were added, so results are
// the same from run to run; a collider that is disabled or whose layer is
// not in the mask is skipped.
class Physics {
public:
    static constexpr int32_t kAllLayers = -1;

    static void AddCollider(std::shared_ptr<Collider> collider);
    static void RemoveCollider(const Collider* collider);
    static void ClearColliders();
    static const std::vector<std::shared_ptr<Collider>>& Colliders();

    // The nearest hit within maxDistance; of equally near hits, the first
    // added collider's.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                        int32_t layerMask = kAllLayers);
    // Every collider's hit within maxDistance, in collider order (not sorted
    // by distance).
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              int32_t layerMask = kAllLayers);

    // Every collider whose box reaches into the sphere, in collider order;
    // triggers count, as they do in the engine's default query.
    static std::vector<std::shared_ptr<Collider>> OverlapSphere(Vector3 position, float radius,
                                                                int32_t layerMask = kAllLayers);

    // The layer collision table: whether contacts between two layers (0 to
    // 31) are ignored. Every call is also recorded, in order, for the
    // start-up checks; layers outside 0 to 31 are recorded and change nothing.
    struct LayerCollisionCall {
        int32_t layer1 = 0;
        int32_t layer2 = 0;
        bool ignore = true;
    };
    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
    static const std::vector<LayerCollisionCall>& LayerCollisionCalls();

    // Drops every collider and the layer collision table.
    static void Reset();
};

}  // namespace tolvane::platform
