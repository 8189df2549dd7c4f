/*
 * An installed router's answer is final: even false does not fall through to JasonMsgProcess.
 */
#include "messages/MsgRouteHook.h"

#include "messages/MessagesHooks.h"
#include "net/JasonMsgProcess.h"

namespace tolvane {

bool RouteServerMsg(MsgBase& msg) {
    if (auto& router = MessagesHooks::Get().RouteServerMsg) return router(msg);
    return JasonMsgProcess::GetInstance().ProcessJasonMsg(msg);
}

}  // namespace tolvane
