#pragma once

#include "net/MsgBase.h"

namespace tolvane {

// Where every server message class's ProcessMsg hands itself over: the
// router installed as MessagesHooks::RouteServerMsg (a test's recording
// router), else the server message router (JasonMsgProcess).
bool RouteServerMsg(MsgBase& msg);

}  // namespace tolvane
