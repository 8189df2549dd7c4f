#pragma once

#include <cstdint>

#include "player/CHero.h"
#include "ui/Logic.h"

namespace tolvane {

// The star-up window (61); the star-up answer redraws it.
class HeroUpStarLvLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroUpStarLv;
    HeroUpStarLvLogic() : Logic(kWindowID) {}

    void Refresh(bool bReset) { (void)bReset; }
    // Opens the window for the unit.
    void ShowUpStarLv(const CHero* pHero) {
        m_lHeroOnlyID = pHero ? pHero->OnlyID() : 0;
        SetVisible(true);
    }

    // The unit the window raises.
    int64_t m_lHeroOnlyID = 0;
};

}  // namespace tolvane
