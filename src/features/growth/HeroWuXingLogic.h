#pragma once

#include <cstdint>

#include "ui/Logic.h"

namespace tolvane {

// The cultivation window's panels.
enum eHeroWuXingShowType : int32_t {
    eHShow_ZiZhi = 0,   // aptitude
    eHShow_WuXing = 1,  // comprehension
};

// The cultivation window (36): the selected unit's aptitude or
// comprehension, raised with items.
class HeroWuXingLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroWuXing;
    HeroWuXingLogic() : Logic(kWindowID) {}

    // Opens the window on the panel.
    void ShowWuXing(eHeroWuXingShowType eType) {
        m_eShowType = eType;
        SetVisible(true);
    }

    // The panel the window is on.
    eHeroWuXingShowType m_eShowType = eHShow_ZiZhi;
};

}  // namespace tolvane
