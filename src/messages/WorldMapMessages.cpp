#include "messages/WorldMapMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterWorldMapMessages() {
    AddMessage<Msg_C_S_ReqFlyMap>("Msg_C_S_ReqFlyMap");
    AddMessage<Msg_S_C_Ack_PaTaFightWin>("Msg_S_C_Ack_PaTaFightWin");
    AddMessage<Msg_S_C_Ack_SaoDang>("Msg_S_C_Ack_SaoDang");
    AddMessage<Msg_S_C_AckFlyToMapEx>("Msg_S_C_AckFlyToMapEx");
    AddMessage<Msg_S_C_AckBindRelive>("Msg_S_C_AckBindRelive");
    AddMessage<Msg_S_C_AckSleep>("Msg_S_C_AckSleep");
    AddMessageAs<Msg_S_C_AckFlyMap>(Msg_S_C_AckFlyMap::kWireCode, "Msg_S_C_AckFlyMap");
    AddMessage<Msg_S_C_AckShowDialog>("Msg_S_C_AckShowDialog");
    AddMessage<Msg_S_C_Ack_UnLock>("Msg_S_C_Ack_UnLock");
    AddMessage<Msg_S_C_Ack_NpcOperation>("Msg_S_C_Ack_NpcOperation");
    AddMessage<Msg_S_C_Ack_PaTaGiftReward>("Msg_S_C_Ack_PaTaGiftReward");
    AddMessage<Msg_S_C_Ack_QiFuOpe>("Msg_S_C_Ack_QiFuOpe");
    AddMessage<Msg_S_C_Ack_FlyToFateCopy>("Msg_S_C_Ack_FlyToFateCopy");
    AddMessage<Msg_S_C_Ack_FlyToPeachMap>("Msg_S_C_Ack_FlyToPeachMap");
}

}  // namespace tolvane
