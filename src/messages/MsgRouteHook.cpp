#include "messages/MsgRouteHook.h"

#include <utility>

#include "net/JasonMsgProcess.h"

namespace tolvane {

namespace {

MsgRouter& Router() {
    static MsgRouter router;
    return router;
}

}  // namespace

void SetMsgRouter(MsgRouter router) { Router() = std::move(router); }

bool RouteServerMsg(MsgBase& msg) {
    if (Router()) return Router()(msg);
    return JasonMsgProcess::Instance().ProcessJasonMsg(msg);
}

}  // namespace tolvane
