#include "messages/MessageRegistry.h"

#include "messages/AdvertRequests.h"
#include "messages/HeroRequests.h"
#include "messages/ItemRequests.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "messages/LoginRequests.h"
#include "messages/MsgPingMsg.h"
#include "messages/PaymentRequests.h"
#include "messages/QuestRequests.h"
#include "messages/ShopRequests.h"
#include "messages/SkillRequests.h"
#include "messages/TravelRequests.h"

namespace tolvane {

void RegisterAllMessages() {
    RegisterLoginRequests();
    RegisterPaymentRequests();
    RegisterHeroRequests();
    RegisterSkillRequests();
    RegisterItemRequests();
    RegisterTravelRequests();
    RegisterQuestRequests();
    RegisterShopRequests();
    RegisterAdvertRequests();
    MsgPingMsg::Register();
    JasonMsgProcessHandlers::RegisterMessages();
}

}  // namespace tolvane
