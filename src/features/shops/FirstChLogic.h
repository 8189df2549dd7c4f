#pragma once

#include "ui/Logic.h"

namespace tolvane {

// The first-charge reward window (45); a hero unit gained while it is shown
// opens in the hero detail window.
class FirstChLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_FirstCh;
    FirstChLogic() : Logic(kWindowID) {}
};

}  // namespace tolvane
