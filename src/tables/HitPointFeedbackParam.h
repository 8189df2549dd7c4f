#pragma once

#include <cstdint>
#include <string>

#include "platform/Vector3.h"

namespace tolvane {

// One hit feedback setting of an animation event: which action the hit
// creature plays, which effect shows and how it is pushed. The skill
// information table fills it; the creatures' attack states read it.
struct HitPointFeedbackParam {
    std::string m_strEventName;           // the animation event
    std::string m_strFeedbackActionName;  // the action the hit creature plays
    int32_t m_iFeedbackHitEffectID = 0;
    float m_fForcePush = 0;
    float m_fForceUp = 0;
    float m_fCriticalForce = 0;  // on a critical hit
    float m_fTranslate = 0;
    int32_t m_iCastType = -1;
    bool m_bCaster = false;  // applies to the caster: its push force is taken over (never set by the tables)

    // Push, up and critical force from x, y and z.
    void SetParam(platform::Vector3 forces) {
        m_fForcePush = forces.x;
        m_fForceUp = forces.y;
        m_fCriticalForce = forces.z;
    }
};

}  // namespace tolvane
