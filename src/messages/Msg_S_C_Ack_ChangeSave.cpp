/*
 * Register passes only the name; AddMessage reads the code from the class's kCode.
 */
#include "messages/Msg_S_C_Ack_ChangeSave.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void Msg_S_C_Ack_ChangeSave::Register() { AddMessage<Msg_S_C_Ack_ChangeSave>("Msg_S_C_Ack_ChangeSave"); }

template class JsonMsg<Msg_S_C_Ack_ChangeSave, 1141>;

}  // namespace tolvane
