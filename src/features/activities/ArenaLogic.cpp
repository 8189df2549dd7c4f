#include "features/activities/ArenaLogic.h"

#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

bool ArenaLogic::IsArenaFight() {
    const ArenaLogic* arena = Window<ArenaLogic>();
    return arena && arena->m_bArenaFight;
}

}  // namespace tolvane
