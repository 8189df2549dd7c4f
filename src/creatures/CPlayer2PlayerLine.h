#pragma once

#include <cstdint>
#include <memory>

#include "scene/EffectObject.h"

namespace tolvane {

// A line effect drawn from a caster to a target creature, both known by
// their unique ids (either may be gone by the time the line is drawn).
class CPlayer2PlayerLine : public EffectObject {
public:
    CPlayer2PlayerLine(uint32_t uEffectID, std::shared_ptr<const EffectData> config, uint64_t uCasterID,
                       uint64_t uTargetID, float fDurationTime)
        : EffectObject(uEffectID, std::move(config), fDurationTime) {
        SetLinkPoint(uCasterID, uTargetID);
    }

    void SetLinkPoint(uint64_t uCasterID, uint64_t uTargetID) {
        m_uCasterID = uCasterID;
        m_uTargetID = uTargetID;
    }

    uint64_t m_uCasterID = 0;
    uint64_t m_uTargetID = 0;
};

}  // namespace tolvane
