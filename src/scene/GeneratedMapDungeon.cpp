/*
 * Tests dungeon rooms for overlap and carries a dungeon's recover record between memory and a byte
 * stream. WriteSavedDungeon and ReadSavedDungeon mirror each other field by field, so a change of
 * order or width in one needs the same change in the other.
 */
#include "scene/GeneratedMapDungeon.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

bool DungeonRoom::Intersect(const DungeonRoom& a, const DungeonRoom& b) {
    const RectInt& r = a.bounds;
    const RectInt& s = b.bounds;
    // Each test asks whether one room ends at or before the start of the other on one axis. With x
    // 0 and width 4 against x 4, 4 >= 4 holds and the rooms stay apart.
    return !(r.x >= s.x + s.width || s.x >= r.x + r.width || r.y >= s.y + s.height || s.y >= r.y + r.height);
}

void DungeonRecoverData::CopyTo(DungeonRecoverData* result) const {
    if (result == nullptr) return;
    result->SavedRooms.insert(result->SavedRooms.end(), SavedRooms.begin(), SavedRooms.end());
    result->RandomHallRate.insert(result->RandomHallRate.end(), RandomHallRate.begin(), RandomHallRate.end());
}

void WriteSavedDungeon(StreamWrapper& writer, const DungeonRecoverData* data) {
    const DungeonRecoverData none;
    const DungeonRecoverData& d = data ? *data : none;
    int32_t rooms = 0;
    // Null rooms are left out of the count because the loop below skips them; otherwise the reader
    // would take draw data for rooms. A null record is written as two zero counts.
    for (const auto& room : d.SavedRooms) rooms += room ? 1 : 0;
    writer.WriteInt(rooms);
    for (const auto& room : d.SavedRooms) {
        if (!room) continue;
        writer.WriteInt(room->bounds.x);
        writer.WriteInt(room->bounds.y);
        writer.WriteInt(room->bounds.width);
        writer.WriteInt(room->bounds.height);
    }
    writer.WriteInt(static_cast<int32_t>(d.RandomHallRate.size()));
    for (const float v : d.RandomHallRate) writer.WriteFloat(v);
}

bool ReadSavedDungeon(StreamWrapper& reader, DungeonRecoverData& data) {
    data.Clear();
    int32_t rooms = 0;
    // A room takes 16 bytes, so 40 bytes left allow at most 2 rooms. This bound, checked up front,
    // is why the reads in the loop go without their own checks.
    if (reader.ReadInt(rooms) != 4 || rooms < 0 || rooms > reader.GetRest() / 16) {
        DebugCustom::LogError("saved dungeon has a bad room count " + IntToString(rooms));
        return false;
    }
    for (int32_t i = 0; i < rooms; ++i) {
        int32_t x = 0, y = 0, w = 0, h = 0;
        reader.ReadInt(x);
        reader.ReadInt(y);
        reader.ReadInt(w);
        reader.ReadInt(h);
        data.SavedRooms.push_back(std::make_shared<DungeonRoom>(Vector2Int{x, y}, Vector2Int{w, h}));
    }
    int32_t draws = 0;
    if (reader.ReadInt(draws) != 4 || draws < 0 || draws > reader.GetRest() / 4) {
        DebugCustom::LogError("saved dungeon has a bad hallway draw count " + IntToString(draws));
        // The rooms are already filled in by now, so they are dropped to keep the promise of an
        // empty record on failure.
        data.Clear();
        return false;
    }
    data.RandomHallRate.resize(static_cast<size_t>(draws));
    for (float& v : data.RandomHallRate) reader.ReadFloat(v);
    return true;
}

}  // namespace tolvane
