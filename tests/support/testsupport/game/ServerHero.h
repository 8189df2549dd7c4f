#pragma once

#include <cstdint>
#include <memory>

#include "messages/HeroRecords.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"

namespace tolvane::test {

// The record the server sends of a hero unit (in the hero answer or the
// role's snapshot), with its only id, table row and state: a newcomer, of
// the first quality at level 1, the rest for the test to fill.
inline S_Hero HeroRecord(int64_t lOnlyID, int32_t nHeroID = 0, eHeroState eState = eHS_Normal) {
    S_Hero record;
    record.dwOnlyID = lOnlyID;
    record.nID = nHeroID;
    record.bState = eState;
    record.nQuality = 1;
    record.ustLevel = 1;
    return record;
}

// The unit the roster makes of that record, as it makes one of the server's
// hero answer: in the state the record carries.
inline std::shared_ptr<CHero> AddServerHero(const S_Hero& record) {
    return GameHeroMgr::GetInstance().AddHero(&record, record.bState);
}

}  // namespace tolvane::test
