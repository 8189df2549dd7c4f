/*
 * Copies and clears main-role records, and holds the one compiled instance of each record's wire
 * code that the header declares extern.
 */
#include "messages/MainRoleRecords.h"

namespace tolvane {

void S_MapMonsterInfo::InitData(const S_MapMonsterInfo* other) {
    if (!other) return;
    nMapID = other->nMapID;
    // Keyed by the monster's own lOnlyID, whatever key the source used.
    for (const auto& [id, monster] : other->dicMonster) dicMonster.Set(monster.lOnlyID, monster);
}

void S_WuLiangDataInfo::Clear() {
    m_nMaxMapID = 0;
    m_mapBuff.Clear();
}

template class WireRecord<S_StatusInfo, void, wire::BaseRead::Convert, wire::PlainRoot>;
template class WireRecord<S_ZuiJiuDataInfo>;
template class WireRecord<S_TaskMonster>;
template class WireRecord<S_MapMonsterInfo>;
template class WireRecord<S_WuLiangDataInfo>;

}  // namespace tolvane
