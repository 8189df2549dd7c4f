#include "platform/PlayerPrefs.h"

#include <map>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

std::map<std::string, std::string, std::less<>>& Store() {
    static std::map<std::string, std::string, std::less<>> store;
    return store;
}

const bool kReset = RegisterProcessReset(&PlayerPrefs::DeleteAll);

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) { return Store().find(key) != Store().end(); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto it = Store().find(key);
    return it != Store().end() ? it->second : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().insert_or_assign(std::string(key), std::string(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (const auto it = Store().find(key); it != Store().end()) Store().erase(it);
}

void PlayerPrefs::DeleteAll() { Store().clear(); }

}  // namespace tolvane::platform
