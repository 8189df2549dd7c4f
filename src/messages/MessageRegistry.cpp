#include "messages/MessageRegistry.h"

#include "messages/ArenaMessages.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "messages/LoginRequests.h"
#include "messages/MsgPingMsg.h"
#include "messages/PaymentRequests.h"
#include "messages/PetCartMessages.h"
#include "messages/RankingMessages.h"
#include "messages/TaskMessages.h"

namespace tolvane {

void RegisterAllMessages() {
    RegisterLoginRequests();
    RegisterPaymentRequests();
    RegisterTaskMessages();
    RegisterArenaMessages();
    RegisterRankingMessages();
    RegisterPetCartMessages();
    MsgPingMsg::Register();
    JasonMsgProcessHandlers::RegisterMessages();
}

}  // namespace tolvane
