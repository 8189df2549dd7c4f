/*
 * Turns a monster's health slider the other way round unless it is on the red side of a running
 * fight.
 */
#include "creatures/BiologyHUDLogic.h"
#include "creatures/CMonster.h"
#include "fight/Fight.h"
#include "world/GameLogicManager.h"

namespace tolvane {

void CMonster::ChangeHPSilder() {
    BiologyHUDLogic* hud = GetCreatureTitleModule().get();
    if (!hud) return;
    const std::shared_ptr<Fight>& fight = GameLogicManager::GetInstance().m_Fight;
    const bool bRed = fight && fight->IsRed(GetUId());
    hud->InverseSilder(!bRed, true);
}

}  // namespace tolvane
