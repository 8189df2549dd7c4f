#include "platform/PlayerPrefs.h"

#include <charconv>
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

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto it = Store().find(key);
    if (it == Store().end()) return defaultValue;
    float value = 0.0f;
    const std::string& text = it->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    Store().insert_or_assign(std::string(key), std::string(buffer, result.ptr));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (const auto it = Store().find(key); it != Store().end()) Store().erase(it);
}

void PlayerPrefs::DeleteAll() { Store().clear(); }

}  // namespace tolvane::platform
