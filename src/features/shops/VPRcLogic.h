#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The recharge window's logic. So far the fight-speed bonus the month cards
// give.
class VPRcLogic : public StaticInstance<VPRcLogic> {
public:
    // 0 while the recharge-pack table is not loaded or no month card of the
    // main role runs; one configured step with one card, two steps with two
    // or more.
    int32_t GetByFightSpeed() const;

    // The diamond packs bought that carry a VIP level; the recharge records
    // keep it.
    int32_t m_nBoughtVipPacks = 0;
    int32_t ByVPCount() const { return m_nBoughtVipPacks; }
};

}  // namespace tolvane
