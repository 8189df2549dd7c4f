#include "battle/MainBattleAnimCtrl.h"

#include "battle/MainBattleLogic.h"
#include "world/Window.h"

namespace tolvane {

void MainBattleAnimCtrl::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (event.functionName == "StartPlaySkill") StartPlaySkill();
}

void MainBattleAnimCtrl::StartPlaySkill() {
    // The window is looked up and left as it is.
    (void)Window<MainBattleLogic>();
}

template class platform::CloneableComponent<MainBattleAnimCtrl>;

}  // namespace tolvane
