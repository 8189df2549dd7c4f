/*
 * Enters the hero answers in the message registry under their class names, and supplies the single
 * compiled JsonMsg base for each, which the header's extern template lines keep other units from
 * generating themselves.
 */
#include "messages/HeroMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterHeroMessages() {
    AddMessage<MSG_S_C_AckOpeHeroWuXing>("MSG_S_C_AckOpeHeroWuXing");
    AddMessage<MSG_S_C_AckDeleteHero>("MSG_S_C_AckDeleteHero");
    AddMessage<MSG_S_C_AckAddHeroEquip>("MSG_S_C_AckAddHeroEquip");
    AddMessage<MSG_S_C_AckRemoveHeroEquip>("MSG_S_C_AckRemoveHeroEquip");
    AddMessage<MSG_S_C_AckAddHeroExp>("MSG_S_C_AckAddHeroExp");
    AddMessage<MSG_S_C_AckHeroUpgrade>("MSG_S_C_AckHeroUpgrade");
    AddMessage<MSG_S_C_AckAddHeroPoint>("MSG_S_C_AckAddHeroPoint");
    AddMessage<MSG_S_C_AckResetHeroPoint>("MSG_S_C_AckResetHeroPoint");
    AddMessage<MSG_S_C_AckChangeHeroState>("MSG_S_C_AckChangeHeroState");
    // This answer and the recall and pick-up ones below are registered although the router drops
    // all three.
    AddMessage<MSG_S_C_AckReliveHero>("MSG_S_C_AckReliveHero");
    AddMessage<MSG_S_C_AckRecallHero>("MSG_S_C_AckRecallHero");
    AddMessage<MSG_S_C_AckStartPickUpHeroItem>("MSG_S_C_AckStartPickUpHeroItem");
    AddMessage<MSG_S_C_AckSetRestoreItemInBattle>("MSG_S_C_AckSetRestoreItemInBattle");
    // The prefix changes from MSG_ to Msg_ here; as strings the two differ, so each name copies
    // its class's exact spelling.
    AddMessage<Msg_S_C_AckSetHeroFightAndPos>("Msg_S_C_AckSetHeroFightAndPos");
    AddMessage<Msg_S_C_AckHeroDie>("Msg_S_C_AckHeroDie");
    AddMessage<Msg_S_C_HeroWeapon>("Msg_S_C_HeroWeapon");
    AddMessage<Msg_S_C_AckEnterEctypeMap>("Msg_S_C_AckEnterEctypeMap");
    AddMessage<Msg_S_C_Ack_HeroLock>("Msg_S_C_Ack_HeroLock");
    AddMessage<Msg_S_C_Ack_TenConHero>("Msg_S_C_Ack_TenConHero");
}

// The number is part of the type: it has to equal the one in the class's ServerJsonMsg base and in
// the header's extern line, or a different template is instantiated.
template class JsonMsg<MSG_S_C_AckOpeHeroWuXing, 1016>;
template class JsonMsg<MSG_S_C_AckDeleteHero, 1017>;
template class JsonMsg<MSG_S_C_AckAddHeroEquip, 1018>;
template class JsonMsg<MSG_S_C_AckRemoveHeroEquip, 1019>;
template class JsonMsg<MSG_S_C_AckAddHeroExp, 1020>;
template class JsonMsg<MSG_S_C_AckHeroUpgrade, 1021>;
template class JsonMsg<MSG_S_C_AckAddHeroPoint, 1022>;
template class JsonMsg<MSG_S_C_AckResetHeroPoint, 1023>;
// Numbers skip from 1023 to 1039, so one cannot be worked out from its place in the list.
template class JsonMsg<MSG_S_C_AckChangeHeroState, 1039>;
template class JsonMsg<MSG_S_C_AckReliveHero, 1040>;
template class JsonMsg<MSG_S_C_AckRecallHero, 1041>;
template class JsonMsg<MSG_S_C_AckStartPickUpHeroItem, 1042>;
template class JsonMsg<MSG_S_C_AckSetRestoreItemInBattle, 1043>;
template class JsonMsg<Msg_S_C_AckSetHeroFightAndPos, 1049>;
template class JsonMsg<Msg_S_C_AckHeroDie, 1085>;
template class JsonMsg<Msg_S_C_HeroWeapon, 1096>;
template class JsonMsg<Msg_S_C_AckEnterEctypeMap, 1223>;
template class JsonMsg<Msg_S_C_Ack_HeroLock, 1517>;
// A further answer needs its AddMessage call, its extern line in the header and its definition
// here.
template class JsonMsg<Msg_S_C_Ack_TenConHero, 1558>;

}  // namespace tolvane
