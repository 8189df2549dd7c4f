/*
 * Copies one fight monster record into another and explicitly instantiates the WireRecord bases of
 * the fight records.
 */
#include "messages/FightRecords.h"

namespace tolvane {

// Overwrites the fields one by one; the list is replaced, not appended to, and is left alone when
// the source is this same object.
void SFightMonsterID::SetServerData(const SFightMonsterID& other) {
    nElementID = other.nElementID;
    nMapID = other.nMapID;
    nHardLv = other.nHardLv;
    nNpcID = other.nNpcID;
    nFightType = other.nFightType;
    if (&other != this) lstMonster = other.lstMonster;
}

template class WireRecord<SArenaFightResult>;
template class WireRecord<SArenaFightDetail>;
template class WireRecord<SArenaFightData>;
// The second argument is part of the specialization, so WireRecord<SArenaFightDataEx> alone would
// be a different class.
template class WireRecord<SArenaFightDataEx, SArenaFightData>;
template class WireRecord<SServerFightCharData>;
template class WireRecord<SServerFightData>;
template class WireRecord<SServerFightData_Json, SServerFightData>;
template class WireRecord<SServerFightData_NoJson, SServerFightData>;
template class WireRecord<SServerFightHeroData>;
template class WireRecord<SServerFightData_v2>;
template class WireRecord<SMonsterInfo>;
template class WireRecord<SFightMonsterID>;
template class WireRecord<CUpdateHeroHP>;
template class WireRecord<CDoneBattleHeroLevelUp>;

}  // namespace tolvane
