#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The gift packs' request hub: the purchase (340) and the answers 1559
// (the purchase's result) and 1560 (the bought list of one kind).
class GiftNet : public StaticInstance<GiftNet> {
public:
    static GiftNet& Instance() { return GetInstance(); }
    static void InstallMsgHandlers();

    // Neither asks nor takes the request lock.
    void ReqByGiftItem(int32_t nGiftID);
    bool ProcessMsg(MsgBase* msg);

private:
    void AckByGiftItem(MsgBase* msg);
    void AckGiftInfo(MsgBase* msg);
};

extern template class StaticInstance<GiftNet>;

}  // namespace tolvane
