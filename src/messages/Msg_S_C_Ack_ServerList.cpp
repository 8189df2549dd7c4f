/*
 * Adds the server-list chunk to the message catalogue and holds the one instantiation of its
 * binary base.
 */
#include "messages/Msg_S_C_Ack_ServerList.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void Msg_S_C_Ack_ServerList::Register() { AddMessage<Msg_S_C_Ack_ServerList>("Msg_S_C_Ack_ServerList"); }

template class BinaryMsg<Msg_S_C_Ack_ServerList, 2678>;

}  // namespace tolvane
