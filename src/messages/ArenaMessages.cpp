#include "messages/ArenaMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterArenaMessages() {
    AddMessage<Msg_C_S_ReqSoloArenaData>("Msg_C_S_ReqSoloArenaData");
    AddMessage<Msg_C_S_ReqSoloArenaReward>("Msg_C_S_ReqSoloArenaReward");
    AddMessage<Msg_C_S_ReqSoloArenaFight>("Msg_C_S_ReqSoloArenaFight");
    AddMessage<Msg_C_S_ReqReadSoloMail>("Msg_C_S_ReqReadSoloMail");
    AddMessage<Msg_C_S_ReqWoodenStakeOpe>("Msg_C_S_ReqWoodenStakeOpe");
    AddMessage<Msg_S_C_Ack_ArenaReward>("Msg_S_C_Ack_ArenaReward");
    AddMessage<Msg_S_C_Ack_ArenaRanking>("Msg_S_C_Ack_ArenaRanking");
    AddMessage<Msg_S_C_Ack_ArenaTopData>("Msg_S_C_Ack_ArenaTopData");
    AddMessage<Msg_S_C_Ack_ArenaEnemyData>("Msg_S_C_Ack_ArenaEnemyData");
    AddMessage<Msg_S_C_Ack_ArenaFightData>("Msg_S_C_Ack_ArenaFightData");
    AddMessage<Msg_S_C_AckTryHeroRecruitEx>("Msg_S_C_AckTryHeroRecruitEx");
    AddMessage<Msg_S_C_Ack_SoloArenaReward>("Msg_S_C_Ack_SoloArenaReward");
    AddMessage<Msg_S_C_Ack_SoloArenaEnemyData>("Msg_S_C_Ack_SoloArenaEnemyData");
    AddMessage<Msg_S_C_Ack_SoloArenaMail>("Msg_S_C_Ack_SoloArenaMail");
    AddMessage<Msg_S_C_AckReadSoloMail>("Msg_S_C_AckReadSoloMail");
    AddMessage<Msg_S_C_AckWoodenStakeOpe>("Msg_S_C_AckWoodenStakeOpe");
}

}  // namespace tolvane
