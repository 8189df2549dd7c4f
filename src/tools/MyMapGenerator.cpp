/*
 * Starts a cave map from an on-screen button and, separately, builds two mesh buffers. OnGUI calls
 * GenerateMap, which configures the generator on the same object before asking it for a map; the
 * two static mesh functions do not touch that generator.
 */
#include "tools/MyMapGenerator.h"

#include "mapgen/MapGenerator.h"
#include "platform/OnScreenGui.h"

namespace tolvane {

using platform::Vector2;
using platform::Vector3;

void MyMapGenerator::OnGUI() {
    if (platform::OnScreenGui::Button(platform::Rect{0.0f, 0.0f, 100.0f, 100.0f}, "GenMap")) GenerateMap();
}

void MyMapGenerator::GenerateMap() {
    if (!hasGameObject()) return;
    MapGenerator* gen = gameObject().GetComponent<MapGenerator>();
    if (!gen) return;
    gen->Init(width, height, squareSize, kBorderSize, kWalkableExpand);
    gen->CreateMap(nullptr);
}

MeshData MyMapGenerator::GenerateTerrainMesh(const std::vector<std::vector<float>>& heightMap, float s) {
    const auto w = static_cast<int32_t>(heightMap.size());
    const auto h = w > 0 ? static_cast<int32_t>(heightMap.front().size()) : 0;
    MeshData mesh(w, h);
    const float halfW = static_cast<float>(w - 1) / 2.0f;
    const float halfH = static_cast<float>(h - 1) / 2.0f;
    for (int32_t y = 0; y + 1 < h; ++y) {
        for (int32_t x = 0; x + 1 < w; ++x) {
            // Cells are numbered row by row and own four vertices each: with w = 4, the cell x =
            // 1, y = 2 is number 2 * 3 + 1 = 7 and starts at vertex 28.
            const int32_t b = 4 * (y * (w - 1) + x);
            const float top = halfH - static_cast<float>(y) * s;
            const float bottom = halfH - static_cast<float>(y + 1) * s;
            const float left = -halfW + static_cast<float>(x) * s;
            const float right = -halfW + static_cast<float>(x + 1) * s;
            const auto& column = heightMap[static_cast<size_t>(x)];
            // The first column sets h; where a later column is shorter, the missing sample counts
            // as height 0.
            const float g = static_cast<size_t>(y) < column.size() ? column[static_cast<size_t>(y)] : 0.0f;
            auto& v = mesh.vertices;
            v[static_cast<size_t>(b)] = Vector3{left, g, top};
            v[static_cast<size_t>(b + 1)] = Vector3{right, g, top};
            v[static_cast<size_t>(b + 2)] = Vector3{left, g, bottom};
            v[static_cast<size_t>(b + 3)] = Vector3{right, g, bottom};
            // Both triangles share the diagonal from b to b + 3 and, for a positive s, run
            // clockwise with x to the right and z upward.
            mesh.AddTriangle(b, b + 3, b + 2);
            mesh.AddTriangle(b, b + 1, b + 3);
        }
    }
    mesh.m_fSquareSize = s;
    mesh.m_iGridRows = h;
    mesh.m_iGridCols = w;
    return mesh;
}

// Replaces the vertices, the triangles and the first texture coordinate set; the buffer's other
// fields stay as they are.
void MyMapGenerator::Test(MeshData& meshData) {
    meshData.vertices = {Vector3{0, 0, 0}, Vector3{100, 0, 0}, Vector3{0, 100, 0}, Vector3{100, 100, 0}};
    meshData.triangles = {0, 2, 1, 2, 3, 1};
    meshData.uvs[0] = {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}};
    // The quad's normals all face -z; the buffer has no place for them.
}

}  // namespace tolvane
