#pragma once

#include "ui/Logic.h"

namespace tolvane {

// The star-up window (61); the star-up answer redraws it.
class HeroUpStarLvLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroUpStarLv;
    HeroUpStarLvLogic() : Logic(kWindowID) {}

    void Refresh(bool bReset) { (void)bReset; }
};

}  // namespace tolvane
