#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "messages/MsgRouteHook.h"
#include "messages/WireRecord.h"
#include "net/JSON.h"
#include "net/MsgBase.h"
#include "net/MsgJason.h"

// Message classes built on the wire record layer (how to declare one: see
// messages/WireRecord.h).

namespace tolvane {

// What every JSON message class of the catalogue shares: the state of one
// decode and its outcome.
class JsonMsgCore : public MsgJason {
public:
    JsonMsgCore() = default;
    // A copy has its own copy of the failure.
    JsonMsgCore(const JsonMsgCore& other) : MsgJason(other) { CopyDecodeState(other); }
    JsonMsgCore& operator=(const JsonMsgCore& other) {
        if (this != &other) {
            MsgJason::operator=(other);
            CopyDecodeState(other);
        }
        return *this;
    }

    // True after an InitJson whose body broke a rule of the declaration; such
    // a message is not routed.
    bool DecodeFailed() const { return m_decodeError && !m_decodePending; }
    const DecodeError* GetDecodeError() const { return DecodeFailed() ? m_decodeError.get() : nullptr; }

protected:
    // Logs "Msg Decode Error,Type = <code>,Key = <path>,<reason>" on failure.
    void SetDecodeResult(bool ok, DecodeError error);
    // A member failed: the rest of the body is not read, and InitJson
    // reports this failure.
    void SetDecodePending(DecodeError error) {
        m_decodeError = std::make_unique<DecodeError>(std::move(error));
        m_decodePending = true;
    }
    void CopyDecodeState(const JsonMsgCore& other) {
        m_decodePresent = other.m_decodePresent;
        m_decodeAccount = other.m_decodeAccount;
        m_decodeError = other.m_decodeError ? std::make_unique<DecodeError>(*other.m_decodeError) : nullptr;
        m_decodePending = other.m_decodePending;
    }
    // The decode is over, whatever its outcome.
    void EndDecode() {
        m_decodeAccount = {};
        m_decodePresent.reset();
    }

    wire::Presence m_decodePresent;
    // What the decode under way has allocated, over all its members.
    wire::DecodeBudget::Account m_decodeAccount;
    // The failure of the last decode, or of the member that stopped the one
    // under way (m_decodePending); on the heap, as a received message almost
    // never has one and every message would otherwise carry its room.
    std::unique_ptr<DecodeError> m_decodeError;
    bool m_decodePending = false;
};

// A JSON message class of code `Code`. Base: the message class this one
// derives from (its wire properties come first), else JsonMsgCore.
template <class D, int32_t Code, class Base = JsonMsgCore>
class JsonMsg : public Base {
    static_assert(std::is_base_of_v<JsonMsgCore, Base>, "a JSON message derives from another JSON message");

public:
    static constexpr int32_t kCode = Code;
    using WireBaseType = std::conditional_t<std::is_same_v<Base, JsonMsgCore>, void, Base>;

    using MsgBase::Init;
    void Init(int32_t length) override { this->InitMsgHeader(static_cast<int16_t>(Code), length); }

    // The codec members are defined below the class: a message's header
    // names its base `extern template` and the catalogue's source
    // instantiates it, so a file that makes, sends or reads a message calls
    // its codec instead of building it again.

    // The write hooks of the class and of its records; the text is then made
    // from the typed fields by WriteMembers.
    void WriteJson() override;

    // After the receive path has handed over the members (JSON::parse ->
    // ReadMember): applies the rules of the missing members and the hooks,
    // and records (and logs) a failure.
    void InitJson() override;

    void WriteMembers(platform::JsonWriter& writer) const override;

    void ReadMember(std::string_view key, const platform::JsonValue& value) override;
    // The receive path's JSON::parse: every member of the body read forward,
    // as ReadMember would take it.
    bool ReadJsonText(std::string_view text, std::size_t readableAfter, std::string* error) override;

    // Parses a body and decodes it (JSON::parse, then InitJson); false, with
    // the failure in `error`, when it breaks the declaration.
    bool DecodeJson(std::string_view text, DecodeError* error = nullptr);

private:
    D& Self() { return static_cast<D&>(*this); }
    const D& Self() const { return static_cast<const D&>(*this); }
    platform::JsonCursor ReadBodyMember(std::string_view key, platform::JsonCursor value);
};

template <class D, int32_t Code, class Base>
void JsonMsg<D, Code, Base>::WriteJson() {
    wire::RunBeforeWrite(Self());
}

template <class D, int32_t Code, class Base>
void JsonMsg<D, Code, Base>::InitJson() {
    DecodeError e;
    bool ok = false;
    if (this->m_decodePending) {
        e = std::move(*this->m_decodeError);
    } else {
        wire::DecodeBudget::Scope scope(this->m_decodeAccount);
        ok = wire::FinishDecode(Self(), this->m_decodePresent, e);
    }
    this->EndDecode();
    this->SetDecodeResult(ok, std::move(e));
}

template <class D, int32_t Code, class Base>
void JsonMsg<D, Code, Base>::WriteMembers(platform::JsonWriter& writer) const {
    wire::WriteMembersOf(Self(), writer);
}

template <class D, int32_t Code, class Base>
void JsonMsg<D, Code, Base>::ReadMember(std::string_view key, const platform::JsonValue& value) {
    if (this->m_decodePending) return;
    // A value of a document read already: the member's text is decoded,
    // measured against the whole text it came from.
    this->m_decodeAccount.body = std::max(this->m_decodeAccount.body, value.SourceSize());
    ReadJsonText(wire::MemberText(key, value), 0, nullptr);
}

template <class D, int32_t Code, class Base>
bool JsonMsg<D, Code, Base>::ReadJsonText(std::string_view text, std::size_t readableAfter, std::string* error) {
    this->m_decodeAccount.body = std::max(this->m_decodeAccount.body, text.size());
    wire::DecodeBudget::Scope scope(this->m_decodeAccount);
    return wire::ReadTextMembers(text, readableAfter, error,
                                 [&](std::string_view k, platform::JsonCursor v) { return ReadBodyMember(k, v); });
}

template <class D, int32_t Code, class Base>
platform::JsonCursor JsonMsg<D, Code, Base>::ReadBodyMember(std::string_view key, platform::JsonCursor value) {
    if (this->m_decodePending) {
        DecodeError skipped;
        return wire::detail::SkipValue(value, skipped);
    }
    return wire::ReadOneMember(Self(), key, value, this->m_decodePresent,
                               [&](DecodeError&& e) { this->SetDecodePending(std::move(e)); });
}

template <class D, int32_t Code, class Base>
bool JsonMsg<D, Code, Base>::DecodeJson(std::string_view text, DecodeError* error) {
    std::string parseError;
    if (!JSON::parse(text, *this, &parseError)) {
        this->EndDecode();
        this->SetDecodeResult(false, DecodeError{"", parseError});
    } else {
        InitJson();
    }
    if (this->DecodeFailed() && error) *error = *this->GetDecodeError();
    return !this->DecodeFailed();
}

// A request: the client sends it; ProcessMsg does nothing and returns 1.
template <class D, int32_t Code, class Base = JsonMsgCore>
class ClientJsonMsg : public JsonMsg<D, Code, Base> {
public:
    static constexpr bool kFromServer = false;
    bool ProcessMsg() override { return true; }
};

// A server message: ProcessMsg hands it to the router and returns the
// router's result; a message whose decode failed is not routed (false).
// A class that acts itself overrides ProcessMsg.
template <class D, int32_t Code, class Base = JsonMsgCore>
class ServerJsonMsg : public JsonMsg<D, Code, Base> {
public:
    static constexpr bool kFromServer = true;
    bool ProcessMsg() override {
        if (this->DecodeFailed()) return false;
        return RouteServerMsg(*this);
    }
};

// What every binary message class of the catalogue shares: whether its last
// read ran out of bytes.
class BinaryMsgCore : public MsgBase {
public:
    // True after an Init whose body was shorter than its layout (or whose
    // header did not check out); such a server message is not acted on.
    bool DecodeFailed() const { return m_bReadFailed; }

protected:
    bool m_bReadFailed = false;
};

// A message class with a binary body (its Binary() layout after the header).
// Base: the binary message class this one extends, else BinaryMsgCore.
template <class D, int32_t Code, class Base = BinaryMsgCore>
class BinaryMsg : public Base {
    static_assert(std::is_base_of_v<BinaryMsgCore, Base>, "a binary message derives from another binary message");

public:
    static constexpr int32_t kCode = Code;
    using WireBaseType = std::conditional_t<std::is_same_v<Base, BinaryMsgCore>, void, Base>;

    using MsgBase::Init;
    void Init(int32_t length) override { this->InitMsgHeader(static_cast<int16_t>(Code), length); }
    // The header (checked, bounding the body to the message), then the
    // layout. Both are defined below the class, as JsonMsg's codec is.
    bool Init(NativeCursor& p) override;
    // The header as it stands, then the layout; the transport sets the length.
    bool Write(NativeCursor& p) override;

private:
    D& Self() { return static_cast<D&>(*this); }
};

template <class D, int32_t Code, class Base>
bool BinaryMsg<D, Code, Base>::Init(NativeCursor& p) {
    this->m_bReadFailed = true;
    if (!MsgBase::Init(p)) return false;
    wire::ReadBinaryBody(p, Self());
    this->m_bReadFailed = !p.ok;
    return p.ok;
}

template <class D, int32_t Code, class Base>
bool BinaryMsg<D, Code, Base>::Write(NativeCursor& p) {
    if (!MsgBase::Write(p)) return false;
    wire::WriteBinaryBody(p, static_cast<const D&>(*this));
    return p.ok;
}

template <class D, int32_t Code, class Base = BinaryMsgCore>
class ClientBinaryMsg : public BinaryMsg<D, Code, Base> {
public:
    static constexpr bool kFromServer = false;
    bool ProcessMsg() override { return true; }
};

// A server message: ProcessMsg hands it to the router and returns the
// router's result; a message whose body could not be read whole is not
// routed (false). A class that acts itself overrides ProcessMsg and checks
// DecodeFailed() first.
template <class D, int32_t Code, class Base = BinaryMsgCore>
class ServerBinaryMsg : public BinaryMsg<D, Code, Base> {
public:
    static constexpr bool kFromServer = true;
    bool ProcessMsg() override {
        if (this->DecodeFailed()) return false;
        return RouteServerMsg(*this);
    }
};

}  // namespace tolvane
