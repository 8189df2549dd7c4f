#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

struct CFundPair;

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
    // The player's VIP level as the recharge records hold it: the packs of
    // the recharge-pack table with a VIP level above 0 whose purchase counter
    // is above 0; 0 without the table.
    static int32_t VipLevelOfPacks();

    // ---- the fund on offer (the least the recharge badge reads) ----
    // The rows of the current fund and the recharge pack that sells it; a
    // pack id below 1 when no fund is on offer.
    std::vector<const CFundPair*> m_lstCurFund;
    int32_t m_nCurFundDiamondID = 0;
    void GetFund(std::vector<const CFundPair*>& lstFund, int32_t& nDiamondID) const {
        lstFund = m_lstCurFund;
        nDiamondID = m_nCurFundDiamondID;
    }
};

}  // namespace tolvane
