#include "mapgen/MapGenerator.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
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
    if (!tile) return std::nullopt;
    return GeneratedMapSpawnTile{tile->m_iTileIndex, tile->m_layerTile.vertices[3], tile->m_layerTile.vCenter};
}

std::shared_ptr<TileMeshData> MapGenerator::GetMeshData() const { return meshGen ? meshGen->meshdata : nullptr; }

const std::vector<TileMeshData::TilePtr>* MapGenerator::GetAllWalkableTileInfo() const {
    const auto data = GetMeshData();
    return data ? &data->m_walkableTiles : nullptr;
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

void MapGenerator::ConnectClosestRooms(std::vector<Room*>& allRooms, bool forceAccessibilityFromMainRoom) {
    // The unforced pass gives every room without a passage one to its nearest
    // room; each forced pass then joins the unreachable room nearest to any
    // reachable one, until none is left.
    bool force = forceAccessibilityFromMainRoom;
    while (true) {
        std::vector<Room*> roomListA;
        std::vector<Room*> roomListB;
        if (force) {
            for (Room* room : allRooms) (room->isAccessibleFromMainRoom ? roomListB : roomListA).push_back(room);
        } else {
            roomListA = allRooms;
            roomListB = allRooms;
        }

        int32_t bestDistance = 0;
        Coord bestTileA;
        Coord bestTileB;
        Room* bestRoomA = nullptr;
        Room* bestRoomB = nullptr;
        bool possibleConnectionFound = false;

        for (Room* roomA : roomListA) {
            if (!force) {
                possibleConnectionFound = false;
                if (!roomA->connectedRooms.empty()) continue;
            }
            for (Room* roomB : roomListB) {
                if (roomA == roomB || roomA->IsConnected(roomB)) continue;
                for (const Coord tileA : roomA->edgeTiles) {
                    for (const Coord tileB : roomB->edgeTiles) {
                        const auto dx = static_cast<float>(tileA.tileX - tileB.tileX);
                        const auto dy = static_cast<float>(tileA.tileY - tileB.tileY);
                        const int32_t distance = SaturatingFloatToInt32(dx * dx + dy * dy);
                        if (distance < bestDistance || !possibleConnectionFound) {
                            bestDistance = distance;
                            possibleConnectionFound = true;
                            bestTileA = tileA;
                            bestTileB = tileB;
                            bestRoomA = roomA;
                            bestRoomB = roomB;
                        }
                    }
                }
            }
            if (possibleConnectionFound && !force) CreatePassage(*bestRoomA, *bestRoomB, bestTileA, bestTileB);
        }

        if (!force) {
            force = true;
            continue;
        }
        if (!possibleConnectionFound) return;
        CreatePassage(*bestRoomA, *bestRoomB, bestTileA, bestTileB);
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
}

}  // namespace tolvane
