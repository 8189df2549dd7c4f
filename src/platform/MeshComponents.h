#pragma once

#include <memory>
#include <vector>

#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/SceneComponents.h"  // MeshFilter, MeshRenderer
#include "platform/Vector2.h"

namespace tolvane::platform {

// A collider shaped as a mesh; it keeps the mesh it was given, not a copy.
class MeshCollider : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

// A 2D collider along a line of points (x, y in the 2D physics plane).
class EdgeCollider2D : public Component {
public:
    std::vector<Vector2> points;
};

}  // namespace tolvane::platform
