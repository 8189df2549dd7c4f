#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The market's request hub: buying one instance of the market bag (54) and
// rolling a new market (29), with their answers 1088 and 1029.
class MarketNet : public StaticInstance<MarketNet> {
public:
    static MarketNet& Instance() { return GetInstance(); }
    static void InstallMsgHandlers();

    // Nothing while the common request lock is held; otherwise the lock is
    // taken until the answer.
    void ReqByMarket(int64_t nOnlyID);
    // Only while the market switch is on and the lock is free.
    void ReqTryUpdateMarket(bool bMoney);

    // False for no message; true for every code, the two answers handled.
    bool ProcessMsg(MsgBase* msg);

private:
    void AckByMarketItem(MsgBase& msg);
    void AckTryUpdateMarket(MsgBase& msg);
};

extern template class StaticInstance<MarketNet>;

}  // namespace tolvane
