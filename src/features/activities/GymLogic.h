#pragma once

#include "ui/Logic.h"

namespace tolvane {

// The gym window (68): what the main-city screen asks of it.
class GymLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Gym;
    GymLogic() : Logic(kWindowID) {}

    // The hero unit on each occupied stake whose creature stands in the
    // city shows its training look exactly while the stake's idle hours
    // still run. The main-city screen's once-a-second pass calls it, so the
    // look ends within a second of the idle time, gym window open or not.
    static void UpdateGymHeroIdleState();
};

}  // namespace tolvane
