#include "mapgen/MultiLayerTile.h"

#include <algorithm>

#include "core/DebugCustom.h"

namespace tolvane {

using platform::Vector2;
using platform::Vector3;

void TilesDetail::Split(const std::array<Vector3, 4>& vertices, const std::array<Vector2, 4>& uvs, int32_t iSplits) {
    m_Splits = Grid2D<MultiLayerTile>(iSplits, iSplits);
    if (iSplits <= 0) return;
    const Vector3 p0 = vertices[0];
    const Vector3 p1 = vertices[1];
    const Vector3 p2 = vertices[2];
    const Vector2 t0 = uvs[0];
    const Vector2 t1 = uvs[1];
    const Vector2 t2 = uvs[2];
    const auto n = static_cast<float>(iSplits);
    const float dx = (p1.x - p0.x) / n;
    const float dz = (p2.z - p0.z) / n;
    const float du = (t1.x - t0.x) / n;
    const float dv = (t2.y - t0.y) / n;
    for (int32_t i = 0; i < iSplits; ++i) {
        for (int32_t j = 0; j < iSplits; ++j) {
            const auto fi = static_cast<float>(i);
            const auto fj = static_cast<float>(j);
            MultiLayerTile& q = m_Splits(i, j);
            q.vertices[0] = {p0.x + fj * dx, p0.y, p0.z + fi * dz};
            q.vertices[1] = {p0.x + (fj + 1) * dx, p0.y, p0.z + fi * dz};
            q.vertices[2] = {p0.x + fj * dx, p0.y, p0.z + (fi + 1) * dz};
            q.vertices[3] = {p0.x + (fj + 1) * dx, p0.y, p0.z + (fi + 1) * dz};
            q.uvs[0] = t0 + Vector2{fj * du, fi * dv};
            q.uvs[1] = t0 + Vector2{(fj + 1) * du, fi * dv};
            q.uvs[2] = t0 + Vector2{fj * du, (fi + 1) * dv};
            q.uvs[3] = t0 + Vector2{(fj + 1) * du, (fi + 1) * dv};
        }
    }
}

int32_t MultiLayerTileMeshMgr::Index(int32_t iStartVertexIndex) const {
    if (iStartVertexIndex >= 0 && iStartVertexIndex % 4 == 0) {
        const auto tile = static_cast<size_t>(iStartVertexIndex / 4);
        return tile < m_byTile.size() ? m_byTile[tile] : -1;
    }
    const auto it = m_otherStarts.find(iStartVertexIndex);
    return it == m_otherStarts.end() ? -1 : it->second;
}

MultiLayerTile* MultiLayerTileMeshMgr::Find(int32_t iStartVertexIndex) {
    const int32_t i = Index(iStartVertexIndex);
    return i < 0 ? nullptr : &m_quads[static_cast<size_t>(i)];
}

const MultiLayerTile* MultiLayerTileMeshMgr::Find(int32_t iStartVertexIndex) const {
    const int32_t i = Index(iStartVertexIndex);
    return i < 0 ? nullptr : &m_quads[static_cast<size_t>(i)];
}

bool MultiLayerTileMeshMgr::Add(int32_t iStartVertexIndex, const MultiLayerTile& quad) {
    const auto next = static_cast<int32_t>(m_quads.size());
    if (iStartVertexIndex >= 0 && iStartVertexIndex % 4 == 0) {
        const auto tile = static_cast<size_t>(iStartVertexIndex / 4);
        if (tile >= m_byTile.size()) m_byTile.resize(std::max(tile + 1, 2 * m_byTile.size()), -1);
        if (m_byTile[tile] >= 0) return false;
        m_byTile[tile] = next;
    } else if (!m_otherStarts.emplace(iStartVertexIndex, next).second) {
        return false;
    }
    m_quads.push_back(quad);
    return true;
}

void AppendQuad(platform::Mesh& mesh, const MultiLayerTile& quad) {
    const auto a = static_cast<int32_t>(mesh.vertices.size());
    for (int k = 0; k < 4; ++k) {
        mesh.vertices.push_back(quad.vertices[k]);
        mesh.uv.push_back(quad.uvs[k]);
    }
    for (const int32_t offset : {0, 3, 2, 0, 1, 3}) mesh.triangles.push_back(a + offset);
}

bool CheckMapUV(Vector2 uv) {
    if (uv.x > 0.0f && uv.x < 1.0f && uv.y > 0.0f && uv.y < 1.0f) return false;
    DebugCustom::LogError("uv Error");
    return true;
}

std::shared_ptr<platform::Mesh> MultiLayerTileMeshMgr::CreateMesh() const {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->vertices.reserve(m_quads.size() * 4);
    mesh->uv.reserve(m_quads.size() * 4);
    mesh->triangles.reserve(m_quads.size() * 6);
    for (const MultiLayerTile& q : m_quads) AppendQuad(*mesh, q);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<platform::Mesh> MultiLayerTileMeshMgr::CreateMeshWithUV2(float fMapWidth, float fMapHeight,
                                                                         float fMapStartX, float fMapStartY) const {
    auto mesh = CreateMesh();
    mesh->uv2.reserve(mesh->vertices.size());
    for (const Vector3& v : mesh->vertices) {
        const Vector2 uv{(v.x - fMapStartX) / fMapWidth, (v.z - fMapStartY) / fMapHeight};
        CheckMapUV(uv);
        mesh->uv2.push_back(uv);
    }
    return mesh;
}

}  // namespace tolvane
