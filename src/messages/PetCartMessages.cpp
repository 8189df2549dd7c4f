/*
 * Adds the JSON answers about adventures, pets and carts to the message catalogue and holds the
 * instantiations of their JSON bases. Their codes, 1105 to 2332, all lie in the range that
 * GetMsgByType treats as server messages.
 */
#include "messages/PetCartMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Has to run before these messages are asked for by code; a lookup of 1546 without its class logs
// an error and gives null.
void RegisterPetCartMessages() {
    AddMessage<Msg_S_C_Adventure>("Msg_S_C_Adventure");
    AddMessage<Msg_S_C_Ack_RandEventHero>("Msg_S_C_Ack_RandEventHero");
    AddMessage<Msg_S_C_Ack_DuBoSpeEvent>("Msg_S_C_Ack_DuBoSpeEvent");
    AddMessage<Msg_S_C_Ack_StartDuBo>("Msg_S_C_Ack_StartDuBo");
    AddMessage<Msg_S_C_Ack_TuJian>("Msg_S_C_Ack_TuJian");
    AddMessage<Msg_S_C_Ack_AddTuJian>("Msg_S_C_Ack_AddTuJian");
    AddMessage<Msg_S_C_AckAddPet>("Msg_S_C_AckAddPet");
    AddMessage<Msg_S_C_AckDeletePet>("Msg_S_C_AckDeletePet");
    AddMessage<Msg_S_C_AckPetOpe>("Msg_S_C_AckPetOpe");
    AddMessage<Msg_S_C_AckPetMapOpe>("Msg_S_C_AckPetMapOpe");
    AddMessage<Msg_S_C_Ack_CartQuality>("Msg_S_C_Ack_CartQuality");
    AddMessage<Msg_S_C_Ack_CreateCart>("Msg_S_C_Ack_CreateCart");
    AddMessage<Msg_S_C_Ack_CartReward>("Msg_S_C_Ack_CartReward");
    AddMessage<Msg_S_C_Ack_CartSpeed>("Msg_S_C_Ack_CartSpeed");
    AddMessage<Msg_S_C_Ack_CheckCartFight>("Msg_S_C_Ack_CheckCartFight");
}

// None of these codes may appear in NetworkHelper's binary list, which does hold the neighbours
// 1545, 2327, 2330 and 2331. They are also absent from its lists for loading, login and character
// creation, so they are accepted only in the states that fall to the default.
template class JsonMsg<Msg_S_C_Adventure, 1105>;
template class JsonMsg<Msg_S_C_Ack_RandEventHero, 1326>;
template class JsonMsg<Msg_S_C_Ack_DuBoSpeEvent, 1327>;
template class JsonMsg<Msg_S_C_Ack_StartDuBo, 1328>;
template class JsonMsg<Msg_S_C_Ack_TuJian, 1329>;
template class JsonMsg<Msg_S_C_Ack_AddTuJian, 1330>;
template class JsonMsg<Msg_S_C_AckAddPet, 1546>;
template class JsonMsg<Msg_S_C_AckDeletePet, 1547>;
template class JsonMsg<Msg_S_C_AckPetOpe, 1548>;
template class JsonMsg<Msg_S_C_AckPetMapOpe, 1549>;
template class JsonMsg<Msg_S_C_Ack_CartQuality, 2325>;
template class JsonMsg<Msg_S_C_Ack_CreateCart, 2326>;
template class JsonMsg<Msg_S_C_Ack_CartReward, 2328>;
template class JsonMsg<Msg_S_C_Ack_CartSpeed, 2329>;
template class JsonMsg<Msg_S_C_Ack_CheckCartFight, 2332>;

}  // namespace tolvane
