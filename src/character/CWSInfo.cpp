/*
 * Fills, copies and empties one stake's training state and works out how much idle time is left.
 * The filling methods and Clear all call CreateBag first, because they then index or walk the
 * bag's slots.
 */
#include "character/CWSInfo.h"

#include <limits>

#include "player/CServerTime.h"
#include "settings/CommonXML.h"

namespace tolvane {

// Only grows the bag; new slots are null pointers until the caller puts entries in them.
void CWSInfo::CreateBag() {
    if (vWsBag.size() < kBagSize) vWsBag.resize(kBagSize);
}

void CWSInfo::SetServerData(const S_WSInfo* data) {
    if (!data) return;
    CreateBag();
    nLevel = data->nLevel;
    n64HeroOnlyID = data->n64HeroOnlyID;
    nStartTime = data->nStartTime;
    nTeachTime = data->nTeachTime;
    nGetExp = data->nGetExp;
    // Bounded by both sizes, so neither bag is read or written past its end.
    for (std::size_t i = 0; i < kBagSize && i < data->vWsBag.size(); ++i) {
        auto reward = std::make_shared<CReward>();
        reward->SetServerData(&data->vWsBag[i]);
        vWsBag[i] = std::move(reward);
    }
    nCalcExpCount = data->nCalcExpCount;
    nCalcTrickCount = data->nCalcTrickCount;
    nCalcTeachCount = data->nCalcTeachCount;
    bWaitTeach = data->bWaitTeach;
    nLastCalcTime = data->nLastCalcTime;
}

void CWSInfo::InitData(const CWSInfo* other) {
    if (!other || other == this) return;
    CreateBag();
    nLevel = other->nLevel;
    n64HeroOnlyID = other->n64HeroOnlyID;
    nStartTime = other->nStartTime;
    nTeachTime = other->nTeachTime;
    nGetExp = other->nGetExp;
    for (std::size_t i = 0; i < kBagSize; ++i) {
        auto reward = std::make_shared<CReward>();
        // A stake never filled has an empty bag; its missing slots become default entries here.
        if (i < other->vWsBag.size()) reward->InitData(other->vWsBag[i].get());
        vWsBag[i] = std::move(reward);
    }
    nCalcExpCount = other->nCalcExpCount;
    nCalcTrickCount = other->nCalcTrickCount;
    nCalcTeachCount = other->nCalcTeachCount;
    bWaitTeach = other->bWaitTeach;
    nLastCalcTime = other->nLastCalcTime;
}

void CWSInfo::Clear() {
    CreateBag();
    n64HeroOnlyID = 0;
    nStartTime = 0;
    nGetExp = 0;
    nTeachTime = 0;
    for (auto& reward : vWsBag) {
        // Slots just made by CreateBag are null and need an entry; existing entries are emptied in
        // place, so anyone sharing one sees it emptied.
        if (!reward) reward = std::make_shared<CReward>();
        reward->Clear();
    }
}

int32_t CWSInfo::GetIdleLeftTime() const {
    // Configured in hours and widened before multiplying: 600000 hours would already pass the
    // 32-bit range in seconds. With 2 hours, a start of 1000 and a present time of 5000, 1000 +
    // 7200 - 5000 leaves 3200 seconds; at 9000 the result is -800, returned as 0.
    const int64_t lIdle = static_cast<int64_t>(CommonXML::Instance().m_sWStakeCfg.nIdleTime) * 3600;
    // The start time comes from the server: the sum wraps as the server's
    // own arithmetic does instead of overflowing.
    const auto lLeft = static_cast<int64_t>(static_cast<uint64_t>(nStartTime) + static_cast<uint64_t>(lIdle) -
                                            static_cast<uint64_t>(CServerTime::Instance().GetNowTime()));
    if (lLeft <= 0) return 0;
    // A start time far in the future would not fit: the most that does.
    return lLeft > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                       : static_cast<int32_t>(lLeft);
}

}  // namespace tolvane
