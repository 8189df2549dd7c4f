#include "messages/MessageRegistry.h"

#include "messages/AccountMessages.h"
#include "messages/GiftMessages.h"
#include "messages/ArenaMessages.h"
#include "messages/CultivationMessages.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "messages/LoginRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/AdvertMessages.h"
#include "messages/BattleMessages.h"
#include "messages/BinaryMessages.h"
#include "messages/MapMessages.h"
#include "messages/PaymentRequests.h"
#include "messages/WorldMapMessages.h"
#include "messages/PetCartMessages.h"
#include "messages/RankingMessages.h"
#include "messages/TaskMessages.h"
#include "messages/ShopMessages.h"
#include "messages/SkillMessages.h"

namespace tolvane {

void RegisterAllMessages() {
    RegisterLoginRequests();
    RegisterPaymentRequests();
    RegisterAccountMessages();
    RegisterMainRoleMessages();
    RegisterGiftMessages();
    RegisterMapMessages();
    RegisterBattleMessages();
    RegisterAdvertMessages();
    RegisterWorldMapMessages();
    RegisterTaskMessages();
    RegisterArenaMessages();
    RegisterRankingMessages();
    RegisterPetCartMessages();
    RegisterBinaryMessages();
    JasonMsgProcessHandlers::RegisterMessages();
    RegisterHeroMessages();
    RegisterCultivationMessages();
    RegisterSkillMessages();
    RegisterItemMessages();
    RegisterShopMessages();
}

}  // namespace tolvane
