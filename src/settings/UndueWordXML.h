#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The forbidden words of "undueword.xml"; a player-chosen
// text (a role name, a custom skill name) must pass this list and the
// character list.
class UndueWordXML : public StaticInstance<UndueWordXML> {
public:
    // Reads "undueword.xml" (null when the file is missing); the list is
    // emptied first.
    void LoadXML(const std::string* strContent);

    // True when the text is acceptable (UndueFilter::Check).
    bool CheckCharInLow(std::string_view strStr) const;

    std::vector<std::string> m_lstUndueWordList;

private:
    friend class StaticInstance<UndueWordXML>;
    UndueWordXML() = default;
};

extern template class StaticInstance<UndueWordXML>;

}  // namespace tolvane
