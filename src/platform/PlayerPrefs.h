#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tolvane::platform {

// The player's preference store: small key-value texts that survive a
// restart of the client. The store lives in memory; once the start-up has
// attached it to its file (the data folder's), it starts from what the file
// held and every change is handed to the file's writer, so a later run finds
// it. A store nothing attached (most tests) stays in the process. The
// process reset empties and detaches it, as a restart would.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Fills the store from `saved` (a text Serialize made; the store's own
    // keys set before stay, being newer) and hands every later change to
    // `save` as the whole store's text. Lines that are not "key=value" are
    // skipped; returns how many were.
    static int Attach(std::string_view saved, std::function<void(const std::string&)> save);
    // The whole store as text, one "key=value" a line in key order; a
    // backslash, a line break and (in a key) "=" are escaped with a
    // backslash.
    static std::string Serialize();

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
