#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mapgen/TileMeshData.h"
#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "scene/GeneratedMapDecorations.h"
#include "scene/GeneratedMapGenerator.h"
#include "scene/GeneratedMapGrid.h"
#include "scene/GeneratedMapSettings.h"

namespace tolvane {

class MeshGenerator;

// The cave map generator: fills a grid of floor (0) and wall (1) cells from a
// seed text, smooths it as a cellular automaton, removes wall specks and
// floor pockets under 50 cells, joins every remaining room to the largest by
// passages, frames the grid with a border band (1001) and hands it to the
// mesh builder on the same object. A saved grid is taken back without any
// random draw.
class MapGenerator final : public platform::Component, public ICaveMapGenerator {
public:
    using AutoSceneCfgInfo = tolvane::AutoSceneCfgInfo;
    using BorderRes = tolvane::BorderRes;

    // Regions smaller than this are filled in; floor regions of this size or
    // more are rooms.
    static constexpr int32_t kRegionThreshold = 50;
    static constexpr int32_t kPassageRadius = 5;
    // CreateMap gives up after this many failed layouts (a seed or size that
    // cannot hold a room would otherwise loop for ever).
    static constexpr int32_t kMaxCreateAttempts = 64;

    struct Coord {
        int32_t tileX = 0;
        int32_t tileY = 0;
        friend bool operator==(Coord, Coord) = default;
    };

    // A floor region of the layout; rooms live only while the regions are processed.
    struct Room {
        Room() = default;
        Room(std::vector<Coord> roomTiles, const IntGrid& map);

        std::vector<Coord> tiles;
        // Cells touching a wall, once per wall side they touch.
        std::vector<Coord> edgeTiles;
        std::vector<Room*> connectedRooms;
        int32_t roomSize = 0;
        bool isAccessibleFromMainRoom = false;
        bool isMainRoom = false;

        // Marks this room and, through passages, every room reachable from it.
        void SetAccessibleFromMainRoom();
        bool IsConnected(const Room* other) const;
        static void ConnectRooms(Room& roomA, Room& roomB);
    };

    int32_t width = 50;
    int32_t height = 50;
    std::string seed;
    bool useRandomSeed = true;
    int32_t randomFillPercent = 45;
    std::shared_ptr<IntGrid> map;
    float SquareSize = 3.0f;
    std::shared_ptr<AutoSceneCfgInfo> SceneCfg = std::make_shared<AutoSceneCfgInfo>();
    MeshGenerator* meshGen = nullptr;
    int32_t borderSize = 7;
    int32_t WalkableGridExpandWidth = 5;

    // The ground painter lets go of the ground this generator had built.
    ~MapGenerator() override;

    // ICaveMapGenerator
    void SetMapMeshCfg(std::shared_ptr<AutoSceneCfgInfo> cfg) override;
    bool CreateMap(std::shared_ptr<AutoSceneCfgInfo> cfg) override;
    bool RecoverMap(int32_t iBorderWidth, int32_t iWalkableGridExpandWidth, std::shared_ptr<IntGrid> recoverMap,
                    std::shared_ptr<std::vector<int32_t>> iBaseBrushBlock,
                    std::shared_ptr<FloatGrid> recoverBrushNoiseMap,
                    std::shared_ptr<MapGameObjeInfoList>& decorations) override;
    std::shared_ptr<IntGrid> GetSavedGrid() const override { return map; }
    // Lets go of the layout grids and of all the mesh builder made of them.
    void ReleaseMap() override;
    float GetSquareSize() const override { return SquareSize; }
    std::optional<GeneratedMapSpawnTile> RandomGetSpawnTile(bool bRemoveTile) override;

    // The class-wide registry of decoration sizes (kept for the whole run,
    // measured once per resource); see DecorationResBounds.
    static void SetResBounds(const platform::Transform& transform, int32_t iResID) {
        DecorationResBounds::SetResBounds(transform, iResID);
    }
    static bool GetResBounds(int32_t iResID, platform::Bounds& bound) {
        return DecorationResBounds::GetResBounds(iResID, bound);
    }
    static platform::Bounds CalcBoundWithChild(const platform::Transform& transform) {
        return DecorationResBounds::CalcBoundWithChild(transform);
    }
    static float GetBoundSize(const platform::Bounds& bound) { return DecorationResBounds::GetBoundSize(bound); }

    void Init(int32_t iwidth, int32_t iHeight, float squareSize, int32_t fBoderSize, int32_t iWalkableGridExpandWidth);
    // One attempt at a new layout; true when it gave a room and the mesh was built.
    bool GenerateMap();

    std::shared_ptr<TileMeshData> GetMeshData() const;
    const std::vector<TileMeshData::TilePtr>* GetAllWalkableTileInfo() const;
    const std::vector<int32_t>* GetAllWalkableBigTileInfo() const;
    TileMeshData::TilePtr RandomGetWalkableTile(bool bRemoveTile);

    bool IsInMapRange(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    platform::Vector3 CoordToWorldPoint(Coord tile) const;

    // The framed grid of the last mesh build (the layout inside a band of
    // borderSize cells of 1001).
    std::shared_ptr<const IntGrid> GetBorderedMap() const { return m_borderedMap; }

    // The steps of a new layout, in order; each works on `map` in place.
    void RandomFillMap();
    void SmoothMap();
    // False when no room is left.
    bool ProcessMap();

    // Wall cells among the eight neighbours; cells outside the grid count as wall.
    int32_t GetSurroundingWallCount(int32_t gridX, int32_t gridY) const;
    // Regions of cells holding tileType, found x outer, y inner.
    std::vector<std::vector<Coord>> GetRegions(int32_t tileType) const;
    // Breadth-first flood fill over side neighbours holding the start's value.
    std::vector<Coord> GetRegionTiles(int32_t startX, int32_t startY) const;
    // Joins every room to its nearest, then the unreachable to the reachable.
    void ConnectClosestRooms(std::vector<Room*>& allRooms, bool forceAccessibilityFromMainRoom = false);
    void CreatePassage(Room& roomA, Room& roomB, Coord tileA, Coord tileB);
    // The cells of a Bresenham walk from `from`, end excluded.
    static std::vector<Coord> GetLine(Coord from, Coord to);
    void DrawCircle(Coord c, int32_t r);

    // Frames `map` and has the mesh builder build it.
    void CreateMesh(const AutoSceneCfgInfo* cfg, std::shared_ptr<std::vector<int32_t>> iBaseBrushBlock,
                    std::shared_ptr<FloatGrid> recoverBrushNoiseMap, std::shared_ptr<MapGameObjeInfoList> decorations);

private:
    MeshGenerator* FindMeshGenerator();
    std::vector<Coord> FloodRegion(int32_t startX, int32_t startY, Grid2D<uint8_t>& mapFlags) const;

    std::shared_ptr<const IntGrid> m_borderedMap;
    // The ground of the last mesh build, which the painter was bound to.
    std::weak_ptr<const TileMeshData> m_builtGround;
    std::string m_lastSeed;
    int32_t m_seedSerial = 0;
};

}  // namespace tolvane
