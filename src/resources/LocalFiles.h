#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tolvane::localfiles {

// The launcher's own files (version state, downloaded-file record, saved
// settings) live directly in the persistent-data folder under their fixed
// names. Every write goes through WriteText: atomic (a cut write keeps the
// old file), and the file and the folders it makes are their owner's only.

std::filesystem::path PathOf(std::string_view fileName);
bool Exists(std::string_view fileName);
// The whole file as UTF-8 text; false (message in error) when it cannot be read.
bool ReadText(std::string_view fileName, std::string& text, std::string* error = nullptr);
// Replaces the file's content; false (message in error) when that fails.
bool WriteText(std::string_view fileName, std::string_view text, std::string* error = nullptr);
// Appends to the file, creating it when missing.
bool AppendText(std::string_view fileName, std::string_view text, std::string* error = nullptr);
// Creates an empty file when none exists.
bool CreateIfMissing(std::string_view fileName);
void Delete(std::string_view fileName);

}  // namespace tolvane::localfiles
