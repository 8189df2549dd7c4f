#include "messages/MessageRegistry.h"

#include "messages/CultivationMessages.h"
#include "messages/ItemMessages.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "messages/LoginRequests.h"
#include "messages/MsgPingMsg.h"
#include "messages/PaymentRequests.h"
#include "messages/ShopMessages.h"
#include "messages/SkillMessages.h"

namespace tolvane {

void RegisterAllMessages() {
    RegisterLoginRequests();
    RegisterPaymentRequests();
    MsgPingMsg::Register();
    JasonMsgProcessHandlers::RegisterMessages();
    RegisterCultivationMessages();
    RegisterSkillMessages();
    RegisterItemMessages();
    RegisterShopMessages();
}

}  // namespace tolvane
