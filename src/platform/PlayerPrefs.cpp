/*
 * Keeps key-value texts in one sorted in-memory map and mirrors it, as escaped lines, to a writer
 * callback. Attach parses saved text into the map and installs the writer only afterwards, so
 * loading triggers no save. Setters and deletes that alter the map end in Changed, which hands
 * over the whole store rather than a difference. Floats take the same path as text. The registered
 * reset empties the map and drops the writer together.
 */
#include "platform/PlayerPrefs.h"

#include <charconv>
#include <map>
#include <optional>
#include <utility>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation. std::less<> lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& Store() {
    static std::map<std::string, std::string, std::less<>> store;
    return store;
}

std::function<void(const std::string&)>& Writer() {
    static std::function<void(const std::string&)> writer;
    return writer;
}

// Hands the changed store to its file, when one is attached.
void Changed() {
    if (Writer()) Writer()(PlayerPrefs::Serialize());
}

// Key "a=b" with value "c=d" becomes a\=b=c=d: ParseLine splits at the first bare "=", so later
// ones need no escape.
void Escape(std::string& out, std::string_view text, bool bKey) {
    for (const char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '=' && bKey) out += "\\=";
        else out += c;
    }
}

// One line back into its key and value; nothing when it has no unescaped
// "=" or a stray escape.
std::optional<std::pair<std::string, std::string>> ParseLine(std::string_view line) {
    std::string key;
    std::string value;
    // `out` is also the parser's state: while it points to `key`, no separator has been seen.
    std::string* out = &key;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            if (++i == line.size()) return std::nullopt;
            const char e = line[i];
            if (e == 'n') *out += '\n';
            else if (e == '\\' || (e == '=' && out == &key)) *out += e;
            else return std::nullopt;
        } else if (c == '=' && out == &key) {
            out = &value;
        } else {
            *out += c;
        }
    }
    if (out == &key) return std::nullopt;
    return std::pair{std::move(key), std::move(value)};
}

// A restart: the next run attaches its own file again.
void Forget() {
    Store().clear();
    Writer() = nullptr;
}

const bool kResetPlayerPrefs = RegisterProcessReset(&Forget);

}  // namespace

int PlayerPrefs::Attach(std::string_view saved, std::function<void(const std::string&)> save) {
    int nSkipped = 0;
    while (!saved.empty()) {
        const size_t end = saved.find('\n');
        const std::string_view line = saved.substr(0, end);
        saved = end == std::string_view::npos ? std::string_view{} : saved.substr(end + 1);
        if (line.empty()) continue;
        // emplace leaves an existing key alone, so a value set before attaching wins, and so does
        // the first of duplicate lines.
        if (auto entry = ParseLine(line)) Store().emplace(std::move(entry->first), std::move(entry->second));
        else ++nSkipped;
    }
    Writer() = std::move(save);
    return nSkipped;
}

std::string PlayerPrefs::Serialize() {
    std::string text;
    for (const auto& [key, value] : Store()) {
        Escape(text, key, true);
        text += '=';
        Escape(text, value, false);
        text += '\n';
    }
    return text;
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().find(key) != Store().end(); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto it = Store().find(key);
    return it != Store().end() ? it->second : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    const auto it = Store().find(key);
    // Writing an equal value stops here and causes no save.
    if (it != Store().end() && it->second == value) return;
    Store().insert_or_assign(std::string(key), std::string(value));
    Changed();
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto it = Store().find(key);
    if (it == Store().end()) return defaultValue;
    float value = 0.0f;
    const std::string& text = it->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1.5x" gives the default, not 1.5.
    return error == std::errc{} && end == text.data() + text.size() ? value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // which fits the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    SetString(key, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (const auto it = Store().find(key); it != Store().end()) {
        Store().erase(it);
        Changed();
    }
}

void PlayerPrefs::DeleteAll() {
    if (Store().empty()) return;
    Store().clear();
    Changed();
}

}  // namespace tolvane::platform
