#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "mapgen/TileMeshData.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "scene/GeneratedMapGrid.h"
#include "scene/GeneratedMapSettings.h"

namespace tolvane {

// The cave mesh builder: turns the framed cave grid into its square grid and
// ground tiles, and keeps the records a saved map is rebuilt from.
//
// Framed-grid values: 0 floor, 1 wall, 1001 border band. A square between four
// cells carries the floor-corner bits upper left 8, upper right 4, lower right
// 2, lower left 1, or 1000 (walkable margin) or 1001 (touching the border band).
class MeshGenerator final : public platform::Component {
public:
    using MapGameObjeInfo = tolvane::MapGameObjeInfo;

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
        int32_t configuration = 0;
    };

    // The nodes of a framed grid of nx × ny cells, centred on the origin, and
    // its (nx − 1) × (ny − 1) squares. Squares point into the grid's own
    // nodes, so a grid is neither copied nor moved.
    class SquareGrid {
    public:
        SquareGrid(const IntGrid& map, float squareSize);
        SquareGrid(const SquareGrid&) = delete;
        SquareGrid& operator=(const SquareGrid&) = delete;

        Grid2D<Square> squares;

    private:
        Grid2D<BigNode> m_nodes;
    };

    std::unique_ptr<SquareGrid> squareGrid;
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

    // The ground: four small tiles for every square with a non-zero configuration.
    std::shared_ptr<TileMeshData> BuildMesh(int32_t iWillToTriangelSqure,
                                            std::shared_ptr<const IntGrid> tileConfiguration, float squareSize);

    // Raises the nine points of vSquared by vHeightAdd where the square's
    // configuration leaves them off the floor.
    void ModifyVertexHeight(const Square& square);

    // Marks the squares around (i, j) that have no ground (0 or 1001) as
    // walkable margin (1000), reaching WalkableGridExpandWidth squares but
    // leaving out the row and the column through (i, j).
    void ExpandWalkableGrid(int32_t i, int32_t j);
};

}  // namespace tolvane
