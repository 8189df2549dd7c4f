/*
 * Enters the player's hero requests into the message registry by name and holds the compiled
 * JsonMsg code for them. The fields and their wire keys stay in the header; here only type, name
 * and number meet. The header declares the same instantiations extern, so other units that include
 * it rely on the definitions at the end of this one. Nothing registers itself at load time: the
 * registration function has to be called.
 */
#include "messages/HeroRequests.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Makes one AddMessage call per request class of the header. The type and its text are written
// separately, so renaming a class means changing both.
void RegisterHeroRequests() {
    AddMessage<Msg_C_S_ReqHeroLock>("Msg_C_S_ReqHeroLock");
    AddMessage<Msg_C_S_ReqDeleteHero>("Msg_C_S_ReqDeleteHero");
    AddMessage<Msg_C_S_ReqChangeHeroState>("Msg_C_S_ReqChangeHeroState");
    AddMessage<Msg_C_S_ReqHeroUpgrade>("Msg_C_S_ReqHeroUpgrade");
    AddMessage<Msg_C_S_ReqHeroQuickLvUp>("Msg_C_S_ReqHeroQuickLvUp");
    AddMessage<Msg_C_S_ReqAddHeroPoint>("Msg_C_S_ReqAddHeroPoint");
    AddMessage<Msg_C_S_ReqResetHeroPoint>("Msg_C_S_ReqResetHeroPoint");
    AddMessage<Msg_C_S_ReqOpeHeroWuXing>("Msg_C_S_ReqOpeHeroWuXing");
    AddMessage<Msg_C_S_ReqAddGrowPoint>("Msg_C_S_ReqAddGrowPoint");
    AddMessage<Msg_C_S_ReqResetGenius>("Msg_C_S_ReqResetGenius");
    AddMessage<Msg_C_S_ReqLockGenius>("Msg_C_S_ReqLockGenius");
    AddMessage<Msg_C_S_ReqTrySetCurXueWei>("Msg_C_S_ReqTrySetCurXueWei");
    AddMessage<Msg_C_S_ReqTryAddXueWei>("Msg_C_S_ReqTryAddXueWei");
    AddMessage<Msg_C_S_ReqCover>("Msg_C_S_ReqCover");
    AddMessage<Msg_C_S_ReqCoverEnd>("Msg_C_S_ReqCoverEnd");
    AddMessage<Msg_C_S_ReqLearnJingMai>("Msg_C_S_ReqLearnJingMai");
    AddMessage<Msg_C_S_ReqTryUpdateHero>("Msg_C_S_ReqTryUpdateHero");
    AddMessage<Msg_C_S_ReqTryHeroRecruit>("Msg_C_S_ReqTryHeroRecruit");
    AddMessage<Msg_C_S_ReqTenConHero>("Msg_C_S_ReqTenConHero");
    AddMessage<Msg_C_S_ReqTenConFate>("Msg_C_S_ReqTenConFate");
    AddMessage<Msg_C_S_ReqEquipFate>("Msg_C_S_ReqEquipFate");
    AddMessage<Msg_C_S_ReqRemoveFate>("Msg_C_S_ReqRemoveFate");
    AddMessage<Msg_C_S_ReqHeroFateLevelUp>("Msg_C_S_ReqHeroFateLevelUp");
}

// Type and number must both repeat the header's extern declaration. The number is part of the
// template's identity: changing 326 here alone would define a different JsonMsg and leave the
// declared one undefined, which surfaces only at link time.
template class JsonMsg<Msg_C_S_ReqHeroLock, 326>;
template class JsonMsg<Msg_C_S_ReqDeleteHero, 17>;
template class JsonMsg<Msg_C_S_ReqChangeHeroState, 39>;
template class JsonMsg<Msg_C_S_ReqHeroUpgrade, 21>;
template class JsonMsg<Msg_C_S_ReqHeroQuickLvUp, 20>;
template class JsonMsg<Msg_C_S_ReqAddHeroPoint, 22>;
template class JsonMsg<Msg_C_S_ReqResetHeroPoint, 23>;
template class JsonMsg<Msg_C_S_ReqOpeHeroWuXing, 15>;
template class JsonMsg<Msg_C_S_ReqAddGrowPoint, 95>;
template class JsonMsg<Msg_C_S_ReqResetGenius, 96>;
template class JsonMsg<Msg_C_S_ReqLockGenius, 346>;
template class JsonMsg<Msg_C_S_ReqTrySetCurXueWei, 24>;
template class JsonMsg<Msg_C_S_ReqTryAddXueWei, 25>;
template class JsonMsg<Msg_C_S_ReqCover, 97>;
template class JsonMsg<Msg_C_S_ReqCoverEnd, 98>;
template class JsonMsg<Msg_C_S_ReqLearnJingMai, 119>;
template class JsonMsg<Msg_C_S_ReqTryUpdateHero, 32>;
template class JsonMsg<Msg_C_S_ReqTryHeroRecruit, 33>;
// The numbers do not follow the order of the lines: the hero draw is 339 and the fate draw 352,
// while the fate slot requests below take 349 to 351.
template class JsonMsg<Msg_C_S_ReqTenConHero, 339>;
template class JsonMsg<Msg_C_S_ReqTenConFate, 352>;
template class JsonMsg<Msg_C_S_ReqEquipFate, 349>;
template class JsonMsg<Msg_C_S_ReqRemoveFate, 350>;
template class JsonMsg<Msg_C_S_ReqHeroFateLevelUp, 351>;

}  // namespace tolvane
