#pragma once

#include <cstdint>
#include <functional>

#include "messages/NetworkMsg.h"
#include "net/MsgBase.h"

namespace tolvane {

// The two points where the catalogue hands a message over to the transport
// side, which installs itself at start-up.
//
// The router: every server message class's ProcessMsg passes itself here.
// Until a router is installed, a routed message is logged as unhandled
// ("未处理的消息：" and the code) and gives false, as the router does for a
// code it does not know.
using MsgRouter = std::function<bool(MsgBase& msg)>;
void SetMsgRouter(MsgRouter router);
bool RouteServerMsg(MsgBase& msg);

// The receive handler that the factory entries of received codes carry: the
// handler registry runs it for a received message (buffer at its header).
// Until a receiver is installed it gives false.
void SetMsgReceiver(NetworkMsg::Handler receiver);
bool ReceiveRegisteredMsg(uint8_t* buffer, int32_t code);

}  // namespace tolvane
