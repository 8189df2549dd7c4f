#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mapgen/DungeonGraphs.h"
#include "mapgen/DungeonPathfinder2D.h"
#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "scene/GeneratedMapDungeon.h"

namespace tolvane {

class DungeonMap;

// A wall or corner piece as authored around one tile: its name (which groups
// it), its position, its rendered box relative to that position and the
// object a placed piece is a copy of (none: the piece is an empty object).
struct DungeonWallTemplate {
    std::string name;
    platform::Vector3 position;
    platform::Bounds localBounds;
    std::shared_ptr<platform::GameObject> model;
};

// The room dungeon generator: scatters rooms on an integer grid without
// overlap, triangulates their centres, keeps a spanning tree of the
// triangulation plus a random share of its other edges as hallways and routes
// each hallway across the grid. Every draw that shapes the layout is kept in
// the map's recover record, so a rebuild draws nothing.
class Generator2D final : public platform::Component {
public:
    enum class CellType : uint8_t { None = 0, Room = 1, Hallway = 2 };

    using RectInt = DungeonRoom::RectInt;
    using Room = DungeonRoom;
    using RoomPtr = std::shared_ptr<Room>;
    using RoomVertex = Graphs::VertexOf<RoomPtr>;

    // A generation that keeps failing (a grid too small for three rooms)
    // stops after this many runs.
    static constexpr int32_t kMaxGenerateRuns = 100;
    // Markers stand at least this far apart.
    static constexpr float distCmp = 2.0f;
    // A marker that finds no free spot in this many draws is not placed.
    static constexpr int32_t kMaxFillDraws = 64;

    Vector2Int size{10, 10};
    int32_t roomCount = 10;
    Vector2Int roomMaxSize{1, 1};  // x: smallest side; y: exclusive upper bound of a side
    float HallwaysRate = 0.125f;
    dungeon::Grid2D<CellType> grid;
    dungeon::Grid2D<RoomPtr> AllTiles;
    std::vector<RoomPtr> rooms;
    std::optional<Delaunay2D> delaunay;
    std::vector<Prim::Edge> mst;
    std::vector<Prim::Edge> selectedEdges;  // a set in insertion order: tree edges, then the extra ones
    DungeonMap* map = nullptr;
    std::shared_ptr<platform::GameObject> GameObjs;
    std::shared_ptr<platform::GameObject> WallObjs;
    bool DrawDelaunay = false;
    bool DrawEdge = false;
    bool DrawSpannningTree = false;
    // Every wall piece of the last build, in placement order.
    std::vector<std::shared_ptr<platform::GameObject>> PlacedTiles;
    // Markers placed by RandomFillItem, and the object they are copied from.
    std::vector<platform::Vector3> SavedPos;
    std::shared_ptr<platform::GameObject> MarkerTemplate;

    // One run. A size of (0, 0) keeps the component's own size, room count
    // and rate. False when no usable layout came out (nothing built); a
    // rebuild also fails on a record with fewer draws than extra edges.
    bool GenerateDungeon(bool bRecover, Vector2Int mapSize, int32_t roomCounts, float hallwayRate);
    // New runs until one succeeds, at most kMaxGenerateRuns; false (logged)
    // when none did.
    bool Generate(Vector2Int mapSize, int32_t roomCounts, float hallwayRate);
    // Builds the map's walls again from the current grid.
    void GenerateWalls();
    // Sets the scale of the wall container.
    void Scale(float fScale);
    // Has the object's navigation-mesh builder (when it has one) rebuild over
    // the wall mesh's box, synchronously unless asyncUpdate.
    void UpdateNavMesh(bool asyncUpdate, float fAgentRaidus);
    // Takes walkable spots off the map until one lies at least distCmp from
    // every earlier marker and places a copy of the marker template there
    // (under GameObjs). False, logged, when the map has no spot left to give
    // or none of kMaxFillDraws draws was free.
    bool RandomFillItem();
    // A copy of the template at location with the given scale, kept in
    // PlacedTiles, counted into the map's bounds and put under WallObjs in
    // the group of its side word ("TileLeft", "TileUp", "TileRight",
    // "TileBottom"), or directly there without one.
    void PlaceWallTile(platform::Vector3 location, platform::Vector3 size, const DungeonWallTemplate& wallTemplate);
    // Sets each piece's height to its place front to back within the map's
    // bounds, pieces nearer the front closer to 1, for the draw order.
    void SortZ();
    void ClearSortZ() { PlacedTiles.clear(); }
    // The editor's debug lines, drawn only once a triangulation exists:
    // triangles in red at height 5, hallways in blue at height 5, tree edges
    // in green at height 1 (a vertex (x, y) stands at (x, height, y)).
    void DrawDebugOverlay() const;

private:
    DungeonMap* FindMap();
    void PlaceRooms();
    void RecoverRooms();
    bool Triangulate();
    bool CreateHallways(bool bRecover);
    void PathfindHallways();
};

}  // namespace tolvane
