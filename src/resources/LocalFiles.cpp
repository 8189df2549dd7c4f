/*
 * Reads and writes small text files by name in the persistent-data folder. PathOf gives every
 * function its location, and creating and appending both end in WriteText, so they share its
 * whole-file replacement. Failures come back as false, with a message where the caller passed a
 * string for it.
 */
#include "resources/LocalFiles.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/StreamWrapper.h"
#include "platform/Storage.h"

namespace tolvane::localfiles {

namespace {
// Callers may pass null when they do not want the message.
void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}
}  // namespace

// Expects a relative name: joining an absolute path would replace the folder.
std::filesystem::path PathOf(std::string_view fileName) { return platform::GetPersistentDataPath() / fileName; }

bool Exists(std::string_view fileName) {
    // The error_code overload reports failure as false instead of throwing; a folder of that name
    // also gives false.
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

bool ReadText(std::string_view fileName, std::string& text, std::string* error) {
    const auto path = PathOf(fileName);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path.string());
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Only the input stream is checked: inserting an empty file sets the fail bit on buffer, yet
    // it is a valid read of empty text.
    if (in.bad()) {
        SetError(error, "cannot read " + path.string());
        return false;
    }
    text = buffer.str();
    return true;
}

bool WriteText(std::string_view fileName, std::string_view text, std::string* error) {
    const auto path = PathOf(fileName);
    // Whole or not at all, and its owner's only, as every file of the data
    // folder.
    const bool written =
        AtomicFile::MakeOwnerFolders(path.parent_path()) && AtomicFile::Write(path, [text](StreamWrapper& stream) {
            stream.Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
            return true;
        });
    if (!written) {
        SetError(error, "cannot write " + path.string());
        return false;
    }
    return true;
}

bool AppendText(std::string_view fileName, std::string_view text, std::string* error) {
    // The files appended to are short lists: the whole is written again, so
    // that a cut write never leaves half a line.
    std::string whole;
    // A missing file counts as empty, but one that exists and cannot be read stops here, so its
    // content is not replaced by the new text alone.
    if (Exists(fileName) && !ReadText(fileName, whole, error)) return false;
    whole += text;
    if (WriteText(fileName, whole)) return true;
    SetError(error, "cannot append to " + PathOf(fileName).string());
    return false;
}

bool CreateIfMissing(std::string_view fileName) {
    if (Exists(fileName)) return true;
    // Appending nothing to a missing file writes an empty one.
    return AppendText(fileName, "");
}

void Delete(std::string_view fileName) {
    std::error_code ec;
    // A missing file is no error, and a failed removal is not reported.
    std::filesystem::remove(PathOf(fileName), ec);
}

}  // namespace tolvane::localfiles
