#include "ui/GameMainHomeLogic.h"

#include "world/GameLogicManager.h"

namespace tolvane {

std::shared_ptr<GameMainHomeLogic> GameMainHomeLogic::GetInstance() {
    return std::dynamic_pointer_cast<GameMainHomeLogic>(
        GameLogicManager::GetInstance().FindLogicModule(eAllUIs::eUI_GameMainHome));
}

}  // namespace tolvane
