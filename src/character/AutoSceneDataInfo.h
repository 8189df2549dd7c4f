#pragma once

#include <cstdint>
#include <memory>

#include "core/DataBlock.h"
#include "core/DictionaryView.h"
#include "messages/SnapshotRecords.h"
#include "world/AutoSceneData.h"

namespace tolvane {

// The generated-map block of the character data: the saved layout and map
// points of every generated map, so that a map looks the same when the player
// comes back. The table is one for the whole process, shared by every
// character data (the main role's and the save's scratch copy); nothing of it
// comes from the server.
//
// Body, version 7: int32 record count, then per record: bool saved; when
// saved, the settings name (text), the cell grid and the brush noise grid
// (int32 rows, int32 columns, the cells row by row), int32 length and the
// base brush blocks, the border decorations (int32 count, 44 bytes each), the
// map points (int32 count; per point int32 id, float x, y, z of the tile
// centre, int32 tile index, kind, state, id and count), int32 map id, the
// rooms (int32 count; x, y, width, height) and the hallway draws (int32
// count; floats). Other versions are not read.
class AutoSceneDataInfo : public DataBlock {
public:
    static constexpr uint32_t kCurVersion = 7;
    using Table = DictionaryView<int32_t, std::shared_ptr<AutoSceneData>>;

    AutoSceneDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater);

    void UpdateVerion() { m_uVersion = kCurVersion; }

    // The process-wide table, made on first use.
    static Table& AllAutoSceneData();

    void ClearMapInfo() { CurAutoSceneData.reset(); }
    static void ClearAllAutoMapData() { AllAutoSceneData().Clear(); }
    bool IsSaved() const { return CurAutoSceneData && CurAutoSceneData->m_bHaveSaved; }
    void SetCurAutoSceneData(std::shared_ptr<AutoSceneData> data) { CurAutoSceneData = std::move(data); }
    // Hands the map's stored layout to the scene manager, making a record
    // when there is none.
    static std::shared_ptr<AutoSceneData> GetAndUpdateCurSceneData(int32_t nMapID);
    static std::shared_ptr<AutoSceneData> CreateNewSceneData(int32_t nMapID);
    static void RemoveSceneData(int32_t nMapID) { AllAutoSceneData().Remove(nMapID); }
    // Keeps only the record of the current map.
    static void RefreshSceneDataOnTime(int32_t nCurMapID);
    static bool HasSavedSceneData(int32_t nMapID) { return AllAutoSceneData().ContainsKey(nMapID); }
    // Saves the live layout into the current record; nothing without one.
    void SavedMapInfo(int32_t nMapID);
    bool HasPoint(int32_t nPointID) const;

    // Forgets the current record and empties the shared table.
    void Clear();
    // The snapshot's content is not used: a current record is handed back to
    // the live world, stored maps stay.
    void SetServerData(const SAutoSceneDataInfo* data);
    bool WriteBlockData(StreamWrapper& stream) override;
    // Replaces the shared table with the stored one; a body cut short or
    // malformed leaves the table as it was.
    bool ReadBlockData(StreamWrapper& stream) override;

    std::shared_ptr<AutoSceneData> CurAutoSceneData;
};

}  // namespace tolvane
