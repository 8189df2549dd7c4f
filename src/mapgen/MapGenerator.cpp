#include "mapgen/MapGenerator.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <utility>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "mapgen/CustomTerrain.h"
#include "mapgen/MeshGenerator.h"
#include "mapgen/SubtractiveRandom.h"
#include "platform/Time.h"

namespace tolvane {

using platform::Vector3;

MapGenerator::Room::Room(std::vector<Coord> roomTiles, const IntGrid& map)
    : tiles(std::move(roomTiles)), roomSize(static_cast<int32_t>(tiles.size())) {
    static constexpr Coord kSides[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const Coord tile : tiles) {
        for (const Coord side : kSides) {
            const int32_t x = tile.tileX + side.tileX;
            const int32_t y = tile.tileY + side.tileY;
            if (map.Contains(x, y) && map(x, y) == 1) edgeTiles.push_back(tile);
        }
    }
}

void MapGenerator::Room::SetAccessibleFromMainRoom() {
    // Walked with a stack: a chain of rooms may be long.
    std::vector<Room*> pending{this};
    while (!pending.empty()) {
        Room* room = pending.back();
        pending.pop_back();
        if (room->isAccessibleFromMainRoom) continue;
        room->isAccessibleFromMainRoom = true;
        for (Room* connected : room->connectedRooms) pending.push_back(connected);
    }
}

bool MapGenerator::Room::IsConnected(const Room* other) const {
    return std::find(connectedRooms.begin(), connectedRooms.end(), other) != connectedRooms.end();
}

void MapGenerator::Room::ConnectRooms(Room& roomA, Room& roomB) {
    if (roomA.isAccessibleFromMainRoom) {
        roomB.SetAccessibleFromMainRoom();
    } else if (roomB.isAccessibleFromMainRoom) {
        roomA.SetAccessibleFromMainRoom();
    }
    roomA.connectedRooms.push_back(&roomB);
    roomB.connectedRooms.push_back(&roomA);
}

MapGenerator::~MapGenerator() {
    if (!CustomTerrain::HasInstance()) return;
    if (const auto ground = m_builtGround.lock()) CustomTerrain::GetInstance().Release(ground.get());
}

void MapGenerator::ReleaseMap() {
    map.reset();
    m_borderedMap.reset();
    m_builtGround.reset();
    if (MeshGenerator* mesh = FindMeshGenerator()) mesh->ReleaseMap();
}

void MapGenerator::SetMapMeshCfg(std::shared_ptr<AutoSceneCfgInfo> cfg) {
    SceneCfg = std::move(cfg);
    if (!SceneCfg) return;
    width = SceneCfg->m_iWidth;
    height = SceneCfg->m_iWidth;
    SquareSize = SceneCfg->m_fSquareWidth;
    borderSize = SceneCfg->m_iBorderWidth;
    WalkableGridExpandWidth = SceneCfg->WalkableGridExpandWidth;
}

void MapGenerator::Init(int32_t iwidth, int32_t iHeight, float squareSize, int32_t fBoderSize,
                        int32_t iWalkableGridExpandWidth) {
    width = iwidth;
    height = iHeight;
    SquareSize = squareSize;
    borderSize = fBoderSize;
    WalkableGridExpandWidth = iWalkableGridExpandWidth;
}

bool MapGenerator::CreateMap(std::shared_ptr<AutoSceneCfgInfo> cfg) {
    if (cfg) SetMapMeshCfg(std::move(cfg));
    const std::shared_ptr<IntGrid> previous = map;
    for (int32_t attempt = 0; attempt < kMaxCreateAttempts; ++attempt) {
        if (GenerateMap()) return true;
    }
    // The standing map (and its saved grid) stays as it was.
    map = previous;
    DebugCustom::LogError("CreateMap: no cave with a room of " + IntToString(kRegionThreshold) + " cells after " +
                          IntToString(kMaxCreateAttempts) + " attempts (" + IntToString(width) + " x " +
                          IntToString(height) + ", seed \"" + seed + "\"); no map built");
    return false;
}

bool MapGenerator::GenerateMap() {
    map = std::make_shared<IntGrid>(width, height);
    RandomFillMap();
    for (int32_t i = 0; i < 5; ++i) SmoothMap();
    if (!ProcessMap()) return false;
    CreateMesh(SceneCfg.get(), nullptr, nullptr, nullptr);
    return true;
}

bool MapGenerator::RecoverMap(int32_t iBorderWidth, int32_t iWalkableGridExpandWidth,
                              std::shared_ptr<IntGrid> recoverMap,
                              std::shared_ptr<std::vector<int32_t>> iBaseBrushBlock,
                              std::shared_ptr<FloatGrid> recoverBrushNoiseMap,
                              std::shared_ptr<MapGameObjeInfoList>& decorations) {
    borderSize = iBorderWidth;
    WalkableGridExpandWidth = iWalkableGridExpandWidth;

    // The grid comes from the save file: framing fits it to the map (a
    // smaller one gets border cells, a larger one is cut), but an empty one
    // or one holding anything but floor and wall does not belong to a map.
    const char* fault = nullptr;
    if (!recoverMap || recoverMap->GetLength(0) == 0 || recoverMap->GetLength(1) == 0) {
        fault = "no saved grid";
    } else if (std::any_of(recoverMap->Cells().begin(), recoverMap->Cells().end(),
                           [](int32_t v) { return v != 0 && v != 1; })) {
        fault = "saved grid holds cells other than floor and wall";
    }
    if (fault != nullptr) {
        const std::string size =
            recoverMap ? IntToString(recoverMap->GetLength(0)) + " x " + IntToString(recoverMap->GetLength(1))
                       : std::string("none");
        DebugCustom::LogError(std::string("RecoverMap: ") + fault + " (" + size + " for " + IntToString(width) + " x " +
                              IntToString(height) + "); generating a new map");
        return CreateMap(nullptr);
    }

    map = std::move(recoverMap);
    CreateMesh(SceneCfg.get(), std::move(iBaseBrushBlock), std::move(recoverBrushNoiseMap), decorations);
    return true;
}

std::optional<GeneratedMapSpawnTile> MapGenerator::RandomGetSpawnTile(bool bRemoveTile) {
    const TileMeshData::TilePtr tile = RandomGetWalkableTile(bRemoveTile);
    const std::shared_ptr<TileMeshData> data = GetMeshData();
    if (!tile || !data) return std::nullopt;
    const MultiLayerTile quad = data->TileQuad(*tile);
    return GeneratedMapSpawnTile{tile->m_iTileIndex, quad.vertices[3], quad.vCenter};
}

std::shared_ptr<TileMeshData> MapGenerator::GetMeshData() const { return meshGen ? meshGen->meshdata : nullptr; }

const std::vector<TileMeshData::TilePtr>* MapGenerator::GetAllWalkableTileInfo() const {
    const auto data = GetMeshData();
    return data ? &data->AllWalkableTiles() : nullptr;
}

const std::vector<int32_t>* MapGenerator::GetAllWalkableBigTileInfo() const {
    const auto data = GetMeshData();
    return data ? &data->m_allBigTileWalkable : nullptr;
}

TileMeshData::TilePtr MapGenerator::RandomGetWalkableTile(bool bRemoveTile) {
    const auto data = GetMeshData();
    return data ? data->RandomGetWalkableTile(bRemoveTile) : nullptr;
}

Vector3 MapGenerator::CoordToWorldPoint(Coord tile) const {
    return {static_cast<float>(-width / 2) + 0.5f + static_cast<float>(tile.tileX), 2.0f,
            static_cast<float>(-height / 2) + 0.5f + static_cast<float>(tile.tileY)};
}

void MapGenerator::RandomFillMap() {
    if (useRandomSeed) {
        seed = FloatToString(platform::Time::GetInstance().realtimeSinceStartup);
        // The clock only moves between frames, so attempts within one frame
        // would all draw the same layout: number them instead.
        if (seed == m_lastSeed) {
            seed += "#" + IntToString(++m_seedSerial);
        } else {
            m_lastSeed = seed;
            m_seedSerial = 0;
        }
    }
    SubtractiveRandom pseudoRandom(SubtractiveRandom::HashSeedText(seed));
    IntGrid& grid = *map;
    for (int32_t x = 0; x < grid.GetLength(0); ++x) {
        for (int32_t y = 0; y < grid.GetLength(1); ++y) {
            if (x == 0 || x == width - 1 || y == 0 || y == height - 1) {
                grid(x, y) = 1;
            } else {
                const auto draw = static_cast<int32_t>(pseudoRandom.NextDouble() * 100.0);
                grid(x, y) = draw < randomFillPercent ? 1 : 0;
            }
        }
    }
}

void MapGenerator::SmoothMap() {
    IntGrid& grid = *map;
    const bool open = SceneCfg && SceneCfg->Is2DDungeon;
    for (int32_t x = 0; x < grid.GetLength(0); ++x) {
        for (int32_t y = 0; y < grid.GetLength(1); ++y) {
            // In place: a cell sees the new values of the cells visited before it.
            const int32_t walls = GetSurroundingWallCount(x, y);
            if (open) {
                grid(x, y) = 0;
            } else if (walls > 4) {
                grid(x, y) = 1;
            } else if (walls < 4) {
                grid(x, y) = 0;
            }
        }
    }
}

int32_t MapGenerator::GetSurroundingWallCount(int32_t gridX, int32_t gridY) const {
    const IntGrid& grid = *map;
    int32_t wallCount = 0;
    for (int32_t nx = gridX - 1; nx <= gridX + 1; ++nx) {
        for (int32_t ny = gridY - 1; ny <= gridY + 1; ++ny) {
            if (nx == gridX && ny == gridY) continue;
            wallCount += grid.Contains(nx, ny) ? grid(nx, ny) : 1;
        }
    }
    return wallCount;
}

bool MapGenerator::ProcessMap() {
    IntGrid& grid = *map;
    for (const std::vector<Coord>& wallRegion : GetRegions(1)) {
        if (static_cast<int32_t>(wallRegion.size()) >= kRegionThreshold) continue;
        for (const Coord c : wallRegion) grid(c.tileX, c.tileY) = 0;
    }

    std::vector<std::unique_ptr<Room>> survivingRooms;
    for (std::vector<Coord>& floorRegion : GetRegions(0)) {
        if (static_cast<int32_t>(floorRegion.size()) < kRegionThreshold) {
            for (const Coord c : floorRegion) grid(c.tileX, c.tileY) = 1;
        } else {
            survivingRooms.push_back(std::make_unique<Room>(std::move(floorRegion), grid));
        }
    }
    // Largest first; rooms of equal size keep the order they were found in.
    std::stable_sort(survivingRooms.begin(), survivingRooms.end(),
                     [](const auto& a, const auto& b) { return a->roomSize > b->roomSize; });
    if (survivingRooms.empty()) return false;

    survivingRooms.front()->isMainRoom = true;
    survivingRooms.front()->isAccessibleFromMainRoom = true;
    std::vector<Room*> rooms;
    rooms.reserve(survivingRooms.size());
    for (const auto& room : survivingRooms) rooms.push_back(room.get());
    ConnectClosestRooms(rooms);
    return true;
}

std::vector<std::vector<MapGenerator::Coord>> MapGenerator::GetRegions(int32_t tileType) const {
    const IntGrid& grid = *map;
    std::vector<std::vector<Coord>> regions;
    // One flag grid for the whole search: a region's fill flags exactly the
    // cells the region takes.
    Grid2D<uint8_t> mapFlags(grid.GetLength(0), grid.GetLength(1));
    for (int32_t x = 0; x < grid.GetLength(0); ++x) {
        for (int32_t y = 0; y < grid.GetLength(1); ++y) {
            if (mapFlags(x, y) != 0 || grid(x, y) != tileType) continue;
            regions.push_back(FloodRegion(x, y, mapFlags));
        }
    }
    return regions;
}

std::vector<MapGenerator::Coord> MapGenerator::GetRegionTiles(int32_t startX, int32_t startY) const {
    if (!map->Contains(startX, startY)) return {};
    Grid2D<uint8_t> mapFlags(map->GetLength(0), map->GetLength(1));
    return FloodRegion(startX, startY, mapFlags);
}

std::vector<MapGenerator::Coord> MapGenerator::FloodRegion(int32_t startX, int32_t startY,
                                                           Grid2D<uint8_t>& mapFlags) const {
    const IntGrid& grid = *map;
    std::vector<Coord> tiles;
    const int32_t tileType = grid(startX, startY);
    std::deque<Coord> queue;
    queue.push_back({startX, startY});
    mapFlags(startX, startY) = 1;
    while (!queue.empty()) {
        const Coord tile = queue.front();
        queue.pop_front();
        tiles.push_back(tile);
        // Left, then the column's lower and upper neighbours, then right.
        for (int32_t x = tile.tileX - 1; x <= tile.tileX + 1; ++x) {
            for (int32_t y = tile.tileY - 1; y <= tile.tileY + 1; ++y) {
                if ((y != tile.tileY && x != tile.tileX) || !grid.Contains(x, y)) continue;
                if (mapFlags(x, y) == 0 && grid(x, y) == tileType) {
                    mapFlags(x, y) = 1;
                    queue.push_back({x, y});
                }
            }
        }
    }
    return tiles;
}

namespace {

// The rooms' edge tiles by map cell, searched outwards from a tile in rings
// of growing Chebyshev radius: a room pair's nearest tiles are found without
// comparing every edge tile of one room with every edge tile of the other.
class EdgeTileIndex {
public:
    using Coord = MapGenerator::Coord;
    using Room = MapGenerator::Room;

    // The best pair so far; a pair wins on a smaller distance, then on the
    // earlier room A, room B, tile of A and tile of B: the first smallest
    // pair of a scan in that order.
    struct Pair {
        int32_t distance = 0;
        size_t roomA = 0;
        size_t roomB = 0;
        size_t tileA = 0;
        size_t tileB = 0;
        Coord cellA;
        Coord cellB;
        bool found = false;

        bool Beats(const Pair& o) const {
            if (!o.found) return true;
            if (distance != o.distance) return distance < o.distance;
            if (roomA != o.roomA) return roomA < o.roomA;
            if (roomB != o.roomB) return roomB < o.roomB;
            if (tileA != o.tileA) return tileA < o.tileA;
            return tileB < o.tileB;
        }
    };

    // Rooms are disjoint regions of the grid; a cell keeps the first place
    // it holds in its room's edge list.
    EdgeTileIndex(const IntGrid& grid, const std::vector<Room*>& rooms)
        : m_width(grid.GetLength(0)), m_height(grid.GetLength(1)), m_cells(m_width, m_height) {
        for (size_t r = 0; r < rooms.size(); ++r) {
            const std::vector<Coord>& edge = rooms[r]->edgeTiles;
            for (size_t i = edge.size(); i-- > 0;) {
                if (!m_cells.Contains(edge[i].tileX, edge[i].tileY)) continue;
                m_cells(edge[i].tileX, edge[i].tileY) = {static_cast<int32_t>(r), static_cast<int32_t>(i)};
            }
        }
    }

    // Compares room A's edge tiles with those of the rooms marked in
    // `eligible` and keeps the better pair in `best`. nearest(x, y) is at
    // most the Chebyshev distance from the cell to the nearest edge tile of
    // an eligible room (beyond the grid when there is none): the rings
    // nearer than that are passed over, and a tile whose bound is farther
    // than the best pair so far is not searched at all. Any such bound gives
    // the same pair; the closer it is, the fewer rings are searched.
    template <class Nearest>
    void Search(const std::vector<Room*>& rooms, size_t roomA, const std::vector<uint8_t>& eligible,
                const Nearest& nearestBound, Pair& best) const {
        const std::vector<Coord>& edge = rooms[roomA]->edgeTiles;
        // A tile is listed once per wall side; its first place decides.
        const auto first = [&](size_t ia) { return ia == 0 || !(edge[ia] == edge[ia - 1]); };
        const auto reachOf = [this](Coord a) {
            return std::max({a.tileX, m_width - 1 - a.tileX, a.tileY, m_height - 1 - a.tileY});
        };
        const auto boundOf = [&](Coord a) {
            return m_cells.Contains(a.tileX, a.tileY) ? nearestBound(a.tileX, a.tileY) : 1;
        };
        const auto searchFrom = [&](size_t ia) {
            const Coord a = edge[ia];
            const int32_t reach = reachOf(a);
            // The rings nearer than the nearest eligible edge tile hold none;
            // a tile whose nearest one is farther than the best pair is passed over.
            const int32_t nearest = boundOf(a);
            if (nearest > reach) return;
            if (best.found && static_cast<int64_t>(nearest) * nearest > best.distance) return;
            for (int32_t r = std::max(nearest, 1); r <= reach; ++r) {
                // No cell of this ring or beyond is nearer than r.
                if (best.found && static_cast<int64_t>(r) * r > best.distance) break;
                const auto visit = [&](int32_t x, int32_t y) {
                    const Slot slot = m_cells(x, y);
                    if (slot.room < 0 || eligible[static_cast<size_t>(slot.room)] == 0) return;
                    const auto dx = static_cast<float>(a.tileX - x);
                    const auto dy = static_cast<float>(a.tileY - y);
                    Pair pair{SaturatingFloatToInt32(dx * dx + dy * dy),
                              roomA,
                              static_cast<size_t>(slot.room),
                              ia,
                              static_cast<size_t>(slot.first),
                              a,
                              {x, y},
                              true};
                    if (pair.Beats(best)) best = pair;
                };
                const int32_t x0 = std::max(a.tileX - r, 0);
                const int32_t x1 = std::min(a.tileX + r, m_width - 1);
                const int32_t y0 = std::max(a.tileY - r + 1, 0);
                const int32_t y1 = std::min(a.tileY + r - 1, m_height - 1);
                if (a.tileY - r >= 0)
                    for (int32_t x = x0; x <= x1; ++x) visit(x, a.tileY - r);
                if (a.tileY + r < m_height)
                    for (int32_t x = x0; x <= x1; ++x) visit(x, a.tileY + r);
                if (a.tileX - r >= 0)
                    for (int32_t y = y0; y <= y1; ++y) visit(a.tileX - r, y);
                if (a.tileX + r < m_width)
                    for (int32_t y = y0; y <= y1; ++y) visit(a.tileX + r, y);
            }
        };
        // The tile nearest to an eligible room goes first: the pair it gives
        // passes most of the others over. Taken in list order, the tiles
        // before it would each search rings out to their own nearest pair:
        // far, on a large map.
        size_t nearestTile = edge.size();
        int32_t least = INT32_MAX;
        for (size_t ia = 0; ia < edge.size(); ++ia) {
            if (!first(ia)) continue;
            const int32_t bound = boundOf(edge[ia]);
            if (bound <= reachOf(edge[ia]) && bound < least) {
                least = bound;
                nearestTile = ia;
            }
        }
        if (nearestTile == edge.size()) return;
        searchFrom(nearestTile);
        for (size_t ia = 0; ia < edge.size(); ++ia)
            if (ia != nearestTile && first(ia)) searchFrom(ia);
    }

    // The Chebyshev distance from every cell to the nearest edge tile of
    // any room and to the nearest of any other room, for all rooms at once:
    // two sweeps over the grid, as for one distance, in which a cell keeps
    // the two nearest rooms its neighbours know of. A nearest room a cell
    // leaves out is farther than both it keeps, so the second distance is
    // never more than the true one.
    void FindNearestRooms() {
        const auto column = static_cast<size_t>(m_height + 2);
        m_nearestRooms.assign(static_cast<size_t>(m_width + 2) * column, NearestRooms{});
        for (int32_t x = 0; x < m_width; ++x) {
            for (int32_t y = 0; y < m_height; ++y) {
                const int32_t room = m_cells(x, y).room;
                if (room >= 0) m_nearestRooms[Padded(x, y)] = {room, 0, -1, kNone};
            }
        }
        const auto take = [this](size_t at, size_t from) {
            NearestRooms& cell = m_nearestRooms[at];
            const NearestRooms& known = m_nearestRooms[from];
            cell.Offer(known.room, known.distance + 1);
            cell.Offer(known.secondRoom, known.second + 1);
        };
        // A column takes from the column before it cell by cell, then along
        // itself: the cells of the first walk do not wait on each other.
        for (int32_t x = 0; x < m_width; ++x) {
            const size_t first = Padded(x, 0);
            for (size_t at = first; at < first + static_cast<size_t>(m_height); ++at) {
                take(at, at - column - 1);
                take(at, at - column);
                take(at, at - column + 1);
            }
            for (size_t at = first; at < first + static_cast<size_t>(m_height); ++at) take(at, at - 1);
        }
        for (int32_t x = m_width - 1; x >= 0; --x) {
            const size_t first = Padded(x, 0);
            for (size_t at = first + static_cast<size_t>(m_height); at-- > first;) {
                take(at, at + column + 1);
                take(at, at + column);
                take(at, at + column - 1);
            }
            for (size_t at = first + static_cast<size_t>(m_height); at-- > first;) take(at, at + 1);
        }
    }
    // At most the distance from the cell to the nearest edge tile of any
    // room but `room` (FindNearestRooms first).
    int32_t NearestOtherThan(size_t room, int32_t x, int32_t y) const {
        const NearestRooms& cell = m_nearestRooms[Padded(x, y)];
        return cell.room == static_cast<int32_t>(room) ? cell.second : cell.distance;
    }

    // The Chebyshev distance from every cell to the nearest edge tile of a
    // room marked in `eligible` (beyond the grid when there is none), made
    // anew only when the marks change.
    void Prepare(const std::vector<uint8_t>& eligible) {
        if (eligible == m_prepared && !m_nearest.Cells().empty()) return;
        m_prepared = eligible;
        const int32_t none = m_width + m_height + 1;
        m_nearest = Grid2D<int32_t>(m_width, m_height, none);
        for (int32_t x = 0; x < m_width; ++x) {
            for (int32_t y = 0; y < m_height; ++y) {
                const Slot slot = m_cells(x, y);
                if (slot.room >= 0 && eligible[static_cast<size_t>(slot.room)] != 0) m_nearest(x, y) = 0;
            }
        }
        // Two chamfer passes with unit steps to all eight neighbours.
        const auto relax = [this](int32_t x, int32_t y, int32_t nx, int32_t ny) {
            if (!m_nearest.Contains(nx, ny)) return;
            m_nearest(x, y) = std::min(m_nearest(x, y), m_nearest(nx, ny) + 1);
        };
        for (int32_t x = 0; x < m_width; ++x) {
            for (int32_t y = 0; y < m_height; ++y) {
                relax(x, y, x - 1, y - 1);
                relax(x, y, x - 1, y);
                relax(x, y, x - 1, y + 1);
                relax(x, y, x, y - 1);
            }
        }
        for (int32_t x = m_width - 1; x >= 0; --x) {
            for (int32_t y = m_height - 1; y >= 0; --y) {
                relax(x, y, x + 1, y + 1);
                relax(x, y, x + 1, y);
                relax(x, y, x + 1, y - 1);
                relax(x, y, x, y + 1);
            }
        }
    }

    int32_t Nearest(int32_t x, int32_t y) const { return m_nearest(x, y); }

private:
    struct Slot {
        int32_t room = -1;
        int32_t first = 0;
    };
    // Farther than any cell of a grid the index can hold.
    static constexpr int32_t kNone = INT32_MAX / 2;
    // The two nearest rooms a cell knows of (−1 none), nearest first.
    struct NearestRooms {
        int32_t room = -1;
        int32_t distance = kNone;
        int32_t secondRoom = -1;
        int32_t second = kNone;

        void Offer(int32_t other, int32_t d) {
            // The nearer distance is never the farther: nothing at or past
            // the second changes either (nor does an absent room, farther
            // than any).
            if (d >= second || other < 0) return;
            if (other == room) {
                distance = std::min(distance, d);
            } else if (other == secondRoom) {
                second = std::min(second, d);
                if (second < distance) {
                    std::swap(room, secondRoom);
                    std::swap(distance, second);
                }
            } else if (d < distance) {
                secondRoom = room;
                second = distance;
                room = other;
                distance = d;
            } else if (d < second) {
                secondRoom = other;
                second = d;
            }
        }
    };
    // The rooms' distances are kept inside a band of one cell round the
    // grid, so that every cell has its eight neighbours.
    size_t Padded(int32_t x, int32_t y) const {
        return static_cast<size_t>(x + 1) * static_cast<size_t>(m_height + 2) + static_cast<size_t>(y + 1);
    }

    int32_t m_width;
    int32_t m_height;
    Grid2D<Slot> m_cells;
    Grid2D<int32_t> m_nearest;
    std::vector<uint8_t> m_prepared;
    std::vector<NearestRooms> m_nearestRooms;
};

}  // namespace

void MapGenerator::ConnectClosestRooms(std::vector<Room*>& allRooms, bool forceAccessibilityFromMainRoom) {
    // The unforced pass gives every room without a passage one to its nearest
    // room; each forced pass then joins the unreachable room nearest to any
    // reachable one, until none is left. Nearest is the first smallest
    // distance between edge tiles, rooms and tiles taken in list order.
    EdgeTileIndex index(*map, allRooms);
    std::vector<uint8_t> eligible(allRooms.size());
    // Marks the rooms a room may be joined to; false when there is none.
    const auto markEligible = [&](size_t a, bool reachableOnly) {
        bool any = false;
        for (size_t b = 0; b < allRooms.size(); ++b) {
            const bool ok = b != a && (!reachableOnly || allRooms[b]->isAccessibleFromMainRoom) &&
                            !allRooms[a]->IsConnected(allRooms[b]);
            eligible[b] = ok ? 1 : 0;
            any = any || ok;
        }
        return any;
    };

    if (!forceAccessibilityFromMainRoom) {
        // A room is joined here to rooms other than itself: the nearest
        // other room bounds them, found for all rooms in one go instead of
        // a distance over the whole grid for each room.
        bool found = false;
        for (size_t a = 0; a < allRooms.size(); ++a) {
            if (!allRooms[a]->connectedRooms.empty() || !markEligible(a, false)) continue;
            if (!std::exchange(found, true)) index.FindNearestRooms();
            EdgeTileIndex::Pair best;
            index.Search(
                allRooms, a, eligible, [&](int32_t x, int32_t y) { return index.NearestOtherThan(a, x, y); }, best);
            if (best.found) CreatePassage(*allRooms[a], *allRooms[best.roomB], best.cellA, best.cellB);
        }
    }
    const auto nearest = [&](int32_t x, int32_t y) { return index.Nearest(x, y); };
    while (true) {
        EdgeTileIndex::Pair best;
        for (size_t a = 0; a < allRooms.size(); ++a) {
            if (allRooms[a]->isAccessibleFromMainRoom || !markEligible(a, true)) continue;
            index.Prepare(eligible);
            index.Search(allRooms, a, eligible, nearest, best);
        }
        if (!best.found) return;
        CreatePassage(*allRooms[best.roomA], *allRooms[best.roomB], best.cellA, best.cellB);
    }
}

void MapGenerator::CreatePassage(Room& roomA, Room& roomB, Coord tileA, Coord tileB) {
    Room::ConnectRooms(roomA, roomB);
    for (const Coord c : GetLine(tileA, tileB)) DrawCircle(c, kPassageRadius);
}

void MapGenerator::DrawCircle(Coord c, int32_t r) {
    IntGrid& grid = *map;
    for (int32_t x = -r; x <= r; ++x) {
        for (int32_t y = -r; y <= r; ++y) {
            if (x * x + y * y > r * r) continue;
            const int32_t drawX = c.tileX + x;
            const int32_t drawY = c.tileY + y;
            if (IsInMapRange(drawX, drawY) && grid.Contains(drawX, drawY)) grid(drawX, drawY) = 0;
        }
    }
}

std::vector<MapGenerator::Coord> MapGenerator::GetLine(Coord from, Coord to) {
    std::vector<Coord> line;
    int32_t x = from.tileX;
    int32_t y = from.tileY;
    const int32_t dx = to.tileX - from.tileX;
    const int32_t dy = to.tileY - from.tileY;
    auto sign = [](int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    bool inverted = false;
    int32_t step = sign(dx);
    int32_t gradientStep = sign(dy);
    int32_t longest = dx < 0 ? -dx : dx;
    int32_t shortest = dy < 0 ? -dy : dy;
    if (longest < shortest) {
        inverted = true;
        std::swap(longest, shortest);
        step = sign(dy);
        gradientStep = sign(dx);
    }
    int32_t gradientAccumulation = longest / 2;
    line.reserve(static_cast<size_t>(longest));
    for (int32_t i = 0; i < longest; ++i) {
        line.push_back({x, y});
        if (inverted) {
            y += step;
        } else {
            x += step;
        }
        gradientAccumulation += shortest;
        if (gradientAccumulation >= longest) {
            if (inverted) {
                x += gradientStep;
            } else {
                y += gradientStep;
            }
            gradientAccumulation -= longest;
        }
    }
    return line;
}

MeshGenerator* MapGenerator::FindMeshGenerator() {
    return hasGameObject() ? gameObject().GetComponent<MeshGenerator>() : nullptr;
}

void MapGenerator::CreateMesh(const AutoSceneCfgInfo* cfg, std::shared_ptr<std::vector<int32_t>> iBaseBrushBlock,
                              std::shared_ptr<FloatGrid> recoverBrushNoiseMap,
                              std::shared_ptr<MapGameObjeInfoList> decorations) {
    const int32_t b = borderSize;
    auto bordered = std::make_shared<IntGrid>(width + 2 * b, height + 2 * b, MeshGenerator::eMapBoarderExpand);
    const IntGrid& grid = *map;
    for (int32_t x = 0; x < bordered->GetLength(0); ++x) {
        for (int32_t y = 0; y < bordered->GetLength(1); ++y) {
            const int32_t mx = x - b;
            const int32_t my = y - b;
            if (IsInMapRange(mx, my) && grid.Contains(mx, my)) (*bordered)(x, y) = grid(mx, my);
        }
    }
    m_borderedMap = bordered;

    meshGen = FindMeshGenerator();
    if (meshGen == nullptr) {
        DebugCustom::LogError("MapGenerator: no mesh builder on the map-generator object");
        return;
    }
    meshGen->GenerateMesh(cfg, WalkableGridExpandWidth, *bordered, SquareSize, borderSize, std::move(iBaseBrushBlock),
                          std::move(recoverBrushNoiseMap), std::move(decorations));
    m_builtGround = meshGen->meshdata;
}

}  // namespace tolvane
