#include "messages/MsgAckAliOrder.h"

#include "core/DebugCustom.h"
#include "messages/MessageRegistry.h"

namespace tolvane {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsAbsoluteWebAddress(std::string_view text) {
    std::size_t rest = 0;
    if (StartsWithNoCase(text, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(text, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    // No blanks or control characters anywhere: a browser would drop or
    // reinterpret them, and the address opened would not be the one checked.
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '\\') return false;
    }
    // A host must follow the scheme.
    const std::string_view authority = text.substr(rest, text.find_first_of("/?#", rest) - rest);
    const std::size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

}  // namespace

std::optional<std::string> MsgAckAliOrder::CheckPayPageUrl(std::string_view text) {
    if (IsAbsoluteWebAddress(text)) return std::string(text);
    // The text itself is not logged: it is an order the server made for this player.
    DebugCustom::LogError("pay page refused: not an absolute http or https address");
    return std::nullopt;
}

std::optional<std::string> MsgAckAliOrder::PayPageUrl() const {
    if (m_nPayType != kPayTypeWebPage) return std::nullopt;
    return CheckPayPageUrl(m_szOrderInfo);
}

void MsgAckAliOrder::Register() { AddMessage<MsgAckAliOrder>("MsgAckAliOrder"); }

template class JsonMsg<MsgAckAliOrder, 1008>;

}  // namespace tolvane
