#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/DataBlock.h"
#include "core/DictionaryView.h"
#include "messages/SnapshotRecords.h"

namespace tolvane {

class BlockReader;

// The exploration record of one world map: unlock state, done points and
// totals from the server; the explored-fog image, the masked points, the
// first-task flag and the map key, which only the client keeps and which are
// what the record writes.
//
// Body, version 2: uint16 map id; bool first-task flag; int32 image length
// L (0 without an image) and L bytes; int32 mask count M and M pairs of
// int32 point id and bool; int64 map key. Version 1 has no map key.
class CMapInfo : public DataBlock {
public:
    CMapInfo() : DataBlock(std::string(), -1, nullptr) { m_uVersion = 2; }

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
    bool WriteBlockData(StreamWrapper& stream) override;
    bool ReadBlockData(StreamWrapper& stream) override;
    // The body in the layout of this record's version, checked.
    bool ReadBody(BlockReader& in);

    uint16_t m_ustMapID = 0;
    bool m_bUnLock = false;
    int32_t m_nDoneCount = 0;
    int32_t m_nMaxCount = 0;
    bool m_bDoneFirstTask = false;
    bool m_bDoneFirstFullExplore = false;
    bool m_bDoneFullExplore = false;
    DictionaryView<int32_t, bool> m_dicDone;
    // The explored-fog image as the fog of war stored it; none until saved.
    std::optional<std::vector<uint8_t>> m_byte;
    DictionaryView<int32_t, bool> m_dicMask;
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
