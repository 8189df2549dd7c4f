#include "messages/NpcRecords.h"

namespace tolvane {

void S_NpcShopDataInfo::InitData(const S_NpcShopDataInfo* other) {
    if (!other) return;
    nNpcID = other->nNpcID;
    for (const auto& [item, count] : other->dicItemData) dicItemData.Set(item, count);
}

}  // namespace tolvane
