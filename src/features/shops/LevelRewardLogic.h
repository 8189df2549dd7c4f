#pragma once

namespace tolvane {

// The level-gift window (18): its opening and closing; the window itself is
// a plain window of the window table.
class LevelRewardLogic {
public:
    // true opens the window when it is not shown, false closes it when it
    // is; otherwise nothing.
    static void ShowLevelReward(bool bShowUI);
};

}  // namespace tolvane
