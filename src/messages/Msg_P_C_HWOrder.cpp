/*
 * Holds the one explicit instantiation that the header's extern template relies on.
 */
#include "messages/Msg_P_C_HWOrder.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void Msg_P_C_HWOrder::Register() { AddMessage<Msg_P_C_HWOrder>("Msg_P_C_HWOrder"); }

template class JsonMsg<Msg_P_C_HWOrder, 1429>;

}  // namespace tolvane
