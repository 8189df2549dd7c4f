#pragma once

#include "ui/Logic.h"

namespace tolvane {

// The level-gift window (18): its opening and closing.
class LevelRewardLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_LevelReward;
    LevelRewardLogic() : Logic(kWindowID) {}

    // true opens the window when it is not shown, false closes it when it
    // is; otherwise nothing.
    static void ShowLevelReward(bool bShowUI);
};

}  // namespace tolvane
