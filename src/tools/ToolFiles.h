#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tolvane {

// The whole text of a local file a developer tool reads (a test file named
// by a tool setting); none, with a log line, when it is missing, cannot be
// read or holds more than maxBytes.
std::optional<std::string> ReadToolTextFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace tolvane
