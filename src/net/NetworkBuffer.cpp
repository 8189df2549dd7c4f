/*
 * Provides the transport's fixed scratch buffers and makes messages from their codes through the
 * registered factory. The buffers are single shared blocks, so whatever one caller leaves in them
 * lasts only until the next use.
 */
#include "net/NetworkBuffer.h"

#include <memory>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "net/MsgBase.h"
#include "net/NetworkUtility.h"

namespace tolvane {

namespace {

struct Buffers {
    std::unique_ptr<uint8_t[]> m_pMsgSend = std::make_unique<uint8_t[]>(NetworkBuffer::BufferLength);
    std::unique_ptr<uint8_t[]> m_pMsgRecv = std::make_unique<uint8_t[]>(NetworkBuffer::BufferLength);
    std::unique_ptr<uint8_t[]> m_pMsgSendBack = std::make_unique<uint8_t[]>(NetworkBuffer::BufferLength);
    std::unique_ptr<uint8_t[]> m_pMsgRecvBack = std::make_unique<uint8_t[]>(NetworkBuffer::BufferLength);
    std::unique_ptr<uint8_t[]> m_pInt = std::make_unique<uint8_t[]>(4);
};

// Allocated together on the first request and kept until the process ends, so the raw pointers
// handed out below stay valid between calls; callers must not free them.
Buffers& Get() {
    static Buffers buffers;
    return buffers;
}

}  // namespace

uint8_t* NetworkBuffer::SendBuffer() { return Get().m_pMsgSend.get(); }
uint8_t* NetworkBuffer::SendBufferBack() { return Get().m_pMsgSendBack.get(); }
uint8_t* NetworkBuffer::RecvBuffer() { return Get().m_pMsgRecv.get(); }
uint8_t* NetworkBuffer::RecvBufferBack() { return Get().m_pMsgRecvBack.get(); }
uint8_t* NetworkBuffer::GetInt() { return Get().m_pInt.get(); }

std::shared_ptr<MsgBase> NetworkBuffer::GetMsg(int32_t code, std::string_view className, bool bCreate) {
    (void)bCreate;  // every caller creates
    const auto& make = NetworkUtility::GetMsgByType();
    // An unset factory and an unknown code both end in null, so callers must be ready for a null
    // message.
    std::shared_ptr<MsgBase> m = make ? std::shared_ptr<MsgBase>(make(code)) : nullptr;
    if (!m) {
        DebugCustom::LogError("Msg not find ,cur type = " + IntToString(code) + " ,msg = " + std::string(className));
        return nullptr;
    }
    m->Init(0);
    // A mismatch is only logged: the message is still returned with the code its own class
    // stamped.
    if (m->m_sMsgHead.m_stMsgType != code)
        DebugCustom::LogError("Msg type errlr ,cur type = " + IntToString(code) + " ,msg = " + std::string(className));
    return m;
}

}  // namespace tolvane
