#include "battle/ServerFightMgrEx.h"

#include "battle/ArenaFightMgr.h"

namespace tolvane {

void ServerFightMgrEx::ClearData() {
    m_lstHero.clear();
    m_lstMonster.clear();
}

void ServerFightMgrEx::AddMonster(const CharPtr& pFighter, bool bMy,
                                  const std::shared_ptr<IBattleCreature>& pCreature) {
    (void)pCreature;
    if (!pFighter) return;
    (bMy ? m_lstHero : m_lstMonster).push_back(pFighter);
}

void ServerFightMgrEx::SetStartFight() { ArenaFightMgr::Instance().SetStartFight(true); }

}  // namespace tolvane
