/*
 * Loads forbidden texts into a list owned by the caller and tests a text against such a list.
 * Entries and tested text both pass through ExpandLineBreaks, so a line break written as backslash
 * and n compares equal on the two sides. The class holds no state of its own.
 */
#include "settings/UndueFilter.h"

#include <array>

#include "settings/XmlSettingsReader.h"

namespace tolvane {

std::string UndueFilter::ExpandLineBreaks(std::string_view strText) {
    std::string out;
    out.reserve(strText.size());
    for (size_t i = 0; i < strText.size(); ++i) {
        // The length test keeps a backslash at the very end from reading past the text; it is
        // copied as it is. The four characters a, backslash, n, b become three: a, line feed, b.
        if (strText[i] == '\\' && i + 1 < strText.size() && strText[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += strText[i];
        }
    }
    return out;
}

void UndueFilter::LoadList(std::string_view strFile, const std::string* strContent, std::vector<std::string>& list) {
    list.clear();
    XmlSettingsReader::Load(strFile, strContent, [&list](const XmlElement& root) {
        for (const XmlElement& element : root.Children()) {
            if (element.Tag() != "word") continue;
            const std::optional<std::string_view> str = XmlSettingsReader::Text(element, "str");
            // An empty entry must never get into the list: find reports an empty string as present
            // in any text, so Check would refuse everything.
            if (!str || str->empty()) continue;
            list.push_back(ExpandLineBreaks(*str));
        }
    });
}

bool UndueFilter::Check(const std::vector<std::string>& list, std::string_view strStr) {
    // Characters no name may hold, whatever the lists say.
    static constexpr std::array<std::string_view, 6> kAlwaysRefused = {" ", "\xE3\x80\x80", ":", "%", "\\", "/"};
    // Expansion comes before the search for refused characters, so the backslash of a backslash-n
    // pair is already gone by then, while any other backslash is refused.
    const std::string text = ExpandLineBreaks(strStr);
    for (std::string_view refused : kAlwaysRefused)
        if (text.find(refused) != std::string::npos) return false;
    // Matches exact bytes anywhere in the text, with no change of case: the entry "ab" refuses
    // "cabin" but not "CABIN".
    for (const std::string& entry : list)
        if (text.find(entry) != std::string::npos) return false;
    return true;
}

}  // namespace tolvane
