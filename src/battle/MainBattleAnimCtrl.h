#pragma once

#include "platform/AnimationEvents.h"
#include "platform/GameObject.h"

namespace tolvane {

// The attacker panel's taker of its clip's skill event. The skill event has
// nothing to start in the display: the panel's redraw comes with the clip's
// end instead (the close-animation relay beside it).
class MainBattleAnimCtrl : public platform::CloneableComponent<MainBattleAnimCtrl>,
                           public platform::AnimationEventReceiver {
public:
    void OnAnimationEvent(const platform::AnimationEvent& event) override;
    void StartPlaySkill();
};

extern template class platform::CloneableComponent<MainBattleAnimCtrl>;

}  // namespace tolvane
