#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/JSON.h"
#include "net/MsgBase.h"

namespace tolvane {

// The base of every message whose body is the UTF-8 text of one JSON object.
// A message class keeps typed fields for the game and wire properties for the
// text: WriteJson fills the wire properties before sending, InitJson fills
// the typed fields after receiving, and WriteMembers/ReadMember (JsonRecord)
// carry the wire properties to and from the text.
class MsgJason : public MsgBase, public JsonRecord, public std::enable_shared_from_this<MsgJason> {
public:
    // The body text; empty until written or received.
    std::string m_szJason;

    using MsgBase::Init;
    // Reads the header and, when the message is longer than its header, the
    // body text (trailing NULs dropped); a header-only message leaves
    // m_szJason as it was.
    bool Init(NativeCursor& p) override;
    // Reads the header as Init does, but leaves the body where it lies:
    // `body` is its text in the cursor's bytes (trailing NULs dropped) and
    // `readableAfter` the bytes of the cursor past it. m_szJason is untouched.
    bool InitHeader(NativeCursor& p, std::string_view& body, std::size_t& readableAfter);
    // Writes the header, then the body's bytes without a terminator. A message
    // longer than 65,535 bytes or than the room at the cursor is refused with
    // an error log line and nothing is written.
    bool Write(NativeCursor& p) override;
    bool ProcessMsg() override;

    // Wire properties from the typed fields. Base: nothing.
    virtual void WriteJson();
    // Typed fields from the wire properties. Base: nothing.
    virtual void InitJson();

    // A message class with wire properties overrides both; the base has none.
    void WriteMembers(platform::JsonWriter& writer) const override;
    void ReadMember(std::string_view key, const platform::JsonValue& value) override;

    // Prepares the body for sending: WriteJson, the JSON text, the length.
    void WriteMsg();
    // The header length from the body: its UTF-8 bytes plus the header's 17.
    void Length();

    // A message whose body came but is not JSON is taken as a body-less one
    // only by a class whose handler tells a body-less object from a read one
    // (and says so); any other would act on its constructor's values as if
    // the server had sent them.
    virtual bool TakesUnreadBodyAsNone() const { return false; }

    // Decodes the body this carrier received as a message of class T and
    // processes it: a body that passes the JSON check is read into a new T,
    // which takes the carrier's header, then InitJson and ProcessMsg run; a
    // header-only message is processed as a body-less object of the code's
    // class. A body that is not JSON ("Msg No Json,Type = " and the code) is
    // processed so only when the class takes an unread body as none, and is
    // dropped otherwise; a body the JSON reader refuses is dropped with an
    // error line (false). A dropped body is noted as the last unreadable
    // answer (NetworkUtility::UnreadableAnswer).
    // Defined in net/NetworkUtility.h, which callers include.
    template <class T>
    bool ProcessJsonMsg(int32_t code) {
        return ProcessJsonMsg<T>(code, m_szJason, m_szJason.capacity() - m_szJason.size());
    }
    // The same for a body found by InitHeader: a well-formed UTF-8 text is
    // parsed where it lies; any other is first read as Init reads it (each
    // malformed sequence a replacement character) into m_szJason.
    template <class T>
    bool ProcessJsonMsg(int32_t code, std::string_view body, std::size_t readableAfter);
    // A fresh object of the code's class with only the code set in its
    // header, processed without InitJson; false when the factory has none.
    bool ProcessBodylessMsg(int32_t code);
    // The same for a body that is not JSON, when the class takes it as none;
    // otherwise the message is dropped and noted as unreadable (false).
    bool ProcessUnreadBodyMsg(int32_t code);

private:
    bool ProcessMadeMsg(int32_t code, bool bUnreadBody);
};

}  // namespace tolvane
