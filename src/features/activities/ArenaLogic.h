#pragma once

#include <cstdint>

#include "ui/Logic.h"

namespace tolvane {

// The arena window (71): what the battle flow reads of it, whether the
// fight being played is an arena fight.
class ArenaLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Arena;
    ArenaLogic() : Logic(kWindowID) {}
    // The fight being played is an arena fight; false without the window.
    static bool IsArenaFight();

    bool m_bArenaFight = false;

    // ---- the line-up starts the pending arena fight (counted until the
    // arena is built); the battle result window clears it when the player
    // leaves the fight, and the feature then reopens its window ----
    void ClearFightData() { m_bArenaFight = false; }
    void StartArenaFight() { ++m_nArenaFightStarts; }
    int32_t m_nArenaFightStarts = 0;
    bool m_bNeedShow = false;
};

}  // namespace tolvane
