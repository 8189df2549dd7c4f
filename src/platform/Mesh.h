#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// A render mesh as a record: vertex positions, triangles (three vertex indices
// each, clockwise seen from the front), up to four texture-coordinate sets and
// the normals. Nothing is drawn; tests read the arrays back.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Vector2> uv3;
    std::vector<Vector2> uv4;
    std::vector<Vector3> normals;

    int32_t vertexCount() const { return static_cast<int32_t>(vertices.size()); }

    // Each vertex's normal is the normalised sum of the face normals of the
    // triangles that use it, each weighted by its area. Triangles with an
    // index outside the vertices are skipped.
    void RecalculateNormals();
    void Clear();
};

}  // namespace tolvane::platform
