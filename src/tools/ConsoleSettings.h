#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// The developer console's own settings, kept as "key=value" lines in
// "DevConsole.ini" in the persistent-data folder (only a developer build
// reads it):
//   Editor=true      the run reports the desktop editor platform, which the
//                    console needs to act at all (off by default)
//   TestFile=<path>  the character snapshot that "/testfile" reads (none by
//                    default: the command is then abandoned)
// Keys match ignoring case and are trimmed with their values; lines starting
// with "#" or "//" and lines without "=" are skipped; a later line of a key
// wins.
struct ConsoleSettings {
    static constexpr std::string_view kFileName = "DevConsole.ini";
    // A handful of short lines; anything larger is not this file.
    static constexpr uintmax_t kMaxFileBytes = 64u << 10;
    // A local file a console command reads whole (a character snapshot)
    // stays below this.
    static constexpr uintmax_t kMaxReadBytes = 4u << 20;

    bool bEditor = false;
    std::string strTestFile;

    // The settings of the persistent-data folder's file; the defaults when
    // it is missing, and (logged) when it is unreadable or too large.
    static ConsoleSettings Load();
    // The settings of the text.
    static ConsoleSettings Parse(std::string_view text);

    // The settings the console runs with (the defaults until Install loads
    // them), reset with the process state.
    static ConsoleSettings& Current();
};

// The whole file when it exists, is a regular file, is at most maxBytes
// long and can be read; otherwise none, with the reason logged (a missing
// file is logged too: the caller asked for it).
std::optional<std::string> ReadCappedFile(const std::filesystem::path& path, uintmax_t maxBytes);

}  // namespace tolvane
