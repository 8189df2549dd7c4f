#include "messages/LifeSkillRecords.h"

namespace tolvane {

void S_GrowDataInfo::InitData(const S_GrowDataInfo* other) {
    if (!other || other == this) return;
    Init();
    nLevel = other->nLevel;
    nExp = other->nExp;
    for (const auto& entry : other->dicGrowMapInfo) {
        S_GrowMapInfo record;
        record.InitData(entry.Value);
        dicGrowMapInfo.Set(record.nGrowMapID, std::move(record));
    }
}

}  // namespace tolvane
