/*
 * Copies one planting record into another and holds the one instantiation of each life-skill
 * record the header declares extern.
 */
#include "messages/LifeSkillRecords.h"

namespace tolvane {

void S_GrowDataInfo::InitData(const S_GrowDataInfo* other) {
    // Copying a record onto itself would write to the dictionary while the loop below walks it.
    if (!other || other == this) return;
    Init();
    nLevel = other->nLevel;
    nExp = other->nExp;
    for (const auto& entry : other->dicGrowMapInfo) {
        S_GrowMapInfo record;
        record.InitData(entry.Value);
        // Keyed by the copied record's own id, not by entry.Key.
        dicGrowMapInfo.Set(record.nGrowMapID, std::move(record));
    }
}

template class WireRecord<S_CollectMat>;
template class WireRecord<S_CollectDataInfo>;
template class WireRecord<S_FishDataInfo>;
template class WireRecord<S_GrowMapInfo>;
template class WireRecord<S_GrowDataInfo>;
template class WireRecord<S_BookDataInfo>;
template class WireRecord<S_BookExpInfo>;

}  // namespace tolvane
