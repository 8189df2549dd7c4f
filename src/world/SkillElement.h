#pragma once

#include <cstdint>

namespace tolvane {

// One skill of a skill bar: its level, lock and cool-down.
struct SkillElement {
    uint16_t ustSkillID = 65535;
    // Whether the bar lets the skill be used now; kept by the bar's tick.
    uint8_t bAvailable = 0;
    int16_t stSkillLevel = 1;
    int64_t dwCurSkillExp = 0;
    bool bLocked = true;
    // Seconds.
    float fCDTotalTime = 0.0f;
    float fCDLeftTime = 0.0f;
};

}  // namespace tolvane
