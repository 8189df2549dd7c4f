#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/DebugCustom.h"
#include "platform/Storage.h"

namespace tolvane {

namespace {

namespace fs = std::filesystem;

std::string SystemError(int error) { return std::strerror(error); }

// Beside the target, so that the rename stays within one file system; hidden
// and named after the process so that two writers never share one.
fs::path TemporaryFor(const fs::path& target) {
    static std::atomic<uint32_t> counter{0};
    const std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1));
    return target.parent_path() / name;
}

// The writer's process id of a name TemporaryFor made; none for any other
// name.
std::optional<pid_t> TemporaryWriter(const std::string& name) {
    const size_t mark = name.rfind(".tmp-");
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string rest = name.substr(mark + 5);
    const size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 >= rest.size()) return std::nullopt;
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.size() <= 10 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string pid = rest.substr(0, dash);
    if (!digits(pid) || !digits(rest.substr(dash + 1))) return std::nullopt;
    const long value = std::stol(pid);
    if (value <= 0 || value > INT32_MAX) return std::nullopt;
    return static_cast<pid_t>(value);
}

// An older client named its install key's new file "install.key.new-"
// followed by a random tag (URL-safe Base64) and never said which process
// wrote it: no client writes that form any more, so any one left is stale.
bool IsOldKeyTemporary(const std::string& name) {
    constexpr std::string_view kPrefix = "install.key.new-";
    if (name.size() <= kPrefix.size() || !name.starts_with(kPrefix)) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kPrefix.size()), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '=';
    });
}

// Whether the target lies in the persistent-data folder, where every file
// is its owner's only.
bool InDataFolder(const fs::path& target) {
    const fs::path& data = platform::GetPersistentDataPath();
    if (data.empty()) return false;
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(data, ec);
    if (ec) return false;
    const fs::path file = fs::weakly_canonical(target, ec);
    if (ec) return false;
    const auto end = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first;
    return end == folder.end() || (std::next(end) == folder.end() && end->empty());
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Makes a rename survive a power loss: the folder's entry is on the device too.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(fs::path target, fs::path temporary, std::unique_ptr<FileStream> stream)
    : m_target(std::move(target)), m_temporary(std::move(temporary)), m_stream(std::move(stream)) {}

AtomicFile::~AtomicFile() {
    if (!m_done) Discard();
}

std::unique_ptr<AtomicFile> AtomicFile::Begin(const fs::path& requested) {
    fs::path target = requested;
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = std::move(resolved);
    }
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        // A device or a pipe: there is nothing to rename over.
        auto stream = FileStream::Create(target);
        if (!stream) {
            DebugCustom::LogError("AtomicFile: cannot open " + target.string() + ": " + SystemError(errno));
            return nullptr;
        }
        return std::unique_ptr<AtomicFile>(new AtomicFile(std::move(target), {}, std::move(stream)));
    }
    const fs::path temporary = TemporaryFor(target);
    auto stream = FileStream::CreateNew(temporary);
    if (!stream) {
        DebugCustom::LogError("AtomicFile: cannot create " + temporary.string() + ": " + SystemError(errno));
        return nullptr;
    }
    // Outside the data folder the replacement keeps the old file's
    // permissions; inside it, every file is its owner's only, also one an
    // older client or another program left open to others.
    if (exists && !InDataFolder(target)) fs::permissions(temporary, static_cast<fs::perms>(info.st_mode & 07777), ec);
    return std::unique_ptr<AtomicFile>(new AtomicFile(std::move(target), temporary, std::move(stream)));
}

bool AtomicFile::Write(const fs::path& target, const std::function<bool(StreamWrapper&)>& write) {
    auto file = Begin(target);
    if (!file) return false;
    bool ok = false;
    try {
        StreamWrapper stream(&file->Stream());
        ok = write(stream);
    } catch (const StreamError& e) {
        DebugCustom::LogError("AtomicFile: writing " + file->Target().string() + " failed: " + e.what());
        return false;
    }
    return ok && file->Commit();
}

bool AtomicFile::Commit() {
    if (m_done) return false;
    m_done = true;
    if (m_temporary.empty()) {
        if (m_stream->Close()) return true;
        DebugCustom::LogError("AtomicFile: writing " + m_target.string() +
                              " failed: " + SystemError(m_stream->Error()));
        return false;
    }
    if (!m_stream->Sync() || !m_stream->Close()) {
        const int error = m_stream->Error();
        Discard();
        DebugCustom::LogError("AtomicFile: writing " + m_target.string() + " failed: " + SystemError(error));
        return false;
    }
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        Discard();
        DebugCustom::LogError("AtomicFile: cannot replace " + m_target.string() + ": " + SystemError(error));
        return false;
    }
    SyncFolder(m_target.parent_path());
    return true;
}

int AtomicFile::RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto writer = TemporaryWriter(name);
        const bool bOldKey = IsOldKeyTemporary(name);
        if ((!writer && !bOldKey) || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        // Another client running on the same folder still writes its own.
        if (writer && (*writer == ::getpid() || !ProcessIsGone(*writer))) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) {
            ++removed;
        } else if (removeError) {
            DebugCustom::LogError("AtomicFile: cannot remove the stale " + it->path().string() + ": " +
                                  removeError.message());
        }
    }
    if (removed > 0)
        DebugCustom::LogWarning("AtomicFile: removed " + std::to_string(removed) + " stale temporary file" +
                                (removed == 1 ? "" : "s") + " of interrupted writes under " + folder.string());
    return removed;
}

bool AtomicFile::MakeOwnerFolders(const fs::path& folder) {
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) return true;
    if (!MakeOwnerFolders(folder.parent_path())) return false;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        DebugCustom::LogError("AtomicFile: cannot make the folder " + folder.string() + ": " + SystemError(errno));
        return false;
    }
    // The umask may take bits away, never add them: 0700 stands.
    return fs::is_directory(folder, ec);
}

void AtomicFile::Discard() {
    if (m_stream) m_stream->Close();
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
}

}  // namespace tolvane
