#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;
class Msg_S_C_UseFightItem;

// The battle display's request hub: using a fight item (53) under the
// common request lock, released by the answer (1087).
class MainBattleNet : public StaticInstance<MainBattleNet> {
public:
    // The router hands 1087 to ProcessMsg.
    static void InstallMsgHandlers();

    // False only without a message.
    bool ProcessMsg(MsgBase* msg);
    // Refused while the common request lock is held.
    void ReqUseFightItem(int32_t nIndex);
    void OnMsgAckUseFightItem(const Msg_S_C_UseFightItem& msg);
};

extern template class StaticInstance<MainBattleNet>;

}  // namespace tolvane
