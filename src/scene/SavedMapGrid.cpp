/*
 * Writes and reads the grids and decoration records of a saved map through a StreamWrapper, value
 * by value, with the same field order on both sides. The public overloads pick the cell type, and
 * the shared templates walk the cells. A reader first tests the stored lengths or count against
 * the bytes left, then reads the values without further tests, so that check has to stay ahead of
 * any allocation or loop.
 */
#include "scene/SavedMapGrid.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

namespace {

void WriteValue(StreamWrapper& writer, int32_t v) { writer.WriteInt(v); }
void WriteValue(StreamWrapper& writer, float v) { writer.WriteFloat(v); }
void ReadValue(StreamWrapper& reader, int32_t& v) { reader.ReadInt(v); }
void ReadValue(StreamWrapper& reader, float& v) { reader.ReadFloat(v); }

template <class T>
void WriteGrid(StreamWrapper& writer, const Grid2D<T>* grid) {
    if (grid == nullptr) {
        writer.WriteInt(0);
        writer.WriteInt(0);
        return;
    }
    writer.WriteInt(grid->GetLength(0));
    writer.WriteInt(grid->GetLength(1));
    for (const T& v : grid->Cells()) WriteValue(writer, v);
}

// The caller's grid is emptied first and set again after the last cell is read, so a failed read
// cannot leave old or half-filled cells behind.
template <class T>
bool ReadGrid(StreamWrapper& reader, std::shared_ptr<Grid2D<T>>& grid) {
    grid.reset();
    int32_t len0 = 0;
    int32_t len1 = 0;
    if (reader.ReadInt(len0) != 4 || reader.ReadInt(len1) != 4) {
        DebugCustom::LogError("saved map grid cut short before its lengths");
        return false;
    }
    if (len0 < 0 || len1 < 0) {
        DebugCustom::LogError("saved map grid has bad lengths " + IntToString(len0) + " x " + IntToString(len1));
        return false;
    }
    // The product is taken in 64 bits because two valid int32 lengths can overflow: 65536 x 65536
    // is 4294967296, which would wrap to 0 in 32 bits and pass the size test.
    const int64_t cells = static_cast<int64_t>(len0) * len1;
    if (cells > reader.GetRest() / 4) {
        DebugCustom::LogError("saved map grid of " + IntToString(len0) + " x " + IntToString(len1) +
                              " cells is longer than the data left");
        return false;
    }
    // One zero length is enough here: 0 x 7 also reads as no grid and still succeeds.
    if (cells == 0) return true;
    auto read = std::make_shared<Grid2D<T>>(len0, len1);
    for (T& v : read->Cells()) ReadValue(reader, v);
    grid = std::move(read);
    return true;
}

}  // namespace

void WriteSavedGrid(StreamWrapper& writer, const IntGrid* grid) { WriteGrid(writer, grid); }
void WriteSavedGrid(StreamWrapper& writer, const FloatGrid* grid) { WriteGrid(writer, grid); }
bool ReadSavedGrid(StreamWrapper& reader, std::shared_ptr<IntGrid>& grid) { return ReadGrid(reader, grid); }
bool ReadSavedGrid(StreamWrapper& reader, std::shared_ptr<FloatGrid>& grid) { return ReadGrid(reader, grid); }

namespace {

// Eleven values of four bytes each; a field added to the writer and the reader has to be counted
// here too, or the count check below no longer fits the data.
constexpr int32_t kDecorationRecordBytes = 44;

}  // namespace

void WriteSavedDecorations(StreamWrapper& writer, const MapGameObjeInfoList* records) {
    if (records == nullptr) {
        writer.WriteInt(0);
        return;
    }
    writer.WriteInt(static_cast<int32_t>(records->size()));
    for (const auto& record : *records) {
        // A null entry is written as a default record, because the count already includes it and
        // the reader expects that many records.
        const MapGameObjeInfo blank;
        const MapGameObjeInfo& r = record ? *record : blank;
        writer.WriteFloat(r.m_fScale);
        writer.WriteInt(r.m_iIndex);
        writer.WriteInt(r.m_iResID);
        writer.WriteFloat(r.m_vPos.x);
        writer.WriteFloat(r.m_vPos.y);
        writer.WriteFloat(r.m_vPos.z);
        writer.WriteFloat4(r.m_Rot.x, r.m_Rot.y, r.m_Rot.z, r.m_Rot.w);
        writer.WriteInt(static_cast<int32_t>(r.m_GameObjType));
    }
}

bool ReadSavedDecorations(StreamWrapper& reader, MapGameObjeInfoList& records) {
    records.clear();
    int32_t count = 0;
    if (reader.ReadInt(count) != 4) {
        DebugCustom::LogError("saved map decorations cut short before their count");
        return false;
    }
    // Dividing the rest avoids overflow in a multiplication. With 100 bytes left the limit is 2
    // records, so a count of 3 is refused before memory is reserved for it.
    if (count < 0 || count > reader.GetRest() / kDecorationRecordBytes) {
        DebugCustom::LogError("saved map decorations have a bad count " + IntToString(count));
        return false;
    }
    records.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        auto r = std::make_shared<MapGameObjeInfo>();
        int32_t kind = 0;
        reader.ReadFloat(r->m_fScale);
        reader.ReadInt(r->m_iIndex);
        reader.ReadInt(r->m_iResID);
        reader.ReadFloat(r->m_vPos.x);
        reader.ReadFloat(r->m_vPos.y);
        reader.ReadFloat(r->m_vPos.z);
        reader.ReadFloat4(r->m_Rot.x, r->m_Rot.y, r->m_Rot.z, r->m_Rot.w);
        reader.ReadInt(kind);
        // The whole record has been read by now, so skipping it leaves the stream at the start of
        // the next one. The list can therefore end up shorter than the stored count.
        if (kind != static_cast<int32_t>(BorderObjType::BorderObjType_Wall) &&
            kind != static_cast<int32_t>(BorderObjType::BorderObjType_Ground)) {
            DebugCustom::LogError("saved map decoration " + IntToString(i) + " has unknown kind " + IntToString(kind) +
                                  ", skipped");
            continue;
        }
        r->m_GameObjType = static_cast<BorderObjType>(kind);
        records.push_back(std::move(r));
    }
    return true;
}

}  // namespace tolvane
