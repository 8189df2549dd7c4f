#pragma once

#include <cstdint>

namespace tolvane {

// A skill as an actor holds it: id, lock and cool-down in seconds.
struct ActorSkill {
    int64_t uSkillID = 0;
    bool bLocked = false;
    float fCDTotalTime = 0.0f;
    float fCDLeftTime = 0.0f;
};

}  // namespace tolvane
