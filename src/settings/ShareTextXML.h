#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// Texts for sharing the game, its display name and the advert switch (which
// the server's version control sets).
class ShareTextXML : public StaticInstance<ShareTextXML> {
public:
    // Empties the share texts and reads <share text> and <game name
    // openAdver> (null: no file); then, read or not, has the settings window
    // refresh what it shows.
    void LoadXML(const std::string* strContent);
    // A random share text; "null" when there is none.
    std::string GetRandShareText() const;

    std::vector<std::string> m_lstAllText;
    std::string m_strGameName;
    bool m_bOpenAdver = false;

private:
    friend class StaticInstance<ShareTextXML>;
    ShareTextXML() = default;
};

extern template class StaticInstance<ShareTextXML>;

}  // namespace tolvane
