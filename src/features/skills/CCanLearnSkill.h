#pragma once

#include <cstdint>

namespace tolvane {

// A row of the skill learning window: a skill (or a custom skill's only-id)
// that a hero unit could learn from the bag.
struct CCanLearnSkill {
    int64_t nSkillID = 0;
    bool bCanLearnSkill = false;
    int32_t m_nQuality = 0;
    int32_t m_nSkillChildType = 0;
};

}  // namespace tolvane
