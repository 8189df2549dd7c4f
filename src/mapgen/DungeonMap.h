#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mapgen/Generator2D.h"
#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/Texture2D.h"
#include "platform/Vector2.h"
#include "scene/GeneratedMapDungeon.h"

namespace tolvane {

// The room dungeon's map: keeps the recover record, runs the generator and
// turns its tiles into wall pieces, a wall mesh, an outline and a pool of
// walkable spots, recentred on the origin.
class DungeonMap final : public platform::Component, public IRoomDungeonGenerator {
public:
    enum eMapDir : int32_t {
        eMapDirLeft = 0,
        eMapDirLeftUp = 1,
        eMapDirUp = 2,
        eMapDirUpRight = 3,
        eMapDirRight = 4,
        eMapDirRightBottom = 5,
        eMapDirBottom = 6,
        eMapDirBottomLeft = 7,
        eMapDirMax = 8,
    };
    enum eCornerMapDir : int32_t {
        eCornerMapDir_LeftUp = 0,
        eCornerMapDir_UpRight = 1,
        eCornerMapDir_RightBottom = 2,
        eCornerMapDir_BottomLeft = 3,
        eCornerMapDirMax = 4,
    };
    static constexpr std::array<Vector2Int, 8> Neighbors = {
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

    using WallTemplate = DungeonWallTemplate;

    struct MapCfg {
        std::array<WallTemplate, 8> walls;
        std::array<WallTemplate, 4> corners;
        float GridMoveDist = 1.0f;
        platform::Vector3 UpDir;
        platform::Vector3 RightDir;
        platform::Vector3 Center;
        float Scale = 1.0f;
        float WallDecrease = -3.75f;
        float WallIncrease = 3.75f;
        int32_t MaskTextureWidth = 512;
        int32_t AlphaWalkTileWidth = 20;

        // The lattice from the bottom-left, left-up and right-bottom templates.
        void Calc();
    };

    struct RoomPoint {
        platform::Vector3 Pos;
        bool AddedTile = false;
        bool CornerTile = false;
    };

    struct RandomTileRecord {
        platform::Vector2 Pos;  // grid coordinates of the tile
        int32_t TileIndex = 0;
    };

    // Two lattice directions given as turns of the x axis about the vertical
    // axis, for trying a stretched lattice in the editor.
    struct StretchInfo {
        float AngleX = 0.0f;  // degrees
        float AngleY = 0.0f;  // degrees
        platform::Vector3 UpDir;
        platform::Vector3 RightDir;
        std::shared_ptr<platform::GameObject> StrectchGo;
        std::shared_ptr<platform::GameObject> OrigGo;

        // UpDir is the x axis turned by AngleX, RightDir the x axis turned by
        // AngleY.
        void Calc();
    };

    static constexpr float kWallMeshHeight = 15.0f;

    std::vector<MapCfg> MapCfgs;
    platform::Bounds MapBound;
    platform::Vector3 MapMovedToCenter;
    std::vector<int32_t> UsedTile;
    std::vector<int32_t> BackUsedTile;
    std::vector<RandomTileRecord> CanUseTiles;
    std::map<int32_t, std::vector<int32_t>> DicTileIndex;
    std::array<Generator2D::RoomPtr, 8> HasNeighbour{};
    // Wall segments by side, two points per segment, in the order the sides
    // were first used.
    std::vector<std::pair<eMapDir, std::vector<platform::Vector3>>> linePoints;
    std::vector<platform::Vector3> BorderLinePoints;
    std::shared_ptr<platform::Mesh> WallMesh;
    // Shows the wall mesh (its mesh filter) and, with a mesh collider, makes
    // it solid; may be unset.
    std::shared_ptr<platform::GameObject> Wall;
    // The ground plane showing the walkable mask (its renderer's box at
    // scale 1 gives its width), and the mask of the last build.
    std::shared_ptr<platform::GameObject> PlaneMask;
    std::shared_ptr<platform::Texture2D> MaskTexture;
    using RecoverData = DungeonRecoverData;
    using WalkableSpot = DungeonSpawnSpot;

    int32_t MapCfgIdex = 0;
    std::shared_ptr<RecoverData> SavedRecoverData = std::make_shared<RecoverData>();
    Generator2D* Generator = nullptr;

    // A new map; false (logged, nothing built) when no run succeeded.
    bool CreateMap(int32_t mapCfgIndex, Vector2Int mapSize, int32_t roomCounts, float hallwayRate) override;
    // Rebuilds the map from a saved record without any draw. The record comes
    // from the save file: one with a room outside the grid, or too few draws
    // for the extra edges, is refused with a log and a new map is made.
    bool RecoverMap(std::shared_ptr<RecoverData> data, int32_t mapCfgIndex, Vector2Int mapSize, int32_t roomCounts,
                    float hallwayRate) override;
    std::shared_ptr<RecoverData> GetSavedRecoverData() const override { return SavedRecoverData; }
    std::optional<DungeonSpawnSpot> RandomGetSpawnSpot(bool bRemove) override { return RandomGetWalkableTile(bRemove); }

    // Builds the map from the generator's current grid.
    void Generate();
    // The horizontal scale of the map's parent object.
    void SetScale(float fScale);

    // A random walkable spot (engine random draws); with bRemove it is taken
    // out of the pool. An empty pool falls back to a point between two tiles;
    // nothing when there is no tile (or the tile has no neighbour) either.
    std::optional<WalkableSpot> RandomGetWalkableTile(bool bRemove);
    // A random entry of the list (removed with bRemove), −1 when it is empty.
    static int32_t RandomGetWalkableTile(bool bRemove, std::vector<int32_t>& list);

    void TransPosToWorldPos(float xPos, float yPos, float& xResult, float& yResult) const;
    Generator2D::RoomPtr TransGridToTilePos(int32_t iTileIdx) const;
    void CalcTerrainSize(int32_t& Width, int32_t& Height, float iGridWidth) const override;
    std::vector<platform::Vector3> GetBorderPoints(float fLineLength) const;
    void CheckNeigbhour(const Generator2D::Room& room);
    const MapCfg* CurrentCfg() const;

private:
    Generator2D* FindGenerator();
    // The configuration's scale and the navigation mesh after a build.
    void Finish();
    void PlaceWall(const Generator2D::Room& tile, Vector2Int at);
    std::vector<platform::Vector3>& LineList(eMapDir dir);
    void PrepareWalkableTile();
    void CreateWallMesh();
    void CreateTerrainMask();
};

}  // namespace tolvane
