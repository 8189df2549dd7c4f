#pragma once

#include <functional>

#include "net/MsgBase.h"

namespace tolvane {

// Where every server message class's ProcessMsg hands itself over: the
// server message router (JasonMsgProcess). A test may put a recording router
// in its place; installing none restores the real one.
using MsgRouter = std::function<bool(MsgBase& msg)>;
void SetMsgRouter(MsgRouter router);
bool RouteServerMsg(MsgBase& msg);

}  // namespace tolvane
