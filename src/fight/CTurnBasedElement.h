#pragma once

#include <cstdint>

namespace tolvane {

// One attack of the turn queue (CTurnBased::CElement). It stands apart from
// the queue so that code that only hands an element on can name it without
// the whole fight clock.
class CTurnBasedElement {
public:
    // Empty unless attacker, target, skill and level are set and the
    // cool-down is above 0.
    bool IsEmpty() const;

    uint64_t m_nAttackerID = 0;
    uint64_t m_nTargeterID = 0;
    int64_t m_nSkillID = 0;
    int32_t m_nSkillLevel = 0;
    float m_fSkillCDTime = 0.0f;  // seconds
    bool m_bMonsterHero = false;  // a hero fighting as a monster on the blue side
    int32_t m_nFightIndex = -1;
    int32_t m_nCurAttSkillIndex = 0;
};

}  // namespace tolvane
