#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The forbidden character sequences of "unduechar.xml"; a player-chosen
// text (a role name, a custom skill name) must pass this list and the
// word list.
class UndueCharXML : public StaticInstance<UndueCharXML> {
public:
    // Reads "unduechar.xml" (null when the file is missing); the list is
    // emptied first.
    void LoadXML(const std::string* strContent);

    // True when the text is acceptable (UndueFilter::Check).
    bool CheckCharInLow(std::string_view strStr) const;

    std::vector<std::string> m_lstUndueCharList;

private:
    friend class StaticInstance<UndueCharXML>;
    UndueCharXML() = default;
};

extern template class StaticInstance<UndueCharXML>;

}  // namespace tolvane
