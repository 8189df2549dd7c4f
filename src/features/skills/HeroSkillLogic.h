#pragma once

#include "ui/Logic.h"

namespace tolvane {

// The skills window (65); a changed trick redraws it.
class HeroSkillLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroSkill;
    HeroSkillLogic() : Logic(kWindowID) {}

    void MsgUpdateData() {}
};

}  // namespace tolvane
