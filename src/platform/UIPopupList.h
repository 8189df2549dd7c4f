#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane::platform {

// The toolkit's text lookup for widgets marked as localised: the text of a
// key, or the key itself when it has none.
class Localization {
public:
    static std::string Get(const std::string& key);
    static void Set(const std::string& key, std::string text);
    static void Reset();
};

// A pop-up list: the player picks one of its entries. While the change
// callbacks of a new selection run, `current` names the list that changed.
class UIPopupList : public CloneableComponent<UIPopupList> {
public:
    static UIPopupList* current;

    std::vector<std::string> items;
    std::string value;
    // The entries are keys of the localised texts.
    bool isLocalized = false;
    std::vector<std::function<void()>> onChange;

    // Selects the entry and runs the change callbacks (over a copy, so a
    // callback may change them); nothing when it is already selected.
    void Set(const std::string& entry);
};

extern template class CloneableComponent<UIPopupList>;

}  // namespace tolvane::platform
