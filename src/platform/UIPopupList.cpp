/*
 * Stores localised texts in a process-wide map and runs a list's change callbacks around the
 * shared `current` pointer. Localization's reset clears both.
 */
#include "platform/UIPopupList.h"

#include <map>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

std::map<std::string, std::string>& Texts() {
    static std::map<std::string, std::string> texts;
    return texts;
}

const bool kResetUIPopupList = RegisterProcessReset(&Localization::Reset);

}  // namespace

UIPopupList* UIPopupList::current = nullptr;

std::string Localization::Get(const std::string& key) {
    const auto hit = Texts().find(key);
    return hit == Texts().end() ? key : hit->second;
}

void Localization::Set(const std::string& key, std::string text) { Texts()[key] = std::move(text); }

void Localization::Reset() {
    Texts().clear();
    UIPopupList::current = nullptr;
}

void UIPopupList::Set(const std::string& entry) {
    if (value == entry) return;
    // Stored before the callbacks run, so they read the new value and a nested Set of the same
    // entry returns at once.
    value = entry;
    // Kept so that a callback that sets another list gets this one back in `current` afterwards.
    UIPopupList* const previous = current;
    current = this;
    const auto callbacks = onChange;
    for (const auto& callback : callbacks)
        if (callback) callback();
    current = previous;
}

template class CloneableComponent<UIPopupList>;

}  // namespace tolvane::platform
