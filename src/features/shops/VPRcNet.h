#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

// The recharge shop's request hub: the receipt verification.
class VPRcNet : public StaticInstance<VPRcNet> {
public:
    // Sends the store receipt for verification (client message 6) with the
    // server id in the header; a transaction id that is no whole number is
    // logged and nothing is sent. Either way the waiting panel hides.
    void ReqRc(const std::string& strReceipt, int32_t nServerID, const std::string& strTransactionID, bool bRestore);
};

}  // namespace tolvane
