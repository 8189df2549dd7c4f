#pragma once

#include <string>
#include <string_view>

namespace tolvane::platform {

// The player's preference store: small key-value texts that survive a
// restart of the client. The stand-in keeps them in memory for the process
// (tests start from an empty store).
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static bool HasKey(std::string_view key);
    // The stored text, or `defaultValue` when the key is missing.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    // A float kept beside the texts under its own key; `defaultValue` when
    // the key is missing or holds no float.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace tolvane::platform
