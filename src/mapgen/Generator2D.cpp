/*
 * Builds a dungeon on a cell grid: rooms are drawn or taken from a record, their centres are
 * triangulated, edges are picked as hallways, and each hallway is routed cell by cell.
 * GenerateDungeon runs these steps in that order, since each reads what the one before it left in
 * the members, and then hands over to the map. The map also owns the record of rooms and hallway
 * draws that a recovery replays. The other methods place wall pieces, spread markers over the
 * map's walkable spots and fit the navigation volume to the wall mesh.
 */
#include "mapgen/Generator2D.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "mapgen/DungeonMap.h"
#include "platform/DebugDraw.h"
#include "platform/NavMeshBuilder.h"
#include "platform/Random.h"
#include "platform/Vector2.h"

namespace tolvane {

using platform::Vector3;

// A map that was found is kept; while none is found, each call looks again.
DungeonMap* Generator2D::FindMap() {
    if (map == nullptr && hasGameObject()) map = gameObject().GetComponent<DungeonMap>();
    return map;
}

void Generator2D::GenerateWalls() {
    if (FindMap() != nullptr) map->Generate();
}

// GenerateDungeon makes a new wall container on each build, so a scale set before a build does not
// carry over to it.
void Generator2D::Scale(float fScale) {
    if (WallObjs) WallObjs->transform().localScale = Vector3{fScale, fScale, fScale};
}

void Generator2D::UpdateNavMesh(bool asyncUpdate, float fAgentRaidus) {
    if (!hasGameObject()) return;
    auto* builder = gameObject().GetComponent<platform::LocalNavMeshBuilder>();
    if (builder == nullptr) return;
    platform::Bounds box(Vector3::zero, Vector3::zero);
    if (map != nullptr && map->WallMesh && !map->WallMesh->vertices.empty()) {
        // The box starts at a vertex, not at the origin, which it would otherwise always include:
        // a mesh from x = 10 to 30 gives width 20, not 30.
        box = platform::Bounds(map->WallMesh->vertices.front(), Vector3::zero);
        for (const Vector3& v : map->WallMesh->vertices) box.Encapsulate(v);
        // The mesh stands where the map object was moved to.
        if (map->hasGameObject()) box.center += map->gameObject().transform().position;
    }
    // Only the horizontal extent follows the mesh; the builder keeps its own height. Without a
    // mesh the width and depth become 0.
    builder->size = Vector3{box.size().x, builder->size.y, box.size().z};
    builder->center = box.center;
    builder->useCenter = true;
    builder->UpdateNavMesh(asyncUpdate, fAgentRaidus);
}

// Places one marker per call. Each draw takes its spot out of the pool, even when the spot is then
// rejected as crowded. False comes back without a log when the map has no spot to give, and with
// one when all the draws were crowded.
bool Generator2D::RandomFillItem() {
    if (FindMap() == nullptr) {
        DebugCustom::LogError("Generator2D: no dungeon map for a marker");
        return false;
    }
    // The spots come already recentred; markers are kept shifted once more,
    // in the frame the editor placed them in before.
    for (int32_t draw = 0; draw < kMaxFillDraws; ++draw) {
        const std::optional<DungeonSpawnSpot> spot = map->RandomGetWalkableTile(true);
        if (!spot) return false;
        const Vector3 at{spot->x + map->MapMovedToCenter.x, 0.0f, spot->y + map->MapMovedToCenter.z};
        // The comparison is strict, so a spot exactly distCmp away is accepted: with a distance of
        // 5, (0, 0) and (3, 4) can both hold markers.
        const bool crowded = std::any_of(SavedPos.begin(), SavedPos.end(),
                                         [&at](const Vector3& p) { return Vector3::Distance(at, p) < distCmp; });
        if (crowded) continue;
        // The position is recorded even when there is no template to copy, so it still keeps later
        // markers away and the call counts as a success.
        SavedPos.push_back(at);
        if (MarkerTemplate) {
            auto marker = platform::GameObject::Instantiate(*MarkerTemplate);
            marker->transform().position = at;
            marker->transform().localScale = Vector3{1.0f, 1.0f, 1.0f};
            if (GameObjs) marker->transform().SetParent(&GameObjs->transform());
        }
        return true;
    }
    DebugCustom::LogError("Generator2D: no marker spot " + FloatToString(distCmp) + " clear of the " +
                          IntToString(static_cast<int32_t>(SavedPos.size())) + " placed in " +
                          IntToString(kMaxFillDraws) + " draws");
    return false;
}

// Grid y is drawn along world z. The tree's edges are also among the selected ones, and the lower
// height keeps the green lines from coinciding with the blue.
void Generator2D::DrawDebugOverlay() const {
    if (!delaunay) return;
    platform::DebugDraw& draw = platform::DebugDraw::GetInstance();
    const auto at = [](const Graphs::VertexPtr& v, float height) {
        return Vector3{v->Position.x, height, v->Position.y};
    };
    if (DrawDelaunay) {
        for (const Delaunay2D::Triangle& t : delaunay->Triangles) {
            draw.DrawLine(at(t.A, 5.0f), at(t.B, 5.0f), platform::Color::red);
            draw.DrawLine(at(t.B, 5.0f), at(t.C, 5.0f), platform::Color::red);
            draw.DrawLine(at(t.C, 5.0f), at(t.A, 5.0f), platform::Color::red);
        }
    }
    if (DrawEdge)
        for (const Prim::Edge& e : selectedEdges) draw.DrawLine(at(e.U, 5.0f), at(e.V, 5.0f), platform::Color::blue);
    if (DrawSpannningTree)
        for (const Prim::Edge& e : mst) draw.DrawLine(at(e.U, 1.0f), at(e.V, 1.0f), platform::Color::green);
}

// A failed run is repeated from the start with fresh room draws, not repaired.
bool Generator2D::Generate(Vector2Int mapSize, int32_t roomCounts, float hallwayRate) {
    for (int32_t run = 0; run < kMaxGenerateRuns; ++run)
        if (GenerateDungeon(false, mapSize, roomCounts, hallwayRate)) return true;
    DebugCustom::LogError("Generator2D: no usable dungeon in " + IntToString(kMaxGenerateRuns) + " runs on " +
                          IntToString(size.x) + " x " + IntToString(size.y) + " with " + IntToString(roomCount) +
                          " rooms");
    return false;
}

// A map size of (0, 0) keeps the size, room count and rate already set; one non-zero component is
// enough to replace all three. On false the map's Generate has not been called, though the grid
// may already hold rooms.
bool Generator2D::GenerateDungeon(bool bRecover, Vector2Int mapSize, int32_t roomCounts, float hallwayRate) {
    if (mapSize.x != 0 || mapSize.y != 0) {
        size = mapSize;
        roomCount = roomCounts;
        HallwaysRate = hallwayRate;
    }
    // The steps below test map directly instead of calling FindMap, so it has to be looked up
    // here, or the rooms and draws would go unrecorded.
    FindMap();

    // The containers of the previous run go, and the wall pieces with them.
    if (GameObjs) GameObjs->transform().SetParent(nullptr);
    if (WallObjs) WallObjs->transform().SetParent(nullptr);
    GameObjs = platform::GameObject::Create("GameObjs");
    WallObjs = platform::GameObject::Create("WallObjs");
    if (hasGameObject() && gameObject().name == "MapGenerator2D")
        WallObjs->transform().SetParent(&gameObject().transform());

    grid = dungeon::Grid2D<CellType>(size, Vector2Int{0, 0});
    AllTiles = dungeon::Grid2D<RoomPtr>(size, Vector2Int{0, 0});
    rooms.clear();
    delaunay.reset();
    mst.clear();
    selectedEdges.clear();

    if (bRecover) {
        RecoverRooms();
    } else {
        PlaceRooms();
    }
    if (!Triangulate()) return false;
    if (!CreateHallways(bRecover)) return false;
    PathfindHallways();
    if (map != nullptr) map->Generate();
    return true;
}

// roomCount is the number of attempts, not of rooms: a rejected attempt is not drawn again. The
// record keeps the rooms in placing order, so a recovery gives the triangulation the same sequence
// of vertices.
void Generator2D::PlaceRooms() {
    DungeonMap::RecoverData* record = map != nullptr ? map->SavedRecoverData.get() : nullptr;
    if (record != nullptr) record->SavedRooms.clear();
    platform::IRandomSource& random = platform::GetRandomSource();
    for (int32_t i = 0; i < roomCount; ++i) {
        // Four draws per attempt, kept or not.
        const Vector2Int location{random.Range(0, size.x), random.Range(0, size.y)};
        // roomMaxSize serves as a range here: its x is the lower and its y the upper limit, for
        // width and height alike.
        const Vector2Int roomSize{random.Range(roomMaxSize.x, roomMaxSize.y),
                                  random.Range(roomMaxSize.x, roomMaxSize.y)};
        auto room = std::make_shared<Room>(location, roomSize);
        const RectInt& b = room->bounds;
        // The strict upper test keeps the last column and row free of rooms. On a grid 50 wide, a
        // room at x = 40 may be 9 wide (cells 40 to 48), but not 10.
        bool add = b.x >= 0 && b.x + b.width < size.x && b.y >= 0 && b.y + b.height < size.y;
        for (const RoomPtr& other : rooms) {
            if (!add) break;
            if (Room::Intersect(*room, *other)) add = false;
        }
        if (!add) continue;
        // Only this one cell of AllTiles refers to the room; its whole area is marked in grid.
        AllTiles[location] = room;
        rooms.push_back(room);
        if (record != nullptr) record->SavedRooms.push_back(room);
        for (int32_t x = b.x; x < b.x + b.width; ++x)
            for (int32_t y = b.y; y < b.y + b.height; ++y) grid(x, y) = CellType::Room;
    }
}

// The rooms are shared with the record, not copied. Without a record the list stays empty and
// Triangulate then fails the run.
void Generator2D::RecoverRooms() {
    if (map == nullptr || !map->SavedRecoverData) return;
    for (const RoomPtr& room : map->SavedRecoverData->SavedRooms) {
        const RectInt& b = room->bounds;
        // The record was checked against the grid before the rebuild.
        if (AllTiles.OutBound({b.x, b.y})) continue;
        AllTiles[Vector2Int{b.x, b.y}] = room;
        rooms.push_back(room);
        // Each cell is tested because grid access is unchecked; a room reaching past the edge is
        // marked only where it lies inside.
        for (int32_t x = b.x; x < b.x + b.width; ++x)
            for (int32_t y = b.y; y < b.y + b.height; ++y)
                if (grid.InBounds({x, y})) grid(x, y) = CellType::Room;
    }
}

bool Generator2D::Triangulate() {
    std::vector<Graphs::VertexPtr> vertices;
    vertices.reserve(rooms.size());
    for (const RoomPtr& room : rooms) vertices.push_back(std::make_shared<RoomVertex>(room->Centre(), room));
    if (vertices.empty()) return false;
    delaunay = Delaunay2D::Triangulate(vertices);
    if (delaunay->Edges.empty()) return false;
    // These edges are the only candidates for hallways, so a room that none of them touches could
    // never be connected.
    for (const Graphs::VertexPtr& v : vertices) {
        const bool touched = std::any_of(delaunay->Edges.begin(), delaunay->Edges.end(),
                                         [&v](const auto& e) { return e.U->Equals(*v) || e.V->Equals(*v); });
        if (!touched) return false;
    }
    return true;
}

bool Generator2D::CreateHallways(bool bRecover) {
    std::vector<Prim::Edge> edges;
    edges.reserve(delaunay->Edges.size());
    for (const Delaunay2D::Edge& e : delaunay->Edges) edges.emplace_back(e.U, e.V);

    // Reading the front edge relies on Triangulate having refused an empty edge list.
    mst = Prim::MinimumSpanningTree(edges, edges.front().U);
    const auto contains = [](const std::vector<Prim::Edge>& set, const Prim::Edge& e) {
        return std::any_of(set.begin(), set.end(), [&e](const Prim::Edge& other) { return other.Equals(e); });
    };
    for (const Prim::Edge& e : mst)
        if (!contains(selectedEdges, e)) selectedEdges.push_back(e);

    // Repeated edges are dropped so that each distinct edge gets one draw. Draws are matched to
    // edges by index, so a recovery depends on this order staying the same.
    std::vector<Prim::Edge> remaining;
    for (const Prim::Edge& e : edges)
        if (!contains(remaining, e) && !contains(mst, e)) remaining.push_back(e);

    DungeonMap::RecoverData* record = map != nullptr ? map->SavedRecoverData.get() : nullptr;
    // Too few draws would make the loop below read past the end of the record. Surplus ones are
    // ignored: for 12 edges, 11 draws are refused and 13 accepted.
    if (bRecover && (record == nullptr || record->RandomHallRate.size() < remaining.size())) {
        DebugCustom::LogError("Generator2D: the saved record has " +
                              IntToString(record ? static_cast<int32_t>(record->RandomHallRate.size()) : 0) +
                              " hallway draws for " + IntToString(static_cast<int32_t>(remaining.size())) +
                              " extra edges");
        return false;
    }
    if (!bRecover && record != nullptr) record->RandomHallRate.clear();
    platform::IRandomSource& random = platform::GetRandomSource();
    for (size_t i = 0; i < remaining.size(); ++i) {
        float value = 0.0f;
        if (bRecover) {
            value = record->RandomHallRate[i];
        } else {
            value = random.Range(0.0f, 1.0f);
            if (record != nullptr) record->RandomHallRate.push_back(value);
        }
        // The draw is recorded, not the decision, so a recovery needs the same rate to get the
        // same hallways. At a rate of 0.125, a draw of 0.1 adds the edge and 0.125 does not.
        if (value < HallwaysRate && !contains(selectedEdges, remaining[i])) selectedEdges.push_back(remaining[i]);
    }
    return true;
}

// Hallways laid for earlier edges are cheap for later ones, so routes tend to merge and the order
// of selectedEdges affects the layout.
void Generator2D::PathfindHallways() {
    DungeonPathfinder2D aStar(size);
    for (const Prim::Edge& edge : selectedEdges) {
        // The cast is unchecked: the edges must carry the RoomVertex objects made in Triangulate.
        const RoomPtr& startRoom = std::static_pointer_cast<RoomVertex>(edge.U)->Item;
        const RoomPtr& endRoom = std::static_pointer_cast<RoomVertex>(edge.V)->Item;
        const Vector3 startPosf = startRoom->Centre();
        const Vector3 endPosf = endRoom->Centre();
        // The casts drop the fraction, so a centre at (12.5, 7.5) becomes cell (12, 7).
        const Vector2Int startPos{static_cast<int32_t>(startPosf.x), static_cast<int32_t>(startPosf.y)};
        const Vector2Int endPos{static_cast<int32_t>(endPosf.x), static_cast<int32_t>(endPosf.y)};
        const platform::Vector2 endAt{static_cast<float>(endPos.x), static_cast<float>(endPos.y)};

        const auto path = aStar.FindPath(startPos, endPos, [&](const auto&, const DungeonPathfinder2D::Node& b) {
            DungeonPathfinder2D::PathCost pathCost;
            const platform::Vector2 at{static_cast<float>(b.Position.x), static_cast<float>(b.Position.y)};
            // The distance to the end is part of every step's price and adds up along the route.
            // Entering a cell 3 across and 4 up from the end costs 5 + 5 = 10 if empty, 6 if
            // hallway and 15 if room.
            pathCost.cost = (at - endAt).magnitude();
            switch (grid[b.Position]) {
                case CellType::Room: pathCost.cost += 10.0f; break;
                case CellType::None: pathCost.cost += 5.0f; break;
                case CellType::Hallway: pathCost.cost += 1.0f; break;
            }
            pathCost.traversable = true;
            return pathCost;
        });
        if (!path) continue;
        for (const Vector2Int cell : *path)
            if (grid[cell] == CellType::None) grid[cell] = CellType::Hallway;
        // Room cells on the path keep their type and get no tile here. Hallway tiles go into
        // AllTiles but not into rooms, and a cell crossed again gets a new tile object.
        for (const Vector2Int cell : *path)
            if (grid[cell] == CellType::Hallway) AllTiles[cell] = std::make_shared<Room>(cell, roomMaxSize);
    }
}

void Generator2D::PlaceWallTile(Vector3 location, Vector3 size, const DungeonWallTemplate& wallTemplate) {
    auto copy = wallTemplate.model ? platform::GameObject::Instantiate(*wallTemplate.model)
                                   : platform::GameObject::Create(wallTemplate.name);
    copy->name = wallTemplate.name;
    copy->transform().position = location;
    copy->transform().localScale = size;
    PlacedTiles.push_back(copy);
    if (FindMap() != nullptr) {
        const platform::Bounds& box = wallTemplate.localBounds;
        // The template's box is scaled about its own origin and then moved: centre (0, 1, 0) and
        // size (2, 2, 2), at scale 3 and location (10, 0, 0), give centre (10, 3, 0) and size (6,
        // 6, 6).
        map->MapBound.Encapsulate(
            platform::Bounds(location + Vector3::Scale(box.center, size), Vector3::Scale(box.size(), size)));
    }
    if (!WallObjs) return;
    platform::Transform& walls = WallObjs->transform();
    const char* group = nullptr;
    // The first word in this order wins, wherever it stands in the name: both "LeftUp" and
    // "BottomLeft" go under TileLeft, "UpRight" under TileUp.
    for (const char* word : {"Left", "Up", "Right", "Bottom"}) {
        if (wallTemplate.name.find(word) != std::string::npos) {
            group = word;
            break;
        }
    }
    if (group == nullptr) {
        copy->transform().SetParent(&walls);
        return;
    }
    const std::string groupName = std::string("Tile") + group;
    platform::Transform* holder = walls.Find(groupName);
    if (holder == nullptr) {
        auto created = platform::GameObject::Create(groupName);
        created->transform().SetParent(&walls);
        holder = &created->transform();
    }
    copy->transform().SetParent(holder);
}

// Turns depth into height, from 0 at the far z edge of the map bound to 1 at the near one: with z
// from -20 to 20, a piece at z = 10 gets (20 - 10) / 40 = 0.25. It has to run after the pieces are
// placed, because they enlarge the bound. A bound without depth gives 0 instead of a division by
// zero.
void Generator2D::SortZ() {
    if (FindMap() == nullptr) return;
    const float maxZ = map->MapBound.max().z;
    const float sizeZ = map->MapBound.size().z;
    for (const auto& piece : PlacedTiles) {
        Vector3& p = piece->transform().position;
        p.y = sizeZ > 0.0f ? (maxZ - p.z) / sizeZ : 0.0f;
    }
}

}  // namespace tolvane
