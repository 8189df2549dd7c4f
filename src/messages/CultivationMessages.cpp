/*
 * Registers the cultivation messages by class and name, and holds the explicit instantiations of
 * their JsonMsg bases. The header declares those same instantiations extern, so files that include
 * it rely on the definitions here. A message therefore has an entry in three places: the
 * registration, the extern declaration and the definition.
 */
#include "messages/CultivationMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Two requests come first, then the answers, in ascending order of message id. The string is
// separate from the template argument, so renaming a class leaves its registered name unchanged.
void RegisterCultivationMessages() {
    AddMessage<Msg_C_S_ReqResetFetter>("Msg_C_S_ReqResetFetter");
    AddMessage<Msg_C_S_ReqLvUpState>("Msg_C_S_ReqLvUpState");
    // This message and the next spell the prefix MSG in upper case, in both class and string.
    AddMessage<MSG_S_C_AckTrySetCurXueWei>("MSG_S_C_AckTrySetCurXueWei");
    AddMessage<MSG_S_C_AckTryAddXueWei>("MSG_S_C_AckTryAddXueWei");
    AddMessage<Msg_S_C_Ack_ActiveJingMai>("Msg_S_C_Ack_ActiveJingMai");
    AddMessage<Msg_S_C_AckAddGrowPoint>("Msg_S_C_AckAddGrowPoint");
    AddMessage<Msg_S_C_AckActiveGenius>("Msg_S_C_AckActiveGenius");
    AddMessage<Msg_S_C_AckResetGenius>("Msg_S_C_AckResetGenius");
    AddMessage<Msg_S_C_SendPoint>("Msg_S_C_SendPoint");
    AddMessage<Msg_S_C_AckCover>("Msg_S_C_AckCover");
    AddMessage<Msg_S_C_AckCoverEnd>("Msg_S_C_AckCoverEnd");
    AddMessage<Msg_S_C_AckLearnJingMai>("Msg_S_C_AckLearnJingMai");
    AddMessage<Msg_S_C_AckActiveFetter>("Msg_S_C_AckActiveFetter");
    AddMessage<Msg_S_C_AckResetFetter>("Msg_S_C_AckResetFetter");
    AddMessage<Msg_S_C_Ack_LvUpState>("Msg_S_C_Ack_LvUpState");
    AddMessage<Msg_S_C_Ack_ReqLockGenius>("Msg_S_C_Ack_ReqLockGenius");
    AddMessage<Msg_S_C_Ack_AddFateItem>("Msg_S_C_Ack_AddFateItem");
    AddMessage<Msg_S_C_Ack_EquipFate>("Msg_S_C_Ack_EquipFate");
    AddMessage<Msg_S_C_Ack_RemoveFate>("Msg_S_C_Ack_RemoveFate");
    AddMessage<Msg_S_C_Ack_HeroFateLevelUp>("Msg_S_C_Ack_HeroFateLevelUp");
    AddMessage<Msg_S_C_Ack_TenConFate>("Msg_S_C_Ack_TenConFate");
}

// Class and id together select the specialization, so both have to equal the header's extern line.
// With a different id here, another specialization would be instantiated and the declared one
// would be left without its definition, which typically shows up as an unresolved symbol at link
// time.
template class JsonMsg<Msg_C_S_ReqResetFetter, 327>;
template class JsonMsg<Msg_C_S_ReqLvUpState, 328>;
template class JsonMsg<MSG_S_C_AckTrySetCurXueWei, 1024>;
template class JsonMsg<MSG_S_C_AckTryAddXueWei, 1025>;
template class JsonMsg<Msg_S_C_Ack_ActiveJingMai, 1187>;
template class JsonMsg<Msg_S_C_AckAddGrowPoint, 1195>;
template class JsonMsg<Msg_S_C_AckActiveGenius, 1196>;
template class JsonMsg<Msg_S_C_AckResetGenius, 1197>;
template class JsonMsg<Msg_S_C_SendPoint, 1198>;
template class JsonMsg<Msg_S_C_AckCover, 1199>;
template class JsonMsg<Msg_S_C_AckCoverEnd, 1200>;
template class JsonMsg<Msg_S_C_AckLearnJingMai, 1228>;
template class JsonMsg<Msg_S_C_AckActiveFetter, 1518>;
template class JsonMsg<Msg_S_C_AckResetFetter, 1519>;
template class JsonMsg<Msg_S_C_Ack_LvUpState, 1520>;
template class JsonMsg<Msg_S_C_Ack_ReqLockGenius, 1568>;
template class JsonMsg<Msg_S_C_Ack_AddFateItem, 1571>;
template class JsonMsg<Msg_S_C_Ack_EquipFate, 1572>;
template class JsonMsg<Msg_S_C_Ack_RemoveFate, 1573>;
template class JsonMsg<Msg_S_C_Ack_HeroFateLevelUp, 1574>;
template class JsonMsg<Msg_S_C_Ack_TenConFate, 1575>;

}  // namespace tolvane
