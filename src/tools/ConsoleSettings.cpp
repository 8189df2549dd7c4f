/*
 * Reads the console's key=value file and holds the one set of settings the process runs with. Load
 * finds the file, ReadCappedFile brings it in whole under a byte limit, and Parse turns its text
 * into a new ConsoleSettings. None of them touches the shared copy: Current returns a mutable
 * reference to it, and a caller puts loaded settings into force by assigning through that.
 */
#include "tools/ConsoleSettings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/ProcessState.h"
#include "platform/Storage.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

const bool kResetConsoleSettings =
    platform::RegisterProcessReset([] { ConsoleSettings::Current() = ConsoleSettings{}; });

}  // namespace

std::optional<std::string> ReadCappedFile(const std::filesystem::path& path, uintmax_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        DebugCustom::LogError("no file to read at " + path.string());
        return std::nullopt;
    }
    const uintmax_t size = std::filesystem::file_size(path, ec);
    // The error is tested first because file_size returns the largest uintmax_t when it fails,
    // which would otherwise be logged as a size.
    if (ec || size > maxBytes) {
        DebugCustom::LogError(
            path.string() + " is not read: " +
            (ec ? ec.message() : std::to_string(size) + " bytes, more than " + std::to_string(maxBytes)));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    // An empty file sets the fail bit on buffer, not on in, so it gives an empty string and not
    // none.
    if (in) buffer << in.rdbuf();
    // The size is checked again: the file may have grown since it was asked.
    if (!in || in.bad() || buffer.view().size() > maxBytes) {
        DebugCustom::LogError("cannot read " + path.string());
        return std::nullopt;
    }
    return std::move(buffer).str();
}

ConsoleSettings ConsoleSettings::Parse(std::string_view text) {
    ConsoleSettings settings;
    for (std::string_view line : restext::Lines(text)) {
        line = restext::Trim(line);
        // The first "=" splits the line, so "TestFile=a=b" gives the value "a=b".
        const size_t equals = line.find('=');
        if (line.starts_with('#') || line.starts_with("//") || equals == std::string_view::npos) continue;
        const std::string_view key = restext::Trim(line.substr(0, equals));
        const std::string_view value = restext::Trim(line.substr(equals + 1));
        if (restext::EqualsIgnoreCase(key, "Editor")) {
            bool bEditor = false;
            // A bad value leaves the earlier one standing: "Editor=true" followed by
            // "Editor=maybe" stays true.
            if (TryParseBool(value, bEditor)) settings.bEditor = bEditor;
            else DebugCustom::LogError(std::string(kFileName) + ": Editor is true or false, not " + std::string(value));
        } else if (restext::EqualsIgnoreCase(key, "TestFile")) {
            settings.strTestFile = value;
        }
    }
    return settings;
}

ConsoleSettings ConsoleSettings::Load() {
    const std::filesystem::path path = platform::GetPersistentDataPath() / kFileName;
    std::error_code ec;
    // Tested here because a missing file is normal for Load, while ReadCappedFile would log it.
    if (!std::filesystem::exists(path, ec)) return {};
    const std::optional<std::string> text = ReadCappedFile(path, kMaxFileBytes);
    return text ? Parse(*text) : ConsoleSettings{};
}

ConsoleSettings& ConsoleSettings::Current() {
    static ConsoleSettings settings;
    return settings;
}

}  // namespace tolvane
