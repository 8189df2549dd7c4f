#pragma once

#include <cstdint>
#include <vector>

#include "ui/Logic.h"

namespace tolvane {

// The hero detail window: the level-up effect on a skill's icon that a hero
// unit asks for, queued by skill id until the window draws it.
class HeroDetailLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroDetail;
    HeroDetailLogic() : Logic(kWindowID) {}

    void PlaySkillLvUpEffect(int64_t lSkillID) { m_lstSkillLvUpEffect.push_back(lSkillID); }
    std::vector<int64_t> m_lstSkillLvUpEffect;

    // The meridian effect of the window; counted until the window plays it.
    void PlayJingMaiEff(bool bPlay) {
        if (bPlay) ++m_nJingMaiEffects;
    }
    int32_t m_nJingMaiEffects = 0;

    // ---- the portrait swipe's page turn (recorded until the window's
    // meridian pages are built) ----
    void OnChangePage(bool bLeft) { m_lstPageTurns.push_back(bLeft); }
    std::vector<bool> m_lstPageTurns;
};

}  // namespace tolvane
