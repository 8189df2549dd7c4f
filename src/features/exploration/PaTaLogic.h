#pragma once

#include "ui/Logic.h"

namespace tolvane {

// The tower window: what the quick fights read and end, whether a tower
// fight is running and its count-down. The window exists once made
// (HasInstance).
class PaTaLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_PaTa;
    PaTaLogic() : Logic(kWindowID) {}

    // A tower battle is running (the window shows again after it).
    bool m_bIsPaTaBattle = false;
    // A tower fight is running, and its count-down in seconds.
    bool m_bPaTaFight = false;
    float m_fCountDownTime = 0.0f;

    // ---- the tower fight's set-up (PaTaLogicFight.cpp) ----
    // The next layer's time limit: stored as the count-down and set as the
    // fight limit in whole seconds when above 0; otherwise -1 and no limit.
    void FightLimitTime();
};

}  // namespace tolvane
