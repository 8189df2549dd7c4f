#include "net/NetworkBuffer.h"

#include <memory>

namespace tolvane {

namespace {

struct Buffers {
    std::unique_ptr<uint8_t[]> m_pMsgSend = std::make_unique<uint8_t[]>(NetworkBuffer::BufferLength);
    std::unique_ptr<uint8_t[]> m_pMsgRecv = std::make_unique<uint8_t[]>(NetworkBuffer::BufferLength);
    std::unique_ptr<uint8_t[]> m_pMsgSendBack = std::make_unique<uint8_t[]>(NetworkBuffer::BufferLength);
    std::unique_ptr<uint8_t[]> m_pMsgRecvBack = std::make_unique<uint8_t[]>(NetworkBuffer::BufferLength);
    std::unique_ptr<uint8_t[]> m_pInt = std::make_unique<uint8_t[]>(4);
};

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

}  // namespace tolvane
