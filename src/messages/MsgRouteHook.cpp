#include "messages/MsgRouteHook.h"

#include <utility>

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

namespace {

MsgRouter& Router() {
    static MsgRouter router;
    return router;
}

NetworkMsg::Handler& Receiver() {
    static NetworkMsg::Handler receiver = nullptr;
    return receiver;
}

}  // namespace

void SetMsgRouter(MsgRouter router) { Router() = std::move(router); }

bool RouteServerMsg(MsgBase& msg) {
    if (Router()) return Router()(msg);
    DebugCustom::LogError("未处理的消息：" + IntToString(msg.m_sMsgHead.m_stMsgType));
    return false;
}

void SetMsgReceiver(NetworkMsg::Handler receiver) { Receiver() = receiver; }

bool ReceiveRegisteredMsg(uint8_t* buffer, int32_t code) { return Receiver() ? Receiver()(buffer, code) : false; }

}  // namespace tolvane
