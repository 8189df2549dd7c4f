#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/DataBlock.h"
#include "core/DictionaryView.h"
#include "core/StreamWrapper.h"
#include "messages/SnapshotRecords.h"

namespace tolvane {

class BlockReader;

// Flags by map point id, walked in the order their points came (as the
// dictionary a record used to hold, which never removes one). A save keeps
// a record for every world map and most hold no done or masked point, or
// only a few: the flags are one block searched in order, none while empty,
// and past a few points an index finds them.
class MapPointFlags {
public:
    struct Flag {
        int32_t Key;
        bool Value;
    };

    MapPointFlags() = default;
    MapPointFlags(const MapPointFlags& other) { *this = other; }
    MapPointFlags& operator=(const MapPointFlags& other);
    MapPointFlags(MapPointFlags&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    MapPointFlags& operator=(MapPointFlags&& other) noexcept {
        if (this != &other) {
            Free();
            m_block = std::exchange(other.m_block, nullptr);
        }
        return *this;
    }
    ~MapPointFlags() { Free(); }
    // Takes the pairs of `table`, in its order.
    MapPointFlags& operator=(const DictionaryView<int32_t, bool>& table);

    int32_t Count() const { return m_block ? static_cast<int32_t>(m_block->size) : 0; }
    bool ContainsKey(int32_t nPointID) const { return Find(nPointID) != nullptr; }
    bool* Find(int32_t nPointID) { return const_cast<bool*>(std::as_const(*this).Find(nPointID)); }
    const bool* Find(int32_t nPointID) const;
    // A point already present keeps its flag.
    void Add(int32_t nPointID, bool bFlag) {
        if (!ContainsKey(nPointID)) Append(nPointID, bFlag);
    }
    void Set(int32_t nPointID, bool bFlag) {
        if (bool* flag = Find(nPointID)) *flag = bFlag;
        else Append(nPointID, bFlag);
    }
    // Room for `count` more points, taken at once.
    void Reserve(size_t count);
    // Keeps its room.
    void Clear();

    const Flag* begin() const { return m_block ? m_block->Flags() : nullptr; }
    const Flag* end() const { return begin() + Count(); }

private:
    using Index = DictionaryView<int32_t, int32_t>;  // point id to its place
    // The block's head; its flags follow it.
    struct alignas(8) Block {
        std::unique_ptr<Index> index;
        uint32_t size = 0;
        uint32_t capacity = 0;
        Flag* Flags() { return reinterpret_cast<Flag*>(this + 1); }
        const Flag* Flags() const { return reinterpret_cast<const Flag*>(this + 1); }
    };
    // Points searched in order: past these, the index is made.
    static constexpr size_t kFew = 8;

    size_t Capacity() const { return m_block ? m_block->capacity : 0; }
    void Append(int32_t nPointID, bool bFlag);
    void Grow(size_t capacity);
    void MakeIndex(size_t more);
    void Free();

    Block* m_block = nullptr;
};

// The exploration record of one world map: unlock state, done points and
// totals from the server; the explored-fog image, the masked points, the
// first-task flag and the map key, which only the client keeps and which are
// what the record writes.
//
// The record is read and written as a block body of its version, but it has
// no block header and no place in a file's slot table, so it keeps only the
// version of a block (no type name, code or registry): a save holds a record
// for every world map, as many as 65,536 of 11 bytes each.
//
// Body, version 2: uint16 map id; bool first-task flag; int32 image length
// L (0 without an image) and L bytes; int32 mask count M and M pairs of
// int32 point id and bool; int64 map key. Version 1 has no map key.
class CMapInfo {
public:
    CMapInfo() = default;

    uint32_t GetVersion() const { return m_uVersion; }
    void SetVersion(uint32_t uVersion) { m_uVersion = uVersion; }

    uint16_t MapID() const { return m_ustMapID; }
    bool UnLock() const { return m_bUnLock; }
    int32_t MaxCount() const { return m_nMaxCount; }
    bool IsDoneFirstTask() const { return m_bDoneFirstTask; }

    // Done points per hundred: 0 without points, exactly 100 when all are done.
    float GetExplore() const;
    void SetExplore(int32_t nCount);
    void SetDoneCount(int32_t nCount) { m_nDoneCount = nCount; }
    int32_t DoneCount() const { return m_nDoneCount; }
    // False while the done table is empty; a point not yet in it is entered
    // as not done.
    bool IsDone(int32_t nPointID);
    // Marks the point done (counted once); the exploration is checked either
    // way.
    void Done(int32_t nPointID, bool bDone);
    bool IsMask(int32_t nPointID) const;
    // False when the point is present already.
    bool AddMask(int32_t nPointID);
    int32_t GetMaskCount() const { return m_dicMask.Count(); }
    bool IsMask(float x, float y) const {
        (void)x;
        (void)y;
        return true;
    }
    // The fog around a point is kept by the fog of war itself: nothing here.
    void UpdateMaskInfo(float x, float y, float z, int32_t nRadius) const {
        (void)x;
        (void)y;
        (void)z;
        (void)nRadius;
    }
    bool IsFristEnterTheMap() const { return m_dicDone.Count() == 0; }
    // Forgets the explored points, the image and the key; then every point of
    // the live table is entered as not done.
    void ResetDonePoint(const std::vector<int32_t>& livePointIDs);
    void ClearResetMapPointInfo();
    static bool CheckPosVaild(int32_t x, int32_t y) { return x >= 1 && x <= 255 && y >= 1 && y <= 255; }
    void UpdateVerion() {}

    // The server's fields; the first-task flag, masks, image and key stay.
    void SetServerData(const S_MapInfo* data);
    bool WriteBlockData(StreamWrapper& stream);
    bool ReadBlockData(StreamWrapper& stream);
    // The body in the layout of this record's version, checked.
    bool ReadBody(BlockReader& in);

    // The layout read and written: the current one, or while a body is read
    // the one the file stored.
    uint32_t m_uVersion = 2;
    uint16_t m_ustMapID = 0;
    bool m_bUnLock = false;
    bool m_bDoneFirstTask = false;
    int32_t m_nDoneCount = 0;
    int32_t m_nMaxCount = 0;
    bool m_bDoneFirstFullExplore = false;
    bool m_bDoneFullExplore = false;
    MapPointFlags m_dicDone;
    // The explored-fog image as the fog of war stored it; none until saved.
    std::optional<std::vector<uint8_t>> m_byte;
    MapPointFlags m_dicMask;
    int64_t m_lMapKey = 0;

private:
    // Tells the exploration screen of the progress: the shown share, and the
    // full-explore rewards once the whole-number share is above 99.
    void CheckExplore();
};

// The fog-of-war block of the character data: one exploration record per
// world map. Body (versions 1 and 2): int32 record count, then every record's
// body in the block's version.
class WarOfFogDataInfo : public DataBlock {
public:
    static constexpr uint32_t kCurVersion = 2;

    WarOfFogDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater);

    void UpdateVerion() { m_uVersion = kCurVersion; }

    std::shared_ptr<CMapInfo> GetMapInfoPair(int32_t nMapID) const;
    bool IsUnLock(int32_t nMapID) const;
    void UnLock(int32_t nMapID);
    int32_t UnLockCount() const;
    // Records whose done count reaches their total (a total of 0 counts).
    int32_t GetDoneCount() const;
    // The highest unlocked exploration map without the reset-map-point flag;
    // 0 when there is none.
    int32_t GetTopMapID() const;
    // The highest random-monster level over unlocked maps explored at least
    // half; at least 1.
    int32_t GetMaxDiffLevel() const;

    void Clear() { m_MapData.Clear(); }
    // Records of maps the snapshot lists take its fields; the others stay.
    void SetServerData(const SWarOfFogDataInfo* data);
    bool WriteBlockData(StreamWrapper& stream) override;
    // Reads nothing while the login uses the server's copy of the character.
    bool ReadBlockData(StreamWrapper& stream) override;

    DictionaryView<int32_t, std::shared_ptr<CMapInfo>> m_MapData;
};

}  // namespace tolvane
