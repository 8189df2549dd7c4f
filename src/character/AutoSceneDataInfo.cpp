/*
 * Keeps one table of generated-map records for the whole process and moves it to and from the save
 * stream. GetAndUpdateCurSceneData hands a record's layout and points to the live managers as
 * shared objects, and SavedMapInfo marks the current record so that WriteBlockData stores its
 * content. CurAutoSceneData belongs to one instance, while the table is common to all of them, so
 * clearing or loading through one instance is seen by the others. WriteRecord and ReadRecord must
 * go through the fields in the same order, and a changed layout needs a new kCurVersion.
 */
#include "character/AutoSceneDataInfo.h"

#include <optional>
#include <vector>

#include "character/BlockReading.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "platform/ProcessState.h"
#include "scene/SavedMapGrid.h"
#include "scene/SceneManager.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// A function-local static is built on first call, so the table can be used whatever order the
// program's other statics start in.
std::unique_ptr<AutoSceneDataInfo::Table>& SharedTable() {
    static std::unique_ptr<AutoSceneDataInfo::Table> table;
    return table;
}

// Destroys the table itself; references taken from AllAutoSceneData before this are no longer
// valid, and the next call makes an empty table.
void ResetSharedTable() { SharedTable().reset(); }
// Registration happens as a side effect of initialising this constant, which the constructor
// mentions so that it counts as used.
const bool kResetAutoSceneDataInfo = platform::RegisterProcessReset(&ResetSharedTable);

// Id, tile centre, tile index, kind, state, id, count.
constexpr int32_t kPointBytes = 4 + 12 + 4 * 5;

// These writes come to 36 bytes, the value of kPointBytes: 4 for the key, 12 for the vector and 20
// for five integers. A field added here has to be added to that constant and to ReadRecord. The
// table key is stored apart from m_iID.
void WritePoint(StreamWrapper& stream, int32_t key, const SceneItemPoint& point) {
    stream.WriteInt(key);
    stream.WriteVector3(point.m_vTileCenter);
    stream.WriteInt(point.m_iTileIndex);
    stream.WriteInt(static_cast<int32_t>(point.m_type));
    stream.WriteInt(static_cast<int32_t>(point.m_state));
    stream.WriteInt(point.m_iID);
    stream.WriteInt(point.m_nCnt);
}

// An unsaved record is a single false. For a saved one, a missing layout is written as empty
// values instead of being left out, because the reader expects a fixed sequence.
void WriteRecord(StreamWrapper& stream, const AutoSceneData& data) {
    stream.WriteBool(data.m_bHaveSaved);
    if (!data.m_bHaveSaved) return;
    const SavedMapInfo* layout = data.m_savedMapInfo.get();
    stream.WriteString(layout ? layout->m_strAutoSceneCfgName : std::string());
    WriteSavedGrid(stream, layout ? layout->m_map.get() : nullptr);
    WriteSavedGrid(stream, layout ? layout->m_brushNoiseMap.get() : nullptr);
    const std::vector<int32_t>* base = layout ? layout->m_iBaseBrushBlock.get() : nullptr;
    stream.WriteInt(base ? static_cast<int32_t>(base->size()) : 0);
    if (base) {
        for (int32_t v : *base) stream.WriteInt(v);
    }
    WriteSavedDecorations(stream, layout ? layout->m_lstBorderGameObjects.get() : nullptr);
    const SceneItemPointTable* points = data.m_DicSceneItemPoint.get();
    // The count precedes the points and null entries are not written, so they are left out of the
    // count first: five entries with one null give 4 and then four points.
    int32_t count = 0;
    if (points) {
        for (const auto& [key, point] : *points) count += point ? 1 : 0;
    }
    stream.WriteInt(count);
    if (points) {
        for (const auto& [key, point] : *points) {
            if (point) WritePoint(stream, key, *point);
        }
    }
    stream.WriteInt(data.m_nMapID);
    WriteSavedDungeon(stream, layout ? layout->Recover2DData.get() : nullptr);
}

// One stored record; null (with in failed) when it cannot be read.
std::shared_ptr<AutoSceneData> ReadRecord(BlockReader& in) {
    auto data = std::make_shared<AutoSceneData>();
    bool saved = false;
    if (!in.Bool(saved)) return nullptr;
    // An unsaved record comes back as a fresh object, not null, since ReadBlockData takes null as
    // a failed read.
    if (!saved) return data;
    data->m_bHaveSaved = true;
    auto layout = std::make_shared<SavedMapInfo>();
    std::optional<std::string> name;
    if (!in.Text(name)) return nullptr;
    layout->m_strAutoSceneCfgName = name.value_or(std::string());
    StreamWrapper& stream = in.Stream();
    // The grid readers work on the raw stream, so their failure has to be passed on to the
    // BlockReader by hand.
    if (!ReadSavedGrid(stream, layout->m_map) || !ReadSavedGrid(stream, layout->m_brushNoiseMap)) {
        in.Fail("a saved grid cannot be read");
        return nullptr;
    }
    int32_t length = 0;
    // The first argument is the byte size of one element, here an int32; the points further down
    // pass kPointBytes.
    if (!in.Count(4, length)) return nullptr;
    if (length > 0) {
        auto base = std::make_shared<std::vector<int32_t>>(static_cast<size_t>(length));
        // Results are not tested inside the loop; the Ok test after it catches a failed read.
        for (int32_t& v : *base) in.Int(v);
        layout->m_iBaseBrushBlock = std::move(base);
    }
    if (!in.Ok() || !ReadSavedDecorations(stream, *layout->m_lstBorderGameObjects)) {
        in.Fail("the border decorations cannot be read");
        return nullptr;
    }
    int32_t count = 0;
    if (!in.Count(kPointBytes, count)) return nullptr;
    for (int32_t i = 0; i < count; ++i) {
        auto point = std::make_shared<SceneItemPoint>();
        int32_t key = 0, type = 0, state = 0;
        in.Int(key);
        in.Vector3(point->m_vTileCenter.x, point->m_vTileCenter.y, point->m_vTileCenter.z);
        in.Int(point->m_iTileIndex);
        in.Int(type);
        in.Int(state);
        in.Int(point->m_iID);
        in.Int(point->m_nCnt);
        // One test covers the whole point, and it stands before the point is stored, so a
        // half-read point does not enter the table.
        if (!in.Ok()) return nullptr;
        point->m_type = static_cast<eMapPoint_MatchType>(type);
        point->m_state = static_cast<eSceneItemPointState>(state);
        // The rotation is not kept: each visit turns the point anew.
        point->m_iRotate = UnManagedHelper::rand(180);
        // When a key repeats, the first point stays. The later one has been read in full by then,
        // so the stream position is right for the next.
        if (!data->m_DicSceneItemPoint->ContainsKey(key)) data->m_DicSceneItemPoint->Add(key, point);
    }
    if (!in.Int(data->m_nMapID)) return nullptr;
    if (!ReadSavedDungeon(stream, *layout->Recover2DData)) {
        in.Fail("the dungeon record cannot be read");
        return nullptr;
    }
    data->m_savedMapInfo = std::move(layout);
    return data;
}

}  // namespace

AutoSceneDataInfo::AutoSceneDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
    : DataBlock(std::move(strType), iType, creater) {
    (void)kResetAutoSceneDataInfo;
    m_uVersion = kCurVersion;
}

// Loading moves new content into this same object, so a reference survives ReadBlockData but not
// the process reset.
AutoSceneDataInfo::Table& AutoSceneDataInfo::AllAutoSceneData() {
    auto& table = SharedTable();
    if (!table) table = std::make_unique<Table>();
    return *table;
}

// An id without a record gets a new one, entered in the table at once, so HasSavedSceneData
// answers true for it from then on. CurAutoSceneData is not set here; that is left to
// SetCurAutoSceneData.
std::shared_ptr<AutoSceneData> AutoSceneDataInfo::GetAndUpdateCurSceneData(int32_t nMapID) {
    auto* found = AllAutoSceneData().Find(nMapID);
    std::shared_ptr<AutoSceneData> data = found ? *found : CreateNewSceneData(nMapID);
    // Missing parts are made before the managers receive them, so that record and live world share
    // one object. The namespace is spelled out because the plain name means the method inside this
    // class.
    if (!data->m_savedMapInfo) data->m_savedMapInfo = std::make_shared<tolvane::SavedMapInfo>();
    if (!data->m_DicSceneItemPoint) data->m_DicSceneItemPoint = std::make_shared<SceneItemPointTable>();
    SceneManager::GetInstance().m_savedMapInfo = data->m_savedMapInfo;
    // The live objects and the record share layout and points from here on:
    // what changes while playing is in this map's record, and no other's.
    GameLogicManager::GetInstance().m_DicSceneItemPoint = data->m_DicSceneItemPoint;
    return data;
}

std::shared_ptr<AutoSceneData> AutoSceneDataInfo::CreateNewSceneData(int32_t nMapID) {
    auto data = std::make_shared<AutoSceneData>();
    // Set puts the new record in place of one already held under the id; whoever holds the old
    // pointer keeps the old record.
    AllAutoSceneData().Set(nMapID, data);
    return data;
}

void AutoSceneDataInfo::RefreshSceneDataOnTime(int32_t nCurMapID) {
    Table& table = AllAutoSceneData();
    // The ids are collected first because removing entries while walking the table would disturb
    // the walk. With maps 3, 5 and 8 and current map 5, 3 and 8 go; if the current map has no
    // record, the table ends up empty.
    std::vector<int32_t> others;
    for (const auto& [id, data] : table) {
        if (id != nCurMapID) others.push_back(id);
    }
    for (int32_t id : others) table.Remove(id);
}

// The record takes the live layout by pointer, not as a copy, so later changes to that layout show
// in it. The map id should be above 0, since ReadBlockData drops records with other ids.
void AutoSceneDataInfo::SavedMapInfo(int32_t nMapID) {
    if (!CurAutoSceneData) return;
    CurAutoSceneData->m_bHaveSaved = true;
    CurAutoSceneData->m_nMapID = nMapID;
    CurAutoSceneData->m_savedMapInfo = SceneManager::GetInstance().m_savedMapInfo;
    GameLogicManager::GetInstance().SaveAutoMapInfo();
}

bool AutoSceneDataInfo::HasPoint(int32_t nPointID) const {
    return CurAutoSceneData && CurAutoSceneData->m_DicSceneItemPoint &&
           CurAutoSceneData->m_DicSceneItemPoint->ContainsKey(nPointID);
}

void AutoSceneDataInfo::Clear() {
    ClearMapInfo();
    ClearAllAutoMapData();
}

void AutoSceneDataInfo::SetServerData(const SAutoSceneDataInfo* data) {
    (void)data;
    if (!CurAutoSceneData) return;
    // Each part is handed over just when the record has it, so a null does not replace what the
    // live world holds.
    if (CurAutoSceneData->m_savedMapInfo) SceneManager::GetInstance().m_savedMapInfo = CurAutoSceneData->m_savedMapInfo;
    if (CurAutoSceneData->m_DicSceneItemPoint)
        GameLogicManager::GetInstance().m_DicSceneItemPoint = CurAutoSceneData->m_DicSceneItemPoint;
}

// The table keys are not written; the reader takes them from the map id inside each saved record.
// A null entry is written like an unsaved one, so the number of records matches the count.
bool AutoSceneDataInfo::WriteBlockData(StreamWrapper& stream) {
    const Table& table = AllAutoSceneData();
    stream.WriteInt(table.Count());
    for (const auto& [id, data] : table) {
        if (data) {
            WriteRecord(stream, *data);
        } else {
            stream.WriteBool(false);
        }
    }
    return true;
}

bool AutoSceneDataInfo::ReadBlockData(StreamWrapper& stream) {
    // Another version counts as success with nothing read, and the table stays as it is.
    if (m_uVersion != kCurVersion) return true;
    BlockReader in(stream, "AutoSceneDataInfo");
    int32_t count = 0;
    // The smallest record is one byte, the lone false of an unsaved map.
    if (!in.Count(1, count)) return false;
    // Records gather in a local table that replaces the shared one after the last has been read,
    // so an early return leaves the shared table untouched.
    Table read;
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<AutoSceneData> data = ReadRecord(in);
        if (!data) return false;
        const int32_t mapID = data->m_nMapID;
        if (mapID <= 0) continue;
        // The first record of a map wins: ids 4, 7, 4 keep the first 4 and the 7, and the last is
        // logged and dropped.
        if (read.ContainsKey(mapID)) {
            DebugCustom::LogError(IntToString(mapID) + " same key");
            continue;
        }
        read.Add(mapID, std::move(data));
    }
    AllAutoSceneData() = std::move(read);
    return true;
}

}  // namespace tolvane
