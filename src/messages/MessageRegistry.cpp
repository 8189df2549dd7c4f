#include "messages/MessageRegistry.h"

#include "messages/AdvertMessages.h"
#include "messages/BattleMessages.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "messages/LoginRequests.h"
#include "messages/MapMessages.h"
#include "messages/MsgPingMsg.h"
#include "messages/PaymentRequests.h"
#include "messages/WorldMapMessages.h"

namespace tolvane {

void RegisterAllMessages() {
    RegisterLoginRequests();
    RegisterPaymentRequests();
    RegisterMapMessages();
    RegisterBattleMessages();
    RegisterAdvertMessages();
    RegisterWorldMapMessages();
    MsgPingMsg::Register();
    JasonMsgProcessHandlers::RegisterMessages();
}

}  // namespace tolvane
