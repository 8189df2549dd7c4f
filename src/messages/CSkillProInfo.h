#pragma once

#include <cstdint>

namespace tolvane {

// One added property of a skill: the skill table's bonuses and a custom
// skill's wire record hold the same pair.
struct CSkillProInfo {
    int32_t m_nProIndex = 0;  // property index
    int32_t m_nProValue = 0;

    friend bool operator==(const CSkillProInfo&, const CSkillProInfo&) = default;
};

}  // namespace tolvane
