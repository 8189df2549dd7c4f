/*
 * Tells whether a proposed attack is the replay's next step, and brings heroes the field counts as
 * dead back with the HP noted for them.
 */
#include "battle/ServerFightMgrEx.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"

namespace tolvane {

bool ServerFightMgrEx::CheckNextAttack(int32_t nAttackPos, int32_t nTargetPos) const {
    if (IsOver(false)) return false;
    const SVersifyFightDetail* next = GetFightDetail(true);
    // The first result alone stands for the step's target; further targets of the same attack are
    // not compared.
    if (!next || next->nAttackPos != nAttackPos || next->lstResult.empty() || !next->lstResult.front()) return false;
    return next->lstResult.front()->nTargetPos == nTargetPos;
}

void ServerFightMgrEx::AddDieHero(int64_t lOnlyID) {
    // The first HP noted for an id stays until CheckDieHero empties the map.
    if (m_dicDieHero.contains(lOnlyID)) return;
    const auto hero = GameHeroMgr::GetInstance().FindHero(lOnlyID);
    m_dicDieHero.emplace(lOnlyID, hero ? hero->HP() : 0);
}

void ServerFightMgrEx::CheckDieHero() {
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    for (const auto& [lOnlyID, nHP] : m_dicDieHero) {
        const auto hero = roster.FindHero(lOnlyID);
        if (!hero || !hero->Die()) continue;
        hero->Die(false);
        hero->State(eHS_Fight);
        hero->HP(nHP);
    }
    m_dicDieHero.clear();
}

}  // namespace tolvane
