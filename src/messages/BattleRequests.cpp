/*
 * Adds the nine battle requests under their class names and instantiates the JsonMsg code for
 * each.
 */
#include "messages/BattleRequests.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterBattleRequests() {
    AddMessage<Msg_C_S_ReqSetHeroFightAndPos>("Msg_C_S_ReqSetHeroFightAndPos");
    AddMessage<Msg_C_S_ReqSetRestoreItemInBattle>("Msg_C_S_ReqSetRestoreItemInBattle");
    // Only the direction letters set this apart from Msg_S_C_UseFightItem, the answer with number
    // 1087 that RegisterBattleMessages adds; this one is 53.
    AddMessage<Msg_C_S_UseFightItem>("Msg_C_S_UseFightItem");
    AddMessage<Msg_C_S_ReqHeroDie>("Msg_C_S_ReqHeroDie");
    AddMessage<Msg_C_S_ReqUpdateHP>("Msg_C_S_ReqUpdateHP");
    AddMessage<Msg_C_S_ReqBattleResult>("Msg_C_S_ReqBattleResult");
    AddMessage<Msg_C_S_ReqFightData>("Msg_C_S_ReqFightData");
    AddMessage<Msg_C_S_ReqFightDataEx>("Msg_C_S_ReqFightDataEx");
    AddMessage<Msg_C_S_ReqFightResult>("Msg_C_S_ReqFightResult");
}

template class JsonMsg<Msg_C_S_ReqSetHeroFightAndPos, 41>;
template class JsonMsg<Msg_C_S_ReqSetRestoreItemInBattle, 40>;
template class JsonMsg<Msg_C_S_UseFightItem, 53>;
template class JsonMsg<Msg_C_S_ReqHeroDie, 51>;
template class JsonMsg<Msg_C_S_ReqUpdateHP, 47>;
template class JsonMsg<Msg_C_S_ReqBattleResult, 42>;
template class JsonMsg<Msg_C_S_ReqFightData, 116>;
// The third argument is part of the specialization's identity, so it has to stay here. The message
// still has its own number, 121 against 116 for Msg_C_S_ReqFightData, and its own AddMessage line.
template class JsonMsg<Msg_C_S_ReqFightDataEx, 121, Msg_C_S_ReqFightData>;
template class JsonMsg<Msg_C_S_ReqFightResult, 117>;

}  // namespace tolvane
