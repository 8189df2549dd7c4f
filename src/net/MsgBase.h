#pragma once

#include <cstdint>

#include "net/IntptrToObject.h"
#include "net/MsgHeader.h"

namespace tolvane {

// The base of every message class. A class with a fixed binary body derives
// from it directly and reads and writes its fields after the header with the
// IntptrToObject primitives; a class with a JSON body derives from MsgJason.
//
// A derived Init/Write with a cursor calls the base first and then handles
// its own fields; it returns the cursor's `ok`, so a message that does not fit
// the received bytes or the send buffer is reported, not half-read or written
// past the buffer. (A derived class that overrides only one of the two Init
// forms needs `using MsgBase::Init;` to keep the other visible.)
class MsgBase {
public:
    MsgBase() = default;
    virtual ~MsgBase() = default;

    MsgHeader m_sMsgHead;

    // Reads the message from a received buffer. Base: the header, checked and
    // bounding the cursor as MsgHeader::Init describes.
    virtual bool Init(NativeCursor& p);
    // Writes the message at the cursor. Base: the header as it stands.
    virtual bool Write(NativeCursor& p);
    // Stamps the header with the class's code. Base: nothing; every message
    // class calls InitMsgHeader with its own code and the given length.
    virtual void Init(int32_t length);
    // Acts on a received message. Base: logs that nobody handled it.
    virtual bool ProcessMsg();

    void InitMsgHeader(int16_t code, int32_t length) { m_sMsgHead.Init(code, length); }
    int32_t GetMsgLength() const { return m_sMsgHead.m_nlength; }
};

}  // namespace tolvane
