/*
 * Fills the message factory by running one registration function per feature, in a fixed sequence.
 * RegisterAllMessages keeps no state of its own; its whole effect is what those functions add. A
 * class's Register method goes through the header's templates, which tie a code to a class name
 * and, where the class is received, to DoProcessMsg.
 */
#include "messages/MessageRegistry.h"

#include "messages/AccountMessages.h"
#include "messages/AdvertMessages.h"
#include "messages/AdvertRequests.h"
#include "messages/ArenaMessages.h"
#include "messages/BattleMessages.h"
#include "messages/BattleRequests.h"
#include "messages/BinaryMessages.h"
#include "messages/CultivationMessages.h"
#include "messages/GiftMessages.h"
#include "messages/HeroMessages.h"
#include "messages/HeroRequests.h"
#include "messages/ItemMessages.h"
#include "messages/ItemRequests.h"
#include "messages/LoginRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "messages/PaymentRequests.h"
#include "messages/PetCartMessages.h"
#include "messages/QuestRequests.h"
#include "messages/RankingMessages.h"
#include "messages/ShopMessages.h"
#include "messages/ShopRequests.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"
#include "messages/TaskMessages.h"
#include "messages/TravelRequests.h"
#include "messages/WorldMapMessages.h"

namespace tolvane {

// A new feature needs its header included above and its call added here, or this pass leaves its
// classes out. Nothing here remembers an earlier run, so a second call repeats every registration.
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
    RegisterHeroRequests();
    RegisterSkillRequests();
    RegisterItemRequests();
    RegisterBattleRequests();
    RegisterTravelRequests();
    RegisterMapElementRequests();
    RegisterQuestRequests();
    RegisterShopRequests();
    RegisterAdvertRequests();
    RegisterBinaryMessages();
    RegisterHeroMessages();
    RegisterCultivationMessages();
    RegisterSkillMessages();
    RegisterItemMessages();
    RegisterShopMessages();
}

}  // namespace tolvane
