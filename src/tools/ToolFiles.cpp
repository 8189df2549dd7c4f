/*
 * Loads a whole file into a string under a byte limit that is checked twice, on the size the file
 * system reports and again on the text actually read; a failure gives no value, while an empty
 * file gives an empty string.
 */
#include "tools/ToolFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

std::optional<std::string> ReadToolTextFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        DebugCustom::LogWarning("tool file \"" + path.string() + "\" cannot be read: " + error.message());
        return std::nullopt;
    }
    // The limit is inclusive: with maxBytes 10, a 10-byte file is read and an 11-byte one is
    // refused before it is opened.
    if (size > maxBytes) {
        DebugCustom::LogWarning("tool file \"" + path.string() + "\" is larger than " +
                                UIntToString(static_cast<uint64_t>(maxBytes)) + " bytes; not read");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text;
    if (file) text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file && !file.eof()) {
        DebugCustom::LogWarning("tool file \"" + path.string() + "\" cannot be read");
        return std::nullopt;
    }
    // The file may have grown since its size was taken.
    if (text.size() > maxBytes) {
        DebugCustom::LogWarning("tool file \"" + path.string() + "\" grew beyond the read limit; not read");
        return std::nullopt;
    }
    return text;
}

}  // namespace tolvane
