/*
 * Copies, measures and combines meshes whose arrays may be worked out late. Each array points back
 * to its mesh, so a use through Items() first runs a pending source, while code that touches
 * m_items does not. Defer stores the source, RunSource takes it out and runs it, and Clear or an
 * assignment drops it unrun.
 */
#include "platform/Mesh.h"

namespace tolvane::platform {

Mesh::Mesh() { Own(); }

// Copying an array reads the other's Items(), which runs its deferred build, so the copy gets
// finished arrays and no source of its own.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      subMeshCount(other.subMeshCount),
      combinedFrom(other.combinedFrom),
      vertices(other.vertices),
      triangles(other.triangles),
      uv(other.uv),
      uv2(other.uv2),
      uv3(other.uv3),
      uv4(other.uv4),
      normals(other.normals),
      bounds(other.bounds) {
    Own();
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    // Dropped before the arrays are assigned: each assignment goes through Items(), which would
    // run the old source just to have its result overwritten.
    m_source = nullptr;
    name = other.name;
    subMeshCount = other.subMeshCount;
    combinedFrom = other.combinedFrom;
    vertices = other.vertices;
    triangles = other.triangles;
    uv = other.uv;
    uv2 = other.uv2;
    uv3 = other.uv3;
    uv4 = other.uv4;
    normals = other.normals;
    bounds = other.bounds;
    return *this;
}

// A copied array has no owner, so every constructor calls this; without it, reads would not
// trigger a deferred build.
void Mesh::Own() {
    vertices.m_owner = this;
    triangles.m_owner = this;
    uv.m_owner = this;
    uv2.m_owner = this;
    uv3.m_owner = this;
    uv4.m_owner = this;
    normals.m_owner = this;
}

void Mesh::Defer(std::shared_ptr<const MeshSource> source) {
    m_source = nullptr;
    for (auto* array : {&uv, &uv2, &uv3, &uv4}) array->m_items.clear();
    vertices.m_items.clear();
    normals.m_items.clear();
    triangles.m_items.clear();
    m_source = std::move(source);
}

void Mesh::RunSource() {
    // Taken out first: the source fills the arrays, which must not run it again.
    const std::shared_ptr<const MeshSource> source = std::move(m_source);
    m_source = nullptr;
    // The local pointer keeps the source alive until Fill returns, even if Fill clears or defers
    // the mesh again.
    source->Fill(*this);
}

void Mesh::RecalculateNormals() {
    const std::vector<Vector3>& points = vertices.Items();
    const std::vector<int32_t>& corners = triangles.Items();
    std::vector<Vector3>& sums = normals.Items();
    sums.assign(points.size(), Vector3::zero);
    const auto count = static_cast<int32_t>(points.size());
    // One or two indices left over at the end are ignored: with 7 indices, t takes 0 and 3, and 6
    // + 2 < 7 fails.
    for (size_t t = 0; t + 2 < corners.size(); t += 3) {
        const int32_t a = corners[t];
        const int32_t b = corners[t + 1];
        const int32_t c = corners[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // Clockwise winding in a left-handed space faces this way.
        const Vector3 face = Vector3::Cross(points[b] - points[a], points[c] - points[a]);
        // The cross product is left unnormalised because its length is twice the triangle's area;
        // that gives the weighting. Perpendicular edges of 1 and 2 add a vector of length 2.
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (Vector3& n : sums) n = Vector3::Normalize(n);
}

void Mesh::RecalculateBounds() { bounds = BoundsOf(vertices.Items()); }

Bounds Mesh::BoundsOf(std::span<const Vector3> points) {
    Bounds box;
    if (points.empty()) return box;
    // Starts from a real point, not the origin, so points at x = 5 and 8 give 5 to 8 and not 0 to
    // 8.
    Vector3 lo = points.front();
    Vector3 hi = points.front();
    for (const Vector3& v : points) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    box.SetMinMax(lo, hi);
    return box;
}

void Mesh::Clear() {
    // Must come before the clears below, which go through Items() and would otherwise run the
    // build.
    m_source = nullptr;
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
        // Taken before this input's vertices go in, to shift its indices past the earlier ones:
        // after a mesh of 4 vertices, index 2 becomes 6.
        const auto offset = static_cast<int32_t>(vertices.size());
        vertices.insert(vertices.end(), input.mesh->vertices.begin(), input.mesh->vertices.end());
        normals.insert(normals.end(), input.mesh->normals.begin(), input.mesh->normals.end());
        for (const int32_t index : input.mesh->triangles) triangles.push_back(index + offset);
        combinedFrom.push_back(input);
    }
    // Inputs without a mesh were skipped and do not count. With no usable input this is 1 when
    // merged, else 0.
    subMeshCount = mergeSubMeshes ? 1 : static_cast<int32_t>(combinedFrom.size());
    RecalculateBounds();
}

}  // namespace tolvane::platform
