// The main role's ground-click test, which the touch walk asks.
#include "creatures/CBiology.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"

namespace tolvane {

bool CMainRole::IsClickMoveInvalid() const {
    const auto pick = GameMain::GetInstance().GetRayCheckResult();
    return pick && pick->bPickTerrain && !pick->bPickCreature;
}

}  // namespace tolvane
