#include "messages/BattleMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterBattleMessages() {
    AddMessage<Msg_C_S_ReqFightVersify1>("Msg_C_S_ReqFightVersify1");
    AddMessage<Msg_S_C_UseFightItem>("Msg_S_C_UseFightItem");
    AddMessage<Msg_S_C_Ack_StartFight>("Msg_S_C_Ack_StartFight");
    AddMessage<Msg_S_C_Ack_FightVerify>("Msg_S_C_Ack_FightVerify");
    AddMessage<Msg_S_C_Ack_FightVerify1>("Msg_S_C_Ack_FightVerify1");
    AddMessage<Msg_S_C_Ack_VersifyHeroAttr>("Msg_S_C_Ack_VersifyHeroAttr");
}

}  // namespace tolvane
