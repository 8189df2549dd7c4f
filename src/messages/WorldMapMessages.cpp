/*
 * Ties the world-map messages into the program in two ways: a registration function that adds each
 * class to the message registry under its name, and the one place where their JsonMsg templates
 * are instantiated.
 */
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
    // Takes an explicit code, 1270, because the class's own 1222 is also that of Msg_S_C_AckSleep,
    // registered just above.
    AddMessageAs<Msg_S_C_AckFlyMap>(Msg_S_C_AckFlyMap::kWireCode, "Msg_S_C_AckFlyMap");
    AddMessage<Msg_S_C_AckShowDialog>("Msg_S_C_AckShowDialog");
    AddMessage<Msg_S_C_Ack_UnLock>("Msg_S_C_Ack_UnLock");
    AddMessage<Msg_S_C_Ack_NpcOperation>("Msg_S_C_Ack_NpcOperation");
    AddMessage<Msg_S_C_Ack_PaTaGiftReward>("Msg_S_C_Ack_PaTaGiftReward");
    AddMessage<Msg_S_C_Ack_QiFuOpe>("Msg_S_C_Ack_QiFuOpe");
    AddMessage<Msg_S_C_Ack_FlyToFateCopy>("Msg_S_C_Ack_FlyToFateCopy");
    AddMessage<Msg_S_C_Ack_FlyToPeachMap>("Msg_S_C_Ack_FlyToPeachMap");
}

// These definitions pair with the extern template declarations in the header, which suppress
// implicit instantiation elsewhere; a new message needs both, with the same code, or its
// non-inline members may fail to link.
template class JsonMsg<Msg_C_S_ReqFlyMap, 211>;
template class JsonMsg<Msg_S_C_Ack_PaTaFightWin, 1127>;
template class JsonMsg<Msg_S_C_Ack_SaoDang, 1128>;
template class JsonMsg<Msg_S_C_AckFlyToMapEx, 1216>;
template class JsonMsg<Msg_S_C_AckBindRelive, 1217>;
template class JsonMsg<Msg_S_C_AckSleep, 1222>;
// Stays 1222, not 1270, to match the header; the differing class argument keeps it a separate type
// from the line above.
template class JsonMsg<Msg_S_C_AckFlyMap, 1222>;
template class JsonMsg<Msg_S_C_AckShowDialog, 1325>;
template class JsonMsg<Msg_S_C_Ack_UnLock, 1331>;
template class JsonMsg<Msg_S_C_Ack_NpcOperation, 1333>;
template class JsonMsg<Msg_S_C_Ack_PaTaGiftReward, 1565>;
template class JsonMsg<Msg_S_C_Ack_QiFuOpe, 1567>;
template class JsonMsg<Msg_S_C_Ack_FlyToFateCopy, 1576>;
template class JsonMsg<Msg_S_C_Ack_FlyToPeachMap, 2334>;

}  // namespace tolvane
