/*
 * Fills, copies and empties the treasure-house progress. The counts and scores held as SAttrData
 * go through their setters, while the plain fields are assigned directly.
 */
#include "character/CTreasureHouseData.h"

#include "messages/MiscRecords.h"

namespace tolvane {

void CTreasureHouseData::SetServerData(const S_TreasureHouseData* data) {
    if (!data) return;
    bDoneFreeDig = data->bDoneFreeDig;
    SetSpeItemCnt(data->nSpeItemCnt);
    lEpicycleOverTime = data->lEpicycleOverTime;
    lMatchOverTime = data->lMatchOverTime;
    SetScore(data->nScore);
    SetBoxScore(data->nBoxScore);
    vBoxCount.assign(data->vBoxCount.begin(), data->vBoxCount.end());
    // The loop appends, so the rewards of an earlier record have to go first.
    vTHouseBag.clear();
    for (const SReward& wire : data->vTHouseBag) {
        auto reward = std::make_shared<CReward>();
        reward->SetServerData(&wire);
        vTHouseBag.push_back(std::move(reward));
    }
}

void CTreasureHouseData::InitData(const CTreasureHouseData* other) {
    // On a self-copy, clearing vTHouseBag would lose the rewards before they are copied.
    if (!other || other == this) return;
    bDoneFreeDig = other->bDoneFreeDig;
    SetSpeItemCnt(other->GetSpeItemCnt());
    lEpicycleOverTime = other->lEpicycleOverTime;
    lMatchOverTime = other->lMatchOverTime;
    SetScore(other->GetScore());
    SetBoxScore(other->GetBoxScore());
    vBoxCount = other->vBoxCount;
    vTHouseBag.clear();
    for (const auto& entry : other->vTHouseBag) {
        // A new object per entry keeps later changes to one record's reward out of the other. A
        // null entry still yields a default reward, which keeps the positions equal.
        auto reward = std::make_shared<CReward>();
        reward->InitData(entry.get());
        vTHouseBag.push_back(std::move(reward));
    }
}

void CTreasureHouseData::Clear() {
    bDoneFreeDig = false;
    SetSpeItemCnt(0);
    lEpicycleOverTime = 0;
    lMatchOverTime = 0;
    SetScore(0);
    SetBoxScore(0);
    vBoxCount.clear();
    vTHouseBag.clear();
}

}  // namespace tolvane
