#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The tower's requests: a won layer (69), a sweep (70) and the next layer
// gift (344), and their answers (1127, 1128, 1565). The new layer, gift
// layer, silver and items come through the server's own updates; an answer
// only tips a refusal, raises the window refresh and releases the request
// lock.
class PaTaNet : public StaticInstance<PaTaNet> {
public:
    static PaTaNet& Instance() { return GetInstance(); }
    // The router hands 1127, 1128 and 1565 to ProcessMsg.
    static void InstallMsgHandlers();

    // Both take the request lock without waiting for it.
    void ReqPaTaFightWin(int32_t nLayer);
    void ReqSaoDang(int32_t nCurLayer);
    // Leaves the request lock alone.
    void ReqPaTaGiftReward();

    // False only without a message; any other code is taken and ignored.
    bool ProcessMsg(MsgBase* msg);
};

extern template class StaticInstance<PaTaNet>;

}  // namespace tolvane
