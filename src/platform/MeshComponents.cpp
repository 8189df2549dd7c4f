#include "platform/MeshComponents.h"

#include <memory>

#include "platform/Physics.h"

namespace tolvane::platform {

namespace {

// A mesh collider's place in the physics scene: the box of its mesh where its
// object stands now, on the object's layer, so that it follows the object.
class MeshBoxShape : public Collider {
public:
    explicit MeshBoxShape(const MeshCollider& owner) : m_owner(owner) {}

    int32_t CurrentLayer() const override {
        const auto object = gameObject.lock();
        return object ? object->layer : -1;
    }
    Bounds bounds() const override { return m_owner.bounds(); }
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override {
        BoxCollider box;
        box.box = bounds();
        if (!box.Raycast(ray, maxDistance, hit)) return false;
        hit.collider = this;
        return true;
    }

private:
    // The shape leaves the physics scene before its collider goes.
    const MeshCollider& m_owner;
};

}  // namespace

MeshCollider::MeshCollider(const MeshCollider& other)
    : CloneableComponent<MeshCollider>(other), sharedMesh(other.sharedMesh), m_bPlaced(true) {}

MeshCollider::~MeshCollider() { Leave(); }

Bounds MeshCollider::bounds() const {
    const Transform& placed = gameObject().transform();
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    const Mesh* mesh = sharedMesh ? sharedMesh.get() : filter ? filter->mesh.get() : nullptr;
    if (!mesh) return Bounds(placed.position, Vector3::zero);
    return PlacedMeshBox(placed, mesh->bounds);
}

void MeshCollider::OnActiveInHierarchy(bool active) {
    if (!active || !m_bPlaced || !hasGameObject()) {
        Leave();
        return;
    }
    if (m_shape) return;
    auto shape = std::make_shared<MeshBoxShape>(*this);
    shape->name = gameObject().name;
    shape->tag = gameObject().tag;
    shape->gameObject = gameObject().weak_from_this();
    m_shape = shape;
    Physics::AddCollider(std::move(shape));
}

void MeshCollider::Leave() {
    if (!m_shape) return;
    Physics::RemoveCollider(m_shape.get());
    m_shape.reset();
}

}  // namespace tolvane::platform
