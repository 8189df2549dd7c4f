#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// A render mesh as a record: vertex positions, triangles (three vertex indices
// each, clockwise seen from the front), up to four texture-coordinate sets and
// the normals. Nothing is drawn; tests read the arrays back.
class Mesh;

// One sub-mesh of a mesh, as an input of a combination.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int32_t subMeshIndex = 0;
};

class Mesh {
public:
    std::string name;
    // Parts drawn each with its own material (material i draws sub-mesh i).
    int32_t subMeshCount = 1;
    // For a combined mesh: where each of its sub-meshes came from, in order.
    std::vector<CombineInstance> combinedFrom;
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Vector2> uv3;
    std::vector<Vector2> uv4;
    std::vector<Vector3> normals;
    // The box of the vertices, in the mesh's own space.
    Bounds bounds;

    int32_t vertexCount() const { return static_cast<int32_t>(vertices.size()); }

    // Each vertex's normal is the normalised sum of the face normals of the
    // triangles that use it, each weighted by its area. Triangles with an
    // index outside the vertices are skipped.
    void RecalculateNormals();
    // Sets bounds to the box of the vertices (an empty box at the origin
    // without any).
    void RecalculateBounds();
    void Clear();

    // Replaces the mesh by the given sub-meshes of other meshes: each input
    // mesh's vertices are appended in input order. Kept apart, every input
    // becomes one sub-mesh; merged, they become one. Placement matrices are
    // not modelled (every input is taken as already in place).
    void CombineMeshes(const std::vector<CombineInstance>& inputs, bool mergeSubMeshes);
};

}  // namespace tolvane::platform
