#pragma once

#include "ui/Logic.h"

namespace tolvane {

// The skill tricks window (66); a changed trick redraws it.
class SkillTrickLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_SkillTrick;
    SkillTrickLogic() : Logic(kWindowID) {}

    void MsgUpdateData() {}
};

}  // namespace tolvane
