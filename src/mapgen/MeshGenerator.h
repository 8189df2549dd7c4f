#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "mapgen/TileMeshData.h"
#include "platform/GameObject.h"
#include "platform/MeshComponents.h"
#include "platform/Quaternion.h"
#include "platform/Texture2D.h"
#include "platform/Vector3.h"
#include "scene/GeneratedMapDecorations.h"
#include "scene/GeneratedMapGrid.h"
#include "scene/GeneratedMapSettings.h"

namespace tolvane {

// Offsets and scale of a layer's own noise, and one splat texture of its material.
struct SplatSetting {
    int32_t OffsetX = 1;
    int32_t OffsetY = 1;
    int32_t Scale = 4;
    std::shared_ptr<platform::Texture2D> SplatText;
};

// One terrain layer of the cave ground; the index in the builder's array is
// the texture layer. Layer 0 is the base, 1 the floor's rim, 2 noise patches,
// 3 the walkable path; the last also carries the splat control texture.
struct LayerMesh {
    std::shared_ptr<platform::Texture2D> m_Texture;
    // Shows the layer's mesh (MeshFilter, MeshRenderer, for layer 0 maybe a
    // MeshCollider); its renderer is on only while the layer has a texture.
    std::shared_ptr<platform::GameObject> m_mesh;
    float m_heightCompare = 1000.0f;  // noise at or above it gets the layer; 1000 never
    bool AlphaLayer = false;          // its mesh carries map coordinates as second set
    std::shared_ptr<platform::Texture2D> m_AlphaTexture;
    SplatSetting SelfNoise;
    std::vector<SplatSetting> Splattings;
};

// The cave mesh builder: turns the framed cave grid into walls (or 2D edge
// colliders), the ground as small tiles with their texture layers, and keeps
// the records a saved map is rebuilt from.
//
// Framed-grid values: 0 floor, 1 wall, 1001 border band. A square between four
// cells carries the floor-corner bits upper left 8, upper right 4, lower right
// 2, lower left 1, or 1000 (walkable margin) or 1001 (touching the border band).
class MeshGenerator final : public platform::Component, public ICaveMapDecorations {
public:
    using MapGameObjeInfo = tolvane::MapGameObjeInfo;
    using TileList = std::vector<TileMeshData::TilePtr>;

    // The decorations' folder object under the builder's object.
    static constexpr const char* kBorderObjectsFolder = "BorderObjectsFolder";

    // The nine points of a square, row by row from the upper left.
    enum GridCorner : int32_t {
        eTopLeft = 0,
        eCentreTop = 1,
        eTopRight = 2,
        eCentreLeft = 3,
        eCenter = 4,
        eCenterRight = 5,
        eBottomLeft = 6,
        eCentreBottom = 7,
        eBottomRight = 8,
        eGridCornerMax = 9,
    };

    enum eSquareConfiguration : int32_t {
        eWalkableExpand = 1000,
        eMapBoarderExpand = 1001,
        eSquareConfiguration_Max = 1002,
    };

    struct Node {
        platform::Vector3 position;
        int32_t vertexIndex = -1;
    };

    // One per cell of the framed grid; `active` means wall or border.
    struct BigNode : Node {
        int32_t iMapValue = 0;
        bool active = false;
        Node above;  // half a square up (larger z)
        Node right;  // half a square right
    };

    // Corners are the grid's nodes; the edge midpoints are shared with the
    // neighbouring squares (they are the corner nodes' `above` and `right`).
    // A square is a view of the grid, made when it is asked for: its nodes
    // are the grid's and its configuration is the grid's own, written
    // through. As records, a large map's squares would be 88 bytes a cell
    // beside their nodes, written once and walked twice.
    struct Square {
        BigNode* topLeft = nullptr;
        BigNode* topRight = nullptr;
        BigNode* bottomRight = nullptr;
        BigNode* bottomLeft = nullptr;
        Node* centreTop = nullptr;
        Node* centreRight = nullptr;
        Node* centreBottom = nullptr;
        Node* centreLeft = nullptr;
        Node center;
        int32_t& configuration;
    };

    // The nodes of a framed grid of nx × ny cells, centred on the origin, and
    // its (nx − 1) × (ny − 1) squares. Squares point into the grid's own
    // nodes, so a grid is neither copied nor moved.
    class SquareGrid {
    public:
        SquareGrid(const IntGrid& map, float squareSize) { Build(map, squareSize); }
        // Makes the grid anew for another map, in the memory it has.
        void Build(const IntGrid& map, float squareSize);
        SquareGrid(const SquareGrid&) = delete;
        SquareGrid& operator=(const SquareGrid&) = delete;

        // The squares as a grid: squares(x, y) is square (x, y).
        class Squares {
        public:
            explicit Squares(SquareGrid& grid) : m_grid(grid) {}
            int32_t GetLength(int dimension) const { return m_grid.m_configurations.GetLength(dimension); }
            bool Contains(int32_t x, int32_t y) const { return m_grid.m_configurations.Contains(x, y); }
            Square operator()(int32_t x, int32_t y) const { return m_grid.At(x, y); }

        private:
            SquareGrid& m_grid;
        };
        Squares squares{*this};

        // Square (x, y)'s configuration, without the rest of the square.
        int32_t& Configuration(int32_t x, int32_t y) { return m_configurations(x, y); }
        const IntGrid& Configurations() const { return m_configurations; }

    private:
        Square At(int32_t x, int32_t y) {
            BigNode& topLeft = m_nodes(x, y + 1);
            BigNode& topRight = m_nodes(x + 1, y + 1);
            BigNode& bottomRight = m_nodes(x + 1, y);
            BigNode& bottomLeft = m_nodes(x, y);
            Node center;
            center.position =
                (topLeft.position + topRight.position + bottomRight.position + bottomLeft.position) / 4.0f;
            return {&topLeft,           &topRight,         &bottomRight,      &bottomLeft, &topLeft.right,
                    &bottomRight.above, &bottomLeft.right, &bottomLeft.above, center,      m_configurations(x, y)};
        }

        Grid2D<BigNode> m_nodes;
        IntGrid m_configurations;
    };

    // One marching-squares triangle.
    struct Triangle {
        int32_t vertexIndexA = 0;
        int32_t vertexIndexB = 0;
        int32_t vertexIndexC = 0;
        std::array<int32_t, 3> vertices{};
        Triangle(int32_t a, int32_t b, int32_t c)
            : vertexIndexA(a), vertexIndexB(b), vertexIndexC(c), vertices{a, b, c} {}
        int32_t operator[](int32_t i) const { return vertices[static_cast<size_t>(i)]; }
        bool Contains(int32_t v) const { return v == vertexIndexA || v == vertexIndexB || v == vertexIndexC; }
    };

    // The triangles that use each vertex of the marching-squares mesh, by
    // vertex index, in the order they were added. A vertex is in a handful
    // of triangles: the numbers of the first few are kept in place, in one
    // block for all vertices, and any more apart. Triangle t's corners are
    // read from the mesh's index list, at 3t to 3t + 2.
    class VertexTriangles {
    public:
        using Corners = std::array<int32_t, 3>;
        static constexpr size_t kInPlace = 6;

        size_t size() const { return m_vertices.size(); }
        void clear() {
            m_vertices.clear();
            m_more.clear();
        }
        // Empties it and gives its memory back.
        void Release() {
            std::vector<InPlace>().swap(m_vertices);
            std::unordered_map<int32_t, std::vector<uint32_t>>().swap(m_more);
        }
        // A new vertex with no triangle yet.
        void AddVertex() { m_vertices.emplace_back(); }
        // Adds triangle number t to a vertex's list; vertices up to it are made when missing.
        void Add(int32_t vertex, uint32_t t);
        // Calls visit(corners) for each triangle of the vertex in order until
        // it returns true; `indices` is the mesh's index list.
        template <class Visit>
        void ForEach(int32_t vertex, const std::vector<int32_t>& indices, const Visit& visit) const {
            if (vertex < 0 || static_cast<size_t>(vertex) >= m_vertices.size()) return;
            const auto corners = [&](uint32_t t) {
                const size_t at = 3 * static_cast<size_t>(t);
                return Corners{indices[at], indices[at + 1], indices[at + 2]};
            };
            const InPlace& own = m_vertices[static_cast<size_t>(vertex)];
            for (uint32_t i = 0; i < own.count && i < kInPlace; ++i)
                if (visit(corners(own.triangles[i]))) return;
            if (own.count <= kInPlace) return;
            for (const uint32_t t : m_more.at(vertex))
                if (visit(corners(t))) return;
        }

    private:
        struct InPlace {
            // The triangles past the count are not set.
            InPlace() {}
            uint32_t count = 0;
            std::array<uint32_t, kInPlace> triangles;
        };
        std::vector<InPlace> m_vertices;
        std::unordered_map<int32_t, std::vector<uint32_t>> m_more;
    };

    // One wall segment along an outline; SelectedRes is the decoration group
    // chosen for it (an index into the settings' border groups, −1 none).
    struct WallLine {
        platform::Vector3 vStart;
        platform::Vector3 vEnd;
        int32_t SelectedRes = -1;
    };

    // One unbroken run of walkable tiles along a row of the path selection.
    struct WalkableLineSegment {
        int32_t iLineIndex = -1;  // the row key
        int32_t iStart = 0;       // first and last position along the row
        int32_t iEnd = 0;
        int32_t iDrawStart = INT32_MAX;  // the positions selected from the run
        int32_t iDrawEnd = INT32_MIN;
        TileList tiles;
    };

    // One connected piece of the path selection.
    struct Segment {
        int32_t iOrigSegmentIdx = -1;  // the number of pieces made before it
        TileList tiles;
        bool FilterY = true;
        bool bMerged = false;
    };

    static constexpr float kWallHeight = 5.0f;

    std::unique_ptr<SquareGrid> squareGrid;
    std::shared_ptr<platform::GameObject> walls;
    std::vector<LayerMesh> LayerMeshes;
    std::shared_ptr<platform::Texture2D> BrushTexture;  // shape of the alpha brush
    bool is2D = false;
    bool bSimpleWallMesh = true;
    bool bDrawGizemo = false;
    float noiseScale = 26.0f;
    int32_t octaves = 5;
    float persistance = 0.24f;
    float lacunarity = 8.8f;
    int32_t seed = 0;
    platform::Vector2 offset{48.0f, 0.0f};
    // The marching-squares mesh, only used to find the outlines; all but the
    // vertices is let go of once they are found.
    std::vector<platform::Vector3> vertices;
    std::vector<int32_t> triangles;
    VertexTriangles triangleDictionary;
    std::vector<std::vector<int32_t>> outlines;
    std::vector<std::vector<int32_t>> AllOutlines;
    std::vector<uint8_t> checkedVertices;  // by vertex index
    std::vector<WallLine> m_lstSimpledWallLines;
    std::vector<WallLine> m_lstAllWallLines;
    int32_t iWillToTriangelSqure = 0;
    float squareSize = 0.0f;
    int32_t WalkableGridExpandWidth = 7;
    int32_t m_iSplitCount = 3;
    int32_t iTileRows = 0;
    int32_t iTileCols = 0;
    std::shared_ptr<IntGrid> tileConfiguration;
    std::shared_ptr<TileMeshData> meshdata;
    std::shared_ptr<FloatGrid> m_brushNoiseMap;
    std::shared_ptr<std::vector<int32_t>> m_iBaseBrushBlock;
    std::shared_ptr<MapGameObjeInfoList> m_lstBorderGameObjects = std::make_shared<MapGameObjeInfoList>();
    std::array<platform::Vector3, eGridCornerMax> vSquared{};
    std::array<float, eGridCornerMax> vHeightAdd{};

    // Builds everything from a framed grid. The saved block, noise map and
    // decoration list are null for a new map; given ones are taken over.
    void GenerateMesh(const AutoSceneCfgInfo* cfg, int32_t iWalkableGridExpandWidth, const IntGrid& map,
                      float fSquareSize, int32_t iBoader, std::shared_ptr<std::vector<int32_t>> iBaseBrushBlock,
                      std::shared_ptr<FloatGrid> recoverBrushNoiseMap,
                      std::shared_ptr<MapGameObjeInfoList> decorations);

    // Lets go of everything built for the standing map: the ground (and the
    // painter's tiles over it), the square grid, the outline mesh and its
    // lines, the walls' and the layers' meshes, the paint records and the
    // decoration list. The player has left the map; what a return needs is
    // in its save, which holds its own references. The next build starts
    // from nothing.
    void ReleaseMap();

    // Gives the layers their textures and thresholds, and the last layer a new
    // 512 × 512 alpha texture; without textures logs "SetLayerData Error".
    void SetLayerData(const std::vector<std::shared_ptr<platform::Texture2D>>* tex,
                      const std::vector<float>& fHeightCmp) override;
    // Hands the layer textures to the painter and the layer materials.
    void UpdateTerrainMaterial();
    // Gives every layer holder its mesh: the ground for layer 0, the overlay
    // quads for the others.
    void UpdateMesh(const TileMeshData& meshData);

    // Marching squares: the square's floor triangles.
    void TriangulateSquare(const Square& square);
    void MeshFromPoints(std::initializer_list<Node*> points);
    void AssignVertices(std::initializer_list<Node*> points);
    void CreateTriangle(Node* a, Node* b, Node* c);
    // The triangle is the one whose corners were last added to `triangles`.
    void AddTriangleToDictionary(int32_t vertexIndexKey, const Triangle& triangle);

    // Outlines of the floor: closed outlines end with their first vertex.
    void CalculateMeshOutlines();
    int32_t GetConnectedOutlineVertex(int32_t vertexIndex) const;
    bool IsOutlineEdge(int32_t vertexA, int32_t vertexB) const;
    void FollowOutline(int32_t vertexIndex, int32_t outlineIndex);
    void SimplifyMeshOutlines();

    // Double-sided walls 5 units high below the outlines, and their lines;
    // with the 2D-dungeon switch the walls object is hidden and nothing built.
    void CreateWallMesh(const AutoSceneCfgInfo* cfg);
    void CreateAllWallLines();
    // 2D edge colliders along the outlines instead of walls.
    void Generate2DColliders();
    const std::vector<WallLine>& GetSimpledWallLines() const { return m_lstSimpledWallLines; }
    const std::vector<WallLine>& GetAllWallLines() const { return m_lstAllWallLines; }

    // The ground: four small tiles for every square with a non-zero
    // configuration; in the memory of `recycled` when one is given (see
    // TileMeshData).
    std::shared_ptr<TileMeshData> BuildMesh(int32_t iWillToTriangelSqure,
                                            std::shared_ptr<const IntGrid> tileConfiguration, float squareSize,
                                            std::shared_ptr<TileMeshData> recycled = nullptr);

    // Raises the nine points of vSquared by vHeightAdd where the square's
    // configuration leaves them off the floor.
    void ModifyVertexHeight(const Square& square);

    // Marks the squares around (i, j) that have no ground (0 or 1001) as
    // walkable margin (1000), reaching WalkableGridExpandWidth squares but
    // leaving out the row and the column through (i, j).
    void ExpandWalkableGrid(int32_t i, int32_t j);

    // --- Terrain paint. A small-grid position is painted at the grid vertex
    // that is the lower-left corner of that small tile.

    // The floor's rim: every small tile of a square with a partial pattern
    // (1 to 14). SquareSize is not used.
    void PaintWall(float SquareSize, int32_t iLayer);
    // Every position of the noise grid (y outer, x inner) whose value is at
    // least the layer's threshold, in that order; nothing for a layer beyond
    // the array. meshData is not used.
    void PaintNoiseMap(int32_t iLayer, const TileMeshData* meshData, const FloatGrid& noiseMap);
    // The same for layers 2 up to the second to last, in order; only
    // noiseMap is used.
    void PaintNoiseMap(const TileMeshData* meshData, int32_t iGridRows, int32_t iGridCols,
                       const IntGrid* tileConfiguration, const FloatGrid& noiseMap);
    // Rebuilds the ground from the last build's squares and repaints layers
    // 2 up to the second to last from the fractal noise.
    void UpdateNoise();
    // Paints the selected path (WalkableFilter) with the layer, in path order.
    void CalcWalkablePath(const TileMeshData& meshData, int32_t iLayer);
    // Clears the last layer's alpha texture and brushes the path into it,
    // painting each brushed position with the last layer. SquareSize is not used.
    void PaintAlpha(float SquareSize);
    // The brush of PaintAlpha: b × b alpha values of BrushTexture with
    // b = width × 3 div 100 of the alpha texture; cell (p, q) sampled at
    // u = q / b, v = p / b. All zero without a brush texture.
    FloatGrid CreateAlphaBrush(const platform::Texture2D& alphaTexture) const;
    // Detail pass: splits the ground tiles of squares without ground that the
    // fractal noise reaches (there are none in the builder's own tile data)
    // and rebuilds the layer meshes from the painter's tile data.
    void DetailMesh(const TileMeshData& meshData, int32_t iGridRows, int32_t iGridCols,
                    const IntGrid& tileConfiguration);

    // --- Walkable path selection.

    // The path through the walkable tiles: a strip two tiles wide starting
    // iLeft div 2 positions left of the middle of every run of every row,
    // clustered into pieces that are joined to the largest by straight
    // bridges. Rows are tiles of equal m_SmallGridY with FilterY, else of
    // equal m_SmallGridX.
    static void WalkableFilter(const TileMeshData& meshdata, TileList& filterTiles, int32_t iLeft, bool FilterY);
    // Clusters the selection into pieces and leaves the joined main piece in
    // filterTiles (empty when there is no piece).
    static void FormSegments(const TileMeshData& meshdata, TileList& filterTiles);
    // Joins pieces to the main piece, nearest first, by straight lines of
    // walkable tiles; pieces no clear line reaches stay in allBrancheSegs.
    static void MergeSegments(const TileMeshData& meshdata, std::vector<Segment>& allBrancheSegs, Segment& mainSeg);
    // The same two, given the small-grid positions (SmallKey) of the tiles,
    // entry by entry, as the selection knows them: on a large map the tile
    // records lie far apart in memory.
    static void FormSegments(const TileMeshData& meshdata, TileList& filterTiles, const std::vector<int64_t>& keys);
    static void MergeSegments(const TileMeshData& meshdata, std::vector<Segment>& allBrancheSegs, Segment& mainSeg,
                              const std::vector<std::vector<int64_t>>& pieceKeys, const std::vector<int64_t>& mainKeys);

    // --- Border decorations.

    // ICaveMapDecorations: a new layout for the current map.
    void LayOutBorderGameObjects(AutoSceneCfgInfo& cfg) override;
    std::shared_ptr<MapGameObjeInfoList> GetBorderGameObjects() const override { return m_lstBorderGameObjects; }
    std::shared_ptr<platform::GameObject> GetWalls() const override { return walls; }
    std::shared_ptr<FloatGrid> GetBrushNoiseMap() const override { return m_brushNoiseMap; }
    std::shared_ptr<std::vector<int32_t>> GetBaseBrushBlock() const override { return m_iBaseBrushBlock; }

    // Lays out the decorations once per map, or takes over a saved list
    // (records naming no resource of cfg or standing outside the map are
    // dropped with a log; the others only get their parent). Wall lines get
    // their SelectedRes here. Without cfg a saved list is taken over without
    // the resource check and nothing new is laid out.
    void UpdateBoaderGameObjects(TileMeshData& meshData, const AutoSceneCfgInfo* cfg,
                                 std::shared_ptr<MapGameObjeInfoList> saved);
    // The decorations of one wall line: the group layout (largest resource in
    // the middle, small ones from both ends of each half) when it has a group
    // and is longer than one square, else one general resource every half
    // square.
    void AddSimpleBorderLine(const std::shared_ptr<platform::GameObject>& parent, const WallLine& line,
                             const std::vector<int32_t>& generalBorderRes, const std::vector<BorderRes>& groups);
    void addBorderObject(const std::shared_ptr<platform::GameObject>& parent, platform::Vector3 vPos,
                         platform::Quaternion rot, int32_t iResID, BorderObjType gameObjType);
    // A record for the middle of a line, not added to the list.
    MapGameObjeInfo AddBoderGameObject(platform::Vector3 vPos, float fScale,
                                       const std::shared_ptr<platform::GameObject>& parent, const WallLine& line) const;
    // The rotation looking along (a.x − b.x, 0, a.z − b.z).
    static platform::Quaternion CalDirection(platform::Vector3 a, platform::Vector3 b);

private:
    std::shared_ptr<platform::GameObject> m_borderObjectsFolder;

    static platform::MeshRenderer* RendererOf(const LayerMesh& layer);
    static platform::MeshFilter* FilterOf(const LayerMesh& layer);
};

}  // namespace tolvane
