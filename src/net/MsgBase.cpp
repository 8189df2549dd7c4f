#include "net/MsgBase.h"

#include "core/DebugCustom.h"

namespace tolvane {

bool MsgBase::Init(NativeCursor& p) { return m_sMsgHead.Init(p); }

bool MsgBase::Write(NativeCursor& p) { return m_sMsgHead.Write(p); }

void MsgBase::Init(int32_t length) { (void)length; }

bool MsgBase::ProcessMsg() {
    DebugCustom::LogError("有消息没有处理");
    return true;
}

}  // namespace tolvane
