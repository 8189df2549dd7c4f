#include "messages/MainRoleRecords.h"

namespace tolvane {

void S_MapMonsterInfo::InitData(const S_MapMonsterInfo* other) {
    if (!other) return;
    nMapID = other->nMapID;
    for (const auto& [id, monster] : other->dicMonster) dicMonster.Set(monster.lOnlyID, monster);
}

void S_WuLiangDataInfo::Clear() {
    m_nMaxMapID = 0;
    m_mapBuff.Clear();
}

}  // namespace tolvane
