#pragma once

#include <cstdint>

#include "attributes/CFightingLV2.h"
#include "core/Singleton.h"

namespace tolvane {

// The fighting-power service. Its three answers are 0: the server computes
// fighting power and sends it, and nothing in the client asks these. The
// service is not registered with the singleton registry, so its ticks never
// run.
class FightingPower : public Singleton, public StaticInstance<FightingPower> {
public:
    uint32_t ProcessFightingPower(int32_t nProfession, const CFightingLV2& lv2) const;
    uint32_t ProcessFightingPowerByAll(int32_t nProfession, const CFightingLV2& lv2) const;
    uint32_t ProcessFightingPowerByEquip(int32_t nProfession, const CFightingLV2& lv2) const;

    // The scratch set the computations would work on.
    CFightingLV2 m_LV2;

private:
    friend class StaticInstance<FightingPower>;
    FightingPower() : Singleton(true) { m_LV2.Init(); }
};

extern template class StaticInstance<FightingPower>;

}  // namespace tolvane
