/*
 * Merges one shop's stock into another and holds the instantiations of the NPC records' wire
 * bases.
 */
#include "messages/NpcRecords.h"

namespace tolvane {

void S_NpcShopDataInfo::InitData(const S_NpcShopDataInfo* other) {
    if (!other) return;
    nNpcID = other->nNpcID;
    // Items missing from the other stay: {1:5, 2:3} given {2:7} becomes {1:5, 2:7}.
    for (const auto& [item, count] : other->dicItemData) dicItemData.Set(item, count);
}

template class WireRecord<S_NpcShopDataInfo>;
template class WireRecord<S_EnterBuildInfo>;
template class WireRecord<S_NpcGiveData>;
template class WireRecord<S_NpcVisitData>;
template class WireRecord<S_NpcVisitItem>;
template class WireRecord<S_TreasureBox>;

}  // namespace tolvane
