#include "features/shops/LevelRewardLogic.h"

#include "ui/Logic.h"
#include "ui/UIDefines.h"
#include "world/GameLogicManager.h"

namespace tolvane {

void LevelRewardLogic::ShowLevelReward(bool bShowUI) {
    const auto window = GameLogicManager::GetInstance().FindLogicModule(eAllUIs::eUI_LevelReward);
    if (window && window->IsShow() != bShowUI) window->SetVisible(bShowUI);
}

}  // namespace tolvane
