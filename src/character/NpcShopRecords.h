#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "attributes/SAttrData.h"
#include "core/DictionaryView.h"
#include "core/StreamWrapper.h"
#include "messages/NpcRecords.h"

// What the character keeps of NPCs: the item counts of an NPC shop or a box
// shop, and one NPC visit with the quality grades of its places.

namespace tolvane {

// The item counts of one NPC shop (sold per item) or box shop (left per
// item), kept by NPC id in the other block.
class CNpcShopDataInfo {
public:
    int32_t GetNpcID(bool bShow = false) const { return static_cast<int32_t>(nNpcID->GetData(bShow)); }
    void SetNpcID(int32_t n, bool bCheck = false) { nNpcID->SetData(n, bCheck); }
    DictionaryView<int32_t, SAttrData>& GetItemList() { return dicItemData; }
    const DictionaryView<int32_t, SAttrData>& GetItemList() const { return dicItemData; }

    // 0 when the item is not held.
    int32_t GetItemCount(int32_t nItemID) const;
    // A held item's count grows by nItemCnt; a new item starts at it.
    void AddItem(int32_t nItemID, int32_t nItemCnt);
    // A held item's count becomes nItemCnt; a new item starts at it.
    void SetItemCount(int32_t nItemID, int32_t nItemCnt);

    // NPC id 0, no items.
    void Clear();
    // The NPC id and the wire's counts, added to those held: the blocks call
    // it on fresh records. No wire record changes nothing.
    void SetServerData(const S_NpcShopDataInfo* data);
    // Copies the other's counts into new holders, but takes over its NPC-id
    // holder itself: the copy and its source then share the NPC id, and the
    // shop windows that re-key a copy rely on the source following.
    void InitData(const CNpcShopDataInfo* other);

    std::shared_ptr<SAttrData> nNpcID = std::make_shared<SAttrData>();
    DictionaryView<int32_t, SAttrData> dicItemData;
};

// One NPC visit: its kind, its time and the quality grade of each place; a
// grade not above 0 marks a place without a quality.
//
// Binary form: int32 type, int64 time, int32 count, then each grade as int32.
class CNpcVisitData {
public:
    CNpcVisitData() { Init(); }

    void Init();
    void Clear() { Init(); }
    // No wire record changes nothing; the grades are replaced by the wire's.
    void SetServerData(const S_NpcVisitData* data);
    void InitData(const CNpcVisitData* other);

    // 0 for an index outside the list.
    int32_t GetQualityByIndex(int32_t nIndex) const;
    // The sum of the grades, a negative one counting as 0.
    int32_t GetTotalQuality() const;
    // How many grades are above 0.
    int32_t GetQualityCount() const;
    // Grade -> how many places hold it, grades above 0 only, in first-seen
    // order.
    DictionaryView<int32_t, int32_t> GetNeedQuality() const;
    // Some grade above 0 reaches nQuality.
    bool IsHaveQuality(int32_t nQuality) const;
    void SetVisitTime(int64_t lTime) { m_nVisitTime = lTime; }

    void WriteData(StreamWrapper& sw) const;
    // Replaces type, time and grades by what was written; a read that ends
    // inside the record (or a count the data cannot hold) logs, answers
    // false and leaves the record as it was.
    bool ReadData(StreamWrapper& sw);

    int32_t m_nVisitType = 0;
    int64_t m_nVisitTime = 0;
    std::vector<int32_t> m_lstVisitQuality;
};

}  // namespace tolvane
