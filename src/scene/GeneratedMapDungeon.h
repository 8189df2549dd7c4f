#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/StreamWrapper.h"
#include "platform/Vector3.h"

namespace tolvane {

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(Vector2Int, Vector2Int) = default;
    friend Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
};

// One room (or hallway cell) of a room dungeon: the cells x ≤ cx < x + width,
// y ≤ cy < y + height.
struct DungeonRoom {
    struct RectInt {
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;
        friend bool operator==(const RectInt&, const RectInt&) = default;
    };

    DungeonRoom(Vector2Int location, Vector2Int size) : bounds{location.x, location.y, size.x, size.y} {}
    RectInt bounds;

    platform::Vector3 Centre() const {
        return {static_cast<float>(bounds.x) + static_cast<float>(bounds.width) / 2.0f,
                static_cast<float>(bounds.y) + static_cast<float>(bounds.height) / 2.0f, 0.0f};
    }
    // Rooms that only share a side do not intersect.
    static bool Intersect(const DungeonRoom& a, const DungeonRoom& b);
};

// What rebuilds a room dungeon: the accepted rooms and every draw made for
// the extra hallways, in order. Saved with the map.
struct DungeonRecoverData {
    std::vector<std::shared_ptr<DungeonRoom>> SavedRooms;
    std::vector<float> RandomHallRate;

    void Clear() {
        SavedRooms.clear();
        RandomHallRate.clear();
    }
    // Appends this record's rooms (the same objects) and draws to result.
    void CopyTo(DungeonRecoverData* result) const;
};

// The record in the character file: int32 room count, per room int32 x, y,
// width, height; int32 draw count, per draw float32. A negative count, or
// more entries than bytes left, ends the read with a logged error and an
// empty record (false).
void WriteSavedDungeon(StreamWrapper& writer, const DungeonRecoverData* data);
bool ReadSavedDungeon(StreamWrapper& reader, DungeonRecoverData& data);

// A spot on a room dungeon: world x and z and its tile index.
struct DungeonSpawnSpot {
    float x = 0.0f;
    float y = 0.0f;
    int32_t tileIdx = 0;
};

// The room dungeon as the scene loader drives it; the map-generator object's
// dungeon map carries the implementation.
class IRoomDungeonGenerator {
public:
    virtual ~IRoomDungeonGenerator() = default;

    // A new map; false (logged, nothing built) when no run succeeded.
    virtual bool CreateMap(int32_t mapCfgIndex, Vector2Int mapSize, int32_t roomCounts, float hallwayRate) = 0;
    // Rebuilds from a saved record without drawing; a record that does not
    // fit is refused (logged) and a new map is made.
    virtual bool RecoverMap(std::shared_ptr<DungeonRecoverData> data, int32_t mapCfgIndex, Vector2Int mapSize,
                            int32_t roomCounts, float hallwayRate) = 0;
    // The live record, which a save copies.
    virtual std::shared_ptr<DungeonRecoverData> GetSavedRecoverData() const = 0;
    // The map's extent in cells of iGridWidth along x and z.
    virtual void CalcTerrainSize(int32_t& Width, int32_t& Height, float iGridWidth) const = 0;
    // A walkable spot, taken out of the pool with bRemove; none when the map
    // has no tile to offer.
    virtual std::optional<DungeonSpawnSpot> RandomGetSpawnSpot(bool bRemove) = 0;
};

}  // namespace tolvane
