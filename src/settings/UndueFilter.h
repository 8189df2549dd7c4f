#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// What the two forbidden-text lists share: how "unduechar.xml" and
// "undueword.xml" are read and how a player-chosen text is checked against
// either list.
class UndueFilter {
public:
    UndueFilter() = delete;

    // Empties list, then appends the "str" of every <word> of the file (null:
    // the file is missing), skipping absent and empty ones and turning each
    // backslash-n pair into a line feed. The first failure ends the read.
    static void LoadList(std::string_view strFile, const std::string* strContent, std::vector<std::string>& list);

    // False when the text (backslash-n pairs taken as line feeds) holds a
    // space, an ideographic space (U+3000), ":", "%", "\" or "/", or any entry
    // of the list; true otherwise.
    static bool Check(const std::vector<std::string>& list, std::string_view strStr);

    // Every backslash-n pair replaced by a line feed.
    static std::string ExpandLineBreaks(std::string_view strText);
};

}  // namespace tolvane
