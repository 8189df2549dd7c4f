#include "messages/MessageRegistry.h"

#include "messages/AccountMessages.h"
#include "messages/GiftMessages.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "messages/LoginRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/MsgPingMsg.h"
#include "messages/PaymentRequests.h"

namespace tolvane {

void RegisterAllMessages() {
    RegisterLoginRequests();
    RegisterPaymentRequests();
    RegisterAccountMessages();
    RegisterMainRoleMessages();
    RegisterGiftMessages();
    MsgPingMsg::Register();
    JasonMsgProcessHandlers::RegisterMessages();
}

}  // namespace tolvane
