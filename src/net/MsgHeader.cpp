/*
 * Stamps, reads and writes the fixed message header; reading and writing must keep the same field
 * order and widths, since the fields go through the cursor one after another.
 */
#include "net/MsgHeader.h"

#include "net/NetworkBuffer.h"

namespace tolvane {

using IO = IntptrToObject;

void MsgHeader::Init(int16_t code, int32_t length) {
    if (length > 0) m_nlength = length;
    m_byMsgFlag = 0;
    m_stMsgType = code;
    m_stID = -1;
    m_nServerID = -1;
}

bool MsgHeader::Init(NativeCursor& p) {
    uint8_t* const start = p.pos;
    // Taken before the reads move the cursor, because the length counts the header too.
    const std::size_t available = p.Remaining();
    m_nlength = IO::GetInt(p);
    m_byMsgFlag = IO::GetByte(p);
    m_stID = IO::GetInt(p);
    m_stMsgType = IO::GetShort(p);
    uMsgServerSrc = IO::GetShort(p);
    m_nServerID = IO::GetInt(p);
    if (!p.ok) return false;
    // The lower bound is tested first, so a negative length never reaches the unsigned cast. A
    // length of 20 passes with 20 or more bytes available and leaves 3 for the body.
    if (m_nlength < Size || m_nlength > NetworkBuffer::g_nMsgMax || static_cast<std::size_t>(m_nlength) > available) {
        p.Fail();
        return false;
    }
    p.end = start + m_nlength;
    return true;
}

bool MsgHeader::Write(NativeCursor& p) const {
    if (p.Remaining() < static_cast<std::size_t>(Size)) {
        p.Fail();
        return false;
    }
    IO::SetInt(p, m_nlength);
    IO::SetByte(p, m_byMsgFlag);
    IO::SetInt(p, m_stID);
    IO::SetShort(p, m_stMsgType);
    IO::SetShort(p, uMsgServerSrc);
    IO::SetInt(p, m_nServerID);
    return p.ok;
}

void SMsgHeader::Init(int16_t code, int32_t length) {
    m_nlength = length;
    m_byMsgFlag = 0;
    m_stMsgType = code;
    m_stID = -1;
    m_nServerID = -1;
}

}  // namespace tolvane
