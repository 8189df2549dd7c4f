#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Logic.h"

namespace tolvane {

struct CFundPair;
class Msg_S_C_Rc;

// The recharge window's logic: the fight-speed bonus the month cards give and
// the purchase of a diamond pack.
class VPRcLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_VPRc;
    VPRcLogic() : Logic(kWindowID) {}
    // 0 while the recharge-pack table is not loaded or no month card of the
    // main role runs; one configured step with one card, two steps with two
    // or more.
    static int32_t GetByFightSpeed();

    // The player's VIP level as the recharge records hold it: the packs of
    // the recharge-pack table with a VIP level above 0 whose purchase counter
    // is above 0; 0 without the table.
    static int32_t ByVPCount();

    // ---- the fund on offer (the least the recharge badge reads) ----
    // The rows of the current fund and the recharge pack that sells it; a
    // pack id below 1 when no fund is on offer.
    std::vector<const CFundPair*> m_lstCurFund;
    int32_t m_nCurFundDiamondID = 0;
    void GetFund(std::vector<const CFundPair*>& lstFund, int32_t& nDiamondID) const {
        lstFund = m_lstCurFund;
        nDiamondID = m_nCurFundDiamondID;
    }

    // ---- buying a diamond pack ----
    // The player picked the pack with this send string: "ClickedPay", the
    // waiting panel with eEnumType_WaitOpeDiamond, then the order (ReqAB).
    void ByVPItem(const std::string& strSendString);
    // Asks the payment component for the order of the pack with that send
    // string; nothing without the pack or the component.
    void ReqAB(const std::string& strSendString);
    // The server granted a pack: a new purchase (not a restored one) goes to
    // the analytics service with its price in whole yuan (truncated).
    static void BSucceed(int32_t nItemID, bool bRestore, int64_t n64OrderID);
    // A recharge result that is a purchase (not a card) flagged for
    // reporting goes to the attribution service; the rest of the result is
    // not read here.
    static void ByResult(const Msg_S_C_Rc& msg);
};

}  // namespace tolvane
