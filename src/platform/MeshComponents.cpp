#include "platform/MeshComponents.h"

#include <memory>
#include <optional>

#include "platform/Physics.h"

namespace tolvane::platform {

namespace {

// A mesh collider's place in the physics scene: the box of its mesh where its
// object stands now, on the object's layer, so that it follows the object.
// It reads the collider through its object, so a copy of the physics list
// that outlives them meets nothing.
class MeshBoxShape : public Collider {
public:
    int32_t CurrentLayer() const override {
        const auto object = gameObject.lock();
        return object ? object->layer : -1;
    }
    Bounds bounds() const override {
        const std::optional<Bounds> box = OwnerBounds();
        return box ? *box : Bounds();
    }
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override {
        const std::optional<Bounds> owned = OwnerBounds();
        if (!owned) return false;
        BoxCollider box;
        box.box = *owned;
        if (!box.Raycast(ray, maxDistance, hit)) return false;
        hit.collider = this;
        return true;
    }

private:
    std::optional<Bounds> OwnerBounds() const {
        const auto object = gameObject.lock();
        const MeshCollider* owner = object ? object->GetComponent<MeshCollider>() : nullptr;
        if (!owner) return std::nullopt;
        return owner->bounds();
    }
};

}  // namespace

MeshCollider::MeshCollider(const MeshCollider& other)
    : CloneableComponent<MeshCollider>(other), sharedMesh(other.sharedMesh), m_bPlaced(true) {}

Bounds MeshCollider::bounds() const {
    const Transform& placed = gameObject().transform();
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    const Mesh* mesh = sharedMesh ? sharedMesh.get() : filter ? filter->mesh.get() : nullptr;
    if (!mesh) return Bounds(placed.position, Vector3::zero);
    return PlacedMeshBox(placed, mesh->bounds);
}

void MeshCollider::Place() {
    m_bPlaced = true;
    if (hasGameObject()) OnActiveInHierarchy(gameObject().activeInHierarchy());
}

void MeshCollider::OnActiveInHierarchy(bool active) {
    if (!hasGameObject()) {
        m_shape.Leave();
        return;
    }
    m_shape.Follow(active && m_bPlaced, gameObject(), [] { return std::make_shared<MeshBoxShape>(); });
}

template class CloneableComponent<MeshCollider>;

}  // namespace tolvane::platform
