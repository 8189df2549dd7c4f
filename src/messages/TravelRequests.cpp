#include "messages/TravelRequests.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterTravelRequests() {
    AddMessage<Msg_C_S_ReqFlyToMap>("Msg_C_S_ReqFlyToMap");
    AddMessage<Msg_C_S_ReqFlyToPeachMap>("Msg_C_S_ReqFlyToPeachMap");
    AddMessage<Msg_C_S_ReqFlyToFateMap>("Msg_C_S_ReqFlyToFateMap");
    AddMessage<Msg_C_S_ReqFlyToFateCopy>("Msg_C_S_ReqFlyToFateCopy");
    AddMessage<Msg_C_S_ReqFlyToMapEx>("Msg_C_S_ReqFlyToMapEx");
    AddMessage<Msg_C_S_ReqBindRelive>("Msg_C_S_ReqBindRelive");
    AddMessage<Msg_C_S_ReqEnterEctypeMap>("Msg_C_S_ReqEnterEctypeMap");
    AddMessage<Msg_C_S_MapLoaded>("Msg_C_S_MapLoaded");
    AddMessage<Msg_C_S_ReqSynLastPos>("Msg_C_S_ReqSynLastPos");
    AddMessage<Msg_C_S_ReqSynPos>("Msg_C_S_ReqSynPos");
    AddMessage<Msg_C_S_ReturnMainCity>("Msg_C_S_ReturnMainCity");
    AddMessage<Msg_C_S_Adventure>("Msg_C_S_Adventure");
    AddMessage<Msg_C_S_ReqSleep>("Msg_C_S_ReqSleep");
}

}  // namespace tolvane
