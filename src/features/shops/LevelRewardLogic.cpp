/*
 * Shows or hides the level reward window, calling SetVisible only when the window exists and its
 * state would change.
 */
#include "features/shops/LevelRewardLogic.h"

#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

void LevelRewardLogic::ShowLevelReward(bool bShowUI) {
    LevelRewardLogic* window = Window<LevelRewardLogic>();
    if (window && window->IsShow() != bShowUI) window->SetVisible(bShowUI);
}

}  // namespace tolvane
