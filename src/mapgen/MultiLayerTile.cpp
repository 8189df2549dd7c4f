#include "mapgen/MultiLayerTile.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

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

void QuadUvs::Add(const std::array<Vector2, 4>& uvs) {
    const auto same = [](Vector2 a, Vector2 b) {
        return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
               std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
    };
    const bool patterned = same(uvs[0], m_pattern[0]) && same(uvs[1], m_pattern[1]) && same(uvs[2], m_pattern[2]) &&
                           same(uvs[3], m_pattern[3]);
    if ((m_quads & 63) == 0) m_patterned.push_back(0);
    if (patterned) {
        m_patterned.back() |= uint64_t{1} << (m_quads & 63);
    } else {
        m_other.push_back(uvs);
    }
    ++m_quads;
}

void QuadUvs::AppendTo(std::vector<Vector2>& out) const {
    out.reserve(out.size() + 4 * m_quads);
    size_t other = 0;
    for (size_t q = 0; q < m_quads; ++q) {
        const bool patterned = ((m_patterned[q >> 6] >> (q & 63)) & 1u) != 0;
        const std::array<Vector2, 4>& uvs = patterned ? m_pattern : m_other[other++];
        out.insert(out.end(), uvs.begin(), uvs.end());
    }
}

std::shared_ptr<platform::Mesh> DeferredQuadMesh(std::vector<Vector3> vertices, QuadUvs uvs, const MapArea* area) {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->bounds = platform::Mesh::BoundsOf(vertices);
    std::optional<MapArea> mapArea;
    if (area != nullptr) {
        mapArea = *area;
        for (const Vector3& v : vertices)
            CheckMapUV(Vector2{(v.x - area->startX) / area->width, (v.z - area->startY) / area->height});
    }
    struct Arrays {
        std::vector<Vector3> vertices;
        QuadUvs uvs;
        std::optional<MapArea> area;
    };
    auto arrays = std::make_shared<Arrays>(Arrays{std::move(vertices), std::move(uvs), mapArea});
    mesh->Defer([arrays = std::move(arrays)](platform::Mesh& built) {
        const size_t quads = arrays->vertices.size() / 4;
        std::vector<int32_t> triangles;
        triangles.reserve(6 * quads);
        for (size_t q = 0; q < quads; ++q) {
            const auto a = static_cast<int32_t>(4 * q);
            for (const int32_t offset : {0, 3, 2, 0, 1, 3}) triangles.push_back(a + offset);
        }
        std::vector<Vector2> coords;
        arrays->uvs.AppendTo(coords);
        if (arrays->area) {
            const MapArea& map = *arrays->area;
            std::vector<Vector2> mapCoords;
            mapCoords.reserve(arrays->vertices.size());
            for (const Vector3& v : arrays->vertices)
                mapCoords.push_back(Vector2{(v.x - map.startX) / map.width, (v.z - map.startY) / map.height});
            built.uv2 = std::move(mapCoords);
        }
        built.vertices = std::move(arrays->vertices);
        built.triangles = std::move(triangles);
        built.uv = std::move(coords);
        built.RecalculateNormals();
    });
    return mesh;
}

namespace {

std::shared_ptr<platform::Mesh> OverlayMesh(const std::vector<MultiLayerTile>& quads, const MapArea* area) {
    std::vector<Vector3> vertices;
    vertices.reserve(4 * quads.size());
    QuadUvs uvs(quads.empty() ? std::array<Vector2, 4>{} : quads.front().uvs);
    uvs.Reserve(quads.size());
    for (const MultiLayerTile& q : quads) {
        vertices.insert(vertices.end(), q.vertices.begin(), q.vertices.end());
        uvs.Add(q.uvs);
    }
    return DeferredQuadMesh(std::move(vertices), std::move(uvs), area);
}

}  // namespace

std::shared_ptr<platform::Mesh> MultiLayerTileMeshMgr::CreateMesh() const { return OverlayMesh(m_quads, nullptr); }

std::shared_ptr<platform::Mesh> MultiLayerTileMeshMgr::CreateMeshWithUV2(float fMapWidth, float fMapHeight,
                                                                         float fMapStartX, float fMapStartY) const {
    const MapArea area{fMapWidth, fMapHeight, fMapStartX, fMapStartY};
    return OverlayMesh(m_quads, &area);
}

}  // namespace tolvane
