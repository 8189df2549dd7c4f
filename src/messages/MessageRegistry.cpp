#include "messages/MessageRegistry.h"

#include "messages/JasonMsgProcessHandlers.h"
#include "messages/LoginRequests.h"
#include "messages/MsgPingMsg.h"
#include "messages/PaymentRequests.h"

namespace tolvane {

void RegisterAllMessages() {
    RegisterLoginRequests();
    RegisterPaymentRequests();
    MsgPingMsg::Register();
    JasonMsgProcessHandlers::RegisterMessages();
}

}  // namespace tolvane
