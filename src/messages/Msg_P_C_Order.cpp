/*
 * Registers through AddMessage, which attaches the receive handler when kFromServer is true.
 */
#include "messages/Msg_P_C_Order.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void Msg_P_C_Order::Register() { AddMessage<Msg_P_C_Order>("Msg_P_C_Order"); }

template class JsonMsg<Msg_P_C_Order, 1010>;

}  // namespace tolvane
