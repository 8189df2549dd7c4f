#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "attributes/SAttrData.h"
#include "messages/SReward.h"

// The treasure-house progress of the main role and the reward entries it
// shares with the wooden stakes.

namespace tolvane {

struct S_TreasureHouseData;

// One reward entry: item, count and quality.
class CReward {
public:
    int32_t GetItemID(bool bShow = false) const { return static_cast<int32_t>(strItemID.GetData(bShow)); }
    void SetItemID(int32_t n, bool bCheck = false) { strItemID.SetData(n, bCheck); }
    int32_t GetItemCnt(bool bShow = false) const { return static_cast<int32_t>(strItemCnt.GetData(bShow)); }
    void SetItemCnt(int32_t n, bool bCheck = false) { strItemCnt.SetData(n, bCheck); }
    int32_t GetQuality(bool bShow = false) const { return static_cast<int32_t>(strQuality.GetData(bShow)); }
    void SetQuality(int32_t n, bool bCheck = false) { strQuality.SetData(n, bCheck); }

    void Clear() {
        SetItemID(0);
        SetItemCnt(0);
        SetQuality(0);
    }
    void SetServerData(const SReward* data) {
        if (!data) return;
        SetItemID(data->nItemID);
        SetItemCnt(data->nItemCnt);
        SetQuality(data->nQuality);
    }
    void InitData(const CReward* other) {
        if (!other) return;
        SetItemID(other->GetItemID());
        SetItemCnt(other->GetItemCnt());
        SetQuality(other->GetQuality());
    }

    SAttrData strItemID;
    SAttrData strItemCnt;
    SAttrData strQuality;
};

// The treasure-house progress: the free dig, the special items found, the
// round and match ends, the scores, the box counts and the rewards found.
class CTreasureHouseData {
public:
    int32_t GetSpeItemCnt(bool bShow = false) const { return static_cast<int32_t>(strSpeItemCnt.GetData(bShow)); }
    void SetSpeItemCnt(int32_t n, bool bCheck = false) { strSpeItemCnt.SetData(n, bCheck); }
    // The score is 64-bit: a long match passes 2^31.
    int64_t GetScore(bool bShow = false) const { return strScore.GetData(bShow); }
    void SetScore(int64_t l, bool bCheck = false) { strScore.SetData(l, bCheck); }
    int32_t GetBoxScore(bool bShow = false) const { return static_cast<int32_t>(strBoxScore.GetData(bShow)); }
    void SetBoxScore(int32_t n, bool bCheck = false) { strBoxScore.SetData(n, bCheck); }

    // Nothing for a missing record; the lists are replaced in the wire's
    // order, each reward a fresh entry.
    void SetServerData(const S_TreasureHouseData* data);
    // The same from another record; the rewards are copied, not shared.
    void InitData(const CTreasureHouseData* other);
    void Clear();

    bool bDoneFreeDig = false;
    SAttrData strSpeItemCnt;
    int64_t lEpicycleOverTime = 0;
    int64_t lMatchOverTime = 0;
    SAttrData strScore;
    SAttrData strBoxScore;
    std::vector<int32_t> vBoxCount;
    std::vector<std::shared_ptr<CReward>> vTHouseBag;
};

}  // namespace tolvane
