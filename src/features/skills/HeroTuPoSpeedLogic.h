#pragma once

#include <cstdint>

#include "ui/Logic.h"

namespace tolvane {

// The breakthrough speed-up window (64): the server's answer to a speed-up
// and the end of the breakthrough it was opened for.
class HeroTuPoSpeedLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroTuPoSpeed;
    HeroTuPoSpeedLogic() : Logic(kWindowID) {}

    // The unit and skill whose breakthrough the server shortened.
    void AckHeroTuPoInfo(int64_t lHeroOnlyID, int64_t nSkillID) {
        m_lHeroOnlyID = lHeroOnlyID;
        m_nSkillID = nSkillID;
    }
    // The breakthrough of that skill is over: the window closes when it was
    // opened for it.
    void CloseTuPoSpeed(int64_t nSkillID) {
        if (nSkillID == m_nSkillID) SetVisible(false);
    }

    int64_t m_lHeroOnlyID = 0;
    int64_t m_nSkillID = 0;
};

}  // namespace tolvane
