/*
 * Two records about NPCs: item counts kept per shop NPC, and a visit with its type, time and list
 * of qualities. Each can be filled from server data or copied from another record of its kind, and
 * the visit can also be written to a stream and read back. In the visit's totals, counts and
 * checks, a quality of 0 or less counts as an empty slot.
 */
#include "character/NpcShopRecords.h"

#include <utility>

#include "character/LifeRecords.h"
#include "core/DataBlock.h"

namespace tolvane {

// ---- CNpcShopDataInfo ----

int32_t CNpcShopDataInfo::GetItemCount(int32_t nItemID) const {
    const SAttrData* found = dicItemData.Find(nItemID);
    return found ? static_cast<int32_t>(found->GetData()) : 0;
}

void CNpcShopDataInfo::AddItem(int32_t nItemID, int32_t nItemCnt) {
    // An unseen item starts at the given count. For a held one the sum is made in unsigned
    // arithmetic, where overflow is defined: 2147483647 plus 1 becomes -2147483648.
    if (SAttrData* held = dicItemData.Find(nItemID)) {
        // The counts wrap like the server's 32-bit arithmetic.
        const auto sum = static_cast<uint32_t>(static_cast<int32_t>(held->GetData())) + static_cast<uint32_t>(nItemCnt);
        held->SetData(static_cast<int32_t>(sum));
        return;
    }
    SetItemCount(nItemID, nItemCnt);
}

void CNpcShopDataInfo::SetItemCount(int32_t nItemID, int32_t nItemCnt) {
    if (SAttrData* held = dicItemData.Find(nItemID)) {
        held->SetData(nItemCnt);
        return;
    }
    SAttrData count;
    count.SetData(nItemCnt);
    dicItemData.Add(nItemID, count);
}

void CNpcShopDataInfo::Clear() {
    SetNpcID(0);
    dicItemData.Clear();
}

void CNpcShopDataInfo::SetServerData(const S_NpcShopDataInfo* data) {
    if (!data) return;
    SetNpcID(data->nNpcID);
    // The entries are merged in: with item 5 held twice and data naming only item 7, item 5 keeps
    // its 2. Call Clear first when the old items must go.
    for (const auto& [item, count] : data->dicItemData) {
        SAttrData holder;
        holder.SetData(count);
        dicItemData.Set(item, holder);
    }
}

void CNpcShopDataInfo::InitData(const CNpcShopDataInfo* other) {
    if (!other || other == this) return;
    nNpcID = other->nNpcID;
    // Merges like SetServerData. Each count is read out and put in a fresh holder, so the other
    // record's holder itself is not copied.
    for (const auto& [item, count] : other->dicItemData) {
        SAttrData holder;
        holder.SetData(count.GetData());
        dicItemData.Set(item, holder);
    }
}

// ---- CNpcVisitData ----

void CNpcVisitData::Init() {
    m_nVisitType = 0;
    m_nVisitTime = 0;
    m_lstVisitQuality.clear();
}

void CNpcVisitData::SetServerData(const S_NpcVisitData* data) {
    if (!data) return;
    m_nVisitType = data->nVisitType;
    m_nVisitTime = data->nVisitTime;
    m_lstVisitQuality = data->lstVisitQuality;
}

void CNpcVisitData::InitData(const CNpcVisitData* other) {
    // The check for itself must come before Init, which would otherwise empty the list that is
    // about to be copied.
    if (!other || other == this) return;
    Init();
    m_nVisitType = other->m_nVisitType;
    m_nVisitTime = other->m_nVisitTime;
    m_lstVisitQuality = other->m_lstVisitQuality;
}

int32_t CNpcVisitData::GetQualityByIndex(int32_t nIndex) const {
    // An index outside the list gives 0, the same answer as an empty slot.
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_lstVisitQuality.size()) return 0;
    return m_lstVisitQuality[static_cast<size_t>(nIndex)];
}

int32_t CNpcVisitData::GetTotalQuality() const {
    // Summed as unsigned so that a large total wraps instead of being undefined.
    uint32_t total = 0;
    for (int32_t nQuality : m_lstVisitQuality)
        if (nQuality > 0) total += static_cast<uint32_t>(nQuality);
    return static_cast<int32_t>(total);
}

int32_t CNpcVisitData::GetQualityCount() const {
    int32_t count = 0;
    for (int32_t nQuality : m_lstVisitQuality)
        if (nQuality > 0) ++count;
    return count;
}

// Counts how often each positive quality occurs: the list 3, 0, 3, 5 gives 3 twice and 5 once.
DictionaryView<int32_t, int32_t> CNpcVisitData::GetNeedQuality() const {
    DictionaryView<int32_t, int32_t> need;
    for (int32_t nQuality : m_lstVisitQuality) {
        if (nQuality <= 0) continue;
        if (int32_t* held = need.Find(nQuality)) ++*held;
        else need.Add(nQuality, 1);
    }
    return need;
}

bool CNpcVisitData::IsHaveQuality(int32_t nQuality) const {
    // True when some slot reaches at least the asked quality. Empty slots never match, so asking
    // for 0 on a list of zeros is false.
    for (int32_t nHeld : m_lstVisitQuality)
        if (nHeld > 0 && nHeld >= nQuality) return true;
    return false;
}

void CNpcVisitData::WriteData(StreamWrapper& sw) const {
    // ReadData expects this same order: type, time, number of qualities, then the qualities. A
    // change here needs the same change there.
    sw.WriteInt(m_nVisitType);
    sw.WriteLong(m_nVisitTime);
    sw.WriteInt(static_cast<int32_t>(m_lstVisitQuality.size()));
    for (int32_t nQuality : m_lstVisitQuality) sw.WriteInt(nQuality);
}

bool CNpcVisitData::ReadData(StreamWrapper& sw) {
    const char* who = "CNpcVisitData.ReadData";
    int32_t nType = 0;
    SAttrData lTime;  // the 8 bytes of a 64-bit value
    int32_t count = 0;
    if (!record_io::ReadInt(sw, nType, who) || !record_io::ReadHolder(sw, lTime, who)) return false;
    if (!DataBlock::ReadCount(sw, static_cast<int32_t>(sizeof(int32_t)), count)) return false;
    // Everything is read into locals and stored after the last read succeeds, so a stream that
    // ends early leaves the record's old values whole.
    std::vector<int32_t> lstQuality(static_cast<size_t>(count));
    for (int32_t& nQuality : lstQuality)
        if (!record_io::ReadInt(sw, nQuality, who)) return false;
    m_nVisitType = nType;
    m_nVisitTime = lTime.GetData();
    m_lstVisitQuality = std::move(lstQuality);
    return true;
}

}  // namespace tolvane
