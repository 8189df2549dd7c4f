#include "messages/MsgPingMsg.h"

#include "core/UnManagedHelper.h"
#include "messages/NetworkMsg.h"
#include "net/NetworkUtility.h"

namespace tolvane {

MsgPingMsg::MsgPingMsg() : dwTime(static_cast<uint32_t>(UnManagedHelper::HQ_TimeGetTime())) {}

bool MsgPingMsg::Init(NativeCursor& p) {
    if (!MsgBase::Init(p)) return false;
    dwTime = IntptrToObject::GetUInt(p);
    return p.ok;
}

bool MsgPingMsg::Write(NativeCursor& p) {
    if (!MsgBase::Write(p)) return false;
    IntptrToObject::SetUInt(p, dwTime);
    return p.ok;
}

void MsgPingMsg::Register() {
    NetworkMsg::Add<MsgPingMsg>(kCode, "MsgPingMsg", &NetworkUtility::DoProcessMsg<MsgPingMsg>);
}

}  // namespace tolvane
