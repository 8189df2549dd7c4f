/*
 * Turns a framed grid of floor and wall cells into the ground, wall and collider meshes of a cave
 * map. Groups of four neighbouring cells are classed as squares by which corners are floor, and
 * the floor part of each is triangulated into a flat mesh that serves to find the outlines. The
 * outlines become upright walls or 2D edge colliders, while the ground itself is built apart, as
 * four small tiles per square. Both halves read the same square grid, so it has to stand until the
 * ground is built. The painter then colours the tiles, and the finished meshes go to the layer
 * objects last.
 */
#include "mapgen/MeshGenerator.h"

#include <utility>

#include "core/DebugCustom.h"
#include "mapgen/CustomTerrain.h"
#include "mapgen/Noise.h"
#include "platform/MeshComponents.h"

namespace tolvane {

using platform::Vector3;

namespace {

// Emptied with its memory given back (clearing keeps it).
template <class T>
void Free(T& v) {
    // Swapping with an empty temporary hands the old block to that temporary, which frees it at
    // the end of the statement.
    T().swap(v);
}

// For each configuration, the points of the square that leave the floor: a
// corner whose cell is not floor, an edge midpoint with neither corner on the
// floor, the centre with at most one corner on the floor.
constexpr uint32_t Points(std::initializer_list<int> points) {
    // Point p becomes bit p, so the points 0 and 8 give 1 + 256 = 257.
    uint32_t mask = 0;
    for (const int p : points) mask |= 1u << p;
    return mask;
}

// Indexed by configuration. The points run row by row from the top left: 0 to 2 along the top, 3
// to 5 through the middle with 4 as the centre, 6 to 8 along the bottom. Configuration 1 has floor
// at the bottom left alone, so 6 and the midpoints beside it, 3 and 7, stay down and the other six
// are listed.
constexpr std::array<uint32_t, 16> kRaisedPoints = {
    Points({0, 1, 2, 3, 4, 5, 6, 7, 8}),  // 0
    Points({0, 1, 2, 4, 5, 8}),           // 1
    Points({0, 1, 2, 3, 4, 6}),           // 2
    Points({0, 1, 2}),                    // 3
    Points({0, 3, 4, 6, 7, 8}),           // 4
    Points({0, 8}),                       // 5
    Points({0, 3, 6}),                    // 6
    Points({0}),                          // 7
    Points({2, 4, 5, 6, 7, 8}),           // 8
    Points({2, 5, 8}),                    // 9
    Points({2, 6}),                       // 10
    Points({2}),                          // 11
    Points({6, 7, 8}),                    // 12
    Points({8}),                          // 13
    Points({6}),                          // 14
    0,                                    // 15
};

}  // namespace

// Places a node on each cell, centred on the origin, and then derives one square from each group
// of four nodes. Each node also carries the midpoints above it and to its right, so neighbouring
// squares can share the midpoint on their common side.
void MeshGenerator::SquareGrid::Build(const IntGrid& map, float squareSize) {
    const int32_t nx = map.GetLength(0);
    const int32_t ny = map.GetLength(1);
    // The nodes span nx - 1 steps. With 3 cells and a square size of 3 the half width is 3, and
    // the nodes stand at -3, 0 and 3.
    const float halfWidth = static_cast<float>(nx - 1) * squareSize / 2.0f;
    const float halfHeight = static_cast<float>(ny - 1) * squareSize / 2.0f;
    m_nodes.Assign(nx, ny);
    for (int32_t x = 0; x < nx; ++x) {
        for (int32_t y = 0; y < ny; ++y) {
            const Vector3 pos{static_cast<float>(x) * squareSize - halfWidth, 0.0f,
                              static_cast<float>(y) * squareSize - halfHeight};
            BigNode& node = m_nodes(x, y);
            node.position = pos;
            node.iMapValue = map(x, y);
            // Active means not floor, so border cells count as active along with walls.
            node.active = node.iMapValue != 0;
            node.above.position = pos + Vector3{0.0f, 0.0f, squareSize / 2.0f};
            node.right.position = pos + Vector3{squareSize / 2.0f, 0.0f, 0.0f};
        }
    }
    // A square needs a node on each side, so there is one square fewer than cells in both
    // directions.
    m_configurations.Assign(nx - 1, ny - 1);
    for (int32_t x = 0; x < nx - 1; ++x) {
        for (int32_t y = 0; y < ny - 1; ++y) {
            const BigNode& topLeft = m_nodes(x, y + 1);
            const BigNode& topRight = m_nodes(x + 1, y + 1);
            const BigNode& bottomRight = m_nodes(x + 1, y);
            const BigNode& bottomLeft = m_nodes(x, y);
            // One bit per floor corner: 8 top left, 4 top right, 2 bottom right, 1 bottom left.
            // Floor along the bottom gives 2 + 1 = 3, four floor corners give 15 and four walls
            // give 0.
            int32_t configuration = 0;
            if (!topLeft.active) configuration += 8;
            if (!topRight.active) configuration += 4;
            if (!bottomRight.active) configuration += 2;
            if (!bottomLeft.active) configuration += 1;
            // A single corner above 1 makes the whole square a border square, whatever floor
            // pattern its other corners gave.
            if (topLeft.iMapValue > 1 || topRight.iMapValue > 1 || bottomRight.iMapValue > 1 ||
                bottomLeft.iMapValue > 1) {
                configuration = eMapBoarderExpand;
            }
            m_configurations(x, y) = configuration;
        }
    }
}

// Marks solid squares around (i, j) as walkable margin, so that they get ground tiles as well.
// With a width of 5 it visits an 11 by 11 block less its middle row and column, 100 squares. The
// squares skipped here can still be marked by a call for a neighbour.
void MeshGenerator::ExpandWalkableGrid(int32_t i, int32_t j) {
    const int32_t e = WalkableGridExpandWidth;
    for (int32_t k = -e; k <= e; ++k) {
        for (int32_t l = -e; l <= e; ++l) {
            // Both offsets non-zero: the row and the column through the
            // square itself stay as they are.
            if (k == 0 || l == 0) continue;
            const int32_t x = i + l;
            const int32_t y = j + k;
            // Near the edge of the grid the block reaches past it, and those positions are
            // dropped.
            if (!squareGrid->squares.Contains(x, y)) continue;
            int32_t& configuration = squareGrid->Configuration(x, y);
            // Squares with a floor pattern keep it, since their outline and heights depend on it.
            // A border square turned into margin here escapes the reset to 0 that GenerateMesh
            // does later.
            if (configuration == 0 || configuration == eMapBoarderExpand) configuration = eWalkableExpand;
        }
    }
}

// Runs the whole build for one map. The order matters: outlines need the triangles, the ground
// needs the final configurations, the paint needs the ground, and the collider needs the mesh that
// UpdateMesh puts on the first layer.
void MeshGenerator::GenerateMesh(const AutoSceneCfgInfo* cfg, int32_t iWalkableGridExpandWidth, const IntGrid& map,
                                 float fSquareSize, int32_t iBoader,
                                 std::shared_ptr<std::vector<int32_t>> iBaseBrushBlock,
                                 std::shared_ptr<FloatGrid> /*recoverBrushNoiseMap*/,
                                 std::shared_ptr<MapGameObjeInfoList> decorations) {
    WalkableGridExpandWidth = iWalkableGridExpandWidth;
    triangleDictionary.clear();
    outlines.clear();
    AllOutlines.clear();
    checkedVertices.clear();

    // The new ground is built in the memory of the previous one, instead of
    // asking the system for more, when nothing else holds the previous one.
    // Its paint and noise are let go now, not once the new ground takes its
    // place: on a large map they are tens of megabytes on top of the square
    // grid and the outline mesh built next.
    std::shared_ptr<TileMeshData> previous = std::move(meshdata);
    // The painter is unbound before the count is read, so that a reference it holds does not rule
    // out reusing the memory.
    CustomTerrain::GetInstance().InitTileLayerBase(0, nullptr);
    // A first build has a null pointer with a count of 0; resetting it does nothing and BuildMesh
    // then allocates afresh.
    if (previous.use_count() != 1) previous.reset();
    if (previous) previous->ReleasePaint();
    m_brushNoiseMap.reset();
    // A square grid still standing (one given to the builder) is made anew
    // in its own memory.
    if (squareGrid) {
        squareGrid->Build(map, fSquareSize);
    } else {
        squareGrid = std::make_unique<SquareGrid>(map, fSquareSize);
    }
    vertices.clear();
    triangles.clear();
    iWillToTriangelSqure = 0;

    SquareGrid& grid = *squareGrid;
    const int32_t sx = grid.squares.GetLength(0);
    const int32_t sy = grid.squares.GetLength(1);
    for (int32_t x = 0; x < sx; ++x) {
        for (int32_t y = 0; y < sy; ++y) {
            const int32_t configuration = grid.Configuration(x, y);
            // Only the patterns 1 to 15 have floor to triangulate.
            if (configuration > 0 && configuration < 16) TriangulateSquare(grid.squares(x, y));
            // Keeps to squares whose four cells lie inside a band of iBoader cells. With a band of
            // 7 and 64 cells there are 63 squares; x runs from 7 to 55 and touches the cells 7 to
            // 56, the layout itself.
            const bool inside = x >= iBoader && x < sx - iBoader && y >= iBoader && y < sy - iBoader;
            // Margin squares are left out as a source, otherwise the margin would grow from itself
            // as the pass moves on.
            if (inside && configuration != 0 && configuration != eWalkableExpand) ExpandWalkableGrid(x, y);
        }
    }

    for (int32_t x = 0; x < sx; ++x) {
        for (int32_t y = 0; y < sy; ++y) {
            int32_t& configuration = grid.Configuration(x, y);
            // Border squares that no margin reached become empty. This has to wait until the first
            // pass is over, since a later square may still claim them.
            if (configuration == eMapBoarderExpand) configuration = 0;
            // BuildMesh skips the same zero squares, so this count fixes how many tiles it has
            // room for.
            if (configuration != 0) ++iWillToTriangelSqure;
        }
    }

    // Either branch must run before the triangles and their lookup are freed below.
    if (is2D) {
        Generate2DColliders();
    } else {
        CreateWallMesh(cfg);
    }
    // The outline mesh has given its outlines: what was kept to find them
    // (its triangles, by vertex too, and the marks of the walk) is on a large
    // map a hundred megabytes more while the ground is built beside it. The
    // vertices stay, the points the outlines name.
    Free(triangles);
    triangleDictionary.Release();
    Free(checkedVertices);
    // The vertices grew by doubling while the squares were walked: up to
    // half of their block is room no vertex takes.
    vertices.shrink_to_fit();

    // Taken after both passes, so the copy holds the margin and no border marks. It outlives the
    // square grid, which is dropped once the ground is built.
    tileConfiguration = std::make_shared<IntGrid>(grid.Configurations());

    UpdateTerrainMaterial();

    squareSize = fSquareSize;
    // Each square is split into two by two small tiles, hence twice the squares in each direction.
    iTileRows = 2 * sx;
    iTileCols = 2 * sy;
    // The previous ground is moved in, because BuildMesh reuses it only when its own parameter is
    // the sole owner.
    meshdata = BuildMesh(iWillToTriangelSqure, tileConfiguration, fSquareSize, std::move(previous));
    // The squares have given the ground its tiles; nothing reads them after.
    // On a large map they are a hundred megabytes held beside the ground's
    // engine meshes at the build's peak and for as long as the map stands.
    squareGrid.reset();
    CustomTerrain& painter = CustomTerrain::GetInstance();
    painter.InitTileLayerBase(0, meshdata);
    // The ground collider takes this map's ground once it is built (below),
    // not the mesh its holder still shows from the previous map.
    meshdata->m_AllMultiLayerMesh.clear();

    PaintWall(fSquareSize, 1);
    // With fewer than three layers the noise is still made, from default settings.
    const SplatSetting noise = LayerMeshes.size() > 2 ? LayerMeshes[2].SelfNoise : SplatSetting{};
    m_brushNoiseMap = std::make_shared<FloatGrid>(
        Noise::CalcNoise(iTileCols, iTileRows, static_cast<float>(noise.OffsetX), static_cast<float>(noise.OffsetY),
                         static_cast<float>(noise.Scale), tileConfiguration.get(), true));
    PaintNoiseMap(2, meshdata.get(), *m_brushNoiseMap);
    CalcWalkablePath(*meshdata, 3);

    // A restored map keeps its saved base paint and decorations.
    if (iBaseBrushBlock) {
        painter.RecoverTileLayerBaseBlock(iBaseBrushBlock);
    } else {
        // A new block in the memory of the last one when nothing else holds
        // it: on a large map the block is past the size the system hands out
        // afresh, page by page, every time it is asked for.
        if (m_iBaseBrushBlock && m_iBaseBrushBlock.use_count() == 1) {
            iBaseBrushBlock = std::move(m_iBaseBrushBlock);
            // Emptying first makes the resize write zeros everywhere; a resize alone would keep
            // the old paint in the entries that remain.
            iBaseBrushBlock->clear();
            ReserveExactly(*iBaseBrushBlock, 4 * painter.mTiles.size());
            iBaseBrushBlock->resize(4 * painter.mTiles.size());
        }
        painter.GetTileLayerBaseBlock(iBaseBrushBlock);
    }
    m_iBaseBrushBlock = std::move(iBaseBrushBlock);
    // New decorations are laid out once the scene has measured their
    // resources; a restored map takes its saved ones over.
    m_lstBorderGameObjects = std::make_shared<MapGameObjeInfoList>();
    if (decorations) UpdateBoaderGameObjects(*meshdata, cfg, std::move(decorations));

    UpdateMesh(*meshdata);
    // This follows UpdateMesh, which has just put the new ground on the filter of layer 0; earlier
    // the filter would still show the previous map.
    if (!LayerMeshes.empty() && LayerMeshes[0].m_mesh) {
        if (auto* collider = LayerMeshes[0].m_mesh->GetComponent<platform::MeshCollider>()) {
            if (auto* filter = LayerMeshes[0].m_mesh->GetComponent<platform::MeshFilter>())
                collider->sharedMesh = filter->mesh;
        }
    }
}

// Drops what a build made, down to the engine meshes, and leaves the builder ready for another
// GenerateMesh, which makes a new square grid when none stands.
void MeshGenerator::ReleaseMap() {
    // The painter is told while the ground still exists, since it is named by its address.
    // HasInstance is asked first, so that a release does not go through GetInstance when there is
    // no painter.
    if (meshdata && CustomTerrain::HasInstance()) CustomTerrain::GetInstance().Release(meshdata.get());
    meshdata.reset();
    squareGrid.reset();
    Free(vertices);
    Free(triangles);
    triangleDictionary.Release();
    Free(outlines);
    Free(AllOutlines);
    Free(checkedVertices);
    Free(m_lstSimpledWallLines);
    Free(m_lstAllWallLines);
    iWillToTriangelSqure = 0;
    iTileRows = 0;
    iTileCols = 0;
    tileConfiguration.reset();
    m_brushNoiseMap.reset();
    m_iBaseBrushBlock.reset();
    // An empty list takes the place of the old one, so the pointer is not null between maps.
    m_lstBorderGameObjects = std::make_shared<MapGameObjeInfoList>();
    // The filters and colliders share ownership of their meshes, so both must be cleared before
    // the memory can go.
    const auto letGo = [](const std::shared_ptr<platform::GameObject>& holder) {
        if (!holder) return;
        if (auto* filter = holder->GetComponent<platform::MeshFilter>()) filter->mesh = nullptr;
        if (auto* collider = holder->GetComponent<platform::MeshCollider>()) collider->sharedMesh = nullptr;
    };
    letGo(walls);
    for (const LayerMesh& layer : LayerMeshes) letGo(layer.m_mesh);
    if (hasGameObject()) gameObject().RemoveComponents<platform::EdgeCollider2D>();
}

// Switches the layers off first and turns them on again only when there is a texture for each.
// With a null list, or one shorter than the layers, they stay hidden with a threshold of 1000.
void MeshGenerator::SetLayerData(const std::vector<std::shared_ptr<platform::Texture2D>>* tex,
                                 const std::vector<float>& fHeightCmp) {
    for (LayerMesh& layer : LayerMeshes) {
        if (auto* renderer = RendererOf(layer)) renderer->enabled = false;
        layer.m_heightCompare = 1000.0f;
    }
    if (tex == nullptr) {
        DebugCustom::LogError("SetLayerData Error");
        return;
    }
    if (tex->size() >= LayerMeshes.size()) {
        for (size_t i = 0; i < LayerMeshes.size(); ++i) {
            LayerMesh& layer = LayerMeshes[i];
            layer.m_Texture = (*tex)[i];
            // A missing threshold leaves the layer unpainted by noise.
            layer.m_heightCompare = i < fHeightCmp.size() ? fHeightCmp[i] : 1000.0f;
            if (auto* renderer = RendererOf(layer)) renderer->enabled = true;
        }
    }
    if (LayerMeshes.empty()) return;
    LayerMesh& last = LayerMeshes.back();
    last.m_AlphaTexture = std::make_shared<platform::Texture2D>(512, 512, platform::TextureFormat::RGBA32, true);
    const size_t lastIndex = LayerMeshes.size() - 1;
    // The last layer's splats start at its own texture and run on into the surplus. With 3 layers
    // and 5 textures, lastIndex is 2 and the splats 0, 1 and 2 take the textures 2, 3 and 4.
    for (size_t j = 0; j < last.Splattings.size() && lastIndex + j < tex->size(); ++j)
        last.Splattings[j].SplatText = (*tex)[lastIndex + j];
}

// Hands each layer's texture to the painter, even for a layer without a renderer, and then fills
// the shared material where there is one. A layer without splats gets its main texture alone.
void MeshGenerator::UpdateTerrainMaterial() {
    CustomTerrain& painter = CustomTerrain::GetInstance();
    for (size_t i = 0; i < LayerMeshes.size(); ++i) {
        const LayerMesh& layer = LayerMeshes[i];
        painter.setMaterial(static_cast<int32_t>(i), layer.m_Texture.get());
        painter.InitTexCoord();
        platform::MeshRenderer* renderer = RendererOf(layer);
        const auto shared = renderer ? renderer->sharedMaterial() : nullptr;
        if (!shared) continue;
        platform::Material& material = *shared;
        material.setMainTexture(layer.m_Texture);
        if (layer.Splattings.empty()) continue;
        material.SetTexture("_Control", layer.m_AlphaTexture);
        // Splat 0 is not bound here: for the last layer SetLayerData gives it the same texture as
        // the main one. A missing splat is set to null, which clears one left from before.
        material.SetTexture("_Splat1", layer.Splattings.size() > 1 ? layer.Splattings[1].SplatText : nullptr);
        material.SetTexture("_Splat2", layer.Splattings.size() > 2 ? layer.Splattings[2].SplatText : nullptr);
    }
}

void MeshGenerator::UpdateMesh(const TileMeshData& meshData) {
    // Layer 0 shows the ground. The others are emptied first, so that a layer without an overlay
    // on this map does not keep the mesh of the last one.
    for (size_t i = 0; i < LayerMeshes.size(); ++i) {
        if (platform::MeshFilter* filter = FilterOf(LayerMeshes[i]))
            filter->mesh = i == 0 ? meshData.CreateMesh(false) : nullptr;
    }
    const float w = squareSize * static_cast<float>(iTileCols / 2);
    const float h = squareSize * static_cast<float>(iTileRows / 2);
    for (const auto& [layerIndex, overlay] : meshData.m_AllMultiLayerMesh) {
        // An overlay whose index has no layer is passed over.
        if (layerIndex < 0 || static_cast<size_t>(layerIndex) >= LayerMeshes.size()) continue;
        const LayerMesh& layer = LayerMeshes[static_cast<size_t>(layerIndex)];
        platform::MeshFilter* filter = FilterOf(layer);
        if (filter == nullptr) continue;
        filter->mesh = layer.AlphaLayer ? overlay.CreateMeshWithUV2(w, h, -w / 2, -h / 2) : overlay.CreateMesh();
    }
    UpdateTerrainMaterial();
}

// Lists the floor part of the square as a polygon, clockwise seen from above, with midpoints where
// floor meets wall. In 5 and 10 the floor corners lie diagonally opposite, and one six-sided
// polygon joins them through the centre, which matches the low centre in kRaisedPoints.
void MeshGenerator::TriangulateSquare(const Square& sq) {
    switch (sq.configuration) {
        case 1: MeshFromPoints({sq.centreLeft, sq.centreBottom, sq.bottomLeft}); break;
        case 2: MeshFromPoints({sq.bottomRight, sq.centreBottom, sq.centreRight}); break;
        case 3: MeshFromPoints({sq.centreRight, sq.bottomRight, sq.bottomLeft, sq.centreLeft}); break;
        case 4: MeshFromPoints({sq.topRight, sq.centreRight, sq.centreTop}); break;
        case 5:
            MeshFromPoints({sq.centreTop, sq.topRight, sq.centreRight, sq.centreBottom, sq.bottomLeft, sq.centreLeft});
            break;
        case 6: MeshFromPoints({sq.centreTop, sq.topRight, sq.bottomRight, sq.centreBottom}); break;
        case 7: MeshFromPoints({sq.centreTop, sq.topRight, sq.bottomRight, sq.bottomLeft, sq.centreLeft}); break;
        case 8: MeshFromPoints({sq.topLeft, sq.centreTop, sq.centreLeft}); break;
        case 9: MeshFromPoints({sq.topLeft, sq.centreTop, sq.centreBottom, sq.bottomLeft}); break;
        case 10:
            MeshFromPoints({sq.topLeft, sq.centreTop, sq.centreRight, sq.bottomRight, sq.centreBottom, sq.centreLeft});
            break;
        case 11: MeshFromPoints({sq.topLeft, sq.centreTop, sq.centreRight, sq.bottomRight, sq.bottomLeft}); break;
        case 12: MeshFromPoints({sq.topLeft, sq.topRight, sq.centreRight, sq.centreLeft}); break;
        case 13: MeshFromPoints({sq.topLeft, sq.topRight, sq.centreRight, sq.centreBottom, sq.bottomLeft}); break;
        case 14: MeshFromPoints({sq.topLeft, sq.topRight, sq.bottomRight, sq.centreBottom, sq.centreLeft}); break;
        case 15: MeshFromPoints({sq.topLeft, sq.topRight, sq.bottomRight, sq.bottomLeft}); break;
        default: break;  // 0, the walkable margin and the border add nothing
    }
}

// Vertices are numbered before the triangles are made, since CreateTriangle reads the numbers. A
// polygon of n points gives n - 2 triangles, so the six points of configuration 5 give four.
void MeshGenerator::MeshFromPoints(std::initializer_list<Node*> points) {
    AssignVertices(points);
    const std::vector<Node*> p(points);
    // A fan from the first point.
    for (size_t i = 2; i < p.size() && i < 6; ++i) CreateTriangle(p[0], p[i - 1], p[i]);
}

void MeshGenerator::AssignVertices(std::initializer_list<Node*> points) {
    for (Node* point : points) {
        // An index of -1 means the node has no vertex yet. A node shared by neighbouring squares
        // keeps its first number, and that is what lets IsOutlineEdge see that their triangles
        // touch.
        if (point->vertexIndex != -1) continue;
        point->vertexIndex = static_cast<int32_t>(vertices.size());
        vertices.push_back(point->position);
        triangleDictionary.AddVertex();
    }
}

// The corners must enter the index list before the lookup is filled, because the triangle's number
// is worked out from the list's length: 15 indices make it number 4, the fifth.
void MeshGenerator::CreateTriangle(Node* a, Node* b, Node* c) {
    triangles.push_back(a->vertexIndex);
    triangles.push_back(b->vertexIndex);
    triangles.push_back(c->vertexIndex);
    const Triangle triangle(a->vertexIndex, b->vertexIndex, c->vertexIndex);
    AddTriangleToDictionary(triangle.vertexIndexA, triangle);
    AddTriangleToDictionary(triangle.vertexIndexB, triangle);
    AddTriangleToDictionary(triangle.vertexIndexC, triangle);
}

void MeshGenerator::AddTriangleToDictionary(int32_t vertexIndexKey, const Triangle& /*triangle*/) {
    if (vertexIndexKey < 0) return;
    // The triangle is the last one whose corners went into the index list.
    triangleDictionary.Add(vertexIndexKey, static_cast<uint32_t>(triangles.size() / 3 - 1));
}

// Keeps the first kInPlace triangles of a vertex in a fixed slot and the rest in a side table. The
// count covers both, so it also tells whether the side table has entries.
void MeshGenerator::VertexTriangles::Add(int32_t vertex, uint32_t t) {
    while (m_vertices.size() <= static_cast<size_t>(vertex)) m_vertices.emplace_back();
    InPlace& own = m_vertices[static_cast<size_t>(vertex)];
    if (own.count < kInPlace) {
        own.triangles[own.count] = t;
    } else {
        m_more[vertex].push_back(t);
    }
    ++own.count;
}

// Starts a walk at each unvisited vertex that lies on an outline and closes the loop by repeating
// its first vertex, for example 4, 5, 9, 4. It appends to the outline lists, so GenerateMesh
// empties them beforehand. Vertices inside the floor find no outline edge and are passed over.
void MeshGenerator::CalculateMeshOutlines() {
    checkedVertices.assign(vertices.size(), 0);
    for (int32_t v = 0; v < static_cast<int32_t>(vertices.size()); ++v) {
        if (checkedVertices[static_cast<size_t>(v)] != 0) continue;
        const int32_t next = GetConnectedOutlineVertex(v);
        if (next == -1) continue;
        // Marked before the walk, so that the walk ends beside the start instead of stepping onto
        // it.
        checkedVertices[static_cast<size_t>(v)] = 1;
        outlines.push_back({v});
        FollowOutline(next, static_cast<int32_t>(outlines.size()) - 1);
        outlines.back().push_back(v);
    }
    // Copied before simplifying, so AllOutlines keeps each vertex of the walls.
    for (const auto& outline : outlines) AllOutlines.push_back(outline);
    if (bSimpleWallMesh) SimplifyMeshOutlines();
}

// Looks through the triangles around the vertex for an unvisited corner joined to it by an outline
// edge, and gives -1 when there is none. The marks keep a walk from turning back.
int32_t MeshGenerator::GetConnectedOutlineVertex(int32_t vertexIndex) const {
    int32_t connected = -1;
    triangleDictionary.ForEach(vertexIndex, triangles, [&](const VertexTriangles::Corners& corners) {
        for (const int32_t u : corners) {
            if (u == vertexIndex) continue;
            if (static_cast<size_t>(u) < checkedVertices.size() && checkedVertices[static_cast<size_t>(u)] != 0)
                continue;
            if (IsOutlineEdge(vertexIndex, u)) {
                connected = u;
                return true;
            }
        }
        return false;
    });
    return connected;
}

// An edge is on the outline when exactly one triangle holds both ends. A lone square of
// configuration 15 is cut from top left to bottom right: that diagonal is in two triangles and is
// inner, while each side is in one. Two vertices with no triangle in common give 0 and also fail.
bool MeshGenerator::IsOutlineEdge(int32_t vertexA, int32_t vertexB) const {
    int32_t shared = 0;
    triangleDictionary.ForEach(vertexA, triangles, [&](const VertexTriangles::Corners& corners) {
        if (corners[0] == vertexB || corners[1] == vertexB || corners[2] == vertexB) ++shared;
        return shared > 1;
    });
    return shared == 1;
}

// Ends when the current vertex has no unvisited outline neighbour; the caller adds the closing
// vertex.
void MeshGenerator::FollowOutline(int32_t vertexIndex, int32_t outlineIndex) {
    // Walked as a loop: an outline can be thousands of vertices long.
    while (vertexIndex != -1) {
        outlines[static_cast<size_t>(outlineIndex)].push_back(vertexIndex);
        checkedVertices[static_cast<size_t>(vertexIndex)] = 1;
        vertexIndex = GetConnectedOutlineVertex(vertexIndex);
    }
}

// Drops vertices in the middle of straight runs. For points at x = 0, 3 and 6 before a turn, the
// first two steps are both -3, so the point at 3 goes. A step of another length is kept even in
// the same direction.
void MeshGenerator::SimplifyMeshOutlines() {
    for (auto& outline : outlines) {
        std::vector<int32_t> retained;
        Vector3 previous = Vector3::zero;
        const size_t n = outline.size();
        // The last entry repeats the first, so its step is zero and differs from the one before.
        // It is therefore kept, and the loop stays closed.
        for (size_t i = 0; i < n; ++i) {
            const Vector3 step =
                vertices[static_cast<size_t>(outline[i])] - vertices[static_cast<size_t>(outline[(i + 1) % n])];
            if (step == previous) continue;  // same direction and length as the step before
            retained.push_back(outline[i]);
            previous = step;
        }
        outline = std::move(retained);
    }
}

// Raises a strip of quads along the outlines and records their segments as wall lines. For a 2D
// dungeon the wall object is hidden and no outlines are worked out.
void MeshGenerator::CreateWallMesh(const AutoSceneCfgInfo* cfg) {
    if (cfg != nullptr && cfg->Is2DDungeon) {
        if (walls) walls->SetActive(false);
        return;
    }
    if (walls) walls->SetActive(true);
    m_lstSimpledWallLines.clear();
    m_lstAllWallLines.clear();
    CalculateMeshOutlines();
    CreateAllWallLines();

    auto mesh = std::make_shared<platform::Mesh>();
    // Subtracted from the outline points below, so the second pair of each quad lies at their
    // height less kWallHeight.
    const Vector3 down{0.0f, kWallHeight, 0.0f};
    for (const auto& outline : outlines) {
        for (size_t i = 0; i + 1 < outline.size(); ++i) {
            const Vector3 a = vertices[static_cast<size_t>(outline[i])];
            const Vector3 b = vertices[static_cast<size_t>(outline[i + 1])];
            // Each segment has four vertices of its own, so the second one starts at 4 and uses 4
            // to 7: two outline points, then the two shifted ones.
            const auto q = static_cast<int32_t>(mesh->vertices.size());
            mesh->vertices.insert(mesh->vertices.end(), {a, b, a - down, b - down});
            m_lstSimpledWallLines.push_back({a, b, -1});
            // Both faces: the wall is seen from either side.
            mesh->triangles.insert(mesh->triangles.end(),
                                   {q, q + 1, q + 2, q + 1, q + 3, q + 2, q, q + 2, q + 1, q + 1, q + 2, q + 3});
        }
    }
    mesh->RecalculateBounds();
    // Without a wall object the mesh is dropped, but the wall lines have been filled by now.
    if (!walls) return;
    if (auto* filter = walls->GetComponent<platform::MeshFilter>()) filter->mesh = mesh;
    if (auto* collider = walls->GetComponent<platform::MeshCollider>()) collider->sharedMesh = mesh;
}

// Works from the outlines before simplifying, so a long straight wall gives many short lines here
// against one in the simplified list. It needs CalculateMeshOutlines to have run.
void MeshGenerator::CreateAllWallLines() {
    for (const auto& outline : AllOutlines) {
        for (size_t i = 0; i + 1 < outline.size(); ++i)
            m_lstAllWallLines.push_back(
                {vertices[static_cast<size_t>(outline[i])], vertices[static_cast<size_t>(outline[i + 1])], -1});
    }
}

void MeshGenerator::Generate2DColliders() {
    // Colliders of the previous map go first, otherwise each build would add its own to them.
    if (hasGameObject()) gameObject().RemoveComponents<platform::EdgeCollider2D>();
    CalculateMeshOutlines();
    if (!hasGameObject()) return;
    for (const auto& outline : outlines) {
        auto& collider = gameObject().AddComponent<platform::EdgeCollider2D>();
        collider.points.reserve(outline.size());
        for (const int32_t v : outline) {
            const Vector3 p = vertices[static_cast<size_t>(v)];
            // The map lies in the x and z plane, so z becomes the second coordinate in 2D.
            collider.points.push_back({p.x, p.z});
        }
    }
}

// Null both without a layer object and without the component, so callers have a single case to
// test.
platform::MeshRenderer* MeshGenerator::RendererOf(const LayerMesh& layer) {
    return layer.m_mesh ? layer.m_mesh->GetComponent<platform::MeshRenderer>() : nullptr;
}

platform::MeshFilter* MeshGenerator::FilterOf(const LayerMesh& layer) {
    return layer.m_mesh ? layer.m_mesh->GetComponent<platform::MeshFilter>() : nullptr;
}

// Builds the ground from the squares whose configuration is not 0, four tiles each with four
// vertices of their own. It first counts the walkable tiles, so that room for them is reserved
// once.
std::shared_ptr<TileMeshData> MeshGenerator::BuildMesh(int32_t iWillToTriangelSqure,
                                                       std::shared_ptr<const IntGrid> tileConfiguration,
                                                       float squareSize, std::shared_ptr<TileMeshData> recycled) {
    // The old ground's contents are moved into the new object only when no one else holds them; a
    // null or shared one leads to a fresh allocation.
    auto data =
        recycled && recycled.use_count() == 1
            ? std::make_shared<TileMeshData>(4 * iWillToTriangelSqure, tileConfiguration, squareSize, m_iSplitCount,
                                             std::move(*recycled))
            : std::make_shared<TileMeshData>(4 * iWillToTriangelSqure, tileConfiguration, squareSize, m_iSplitCount);
    recycled.reset();
    if (!squareGrid) return data;
    SquareGrid& grid = *squareGrid;
    const SquareGrid::Squares& squares = grid.squares;
    // A small tile is walkable when its own outer corner of the square is floor.
    size_t walkable = 0;
    for (int32_t x = 0; x < squares.GetLength(0); ++x) {
        for (int32_t y = 0; y < squares.GetLength(1); ++y) {
            if (grid.Configuration(x, y) == 0) continue;
            const Square sq = squares(x, y);
            for (const BigNode* corner : {sq.topLeft, sq.topRight, sq.bottomLeft, sq.bottomRight})
                if (!corner->active) ++walkable;
        }
    }
    data->ReserveWalkable(walkable);
    int32_t t = 0;
    for (int32_t x = 0; x < squares.GetLength(0); ++x) {
        for (int32_t y = 0; y < squares.GetLength(1); ++y) {
            if (grid.Configuration(x, y) == 0) continue;
            const Square sq = squares(x, y);
            // Tile room was set from the caller's count of squares. With 2 squares there are 8
            // tiles, and a third square would need 12, so the build stops rather than write past
            // the end.
            if (t + 4 > data->TileCount()) return data;
            // The scratch points are loaded anew for each square, because ModifyVertexHeight adds
            // to them in place and the heights would otherwise pile up.
            vSquared[eTopLeft] = sq.topLeft->position;
            vSquared[eTopRight] = sq.topRight->position;
            vSquared[eBottomLeft] = sq.bottomLeft->position;
            vSquared[eBottomRight] = sq.bottomRight->position;
            vSquared[eCentreTop] = sq.centreTop->position;
            vSquared[eCenterRight] = sq.centreRight->position;
            vSquared[eCentreBottom] = sq.centreBottom->position;
            vSquared[eCentreLeft] = sq.centreLeft->position;
            // The centre has no node of its own, so it is taken as the mean of the four corners.
            vSquared[eCenter] =
                (sq.topLeft->position + sq.topRight->position + sq.bottomLeft->position + sq.bottomRight->position) /
                4.0f;
            // Must come before the tiles copy their corners, so that vertices and tile data both
            // get the changed heights.
            ModifyVertexHeight(sq);

            struct SmallTile {
                std::array<int, 4> points;
                const BigNode* outerCorner;
                int32_t column;
                int32_t row;
            };
            // Each tile lists its points as top left, top right, bottom left, bottom right. Row 1
            // is the upper one, matching the direction in which y grows in the grid.
            const std::array<SmallTile, 4> smallTiles = {{
                {{eTopLeft, eCentreTop, eCentreLeft, eCenter}, sq.topLeft, 0, 1},
                {{eCentreTop, eTopRight, eCenter, eCenterRight}, sq.topRight, 1, 1},
                {{eCentreLeft, eCenter, eBottomLeft, eCentreBottom}, sq.bottomLeft, 0, 0},
                {{eCenter, eCenterRight, eCentreBottom, eBottomRight}, sq.bottomRight, 1, 0},
            }};
            for (int32_t k = 0; k < 4; ++k) {
                const SmallTile& tile = smallTiles[static_cast<size_t>(k)];
                // Tile t + k owns the vertices from s on, so tile 5 starts at vertex 20.
                const int32_t s = 4 * (t + k);
                std::array<Vector3, 4> corners{};
                for (int c = 0; c < 4; ++c) corners[c] = vSquared[static_cast<size_t>(tile.points[c])];
                data->vertices.SetQuad(static_cast<size_t>(s) / 4, corners);
                // Both triangles share the diagonal from top left to bottom right and run
                // clockwise seen from above, like the polygons of TriangulateSquare.
                data->AddTriangle(s, s + 3, s + 2);
                data->AddTriangle(s, s + 1, s + 3);
                data->UpdateTileInfo(t + k, s, x, y, corners, !tile.outerCorner->active, tile.column, tile.row);
            }
            t += 4;
        }
    }
    return data;
}

// Adds each listed point's own height from vHeightAdd to the scratch points. Configuration 3, with
// floor along the bottom, changes just the top row.
void MeshGenerator::ModifyVertexHeight(const Square& square) {
    const int32_t configuration = square.configuration;
    uint32_t raised = 0;
    if (configuration == eWalkableExpand) {
        // A margin square is treated as solid wall, so its nine points are all changed. Other
        // values outside 0 to 15 leave the square flat.
        raised = kRaisedPoints[0];
    } else if (configuration >= 0 && configuration < 16) {
        raised = kRaisedPoints[static_cast<size_t>(configuration)];
    }
    for (int p = 0; p < eGridCornerMax; ++p)
        if ((raised & (1u << p)) != 0) vSquared[static_cast<size_t>(p)].y += vHeightAdd[static_cast<size_t>(p)];
}

}  // namespace tolvane
