/*
 * Registers the arena, solo-arena, wooden-stake and recruiting messages by name and holds their
 * compiled JsonMsg code. The header's extern declarations keep including files from implicitly
 * instantiating that code themselves, so the two lists here and the extern list there have to name
 * the same types.
 */
#include "messages/ArenaMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// A type left out here still compiles and links through its instantiation below, so the compiler
// does not point out a forgotten call.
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

// Explicit instantiation compiles the ordinary members of JsonMsg for the type, used or not, so a
// mistake in a wire form can surface here even for a request nothing sends.
template class JsonMsg<Msg_C_S_ReqSoloArenaData, 212>;
template class JsonMsg<Msg_C_S_ReqSoloArenaReward, 213>;
template class JsonMsg<Msg_C_S_ReqSoloArenaFight, 214>;
template class JsonMsg<Msg_C_S_ReqReadSoloMail, 215>;
template class JsonMsg<Msg_C_S_ReqWoodenStakeOpe, 335>;
template class JsonMsg<Msg_S_C_Ack_ArenaReward, 1153>;
template class JsonMsg<Msg_S_C_Ack_ArenaRanking, 1154>;
template class JsonMsg<Msg_S_C_Ack_ArenaTopData, 1155>;
template class JsonMsg<Msg_S_C_Ack_ArenaEnemyData, 1156>;
template class JsonMsg<Msg_S_C_Ack_ArenaFightData, 1157>;
template class JsonMsg<Msg_S_C_AckTryHeroRecruitEx, 1221>;
template class JsonMsg<Msg_S_C_Ack_SoloArenaReward, 1313>;
template class JsonMsg<Msg_S_C_Ack_SoloArenaEnemyData, 1314>;
// Type and number together must equal the header's extern line. The numbers have gaps, as here
// from 1314 to 1316, so they cannot be filled in by counting up.
template class JsonMsg<Msg_S_C_Ack_SoloArenaMail, 1316>;
template class JsonMsg<Msg_S_C_AckReadSoloMail, 1317>;
template class JsonMsg<Msg_S_C_AckWoodenStakeOpe, 1553>;

}  // namespace tolvane
