#include "mapgen/MeshGenerator.h"

#include <utility>

namespace tolvane {

using platform::Vector3;

namespace {

// For each configuration, the points of the square that leave the floor: a
// corner whose cell is not floor, an edge midpoint with neither corner on the
// floor, the centre with at most one corner on the floor.
constexpr uint32_t Points(std::initializer_list<int> points) {
    uint32_t mask = 0;
    for (const int p : points) mask |= 1u << p;
    return mask;
}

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

MeshGenerator::SquareGrid::SquareGrid(const IntGrid& map, float squareSize) {
    const int32_t nx = map.GetLength(0);
    const int32_t ny = map.GetLength(1);
    const float halfWidth = static_cast<float>(nx - 1) * squareSize / 2.0f;
    const float halfHeight = static_cast<float>(ny - 1) * squareSize / 2.0f;
    m_nodes = Grid2D<BigNode>(nx, ny);
    for (int32_t x = 0; x < nx; ++x) {
        for (int32_t y = 0; y < ny; ++y) {
            const Vector3 pos{static_cast<float>(x) * squareSize - halfWidth, 0.0f,
                              static_cast<float>(y) * squareSize - halfHeight};
            BigNode& node = m_nodes(x, y);
            node.position = pos;
            node.iMapValue = map(x, y);
            node.active = node.iMapValue != 0;
            node.above.position = pos + Vector3{0.0f, 0.0f, squareSize / 2.0f};
            node.right.position = pos + Vector3{squareSize / 2.0f, 0.0f, 0.0f};
        }
    }
    squares = Grid2D<Square>(nx - 1, ny - 1);
    for (int32_t x = 0; x < nx - 1; ++x) {
        for (int32_t y = 0; y < ny - 1; ++y) {
            Square& sq = squares(x, y);
            sq.topLeft = &m_nodes(x, y + 1);
            sq.topRight = &m_nodes(x + 1, y + 1);
            sq.bottomRight = &m_nodes(x + 1, y);
            sq.bottomLeft = &m_nodes(x, y);
            sq.centreTop = &sq.topLeft->right;
            sq.centreRight = &sq.bottomRight->above;
            sq.centreBottom = &sq.bottomLeft->right;
            sq.centreLeft = &sq.bottomLeft->above;
            sq.center.position =
                (sq.topLeft->position + sq.topRight->position + sq.bottomRight->position + sq.bottomLeft->position) /
                4.0f;
            int32_t configuration = 0;
            if (!sq.topLeft->active) configuration += 8;
            if (!sq.topRight->active) configuration += 4;
            if (!sq.bottomRight->active) configuration += 2;
            if (!sq.bottomLeft->active) configuration += 1;
            if (sq.topLeft->iMapValue > 1 || sq.topRight->iMapValue > 1 || sq.bottomRight->iMapValue > 1 ||
                sq.bottomLeft->iMapValue > 1) {
                configuration = eMapBoarderExpand;
            }
            sq.configuration = configuration;
        }
    }
}

void MeshGenerator::ExpandWalkableGrid(int32_t i, int32_t j) {
    const int32_t e = WalkableGridExpandWidth;
    for (int32_t k = -e; k <= e; ++k) {
        for (int32_t l = -e; l <= e; ++l) {
            // Both offsets non-zero: the row and the column through the
            // square itself stay as they are.
            if (k == 0 || l == 0) continue;
            const int32_t x = i + l;
            const int32_t y = j + k;
            if (!squareGrid->squares.Contains(x, y)) continue;
            int32_t& configuration = squareGrid->squares(x, y).configuration;
            if (configuration == 0 || configuration == eMapBoarderExpand) configuration = eWalkableExpand;
        }
    }
}

void MeshGenerator::GenerateMesh(const AutoSceneCfgInfo* /*cfg*/, int32_t iWalkableGridExpandWidth, const IntGrid& map,
                                 float fSquareSize, int32_t iBoader,
                                 std::shared_ptr<std::vector<int32_t>> iBaseBrushBlock,
                                 std::shared_ptr<FloatGrid> /*recoverBrushNoiseMap*/,
                                 std::shared_ptr<MapGameObjeInfoList> decorations) {
    WalkableGridExpandWidth = iWalkableGridExpandWidth;
    squareGrid = std::make_unique<SquareGrid>(map, fSquareSize);
    iWillToTriangelSqure = 0;

    Grid2D<Square>& squares = squareGrid->squares;
    const int32_t sx = squares.GetLength(0);
    const int32_t sy = squares.GetLength(1);
    for (int32_t x = 0; x < sx; ++x) {
        for (int32_t y = 0; y < sy; ++y) {
            const int32_t configuration = squares(x, y).configuration;
            const bool inside = x >= iBoader && x < sx - iBoader && y >= iBoader && y < sy - iBoader;
            if (inside && configuration != 0 && configuration != eWalkableExpand) ExpandWalkableGrid(x, y);
        }
    }

    tileConfiguration = std::make_shared<IntGrid>(sx, sy);
    for (int32_t x = 0; x < sx; ++x) {
        for (int32_t y = 0; y < sy; ++y) {
            int32_t& configuration = squares(x, y).configuration;
            if (configuration == eMapBoarderExpand) configuration = 0;
            if (configuration != 0) ++iWillToTriangelSqure;
            (*tileConfiguration)(x, y) = configuration;
        }
    }

    squareSize = fSquareSize;
    iTileRows = 2 * sx;
    iTileCols = 2 * sy;
    meshdata = BuildMesh(iWillToTriangelSqure, tileConfiguration, fSquareSize);

    // A restored map keeps its saved base paint and decorations.
    m_iBaseBrushBlock = iBaseBrushBlock ? std::move(iBaseBrushBlock) : std::make_shared<std::vector<int32_t>>();
    m_lstBorderGameObjects = decorations ? std::move(decorations) : std::make_shared<MapGameObjeInfoList>();
}

std::shared_ptr<TileMeshData> MeshGenerator::BuildMesh(int32_t iWillToTriangelSqure,
                                                       std::shared_ptr<const IntGrid> tileConfiguration,
                                                       float squareSize) {
    auto data = std::make_shared<TileMeshData>(4 * iWillToTriangelSqure, tileConfiguration, squareSize, m_iSplitCount);
    if (!squareGrid) return data;
    const Grid2D<Square>& squares = squareGrid->squares;
    int32_t t = 0;
    for (int32_t x = 0; x < squares.GetLength(0); ++x) {
        for (int32_t y = 0; y < squares.GetLength(1); ++y) {
            const Square& sq = squares(x, y);
            if (sq.configuration == 0) continue;
            if (t + 4 > data->TileCount()) return data;
            vSquared[eTopLeft] = sq.topLeft->position;
            vSquared[eTopRight] = sq.topRight->position;
            vSquared[eBottomLeft] = sq.bottomLeft->position;
            vSquared[eBottomRight] = sq.bottomRight->position;
            vSquared[eCentreTop] = sq.centreTop->position;
            vSquared[eCenterRight] = sq.centreRight->position;
            vSquared[eCentreBottom] = sq.centreBottom->position;
            vSquared[eCentreLeft] = sq.centreLeft->position;
            vSquared[eCenter] =
                (sq.topLeft->position + sq.topRight->position + sq.bottomLeft->position + sq.bottomRight->position) /
                4.0f;
            ModifyVertexHeight(sq);

            struct SmallTile {
                std::array<int, 4> points;
                const BigNode* outerCorner;
                int32_t column;
                int32_t row;
            };
            const std::array<SmallTile, 4> smallTiles = {{
                {{eTopLeft, eCentreTop, eCentreLeft, eCenter}, sq.topLeft, 0, 1},
                {{eCentreTop, eTopRight, eCenter, eCenterRight}, sq.topRight, 1, 1},
                {{eCentreLeft, eCenter, eBottomLeft, eCentreBottom}, sq.bottomLeft, 0, 0},
                {{eCenter, eCenterRight, eCentreBottom, eBottomRight}, sq.bottomRight, 1, 0},
            }};
            for (int32_t k = 0; k < 4; ++k) {
                const SmallTile& tile = smallTiles[static_cast<size_t>(k)];
                const int32_t s = 4 * (t + k);
                std::array<Vector3, 4> corners{};
                for (int c = 0; c < 4; ++c) {
                    corners[c] = vSquared[static_cast<size_t>(tile.points[c])];
                    data->vertices[static_cast<size_t>(s + c)] = corners[c];
                }
                data->AddTriangle(s, s + 3, s + 2);
                data->AddTriangle(s, s + 1, s + 3);
                data->UpdateTileInfo(t + k, s, x, y, corners, !tile.outerCorner->active, tile.column, tile.row);
            }
            t += 4;
        }
    }
    return data;
}

void MeshGenerator::ModifyVertexHeight(const Square& square) {
    const int32_t configuration = square.configuration;
    uint32_t raised = 0;
    if (configuration == eWalkableExpand) {
        raised = kRaisedPoints[0];
    } else if (configuration >= 0 && configuration < 16) {
        raised = kRaisedPoints[static_cast<size_t>(configuration)];
    }
    for (int p = 0; p < eGridCornerMax; ++p)
        if ((raised & (1u << p)) != 0) vSquared[static_cast<size_t>(p)].y += vHeightAdd[static_cast<size_t>(p)];
}

}  // namespace tolvane
