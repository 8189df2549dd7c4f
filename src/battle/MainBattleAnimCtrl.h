#pragma once

#include "platform/GameObject.h"

namespace tolvane {

// The relay of the attacker panel's animation events. The skill event has
// nothing to start in the display: the panel's redraw comes with the
// animation's end event instead.
class MainBattleAnimCtrl : public platform::Component {
public:
    void StartPlaySkill() {}
};

}  // namespace tolvane
