#include "messages/BattleRequests.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterBattleRequests() {
    AddMessage<Msg_C_S_ReqSetHeroFightAndPos>("Msg_C_S_ReqSetHeroFightAndPos");
    AddMessage<Msg_C_S_ReqSetRestoreItemInBattle>("Msg_C_S_ReqSetRestoreItemInBattle");
    AddMessage<Msg_C_S_UseFightItem>("Msg_C_S_UseFightItem");
    AddMessage<Msg_C_S_ReqHeroDie>("Msg_C_S_ReqHeroDie");
    AddMessage<Msg_C_S_ReqUpdateHP>("Msg_C_S_ReqUpdateHP");
    AddMessage<Msg_C_S_ReqBattleResult>("Msg_C_S_ReqBattleResult");
    AddMessage<Msg_C_S_ReqFightData>("Msg_C_S_ReqFightData");
    AddMessage<Msg_C_S_ReqFightDataEx>("Msg_C_S_ReqFightDataEx");
    AddMessage<Msg_C_S_ReqFightResult>("Msg_C_S_ReqFightResult");
}

}  // namespace tolvane
