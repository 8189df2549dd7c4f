#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;
class Msg_S_C_ShowVCode;
class Msg_S_C_Ack_VCodeResult;
class Msg_S_C_Ack_VCode_LookTips;

// The human-verification protocol: the server's challenge (1403), its
// verdict (1404) and its answer to a start or replay request (1406), and the
// client's answer (186) and start or replay request (188). The requests take
// no request lock: the server may demand a proof at any moment, also while
// another request is outstanding, and every press sends.
class VerifyBoxNet : public StaticInstance<VerifyBoxNet> {
public:
    // The router hands 1403, 1404 and 1406 to ProcessMsg.
    static void InstallMsgHandlers();

    // False only without a message.
    bool ProcessMsg(MsgBase* msg);
    void AckVerifyCode(const Msg_S_C_ShowVCode& msg);
    void AckVCodeResult(const Msg_S_C_Ack_VCodeResult& msg);
    void AckVCodeLookTipsResult(const Msg_S_C_Ack_VCode_LookTips& msg);

    void ReqVerifyCode(const std::vector<int32_t>* lstResult, int32_t nType, bool bUseShake);
    void ReqVCodeLookTips(bool bStart, int32_t nType, int32_t nIndex);
    // The server offers no reset: nothing is sent.
    void ReqResetVCode() {}

    // An activity report the game sends on its own: its type and six
    // values; the four values after them go out as 0.
    void SendActiveLog(int32_t nType, int32_t nValue1, int32_t nValue2, int32_t nValue3, int32_t nValue4,
                       int32_t nValue5, int32_t nValue6);
};

extern template class StaticInstance<VerifyBoxNet>;

}  // namespace tolvane
