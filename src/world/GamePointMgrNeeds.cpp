// What the pointer and the touch walk need of the logic hub and the main role
// before their own issues build it: the ring rule of the target marker and
// the ground-click test.
#include "creatures/CBiology.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "world/GameLogicManager.h"

namespace tolvane {

bool GameLogicManager::IsTargetCanPK(const std::shared_ptr<CBiology>& pTarget, bool /*bShow*/, bool bNeedTarget) const {
    if (!bNeedTarget) return true;
    if (!pTarget || pTarget->IsDied()) return false;
    if (pTarget->IsMonster() || pTarget->IsBoss() || pTarget->IsUnique() || pTarget->IsBreakItem() ||
        pTarget->IsTruck())
        return true;
    if (pTarget->IsSlavePerson() || pTarget->IsCollection() || pTarget->IsTrap() || pTarget->IsBox() ||
        pTarget->IsDropItem() || pTarget->IsSceneItem() || pTarget->IsChunnel() || pTarget->IsNpc() ||
        pTarget->IsFamilyGuard() || pTarget->IsSoul() || pTarget->IsBlockItem() || pTarget->IsNative())
        return false;
    // The attack modes are not kept yet: every remaining creature counts as
    // free to attack.
    return true;
}

bool CMainRole::IsClickMoveInvalid() const {
    const auto pick = GameMain::GetInstance().GetRayCheckResult();
    return pick && pick->bPickTerrain && !pick->bPickCreature;
}

}  // namespace tolvane
