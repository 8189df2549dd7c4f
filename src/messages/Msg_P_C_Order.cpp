#include "messages/Msg_P_C_Order.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void Msg_P_C_Order::Register() { AddMessage<Msg_P_C_Order>("Msg_P_C_Order"); }

}  // namespace tolvane
