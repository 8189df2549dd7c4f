#pragma once

#include <memory>
#include <vector>

#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/Physics.h"
#include "platform/SceneComponents.h"  // MeshFilter, MeshRenderer
#include "platform/Vector2.h"

namespace tolvane::platform {

class Collider;

// A collider shaped as a mesh: the mesh it was given (it keeps that mesh, not
// a copy), else its object's (the MeshFilter's). A copy placed in the scene
// stands in the physics scene while its object is active, on the object's
// layer, as the box of that mesh where the object stands: the stand-in has
// no triangles, so a flat ground mesh is exact and any other collides as its
// box. One made in code (a generated map's) is a record only.
class MeshCollider : public CloneableComponent<MeshCollider> {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other);
    MeshCollider& operator=(const MeshCollider&) = delete;

    std::shared_ptr<Mesh> sharedMesh;

    // The world box it collides as, following its object.
    Bounds bounds() const;
    bool HearsActivation() const override { return true; }
    void OnActiveInHierarchy(bool active) override;
    // Its shape in the physics scene; null while it has none.
    const Collider* shape() const { return m_shape.get(); }
    // A collider made in code stands for its object in the physics scene
    // from now on, while active, as a shown copy does (a generated map's
    // ground, which the player's taps pick).
    void Place();

private:
    bool m_bPlaced = false;  // a copy placed in the scene
    PlacedShape m_shape;
};

// A 2D collider along a line of points (x, y in the 2D physics plane).
class EdgeCollider2D : public Component {
public:
    std::vector<Vector2> points;
};

extern template class CloneableComponent<MeshCollider>;

}  // namespace tolvane::platform
