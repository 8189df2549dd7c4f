#include "resources/ResText.h"

#include "core/StringHelper.h"

namespace tolvane::restext {

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

std::string TextOf(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) bytes = bytes.subspan(3);
    return StringHelper::BytesToString(bytes);
}

std::string TextOf(std::string_view bytes) {
    return TextOf(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string_view Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

FirstParts SplitFirstTwo(std::string_view text, char separator) {
    FirstParts parts;
    for (const std::string_view part : Parts(text, separator)) {
        if (parts.count == 0) parts.first = part;
        else if (parts.count == 1) parts.second = part;
        if (++parts.count == 3) break;
    }
    return parts;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (const std::string_view part : Parts(text, separator)) parts.push_back(part);
    return parts;
}

}  // namespace tolvane::restext
