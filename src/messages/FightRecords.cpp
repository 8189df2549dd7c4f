#include "messages/FightRecords.h"

namespace tolvane {

void SFightMonsterID::SetServerData(const SFightMonsterID& other) {
    nElementID = other.nElementID;
    nMapID = other.nMapID;
    nHardLv = other.nHardLv;
    nNpcID = other.nNpcID;
    nFightType = other.nFightType;
    if (&other != this) lstMonster = other.lstMonster;
}

}  // namespace tolvane
