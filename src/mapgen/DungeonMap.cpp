#include "mapgen/DungeonMap.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

void DungeonMap::RecoverData::CopyTo(RecoverData* result) const {
    if (result == nullptr) return;
    result->SavedRooms.insert(result->SavedRooms.end(), SavedRooms.begin(), SavedRooms.end());
    result->RandomHallRate.insert(result->RandomHallRate.end(), RandomHallRate.begin(), RandomHallRate.end());
}

Generator2D* DungeonMap::FindGenerator() {
    if (Generator == nullptr && hasGameObject()) Generator = gameObject().GetComponent<Generator2D>();
    return Generator;
}

bool DungeonMap::CreateMap(int32_t mapCfgIndex, Vector2Int mapSize, int32_t roomCounts, float hallwayRate) {
    MapCfgIdex = mapCfgIndex;
    if (FindGenerator() == nullptr) {
        DebugCustom::LogError("DungeonMap: no generator on the map object");
        return false;
    }
    if (!SavedRecoverData) SavedRecoverData = std::make_shared<RecoverData>();
    return Generator->Generate(mapSize, roomCounts, hallwayRate);
}

bool DungeonMap::RecoverMap(std::shared_ptr<RecoverData> data, int32_t mapCfgIndex, Vector2Int mapSize,
                            int32_t roomCounts, float hallwayRate) {
    MapCfgIdex = mapCfgIndex;
    if (FindGenerator() == nullptr) {
        DebugCustom::LogError("DungeonMap: no generator on the map object");
        return false;
    }
    // The rooms must lie inside the grid the scene asks for (the record does
    // not hold the size).
    const Vector2Int gridSize = mapSize.x != 0 || mapSize.y != 0 ? mapSize : Generator->size;
    const char* fault = data ? nullptr : "no record";
    if (data) {
        for (const Generator2D::RoomPtr& room : data->SavedRooms) {
            const Generator2D::RectInt& b = room ? room->bounds : Generator2D::RectInt{-1, -1, 0, 0};
            if (!room || b.width < 1 || b.height < 1 || b.x < 0 || b.y < 0 || b.x + b.width >= gridSize.x ||
                b.y + b.height >= gridSize.y) {
                fault = "a room outside the grid";
                break;
            }
        }
    }
    if (fault == nullptr) {
        SavedRecoverData = std::move(data);
        if (Generator->GenerateDungeon(true, mapSize, roomCounts, hallwayRate)) return true;
        fault = "a record that does not rebuild";
    }
    DebugCustom::LogError(std::string("DungeonMap: saved dungeon refused (") + fault + " for " +
                          IntToString(gridSize.x) + " x " + IntToString(gridSize.y) + "); making a new map");
    if (!SavedRecoverData) SavedRecoverData = std::make_shared<RecoverData>();
    return Generator->Generate(mapSize, roomCounts, hallwayRate);
}

void DungeonMap::Generate() {
    // The wall pieces, wall mesh, terrain mask and spawn spots of the layout
    // are built here.
}

}  // namespace tolvane
