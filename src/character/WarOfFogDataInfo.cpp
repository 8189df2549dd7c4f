/*
 * Keeps the exploration progress of each world map and moves it between the server snapshot, the
 * local save block and the screens. MapPointFlags is the ordered store under the done and masked
 * points, CMapInfo derives counts and percentages from it and notifies the windows, and
 * WarOfFogDataInfo holds the records by map id. The snapshot and the block body fill different
 * fields of a record, sharing only the map id, so a full record needs both. Reading a body works
 * on locals and stores them only once it has been read without error.
 */
#include "character/WarOfFogDataInfo.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "account/LoginNet.h"
#include "character/BlockReading.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

MapPointFlags& MapPointFlags::operator=(const MapPointFlags& other) {
    // Clear would empty the source too if both were the same object.
    if (this == &other) return *this;
    Clear();
    Reserve(static_cast<size_t>(other.Count()));
    // Append makes no check for duplicates; none is needed here, since the keys of another
    // MapPointFlags are already distinct.
    for (const Flag& flag : other) Append(flag.Key, flag.Value);
    return *this;
}

MapPointFlags& MapPointFlags::operator=(const DictionaryView<int32_t, bool>& table) {
    Clear();
    Reserve(static_cast<size_t>(table.Count()));
    for (const auto& [id, flag] : table) Append(id, flag);
    return *this;
}

const bool* MapPointFlags::Find(int32_t nPointID) const {
    if (!m_block) return nullptr;
    // The index gives a place in the block, not an address. Places stay valid because points are
    // only appended and Grow copies them in order.
    if (m_block->index) {
        const int32_t* at = m_block->index->Find(nPointID);
        return at ? &m_block->Flags()[*at].Value : nullptr;
    }
    for (const Flag& flag : *this) {
        if (flag.Key == nPointID) return &flag.Value;
    }
    return nullptr;
}

void MapPointFlags::Reserve(size_t count) {
    if (count == 0) return;
    const size_t want = static_cast<size_t>(Count()) + count;
    if (want > Capacity()) Grow(want);
    // With 5 points held, room for 3 more makes 8 and the search stays linear; room for 6 makes 11
    // and builds the index. The block exists by now, as MakeIndex requires: it had the room
    // already or Grow has just made it.
    if (want > kFew) MakeIndex(count);
}

void MapPointFlags::Clear() {
    if (!m_block) return;
    m_block->size = 0;
    // The emptied index is kept, so a block that once had one goes on finding its points through
    // it, even when it holds only a few.
    if (m_block->index) m_block->index->Clear();
}

// The caller must know that the point is absent; Add and Set look it up first. Room grows 1, 2, 4,
// 8, 16. The ninth point makes the index from the eight before it, then enters itself at place 8,
// which is why size is raised last.
void MapPointFlags::Append(int32_t nPointID, bool bFlag) {
    if (static_cast<size_t>(Count()) == Capacity()) Grow(std::max<size_t>(1, 2 * Capacity()));
    Block& block = *m_block;
    if (!block.index && block.size >= kFew) MakeIndex(1);
    if (block.index) block.index->Add(nPointID, static_cast<int32_t>(block.size));
    new (block.Flags() + block.size) Flag{nPointID, bFlag};
    ++block.size;
}

void MapPointFlags::Grow(size_t capacity) {
    // Head and flags share one allocation, with the flags starting right behind the head. The
    // index is moved rather than rebuilt, so Free destroys an old head that no longer owns it.
    Block* grown = new (::operator new(sizeof(Block) + capacity * sizeof(Flag))) Block{};
    grown->capacity = static_cast<uint32_t>(capacity);
    if (m_block) {
        grown->index = std::move(m_block->index);
        grown->size = m_block->size;
        std::memcpy(grown->Flags(), m_block->Flags(), m_block->size * sizeof(Flag));
        Free();
    }
    m_block = grown;
}

void MapPointFlags::MakeIndex(size_t more) {
    Block& block = *m_block;
    if (block.index) {
        block.index->Reserve(more);
        return;
    }
    block.index = std::make_unique<Index>();
    block.index->Reserve(block.size + more);
    for (uint32_t i = 0; i < block.size; ++i) block.index->Add(block.Flags()[i].Key, static_cast<int32_t>(i));
}

void MapPointFlags::Free() {
    if (!m_block) return;
    // The head was made by placement new in raw memory, so its destructor, which releases the
    // index, has to be called by hand before the memory goes.
    m_block->~Block();
    ::operator delete(m_block);
    m_block = nullptr;
}

float CMapInfo::GetExplore() const {
    if (m_nMaxCount == 0) return 0.0f;
    if (m_nDoneCount == m_nMaxCount) return 100.0f;
    return static_cast<float>(m_nDoneCount) / static_cast<float>(m_nMaxCount) * 100.0f;
}

void CMapInfo::SetExplore(int32_t nCount) {
    m_nDoneCount = nCount;
    CheckExplore();
}

bool CMapInfo::IsDone(int32_t nPointID) {
    // An empty table must stay empty here: IsFristEnterTheMap takes it as a first visit, and
    // entering the point would change that answer.
    if (m_dicDone.Count() == 0) return false;
    if (const bool* done = m_dicDone.Find(nPointID)) return *done;
    m_dicDone.Add(nPointID, false);
    return false;
}

void CMapInfo::Done(int32_t nPointID, bool bDone) {
    if (bDone) {
        bool* done = m_dicDone.Find(nPointID);
        // Only a step from absent or false to true raises the count, so repeated calls for one
        // point count it once.
        if (!done || !*done) {
            m_dicDone.Set(nPointID, true);
            ++m_nDoneCount;
        }
    }
    CheckExplore();
    // Undone too: a used altar or a point given back loses its mark.
    if (BigMinimapLogic* minimap = Window<BigMinimapLogic>()) minimap->ProcessMapPoint(nPointID);
}

void CMapInfo::CheckExplore() {
    MainProbeLogic* hud = Window<MainProbeLogic>();
    if (!hud) return;
    // The fraction is cut off: 199 of 200 points is 99.5, shown as 99, and does not yet start the
    // full-explore check. That check runs for whichever map this record is, while the display is
    // refreshed only for the current one.
    const int32_t nExplore = static_cast<int32_t>(GetExplore());
    if (hud->IsShow() && GameLogicManager::GetInstance().m_nCurMapID == m_ustMapID) hud->Refeash_Explore(nExplore);
    if (nExplore > 99) hud->CheckFullExplore(m_ustMapID);
}

bool CMapInfo::IsMask(int32_t nPointID) const {
    const bool* mask = m_dicMask.Find(nPointID);
    return mask && *mask;
}

bool CMapInfo::AddMask(int32_t nPointID) {
    if (m_dicMask.ContainsKey(nPointID)) return false;
    m_dicMask.Add(nPointID, true);
    return true;
}

void CMapInfo::ResetDonePoint(const std::vector<int32_t>& livePointIDs) {
    ClearResetMapPointInfo();
    // Set also copes with an id listed twice. The count stays 0, since the points enter as not
    // done.
    for (int32_t id : livePointIDs) m_dicDone.Set(id, false);
}

// The unlock state, the total, the first-task flag and the first-full-explore flag outlive the
// reset.
void CMapInfo::ClearResetMapPointInfo() {
    m_nDoneCount = 0;
    m_bDoneFullExplore = false;
    m_dicDone.Clear();
    m_dicMask.Clear();
    m_byte.reset();
    m_lMapKey = 0;
}

void CMapInfo::SetServerData(const S_MapInfo* data) {
    if (!data) return;
    m_ustMapID = data->ustMapID;
    m_bUnLock = data->bUnLock;
    m_nDoneCount = data->nDoneCount;
    m_nMaxCount = data->nMaxCount;
    m_bDoneFirstFullExplore = data->bDoneFirstFullExplore;
    m_bDoneFullExplore = data->bDoneFullExplore;
    // The whole table is replaced, including points that IsDone had entered as not done.
    m_dicDone = data->dicDone;
}

bool CMapInfo::WriteBlockData(StreamWrapper& stream) {
    stream.WriteUShort(m_ustMapID);
    stream.WriteBool(m_bDoneFirstTask);
    // A missing image and an empty one are both written as length 0.
    if (m_byte && !m_byte->empty()) {
        stream.WriteInt(static_cast<int32_t>(m_byte->size()));
        stream.Write(*m_byte);
    } else {
        stream.WriteInt(0);
    }
    stream.WriteInt(m_dicMask.Count());
    for (const auto& [id, mask] : m_dicMask) {
        stream.WriteInt(id);
        stream.WriteBool(mask);
    }
    stream.WriteLong(m_lMapKey);
    return true;
}

bool CMapInfo::ReadBody(BlockReader& in) {
    const uint32_t version = m_uVersion;
    // A body of another version is left unread and the record unchanged, yet the call succeeds.
    if (version != 1 && version != 2) return true;
    uint16_t id = 0;
    bool firstTask = false;
    int32_t length = 0;
    std::vector<uint8_t> image;
    in.UShort(id);
    in.Bool(firstTask);
    if (in.Count(1, length) && length > 0) in.Bytes(length, image);
    // Stored masks are merged into a copy of those present, and Add lets a present flag win. Each
    // stored pair takes 5 bytes, a 4-byte id and a 1-byte flag, which is the size the count is
    // checked with.
    MapPointFlags masks = m_dicMask;
    int32_t count = 0;
    // The count is checked against the bytes left: room for it is taken once
    // (growing by doubling would cost up to three times the masks at the peak).
    if (in.Count(5, count)) {
        masks.Reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count && in.Ok(); ++i) {
            int32_t point = 0;
            bool mask = false;
            if (in.Int(point) && in.Bool(mask)) masks.Add(point, mask);
        }
    }
    int64_t key = m_lMapKey;
    if (version == 2) in.Long(key);
    // Up to here no member has changed, so a failed read leaves the record as it was.
    if (!in.Ok()) return false;
    m_ustMapID = id;
    m_bDoneFirstTask = firstTask;
    if (length > 0) m_byte = std::move(image);
    m_dicMask = std::move(masks);
    m_lMapKey = key;
    return true;
}

bool CMapInfo::ReadBlockData(StreamWrapper& stream) {
    BlockReader in(stream, "CMapInfo");
    return ReadBody(in);
}

WarOfFogDataInfo::WarOfFogDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
    : DataBlock(std::move(strType), iType, creater) {
    m_uVersion = kCurVersion;
}

std::shared_ptr<CMapInfo> WarOfFogDataInfo::GetMapInfoPair(int32_t nMapID) const {
    const auto* info = m_MapData.Find(nMapID);
    return info ? *info : nullptr;
}

bool WarOfFogDataInfo::IsUnLock(int32_t nMapID) const {
    const auto info = GetMapInfoPair(nMapID);
    return info && info->m_bUnLock;
}

void WarOfFogDataInfo::UnLock(int32_t nMapID) {
    auto info = GetMapInfoPair(nMapID);
    if (!info) {
        info = std::make_shared<CMapInfo>();
        // A record made here has a total of 0 until the server's fields arrive, so its GetExplore
        // gives 0.
        info->m_ustMapID = static_cast<uint16_t>(nMapID);
        m_MapData.Add(nMapID, info);
    }
    info->m_bUnLock = true;
}

int32_t WarOfFogDataInfo::UnLockCount() const {
    int32_t count = 0;
    for (const auto& [id, info] : m_MapData) count += info->m_bUnLock ? 1 : 0;
    return count;
}

int32_t WarOfFogDataInfo::GetDoneCount() const {
    int32_t count = 0;
    for (const auto& [id, info] : m_MapData) count += info->m_nDoneCount >= info->m_nMaxCount ? 1 : 0;
    return count;
}

int32_t WarOfFogDataInfo::GetTopMapID() const {
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    int32_t top = 0;
    if (!table) return top;
    for (const auto& [id, info] : m_MapData) {
        if (!info->m_bUnLock) continue;
        const CWorldMapCfgPair* row = table->GetPair(info->m_ustMapID);
        if (!row || !row->IsExploreMap() || row->IsResetMapPoint()) continue;
        top = std::max<int32_t>(top, info->m_ustMapID);
    }
    return top;
}

int32_t WarOfFogDataInfo::GetMaxDiffLevel() const {
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    int32_t level = 1;
    if (!table) return level;
    for (const auto& [id, info] : m_MapData) {
        // Exactly half is enough: 5 of 10 points passes, 4 of 10 does not.
        if (!info->m_bUnLock || info->GetExplore() < 50.0f) continue;
        const CWorldMapCfgPair* row = table->GetPair(info->m_ustMapID);
        if (row) level = std::max(level, row->m_nRandMonsterMaxLevel);
    }
    return level;
}

void WarOfFogDataInfo::SetServerData(const SWarOfFogDataInfo* data) {
    if (!data) return;
    for (const auto& [mapID, wire] : data->dicMapData) {
        auto info = GetMapInfoPair(mapID);
        if (!info) {
            info = std::make_shared<CMapInfo>();
            m_MapData.Add(mapID, info);
        }
        // The record is updated in place, so holders of its shared pointer see the new fields.
        info->SetServerData(&wire);
    }
}

bool WarOfFogDataInfo::WriteBlockData(StreamWrapper& stream) {
    stream.WriteInt(m_MapData.Count());
    for (const auto& [id, info] : m_MapData) info->WriteBlockData(stream);
    return true;
}

bool WarOfFogDataInfo::ReadBlockData(StreamWrapper& stream) {
    if (LoginNet::GetInstance().m_bUseServerData) return true;
    const uint32_t version = m_uVersion;
    if (version != 1 && version != 2) return true;
    BlockReader in(stream, "WarOfFogDataInfo");
    // A record without image or masks takes 2 + 1 + 4 + 4 = 11 bytes, and version 2 adds 8 for the
    // key, making 19. Checking the count against that comes before room is reserved for it.
    int32_t count = 0;
    // Each record takes at least its id, flag and two counts.
    if (!in.Count(version == 2 ? 19 : 11, count)) return false;
    // Stored only once the whole body has been read; the first record of a
    // map counts. Only the records kept are held while the body is read,
    // each in its place of the dictionary the block then keeps.
    decltype(m_MapData) read;
    read.Reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        auto info = std::make_shared<CMapInfo>();
        info->m_uVersion = version;
        if (!info->ReadBody(in)) return false;
        // WriteBlockData puts out the map key whatever the version, so a record read as version 1
        // must move to the current layout before it is kept.
        info->m_uVersion = kCurVersion;
        const int32_t id = info->m_ustMapID;
        // A record already in memory wins over the stored one. The skipped body still had to be
        // parsed, because only reading it shows where the next one starts.
        if (!read.ContainsKey(id) && !m_MapData.ContainsKey(id)) read.Add(id, std::move(info));
    }
    if (m_MapData.Count() == 0) {
        m_MapData = std::move(read);
        return true;
    }
    for (const auto& [id, info] : read) m_MapData.Add(id, info);
    return true;
}

}  // namespace tolvane
