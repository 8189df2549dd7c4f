/*
 * Gives the travel requests their runtime registration, by type and name, and the single home of
 * their JsonMsg template code, which the header declares extern for every source that includes it.
 */
#include "messages/TravelRequests.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Each name is a literal separate from the type argument, so renaming a class does not change the
// text it is registered under.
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

// Each line must match an extern template line in the header in both type and number. With 43
// changed here alone, another specialization would be instantiated, and sources relying on
// JsonMsg<Msg_C_S_ReqFlyToMap, 43> could fail to link.
template class JsonMsg<Msg_C_S_ReqFlyToMap, 43>;
template class JsonMsg<Msg_C_S_ReqFlyToPeachMap, 317>;
template class JsonMsg<Msg_C_S_ReqFlyToFateMap, 354>;
template class JsonMsg<Msg_C_S_ReqFlyToFateCopy, 353>;
template class JsonMsg<Msg_C_S_ReqFlyToMapEx, 110>;
template class JsonMsg<Msg_C_S_ReqBindRelive, 111>;
template class JsonMsg<Msg_C_S_ReqEnterEctypeMap, 115>;
template class JsonMsg<Msg_C_S_MapLoaded, 44>;
template class JsonMsg<Msg_C_S_ReqSynLastPos, 120>;
template class JsonMsg<Msg_C_S_ReqSynPos, 113>;
template class JsonMsg<Msg_C_S_ReturnMainCity, 50>;
template class JsonMsg<Msg_C_S_Adventure, 59>;
template class JsonMsg<Msg_C_S_ReqSleep, 114>;

}  // namespace tolvane
