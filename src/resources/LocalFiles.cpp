#include "resources/LocalFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Storage.h"

namespace tolvane::localfiles {

namespace {
void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}
}  // namespace

std::filesystem::path PathOf(std::string_view fileName) { return platform::GetPersistentDataPath() / fileName; }

bool Exists(std::string_view fileName) {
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
    if (in.bad()) {
        SetError(error, "cannot read " + path.string());
        return false;
    }
    text = buffer.str();
    return true;
}

bool WriteText(std::string_view fileName, std::string_view text, std::string* error) {
    const auto path = PathOf(fileName);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        SetError(error, "cannot write " + path.string());
        return false;
    }
    return true;
}

bool AppendText(std::string_view fileName, std::string_view text, std::string* error) {
    const auto path = PathOf(fileName);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        SetError(error, "cannot append to " + path.string());
        return false;
    }
    return true;
}

bool CreateIfMissing(std::string_view fileName) {
    if (Exists(fileName)) return true;
    return AppendText(fileName, "");
}

void Delete(std::string_view fileName) {
    std::error_code ec;
    std::filesystem::remove(PathOf(fileName), ec);
}

}  // namespace tolvane::localfiles
