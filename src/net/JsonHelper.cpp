#include "net/JsonHelper.h"

namespace tolvane {

namespace {

// White space of the check: NUL, tab, line feed, carriage return, blank.
bool IsW(char c) { return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' '; }

bool IsQuote(char c) { return c == '"' || c == '\''; }

// A character with no structural meaning: it begins a bare key, array
// element or value.
inline bool OtherChar(JsonHelper::CharState& s) {
    s.escapeChar = false;
    if (!s.jsonStart && !s.arrayStart) return false;
    if (s.keyStart < 1 && s.state == 0) {
        s.keyStart = 1;
    } else if (s.valueStart < 1 && s.jsonStart && s.state == 1) {
        s.valueStart = 1;
    }
    return false;
}

// The two steps of the walk, kept inline in the loops below: the walk runs
// over every received body.
inline void CheckIsErrorOf(JsonHelper::CharState& s, char c) {
    if (s.keyStart > 1 || s.valueStart > 1 || IsW(c)) return;
    const bool kq = s.keyStart == -1;
    const bool vq = s.valueStart == -1;
    switch (c) {
        case '"':
        case '\'':
            if (!s.jsonStart && !s.arrayStart) {
                s.isError = true;
            } else {
                s.isError = (s.state == 0 && kq) || (s.state == 1 && vq) || (c == '\'' && s.arrayStart && !s.jsonStart);
            }
            break;
        case ',':
            if (s.jsonStart) {
                s.isError = s.state == 0;
            } else if (!s.arrayStart) {
                s.isError = true;
            } else {
                s.isError = s.keyStart == 0 && !s.setDicValue;
            }
            break;
        case ':': s.isError = !s.jsonStart || s.state == 1; break;
        case '[': s.isError = s.arrayStart && s.state == 0; break;
        case ']': s.isError = s.arrayStart ? s.jsonStart : true; break;
        case '{': s.isError = s.jsonStart && s.state == 0; break;
        case '}': s.isError = !s.jsonStart || (s.keyStart != 0 && s.state == 0); break;
        default: s.isError = (!s.jsonStart && !s.arrayStart) || (kq && s.state == 0) || (vq && s.state == 1); break;
    }
}

inline bool SetCharStateOf(char c, JsonHelper::CharState& s) {
    CheckIsErrorOf(s, c);
    if (IsW(c)) return s.keyStart <= 0 && s.valueStart <= 0;
    if (IsQuote(c)) {
        int32_t mark = c == '"' ? 3 : 2;
        if (!s.jsonStart && !s.arrayStart) return false;
        if (s.state == 1 && !s.jsonStart) return false;
        int32_t& slot = s.state == 1 ? s.valueStart : s.keyStart;
        if (slot > 0) {
            if (slot != mark) return false;
            if (s.escapeChar) {
                s.escapeChar = false;
                return false;
            }
            mark = -1;
        }
        slot = mark;
        return true;
    }
    switch (c) {
        case ',':
            if (s.jsonStart) {
                if (s.keyStart <= 1 && s.valueStart <= 1 && s.state == 1) {
                    s.state = s.keyStart = s.valueStart = 0;
                    s.setDicValue = true;
                    return true;
                }
                return false;
            }
            if (s.arrayStart && s.keyStart <= 2) {
                s.keyStart = 0;
                return true;
            }
            return false;
        case ':':
            if (s.jsonStart && s.keyStart <= 1 && s.valueStart <= 1 && s.state == 0) {
                if (s.keyStart == 1) s.keyStart = -1;
                s.state = 1;
                return true;
            }
            return false;
        case '[':
            // Not guarded by the quotes: an opening bracket inside a quoted
            // member value starts a nested walk too.
            if (s.jsonStart) {
                if (s.state != 1) return false;
                s.childrenStart = true;
                return true;
            }
            s.arrayStart = true;
            return true;
        case '\\':
            if (!s.escapeChar) {
                s.escapeChar = true;
                return true;
            }
            return OtherChar(s);
        case ']':
            if (s.arrayStart && !s.jsonStart && s.keyStart <= 2 && s.valueStart <= 0) {
                s.keyStart = s.valueStart = 0;
                s.arrayStart = false;
                return true;
            }
            return false;
        case '{':
            if (s.keyStart > 0 || s.valueStart > 0) return false;
            s.keyStart = s.valueStart = 0;
            if (s.jsonStart && s.state == 1) {
                s.childrenStart = true;
            } else {
                s.state = 0;
            }
            s.jsonStart = true;
            return true;
        case '}':
            if (s.keyStart > 0 || s.valueStart > 1 || !s.jsonStart) return false;
            s.state = s.keyStart = s.valueStart = 0;
            s.jsonStart = false;
            s.setDicValue = true;
            return true;
        default: return OtherChar(s);
    }
}

}  // namespace

void JsonHelper::CharState::CheckIsError(char c) { CheckIsErrorOf(*this, c); }

bool JsonHelper::SetCharState(char c, CharState& s) { return SetCharStateOf(c, s); }

bool JsonHelper::IsJsonStart(std::string_view& text) {
    if (text.empty()) return false;
    const auto trimmed = [](char c) { return c == '\r' || c == '\n' || c == ' '; };
    while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
    if (text.size() < 2) return false;
    return (text.front() == '{' && text.back() == '}') || (text.front() == '[' && text.back() == ']');
}

bool JsonHelper::IsJson(std::string_view text) {
    std::size_t errIndex;
    return IsJson(text, errIndex);
}

bool JsonHelper::IsJson(std::string_view text, std::size_t& errIndex) {
    errIndex = 0;
    if (!IsJsonStart(text)) return false;
    CharState s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool r = SetCharStateOf(text[i], s);
        if (r && s.childrenStart) {
            std::size_t e = 0;
            const std::size_t n = ValueLength(text.substr(i), true, e, 1);
            s.childrenStart = false;
            if (e > 0) {
                errIndex = i + e;
                return false;
            }
            if (n == 0) {
                errIndex = i;
                return false;
            }
            i = i + n - 1;
        }
        if (s.isError) {
            errIndex = i;
            return false;
        }
    }
    return !s.arrayStart && !s.jsonStart;
}

std::size_t JsonHelper::GetValueLength(std::string_view text, bool breakOnErr, std::size_t& errIndex) {
    return ValueLength(text, breakOnErr, errIndex, 0);
}

std::size_t JsonHelper::ValueLength(std::string_view text, bool breakOnErr, std::size_t& errIndex, int32_t depth) {
    errIndex = 0;
    if (text.empty() || depth > kMaxDepth) return 0;
    CharState s;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool r = SetCharStateOf(text[i], s);
        if (r && s.childrenStart) {
            const std::size_t n = ValueLength(text.substr(i), breakOnErr, errIndex, depth + 1);
            s.childrenStart = false;
            s.valueStart = 0;
            // A nested value that runs to the end of the text takes this one
            // with it; stepping back by one here would walk the same
            // character again and again.
            if (n == 0) return 0;
            i = i + n - 1;
        }
        if (!r && !s.jsonStart && !s.arrayStart) return 0;
        if (breakOnErr && s.isError) {
            errIndex = i;
            return i;
        }
        ++i;
        if (!s.jsonStart && !s.arrayStart) return i;
    }
    return 0;
}

}  // namespace tolvane
