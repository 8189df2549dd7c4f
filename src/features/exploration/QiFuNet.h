#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;
class Msg_S_C_Ack_QiFuOpe;

// The prayer requests (345: pray or accept) and their answer (1567). The
// tiers and counts change through the server's counter answers, not here.
class QiFuNet : public StaticInstance<QiFuNet> {
public:
    static QiFuNet& Instance() { return GetInstance(); }
    // The router hands 1567 to ProcessMsg.
    static void InstallMsgHandlers();

    // Neither tests nor takes the request lock.
    void ReqQiFuOpe(int32_t nOpeType);
    // False only without a message.
    bool ProcessMsg(MsgBase* msg);
    // Releases the request lock whatever the result.
    void AckQiFuOpe(const Msg_S_C_Ack_QiFuOpe& msg);
};

extern template class StaticInstance<QiFuNet>;

}  // namespace tolvane
