#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The recharge request hub: receipt checks, fund claims and the
// first-charge claim, and the recharge, card reward, first-charge and fund
// answers.
class VPRcNet : public StaticInstance<VPRcNet> {
public:
    static VPRcNet& Instance() { return GetInstance(); }
    static void InstallMsgHandlers();

    // Sends the store receipt for verification (client message 6) with the
    // server id in the header; a transaction id that is no whole number is
    // logged and nothing is sent. Either way the waiting panel hides.
    void ReqRc(const std::string& strReceipt, int32_t nServerID, const std::string& strTransactionID, bool bRestore);
    // The second store's receipt (155) and its restore (158). Neither takes
    // the request lock; both hide the waiting panel.
    void ReqHWRc(const std::string& strReceipt, const std::string& strSign, int32_t nServerID,
                 const std::string& strTransactionID, bool bRestore);
    void ReqHWRestoreRc(const std::string& strToken, const std::string& strProductId, const std::string& strCurrency,
                        int32_t nPrice, const std::string& strTransactionID, const std::string& strSign);
    // Claims a fund step (217); refused while the request lock is held, and
    // takes no lock itself.
    void ReqDoneFund(int32_t nStepID);
    // Claims the first-charge reward (57) under the request lock.
    void ReqFirstChReward();

    // False for no message; true for every code, the four answers handled.
    bool ProcessMsg(MsgBase* msg);

private:
    void AckRc(MsgBase& msg);
    void AckVIPReward(MsgBase& msg);
    void OnMsgAckFirstChReward(MsgBase& msg);
    void AckReqDoneFund(MsgBase& msg);
};

extern template class StaticInstance<VPRcNet>;

}  // namespace tolvane
