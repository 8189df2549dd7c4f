/*
 * Adds the fourteen battle messages, client reports and server answers alike, under their class
 * names and instantiates the JsonMsg code for each.
 */
#include "messages/BattleMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Nothing in the code below runs by itself at program start, so the types are added only once this
// is called.
void RegisterBattleMessages() {
    // The text is separate from the type argument: renaming a class leaves its old text in place
    // and still compiles.
    AddMessage<Msg_C_S_ReqStartFight>("Msg_C_S_ReqStartFight");
    AddMessage<Msg_C_S_ReqFightVersify1>("Msg_C_S_ReqFightVersify1");
    AddMessage<MSG_S_C_AckBattleResult>("MSG_S_C_AckBattleResult");
    AddMessage<Msg_S_C_UseFightItem>("Msg_S_C_UseFightItem");
    AddMessage<Msg_S_C_AckFightData>("Msg_S_C_AckFightData");
    AddMessage<Msg_S_C_AckFightResult>("Msg_S_C_AckFightResult");
    AddMessage<Msg_S_C_Ack_StartFight>("Msg_S_C_Ack_StartFight");
    AddMessage<Msg_S_C_Ack_FightVerify>("Msg_S_C_Ack_FightVerify");
    AddMessage<Msg_S_C_FightMonsterID>("Msg_S_C_FightMonsterID");
    AddMessage<Msg_S_C_FightMonsterID_Single>("Msg_S_C_FightMonsterID_Single");
    AddMessage<Msg_S_C_Send_ServerFightResult>("Msg_S_C_Send_ServerFightResult");
    AddMessage<Msg_S_C_Ack_FightVerify1>("Msg_S_C_Ack_FightVerify1");
    AddMessage<Msg_S_C_SendFightHeroHP>("Msg_S_C_SendFightHeroHP");
    AddMessage<Msg_S_C_Ack_VersifyHeroAttr>("Msg_S_C_Ack_VersifyHeroAttr");
}

// These pair with the extern template lines in the header, which keep other sources from
// instantiating the same code. Type and number must match there: 321 instead of 320 would name
// another specialization and leave the declared one undefined.
template class JsonMsg<Msg_C_S_ReqStartFight, 201>;
template class JsonMsg<Msg_C_S_ReqFightVersify1, 320>;
template class JsonMsg<MSG_S_C_AckBattleResult, 1050>;
template class JsonMsg<Msg_S_C_UseFightItem, 1087>;
template class JsonMsg<Msg_S_C_AckFightData, 1224>;
template class JsonMsg<Msg_S_C_AckFightResult, 1225>;
template class JsonMsg<Msg_S_C_Ack_StartFight, 1252>;
template class JsonMsg<Msg_S_C_Ack_FightVerify, 1253>;
template class JsonMsg<Msg_S_C_Ack_FightVerify1, 1394>;
template class JsonMsg<Msg_S_C_FightMonsterID, 1303>;
template class JsonMsg<Msg_S_C_FightMonsterID_Single, 1304>;
template class JsonMsg<Msg_S_C_Send_ServerFightResult, 1393>;
template class JsonMsg<Msg_S_C_SendFightHeroHP, 1395>;
template class JsonMsg<Msg_S_C_Ack_VersifyHeroAttr, 2338>;

}  // namespace tolvane
