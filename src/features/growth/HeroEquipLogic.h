#pragma once

#include <cstdint>

#include "player/CHero.h"
#include "ui/Logic.h"

namespace tolvane {

// The hero equipment window (39): one unit's equipment part with what it
// wears there and the bag's candidates.
class HeroEquipLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroEquip;
    HeroEquipLogic() : Logic(kWindowID) {}

    // Opens on the unit's part (when bShow and hidden).
    void RefeashEquipShow(const CHero* pHero, int32_t nPart, bool bShow, bool bReset) {
        (void)bReset;
        m_lHeroOnlyID = pHero ? pHero->OnlyID() : 0;
        m_nPart = nPart;
        if (bShow && !IsShow()) SetVisible(true);
    }

    // The unit and part the window is on.
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nPart = 0;
};

}  // namespace tolvane
