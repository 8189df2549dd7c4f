/*
 * Splits ground quads, collects a texture layer's quads by start vertex, and turns quad lists into
 * meshes. MultiLayerTileMeshMgr::Add records a quad and its index; CreateMesh and
 * CreateMeshWithUV2 pass the list in insertion order through OverlayMesh to a QuadMeshBuilder. The
 * builder packs the quads into compact arrays, and Build hands those to the mesh. Quads::Fill
 * expands them later and relies on reading them in the order Add wrote them, so the two must
 * change together.
 */
#include "mapgen/MultiLayerTile.h"

#include <algorithm>
#include <bit>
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
    // i steps along z towards corner 2, j along x towards corner 1; the fourth corner is not read.
    // With x from 0 to 8 and iSplits 4, dx is 2 and column 1 runs from 2 to 4. Positions are
    // computed from p0, not from the previous piece, so neighbours get their common edge from the
    // same expression.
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

// Start 12 is tile 3 and goes to the table; starts 5 and -4 go to the hash map. This choice must
// match the one in Add, or a stored quad would not be found.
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

void MultiLayerTileMeshMgr::SizeFor(int32_t n) {
    if (n <= 0 || m_byTile.size() >= static_cast<size_t>(n)) return;
    if (m_byTile.capacity() < static_cast<size_t>(n)) {
        std::vector<int32_t> sized;
        sized.reserve(static_cast<size_t>(n));
        sized.assign(m_byTile.begin(), m_byTile.end());
        m_byTile.swap(sized);
    }
    m_byTile.resize(static_cast<size_t>(n), -1);
}

bool MultiLayerTileMeshMgr::Add(int32_t iStartVertexIndex, const MultiLayerTile& quad) {
    const auto next = static_cast<int32_t>(m_quads.size());
    if (iStartVertexIndex >= 0 && iStartVertexIndex % 4 == 0) {
        const auto tile = static_cast<size_t>(iStartVertexIndex / 4);
        // At least doubles the table, so rising tiles do not reallocate it each time: tile 10 with
        // 6 slots gives max(11, 12) = 12. New slots must be -1, since 0 would point at the first
        // quad.
        if (tile >= m_byTile.size()) m_byTile.resize(std::max(tile + 1, 2 * m_byTile.size()), -1);
        if (m_byTile[tile] >= 0) return false;
        m_byTile[tile] = next;
    } else if (!m_otherStarts.emplace(iStartVertexIndex, next).second) {
        return false;
    }
    m_quads.push_back(quad);
    return true;
}

bool CheckMapUV(Vector2 uv) {
    // Written as a test for being inside, so that a NaN, which fails these comparisons, is
    // reported too. Exactly 0 and exactly 1 count as outside.
    if (uv.x > 0.0f && uv.x < 1.0f && uv.y > 0.0f && uv.y < 1.0f) return false;
    DebugCustom::LogError("uv Error");
    return true;
}

namespace {

// Compares bits, not values: 0.0 and -0.0 differ. A quad stored in short form therefore comes back
// exactly as it was given.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(Vector2 a, Vector2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }

// Must be called with i = 0, 1, 2 and so on without gaps: a new word is added only at multiples of
// 64, and the bit goes into the last word. Bit 64 becomes the lowest bit of the second word.
void SetBit(std::vector<uint64_t>& bits, size_t i, bool value) {
    if ((i & 63) == 0) bits.push_back(0);
    if (value) bits.back() |= uint64_t{1} << (i & 63);
}
bool Bit(const std::vector<uint64_t>& bits, size_t i) { return ((bits[i >> 6] >> (i & 63)) & 1u) != 0; }

}  // namespace

bool ToLevelQuad(const std::array<Vector3, 4>& c, LevelQuad& level) {
    if (!(SameBits(c[0].y, c[1].y) && SameBits(c[0].y, c[2].y) && SameBits(c[0].y, c[3].y) &&
          SameBits(c[0].x, c[2].x) && SameBits(c[1].x, c[3].x) && SameBits(c[0].z, c[1].z) && SameBits(c[2].z, c[3].z)))
        return false;
    level = {c[0].x, c[1].x, c[2].z, c[0].z, c[0].y};
    return true;
}

std::array<Vector3, 4> QuadCorners::Quad(size_t q) const {
    if (!Level(q)) return apart.at(q);
    const LevelQuad& flat = level[q];
    return {LevelQuadCorner(flat, 0), LevelQuadCorner(flat, 1), LevelQuadCorner(flat, 2), LevelQuadCorner(flat, 3)};
}

QuadMeshBuilder::QuadMeshBuilder(const std::array<Vector2, 4>& uvPattern, const MapArea* area) {
    m_quads.pattern = uvPattern;
    if (area != nullptr) m_quads.area = *area;
}

void QuadMeshBuilder::Reserve(size_t quads) {
    m_quads.patterned.reserve((quads + 63) / 64);
    if (m_quads.shared) return;
    m_quads.level.reserve((quads + 63) / 64);
    m_quads.levelCorners.reserve(quads);
}

void QuadMeshBuilder::ShareCorners(std::shared_ptr<const QuadCorners> corners) {
    // Ignored once a quad has been added, because Fill takes either all corners from the shared
    // set or none.
    if (m_quads.count == 0) m_quads.shared = std::move(corners);
}

void QuadMeshBuilder::Add(const std::array<Vector3, 4>& c, const std::array<Vector2, 4>& uvs) {
    // The box as RecalculateBounds finds it: from the first vertex on.
    if (m_quads.count == 0) m_lo = m_hi = c[0];
    for (const Vector3& v : c) {
        m_lo = Vector3::Min(m_lo, v);
        m_hi = Vector3::Max(m_hi, v);
        if (m_quads.area) {
            const MapArea& map = *m_quads.area;
            CheckMapUV(Vector2{(v.x - map.startX) / map.width, (v.z - map.startY) / map.height});
        }
    }
    // With shared corners, c still feeds the box and the coordinate check but is not stored, so
    // the caller has to pass the same corners the shared set holds at this index.
    if (!m_quads.shared) {
        LevelQuad flat{};
        const bool level = ToLevelQuad(c, flat);
        SetBit(m_quads.level, m_quads.count, level);
        if (level) {
            m_quads.levelCorners.push_back(flat);
        } else {
            m_quads.otherCorners.push_back(c);
        }
    }
    const std::array<Vector2, 4>& pattern = m_quads.pattern;
    const bool patterned = SameBits(uvs[0], pattern[0]) && SameBits(uvs[1], pattern[1]) &&
                           SameBits(uvs[2], pattern[2]) && SameBits(uvs[3], pattern[3]);
    SetBit(m_quads.patterned, m_quads.count, patterned);
    if (!patterned) m_quads.otherUvs.push_back(uvs);
    ++m_quads.count;
}

std::shared_ptr<platform::Mesh> QuadMeshBuilder::Build() {
    auto mesh = std::make_shared<platform::Mesh>();
    if (m_quads.count > 0) mesh->bounds.SetMinMax(m_lo, m_hi);
    auto quads = std::make_shared<const Quads>(std::move(m_quads));
    // The moved-from state must not be reused, so a fresh one replaces it, keeping the pattern and
    // area but not the shared corners. With the count back at 0, the next Add restarts the box.
    m_quads = Quads{};
    m_quads.pattern = quads->pattern;
    m_quads.area = quads->area;
    mesh->Defer(std::move(quads));
    return mesh;
}

void QuadMeshBuilder::Quads::Fill(platform::Mesh& mesh) const {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int32_t> triangles;
    vertices.reserve(4 * count);
    uvs.reserve(4 * count);
    triangles.reserve(6 * count);
    // Cursors into the packed arrays, each moved on only when a quad of its kind turns up. If
    // quads 0 and 2 are level and 1 is not, quad 2 reads levelCorners[1].
    size_t nextLevel = 0;
    size_t nextOther = 0;
    size_t nextUvs = 0;
    for (size_t q = 0; q < count; ++q) {
        if (shared) {
            const std::array<Vector3, 4> corners = shared->Quad(q);
            vertices.insert(vertices.end(), corners.begin(), corners.end());
        } else if (Bit(level, q)) {
            const LevelQuad& flat = levelCorners[nextLevel++];
            for (size_t k = 0; k < 4; ++k) vertices.push_back(LevelQuadCorner(flat, k));
        } else {
            const std::array<Vector3, 4>& corners = otherCorners[nextOther++];
            vertices.insert(vertices.end(), corners.begin(), corners.end());
        }
        const std::array<Vector2, 4>& coords = Bit(patterned, q) ? pattern : otherUvs[nextUvs++];
        uvs.insert(uvs.end(), coords.begin(), coords.end());
        const auto a = static_cast<int32_t>(4 * q);
        // Both triangles share the diagonal from upper left to lower right. Quad 1 has a = 4 and
        // gives 4, 7, 6 and 4, 5, 7.
        for (const int32_t offset : {0, 3, 2, 0, 1, 3}) triangles.push_back(a + offset);
    }
    if (area) {
        std::vector<Vector2> mapCoords;
        mapCoords.reserve(vertices.size());
        for (const Vector3& v : vertices)
            mapCoords.push_back(Vector2{(v.x - area->startX) / area->width, (v.z - area->startY) / area->height});
        mesh.uv2 = std::move(mapCoords);
    }
    mesh.vertices = std::move(vertices);
    mesh.triangles = std::move(triangles);
    mesh.uv = std::move(uvs);
    // Normals are worked out from the vertices and triangles, so both must be in place first.
    mesh.RecalculateNormals();
}

namespace {

std::shared_ptr<platform::Mesh> OverlayMesh(const QuadList& quads, const MapArea* area) {
    // The first quad's coordinates serve as the pattern, so quads that share them cost one bit
    // each. An empty list has no front, hence the zero pattern.
    QuadMeshBuilder builder(quads.empty() ? std::array<Vector2, 4>{} : quads.front().uvs, area);
    builder.Reserve(quads.size());
    for (const MultiLayerTile& q : quads) builder.Add(q.vertices, q.uvs);
    return builder.Build();
}

}  // namespace

std::shared_ptr<platform::Mesh> MultiLayerTileMeshMgr::CreateMesh() const { return OverlayMesh(m_quads, nullptr); }

std::shared_ptr<platform::Mesh> MultiLayerTileMeshMgr::CreateMeshWithUV2(float fMapWidth, float fMapHeight,
                                                                         float fMapStartX, float fMapStartY) const {
    // A local is enough, as the builder copies the area into its own optional.
    const MapArea area{fMapWidth, fMapHeight, fMapStartX, fMapStartY};
    return OverlayMesh(m_quads, &area);
}

}  // namespace tolvane
