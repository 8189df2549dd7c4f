#include "account/VerifyBoxNet.h"

#include "character/LogicCommonNetSend.h"
#include "messages/AccountMessages.h"

namespace tolvane {

void VerifyBoxNet::SendActiveLog(int32_t nType, int32_t nValue1, int32_t nValue2, int32_t nValue3, int32_t nValue4,
                                 int32_t nValue5, int32_t nValue6) {
    auto msg = common_net::Create<Msg_C_S_Send_Action>();
    if (!msg) return;
    msg->nActiveType = nType;
    msg->nValue1 = nValue1;
    msg->nValue2 = nValue2;
    msg->nValue3 = nValue3;
    msg->nValue4 = nValue4;
    msg->nValue5 = nValue5;
    msg->nValue6 = nValue6;
    common_net::Send(msg);
}

}  // namespace tolvane
