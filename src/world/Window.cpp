/*
 * Answers window lookups by id through the logic hub, giving null or false while the hub has no
 * instance or the id finds nothing.
 */
#include "world/Window.h"

#include "ui/Logic.h"
#include "world/GameLogicManager.h"

namespace tolvane {

Logic* WindowLogic(eAllUIs id) {
    if (!GameLogicManager::HasInstance()) return nullptr;
    return GameLogicManager::GetInstance().FindLogic(id);
}

bool IsWindowShown(eAllUIs id) {
    if (!GameLogicManager::HasInstance()) return false;
    const auto logic = GameLogicManager::GetInstance().FindLogicModule(id);
    return logic && logic->IsShow();
}

}  // namespace tolvane
