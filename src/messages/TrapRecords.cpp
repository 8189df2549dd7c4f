/*
 * Copies one hunting skill record into another and instantiates the trap records.
 */
#include "messages/TrapRecords.h"

namespace tolvane {

void S_TrapDataInfo::InitData(const S_TrapDataInfo* other) {
    // Copying from itself would clear the dictionaries before they are read.
    if (!other || other == this) return;
    Init();
    nLevel = other->nLevel;
    nExp = other->nExp;
    dicTrapInfo.Clear();
    for (const auto& entry : other->dicTrapInfo) {
        S_TrapInfo record;
        record.InitData(entry.Value);
        // Keyed by the id inside the copy, not the source entry's key.
        dicTrapInfo.Set(record.lTrapOnlyID, std::move(record));
    }
    dicHuntMapInfo.Clear();
    for (const auto& entry : other->dicHuntMapInfo) {
        S_HuntMapInfo record;
        record.InitData(entry.Value);
        dicHuntMapInfo.Set(record.nTrapID, std::move(record));
    }
}

template class WireRecord<S_TrapInfo>;
template class WireRecord<S_HuntMapInfo>;
template class WireRecord<S_TrapDataInfo>;

}  // namespace tolvane
