#include "messages/WireCodec.h"

#include <charconv>
#include <system_error>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "messages/WireLayout.h"
#include "net/NetworkBuffer.h"
#include "platform/JsonWriter.h"
#include "platform/ProcessState.h"

namespace tolvane {

std::string DecodeError::Text() const {
    if (key.empty()) return reason;
    return key + ": " + reason;
}

namespace wire {

// The scope is a local of the decode whose account it names, and its end
// clears the pointer; where a codec in the same source inlines this, GCC's
// dangling-pointer check at -O2 sees only the store.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
DecodeBudget::Scope::Scope(Account& account) : m_owner(t_current == nullptr) {
    if (m_owner) t_current = &account;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

DecodeBudget::Scope::~Scope() {
    if (m_owner) t_current = nullptr;
}

bool DecodeBudget::Refuse(DecodeError& error) { return detail::Fail(error, detail::kTooLarge); }

namespace {

// One scanner (main thread only, like all message handling) is kept so that
// its buffers are reused from text to text: made for the longest body one
// frame carries, grown by a longer one (a snapshot) and kept grown until the
// process reset, as the document reader's are.
struct SharedScanner {
    platform::JsonScanner scanner{static_cast<std::size_t>(NetworkBuffer::BufferLength)};
    bool busy = false;
};

SharedScanner* g_sharedScanner = nullptr;  // once made

SharedScanner& Shared() {
    static SharedScanner shared;
    g_sharedScanner = &shared;
    return shared;
}

void TrimSharedScanner() {
    if (g_sharedScanner && !g_sharedScanner->busy) g_sharedScanner->scanner.Trim();
}

const bool kResetWireCodec = platform::RegisterProcessReset(&TrimSharedScanner);

void AppendValue(std::string& out, const platform::JsonValue& value) {
    std::string_view text;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    bool b = false;
    if (value.IsObject()) {
        out.push_back('{');
        bool first = true;
        for (const platform::JsonMember& member : value.GetObject()) {
            if (!first) out.push_back(',');
            first = false;
            out.push_back('"');
            platform::JsonWriter::AppendEscaped(out, member.key);
            out += "\":";
            AppendValue(out, member.value);
        }
        out.push_back('}');
    } else if (value.IsArray()) {
        out.push_back('[');
        bool first = true;
        for (const platform::JsonValue entry : value.GetArray()) {
            if (!first) out.push_back(',');
            first = false;
            AppendValue(out, entry);
        }
        out.push_back(']');
    } else if (value.GetString(text)) {
        out.push_back('"');
        platform::JsonWriter::AppendEscaped(out, text);
        out.push_back('"');
    } else if (value.GetInt64(i)) {
        out += IntToString(i);
    } else if (value.GetUInt64(u)) {
        out += UIntToString(u);
    } else if (value.GetDouble(d)) {
        // Any double is as good here: a decoder takes no double's value,
        // only its kind. Shortest round trip, always with a fraction.
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific);
        out.append(buffer, ec == std::errc() ? end : buffer);
    } else if (value.GetBool(b)) {
        out += b ? "true" : "false";
    } else {
        out += "null";
    }
}

}  // namespace

HolderDeferral::HolderDeferral() : m_saved(t_current) { t_current = this; }

HolderDeferral::~HolderDeferral() { t_current = m_saved; }

void HolderDeferral::Apply() {
    for (auto it = m_pending.rbegin(); it != m_pending.rend(); ++it) it->hand(*it);
    m_pending.clear();
}

TextScan::TextScan() {
    SharedScanner& shared = Shared();
    if (shared.busy) {
        m_own = std::make_unique<platform::JsonScanner>();
        m_scanner = m_own.get();
    } else {
        shared.busy = true;
        m_scanner = &shared.scanner;
    }
}

TextScan::~TextScan() {
    if (!m_own) Shared().busy = false;
}

bool RefusedText(const platform::JsonScanner& scanner, std::string_view text, std::size_t readableAfter,
                 DecodeError& error) {
    const platform::JsonCursor root = scanner.Root();
    if (!root.Failed() && root.Peek() == '{') {
        const platform::JsonCursor end = platform::JsonSkipValue(root, 0);
        if (!end.Failed() && scanner.AtEnd(end)) return false;
    }
    platform::JsonReader reader;
    if (!reader.Parse(text, readableAfter)) {
        error = DecodeError{"", reader.ErrorMessage()};
        return true;
    }
    if (!reader.Root().IsObject()) {
        error = DecodeError{"", "the JSON text is not an object"};
        return true;
    }
    return false;
}

std::string MemberText(std::string_view key, const platform::JsonValue& value) {
    std::string out = "{\"";
    platform::JsonWriter::AppendEscaped(out, key);
    out += "\":";
    AppendValue(out, value);
    out.push_back('}');
    return out;
}

std::string ValueText(const platform::JsonValue& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

}  // namespace wire

namespace wire::detail {

bool Fail(DecodeError& error, std::string_view reason) {
    error.key.clear();
    error.reason.assign(reason);
    return false;
}

void PrefixKey(DecodeError& error, std::string_view key) {
    if (error.key.empty()) {
        error.key.assign(key);
    } else if (error.key.front() == '[') {
        error.key.insert(0, key);
    } else {
        error.key.insert(0, ".");
        error.key.insert(0, key);
    }
}

void LogBeyondBound(const char* name, uint64_t value, uint64_t bound) {
    DebugCustom::LogError(std::string(name) + " " + UIntToString(value) + " is above " + UIntToString(bound));
}

void PrefixIndex(DecodeError& error, std::size_t index) {
    std::string prefix = "[" + UIntToString(index) + "]";
    if (!error.key.empty() && error.key.front() != '[') prefix += ".";
    error.key.insert(0, prefix);
}

}  // namespace wire::detail
}  // namespace tolvane
