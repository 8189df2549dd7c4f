#pragma once

#include <cstdint>

#include "net/IntptrToObject.h"

namespace tolvane {

// The 17-byte header in front of every message, packed little-endian:
// int32 length (header included), uint8 flag, int32 id, int16 code,
// int16 resend index, int32 server id.
//
// The flag and id of a received header are kept as they came. The resend
// index is 0 in a fresh message, 100..30000 once the resend cache holds it,
// and -100 or less in a server message that acknowledges the cached message
// with that index's absolute value.
class MsgHeader {
public:
    static constexpr int32_t Size = 17;

    int32_t m_nlength = 0;
    uint8_t m_byMsgFlag = 0;
    int32_t m_stID = 0;
    int16_t m_stMsgType = 0;
    int16_t uMsgServerSrc = 0;
    int32_t m_nServerID = 0;

    int32_t MsgLength() const { return m_nlength; }
    void SetMsgLength(int32_t value) { m_nlength = value; }
    int32_t ID() const { return m_stID; }
    void SetID(int32_t value) { m_stID = value; }
    int16_t MsgType() const { return m_stMsgType; }
    void SetMsgType(int16_t value) { m_stMsgType = value; }

    // Stamps a message the client creates: flag 0, id -1, server id -1 and
    // the code; a length above 0 replaces the length, otherwise it stays. The
    // resend index is left alone.
    void Init(int16_t code, int32_t length);

    // Reads a received header. The length is not trusted: it must lie within
    // 17..65,535 and within the bytes the cursor has left. When it does, the
    // cursor's end is brought in to the message's end, so a body read can
    // never pass into whatever follows the message. False (and the cursor
    // failed) otherwise; the fields read are kept so the caller can name the
    // code and length in its log line.
    bool Init(NativeCursor& p);

    // Writes the six fields at the cursor; false when they do not fit.
    bool Write(NativeCursor& p) const;
};

// The same six fields as a plain value; nothing in the transport uses it.
struct SMsgHeader {
    int32_t m_nlength = 0;
    uint8_t m_byMsgFlag = 0;
    int32_t m_stID = 0;
    int16_t m_stMsgType = 0;
    int16_t uMsgServerSrc = 0;
    int32_t m_nServerID = 0;

    int32_t MsgLength() const { return m_nlength; }
    void SetMsgLength(int32_t value) { m_nlength = value; }
    int32_t ID() const { return m_stID; }
    void SetID(int32_t value) { m_stID = value; }
    int16_t MsgType() const { return m_stMsgType; }
    void SetMsgType(int16_t value) { m_stMsgType = value; }

    // As MsgHeader::Init, except that the length is always taken.
    void Init(int16_t code, int32_t length);
};

}  // namespace tolvane
