#include "core/ByteStream.h"
#include "core/FileStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace tolvane {

void MemoryStream::SetPosition(int64_t position) { m_position = std::max<int64_t>(position, 0); }

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
    const auto data = Data();
    if (m_position >= static_cast<int64_t>(data.size())) return 0;
    const size_t n = std::min(buffer.size(), data.size() - static_cast<size_t>(m_position));
    if (n) std::memcpy(buffer.data(), data.data() + m_position, n);
    m_position += static_cast<int64_t>(n);
    return n;
}

void MemoryStream::Write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    const size_t end = static_cast<size_t>(m_position) + bytes.size();
    if (m_isFixed) {
        if (end > m_fixed.size()) throw StreamError("Memory stream is not expandable.");
        std::memcpy(m_fixed.data() + m_position, bytes.data(), bytes.size());
    } else {
        // Overwrite what lies under the position, append the rest.
        const size_t position = static_cast<size_t>(m_position);
        if (position > m_owned.size()) m_owned.resize(position);
        const size_t overlap = std::min(bytes.size(), m_owned.size() - position);
        if (overlap) std::memcpy(m_owned.data() + position, bytes.data(), overlap);
        m_owned.insert(m_owned.end(), bytes.begin() + static_cast<std::ptrdiff_t>(overlap), bytes.end());
    }
    m_position = static_cast<int64_t>(end);
}

FileStream::FileStream(std::FILE* file, std::filesystem::path path, int64_t length)
    : m_file(file), m_path(std::move(path)), m_length(length) {}

FileStream::~FileStream() { Close(); }

std::unique_ptr<FileStream> FileStream::OpenRead(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    int64_t length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = ftello(file);
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    return std::unique_ptr<FileStream>(new FileStream(file, path, length));
}

std::unique_ptr<FileStream> FileStream::Create(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    if (!file) return nullptr;
    return std::unique_ptr<FileStream>(new FileStream(file, path, 0));
}

std::unique_ptr<FileStream> FileStream::CreateNew(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "w+b");
    if (!file) {
        ::close(fd);
        ::unlink(path.c_str());
        return nullptr;
    }
    return std::unique_ptr<FileStream>(new FileStream(file, path, 0));
}

void FileStream::SetPosition(int64_t position) { m_position = std::max<int64_t>(position, 0); }

bool FileStream::SyncFor(LastOp op) {
    if (!m_file) return false;
    if (m_filePosition != m_position || (m_lastOp != op && m_lastOp != LastOp::None)) {
        if (fseeko(m_file, m_position, SEEK_SET) != 0) return false;
        m_filePosition = m_position;
    }
    m_lastOp = op;
    return true;
}

size_t FileStream::Read(std::span<uint8_t> buffer) {
    if (buffer.empty() || m_position >= m_length || !SyncFor(LastOp::Read)) return 0;
    const size_t n = std::fread(buffer.data(), 1, buffer.size(), m_file);
    m_position += static_cast<int64_t>(n);
    m_filePosition = m_position;
    return n;
}

void FileStream::Write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    if (!SyncFor(LastOp::Write)) {
        Fail();
        throw StreamError("Cannot write to " + m_path.string());
    }
    const size_t n = std::fwrite(bytes.data(), 1, bytes.size(), m_file);
    m_position += static_cast<int64_t>(n);
    m_filePosition = m_position;
    m_length = std::max(m_length, m_position);
    if (n != bytes.size()) {
        Fail();
        throw StreamError("Cannot write to " + m_path.string() + ": " + std::strerror(errno));
    }
}

bool FileStream::Sync() {
    if (!m_file) return false;
    if (std::fflush(m_file) != 0 || ::fsync(::fileno(m_file)) != 0) Fail();
    return !m_failed;
}

bool FileStream::Close() {
    if (m_file) {
        // fclose flushes the buffered tail: a full device or an I/O error
        // that the earlier writes did not see shows here.
        if (std::fclose(m_file) != 0) Fail();
        m_file = nullptr;
    }
    return !m_failed;
}

}  // namespace tolvane
