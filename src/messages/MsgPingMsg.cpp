/*
 * Stamps each ping at construction; the cast wraps, so a clock of 4294967296 ms gives dwTime 0.
 */
#include "messages/MsgPingMsg.h"

#include "core/UnManagedHelper.h"
#include "messages/MessageRegistry.h"

namespace tolvane {

MsgPingMsg::MsgPingMsg() : dwTime(static_cast<uint32_t>(UnManagedHelper::HQ_TimeGetTime())) {}

void MsgPingMsg::Register() { AddReceivedMessage<MsgPingMsg>("MsgPingMsg"); }

template class BinaryMsg<MsgPingMsg, 4>;

}  // namespace tolvane
