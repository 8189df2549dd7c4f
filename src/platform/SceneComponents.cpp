#include "platform/SceneComponents.h"

#include <cmath>

namespace tolvane::platform {

// A bundle may make an object of a skinned renderer of every eighteen bytes
// it is given, and a reader holds at most twelve times its input: the
// object, its holders' count, its parent's slot for it and the renderer stay
// within that.
static_assert(sizeof(SkinnedMeshRenderer) <= 48);

Bounds PlacedMeshBox(const Transform& placed, const Bounds& own) {
    // The world scale: the object's own times every ancestor's.
    Vector3 scale = placed.localScale;
    for (const Transform* up = placed.parent(); up; up = up->parent()) scale = Vector3::Scale(scale, up->localScale);
    // Each world axis takes the reach of every turned local axis along it.
    const Vector3 scaled = Vector3::Scale(own.extents, scale);
    const Vector3 axes[3] = {placed.rotation * Vector3{1.0f, 0.0f, 0.0f}, placed.rotation * Vector3{0.0f, 1.0f, 0.0f},
                             placed.rotation * Vector3{0.0f, 0.0f, 1.0f}};
    const float reach[3] = {std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)};
    Vector3 extents;
    for (int i = 0; i < 3; ++i) {
        extents.x += std::fabs(axes[i].x) * reach[i];
        extents.y += std::fabs(axes[i].y) * reach[i];
        extents.z += std::fabs(axes[i].z) * reach[i];
    }
    Bounds world;
    world.center = placed.position + placed.rotation * Vector3::Scale(own.center, scale);
    world.extents = extents;
    return world;
}

Bounds MeshRenderer::bounds() const {
    if (m_seldom.Read().boundsSet) return m_seldom.Read().bounds;
    const Transform& placed = gameObject().transform();
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return Bounds(placed.position, Vector3::zero);
    return PlacedMeshBox(placed, filter->mesh->bounds);
}

template class CloneableComponent<Renderer>;
template class CloneableComponent<MeshFilter>;
template class CloneableComponent<BoxColliderComponent>;
template class CloneableComponent<CapsuleColliderComponent>;
template class CloneableComponent<CharacterController>;
template class CloneableComponent<Rigidbody>;
template class CloneableComponent<Terrain>;
template class CloneableComponent<NavMeshAgent>;
template class CloneableComponent<ParticleSystem>;

}  // namespace tolvane::platform
