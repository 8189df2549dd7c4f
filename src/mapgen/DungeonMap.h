#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "mapgen/Generator2D.h"
#include "platform/GameObject.h"

namespace tolvane {

// The room dungeon's map: keeps the recover record and runs the generator.
class DungeonMap final : public platform::Component {
public:
    // What rebuilds a room dungeon: the accepted rooms and every draw made
    // for the extra hallways, in order.
    struct RecoverData {
        std::vector<Generator2D::RoomPtr> SavedRooms;
        std::vector<float> RandomHallRate;

        void Clear() {
            SavedRooms.clear();
            RandomHallRate.clear();
        }
        // Appends this record's rooms (the same objects) and draws to result.
        void CopyTo(RecoverData* result) const;
    };

    int32_t MapCfgIdex = 0;
    std::shared_ptr<RecoverData> SavedRecoverData = std::make_shared<RecoverData>();
    Generator2D* Generator = nullptr;

    // A new map; false (logged, nothing built) when no run succeeded.
    bool CreateMap(int32_t mapCfgIndex, Vector2Int mapSize, int32_t roomCounts, float hallwayRate);
    // Rebuilds the map from a saved record without any draw. The record comes
    // from the save file: one with a room outside the grid, or too few draws
    // for the extra edges, is refused with a log and a new map is made.
    bool RecoverMap(std::shared_ptr<RecoverData> data, int32_t mapCfgIndex, Vector2Int mapSize, int32_t roomCounts,
                    float hallwayRate);

    // The wall step of a finished layout.
    void Generate();

private:
    Generator2D* FindGenerator();
};

}  // namespace tolvane
