#include "net/MsgJason.h"

#include <limits>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkUtility.h"
#include "platform/JsonReader.h"

namespace tolvane {

bool MsgJason::Init(NativeCursor& p) {
    if (!MsgBase::Init(p)) return false;
    // The body keeps the JSON parser's padding past its end, so that the
    // decode parses it where it lies rather than copying it first.
    if (m_sMsgHead.m_nlength > MsgHeader::Size)
        m_szJason =
            IntptrToObject::GetString(p, m_sMsgHead.m_nlength - MsgHeader::Size, platform::JsonReader::kPadding);
    return p.ok;
}

bool MsgJason::InitHeader(NativeCursor& p, std::string_view& body, std::size_t& readableAfter) {
    body = {};
    readableAfter = 0;
    if (!MsgBase::Init(p)) return false;
    const int32_t n = m_sMsgHead.m_nlength - MsgHeader::Size;
    if (n < 1) return p.ok;
    const uint8_t* at = p.Take(static_cast<std::size_t>(n));
    if (!at) return false;
    body = {reinterpret_cast<const char*>(at), static_cast<std::size_t>(n)};
    while (!body.empty() && body.back() == '\0') body.remove_suffix(1);
    readableAfter = p.Remaining() + (static_cast<std::size_t>(n) - body.size());
    return p.ok;
}

bool MsgJason::Write(NativeCursor& p) {
    const std::size_t total = MsgHeader::Size + m_szJason.size();
    if (total > static_cast<std::size_t>(NetworkBuffer::g_nMsgMax) || total > p.Remaining()) {
        DebugCustom::LogError("Msg Too Long,Type = " + IntToString(m_sMsgHead.m_stMsgType) +
                              ",Length = " + UIntToString(total));
        p.Fail();
        return false;
    }
    if (!MsgBase::Write(p)) return false;
    IntptrToObject::SetBytes(p, static_cast<int32_t>(m_szJason.size()),
                             {reinterpret_cast<const uint8_t*>(m_szJason.data()), m_szJason.size()});
    return p.ok;
}

bool MsgJason::ProcessMsg() { return true; }

void MsgJason::WriteJson() {}

void MsgJason::InitJson() {}

void MsgJason::WriteMembers(platform::JsonWriter&) const {}

void MsgJason::ReadMember(std::string_view, const platform::JsonValue&) {}

void MsgJason::WriteMsg() {
    WriteJson();
    m_szJason = JSON::stringify(*this);
    Length();
}

void MsgJason::Length() {
    // A body too long for an int32 is refused by Write anyway; keep the
    // length from wrapping into something that looks valid.
    const std::size_t total = MsgHeader::Size + m_szJason.size();
    m_sMsgHead.m_nlength = total > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())
                               ? std::numeric_limits<int32_t>::max()
                               : static_cast<int32_t>(total);
}

bool MsgJason::ProcessBodylessMsg(int32_t code) { return ProcessMadeMsg(code, false); }

bool MsgJason::ProcessUnreadBodyMsg(int32_t code) { return ProcessMadeMsg(code, true); }

bool MsgJason::ProcessMadeMsg(int32_t code, bool bUnreadBody) {
    const auto& make = NetworkUtility::GetMsgByType();
    std::unique_ptr<MsgBase> made = make ? make(code) : nullptr;
    if (bUnreadBody) {
        const auto* json = dynamic_cast<const MsgJason*>(made.get());
        if (!json || !json->TakesUnreadBodyAsNone()) {
            NetworkUtility::NoteUnreadableAnswer(code);
            return false;
        }
    }
    if (!made) return false;
    // Shared, and as a MsgJason where it is one, so that the router can hold
    // it while a map loads (shared_from_this needs the owner to know the type).
    std::shared_ptr<MsgBase> m;
    if (auto* json = dynamic_cast<MsgJason*>(made.get())) {
        made.release();
        m = std::shared_ptr<MsgJason>(json);
    } else {
        m = std::move(made);
    }
    m->m_sMsgHead.m_stMsgType = static_cast<int16_t>(code);
    m->ProcessMsg();
    return true;
}

}  // namespace tolvane
