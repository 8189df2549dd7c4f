#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "character/CTreasureHouseData.h"
#include "messages/MiscRecords.h"

namespace tolvane {

// One wooden stake: a training place where one hero unit trains for a while,
// gathering experience and the rewards of its bag. The hero block keeps five.
class CWSInfo {
public:
    // The bag's size; the wire bag has as many slots.
    static constexpr std::size_t kBagSize = 50;

    // Nothing for a missing record. Every slot of the bag becomes a fresh
    // entry, so one the wire leaves empty reads id 0, count 0, quality 0.
    void SetServerData(const S_WSInfo* data);
    // The same from another stake; every slot a fresh copy of the other's.
    void InitData(const CWSInfo* other);
    // Empties the training: hero, start, experience, teach time and every
    // bag entry. The level, the counters, the waiting flag and the last
    // calculation time stay: they belong to the stake, not to the training.
    void Clear();
    // Seconds left of the idle period that started at nStartTime; never
    // below 0.
    int32_t GetIdleLeftTime() const;

    // The bag exists once the stake has been filled or cleared.
    bool HasBag() const { return !vWsBag.empty(); }

    int16_t nLevel = 1;
    int64_t n64HeroOnlyID = 0;
    int64_t nStartTime = 0;
    int64_t nTeachTime = 0;
    int32_t nGetExp = 0;
    // Empty until first filled or cleared, then kBagSize entries (empty
    // ones included).
    std::vector<std::shared_ptr<CReward>> vWsBag;
    int32_t nCalcExpCount = 0;
    int32_t nCalcTrickCount = 0;
    int32_t nCalcTeachCount = 0;
    bool bWaitTeach = false;
    int64_t nLastCalcTime = 0;

private:
    void CreateBag();
};

}  // namespace tolvane
