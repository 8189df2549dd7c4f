#include "platform/Mesh.h"

namespace tolvane::platform {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero);
    const auto count = static_cast<int32_t>(vertices.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int32_t a = triangles[t];
        const int32_t b = triangles[t + 1];
        const int32_t c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // Clockwise winding in a left-handed space faces this way.
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = Vector3::Normalize(n);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Vector3 lo = vertices.front();
    Vector3 hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    bounds = Bounds();
    vertices.clear();
    triangles.clear();
    uv.clear();
    uv2.clear();
    uv3.clear();
    uv4.clear();
    normals.clear();
    subMeshCount = 1;
    combinedFrom.clear();
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& inputs, bool mergeSubMeshes) {
    Clear();
    for (const CombineInstance& input : inputs) {
        if (!input.mesh) continue;
        const auto offset = static_cast<int32_t>(vertices.size());
        vertices.insert(vertices.end(), input.mesh->vertices.begin(), input.mesh->vertices.end());
        normals.insert(normals.end(), input.mesh->normals.begin(), input.mesh->normals.end());
        for (const int32_t index : input.mesh->triangles) triangles.push_back(index + offset);
        combinedFrom.push_back(input);
    }
    subMeshCount = mergeSubMeshes ? 1 : static_cast<int32_t>(combinedFrom.size());
    RecalculateBounds();
}

}  // namespace tolvane::platform
