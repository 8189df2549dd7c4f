#include "messages/Msg_S_C_Ack_ServerList.h"

#include <algorithm>

#include "messages/NetworkMsg.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkUtility.h"

namespace tolvane {

using IO = IntptrToObject;

bool Msg_S_C_Ack_ServerList::Init(NativeCursor& p) {
    if (!MsgBase::Init(p)) return false;
    nIndex = IO::GetInt(p);
    nDataLength = IO::GetUInt(p);
    nMAXDataLength = IO::GetUInt(p);
    if (!p.ok) return false;
    // Never more than the message holds, whatever the length field says.
    const std::size_t take = std::min<std::size_t>(nDataLength, p.Remaining());
    szDataInfo = IO::GetBytes(p, static_cast<int32_t>(take));
    if (take < nDataLength) p.Fail();
    return p.ok;
}

bool Msg_S_C_Ack_ServerList::Write(NativeCursor& p) {
    if (!MsgBase::Write(p)) return false;
    IO::SetInt(p, nIndex);
    IO::SetUInt(p, nDataLength);
    IO::SetUInt(p, nMAXDataLength);
    IO::SetBytes(p, static_cast<int32_t>(szDataInfo.size()), szDataInfo);
    return p.ok;
}

bool Msg_S_C_Ack_ServerList::ProcessMsg() { return JasonMsgProcess::Instance().ProcessJasonMsg(*this); }

void Msg_S_C_Ack_ServerList::Register() {
    NetworkMsg::Add<Msg_S_C_Ack_ServerList>(kCode, "Msg_S_C_Ack_ServerList",
                                            &NetworkUtility::DoProcessMsg<Msg_S_C_Ack_ServerList>);
}

}  // namespace tolvane
