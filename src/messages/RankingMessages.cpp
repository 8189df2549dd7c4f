/*
 * Registers the ranking and tournament messages of both directions, five client requests and ten
 * server answers, and instantiates the JSON code of each. The registrations take effect when
 * RegisterRankingMessages runs. Both lists name the same fifteen classes in the same order, so a
 * missing entry shows on comparison.
 */
#include "messages/RankingMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterRankingMessages() {
    AddMessage<Msg_C_S_ReqTop>("Msg_C_S_ReqTop");
    AddMessage<Msg_C_S_ReqTopRankReward>("Msg_C_S_ReqTopRankReward");
    AddMessage<Msg_C_S_ReqTournData>("Msg_C_S_ReqTournData");
    AddMessage<Msg_C_S_ReqTournOpe>("Msg_C_S_ReqTournOpe");
    AddMessage<Msg_C_S_ReqTournSetHeroPos>("Msg_C_S_ReqTournSetHeroPos");
    // Each ranking answer is a class with its own id, so registering one does not cover another.
    AddMessage<Msg_S_C_AckTop_Sect>("Msg_S_C_AckTop_Sect");
    AddMessage<Msg_S_C_AckTop_Level>("Msg_S_C_AckTop_Level");
    AddMessage<Msg_S_C_AckTop_XiuWei>("Msg_S_C_AckTop_XiuWei");
    AddMessage<Msg_S_C_AckTop_WuLiang>("Msg_S_C_AckTop_WuLiang");
    AddMessage<Msg_S_C_AckTop_PaTa>("Msg_S_C_AckTop_PaTa");
    AddMessage<Msg_S_C_AckTopRankReward>("Msg_S_C_AckTopRankReward");
    AddMessage<Msg_S_C_AckTournAid>("Msg_S_C_AckTournAid");
    AddMessage<Msg_S_C_AckTournSetHeroPos>("Msg_S_C_AckTournSetHeroPos");
    AddMessage<Msg_S_C_Ack_TournTeam>("Msg_S_C_Ack_TournTeam");
    AddMessage<Msg_S_C_AckTournChall>("Msg_S_C_AckTournChall");
}

template class JsonMsg<Msg_C_S_ReqTop, 124>;
template class JsonMsg<Msg_C_S_ReqTopRankReward, 203>;
template class JsonMsg<Msg_C_S_ReqTournData, 332>;
template class JsonMsg<Msg_C_S_ReqTournOpe, 333>;
template class JsonMsg<Msg_C_S_ReqTournSetHeroPos, 334>;
template class JsonMsg<Msg_S_C_AckTop_Sect, 1246>;
template class JsonMsg<Msg_S_C_AckTop_Level, 1247>;
template class JsonMsg<Msg_S_C_AckTop_XiuWei, 1248>;
template class JsonMsg<Msg_S_C_AckTop_WuLiang, 1249>;
// This id lies outside the run 1246 to 1249 of the four rankings above; counting on to 1250 would
// name a different type.
template class JsonMsg<Msg_S_C_AckTop_PaTa, 1276>;
template class JsonMsg<Msg_S_C_AckTopRankReward, 1256>;
template class JsonMsg<Msg_S_C_AckTournAid, 1542>;
template class JsonMsg<Msg_S_C_AckTournSetHeroPos, 1543>;
template class JsonMsg<Msg_S_C_Ack_TournTeam, 1544>;
template class JsonMsg<Msg_S_C_AckTournChall, 1551>;

}  // namespace tolvane
