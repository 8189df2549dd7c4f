#pragma once

#include <cstdint>

namespace tolvane {

// The result of a fight, seen from the red camp (the player's side).
enum eWinOrLosFlag : int32_t {
    eWinOrLos_None = 0,
    eWinOrLos_Win = 1,
    eWinOrLos_Tied = 2,
    eWinOrLos_Los = 3,
    eWinOrLos_Max = 4,
};

}  // namespace tolvane
