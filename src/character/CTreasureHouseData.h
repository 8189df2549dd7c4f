#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "attributes/SAttrData.h"
#include "messages/MiscRecords.h"

// The treasure-house progress of the main role and its reward entries. So
// far what the main role reads of them; the treasure-house feature grows
// them here.

namespace tolvane {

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

    SAttrData strItemID;
    SAttrData strItemCnt;
    SAttrData strQuality;
};

class CTreasureHouseData {
public:
    int32_t GetSpeItemCnt(bool bShow = false) const { return static_cast<int32_t>(strSpeItemCnt.GetData(bShow)); }
    int64_t GetScore(bool bShow = false) const { return strScore.GetData(bShow); }
    int32_t GetBoxScore(bool bShow = false) const { return static_cast<int32_t>(strBoxScore.GetData(bShow)); }

    void SetServerData(const S_TreasureHouseData* data) {
        if (!data) return;
        bDoneFreeDig = data->bDoneFreeDig;
        strSpeItemCnt.SetData(data->nSpeItemCnt);
        lEpicycleOverTime = data->lEpicycleOverTime;
        lMatchOverTime = data->lMatchOverTime;
        strScore.SetData(data->nScore);
        strBoxScore.SetData(data->nBoxScore);
        vBoxCount.assign(data->vBoxCount.begin(), data->vBoxCount.end());
        vTHouseBag.clear();
        for (const SReward& wire : data->vTHouseBag) {
            auto reward = std::make_shared<CReward>();
            reward->SetServerData(&wire);
            vTHouseBag.push_back(std::move(reward));
        }
    }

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
