#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

#include "core/ByteStream.h"

namespace tolvane {

// A file on disk.
class FileStream final : public IByteStream {
public:
    // Opens an existing regular file for reading; null when it cannot be opened.
    static std::unique_ptr<FileStream> OpenRead(const std::filesystem::path& path);
    // Creates the file, or empties an existing one, for reading and writing;
    // null when that fails. A file that replaces an older one is written
    // through AtomicFile instead, so that a failed write keeps the old one.
    static std::unique_ptr<FileStream> Create(const std::filesystem::path& path);
    // Creates a file that must not exist yet, readable and writable by its
    // owner only; null when it exists or cannot be made.
    static std::unique_ptr<FileStream> CreateNew(const std::filesystem::path& path);

    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    int64_t Length() const override { return m_length; }
    int64_t Position() const override { return m_position; }
    void SetPosition(int64_t position) override;
    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;
    // Hands every buffered byte to the system and waits until the device
    // holds them (fsync). False when either step fails; the stream then counts
    // as failed.
    bool Sync();
    // Flushes and closes; later reads deliver nothing and writes fail. False
    // when a write, the flush or the close failed at any time (a full disk
    // often shows only here); a second call repeats the first one's answer.
    bool Close() override;
    // The system's error number of the first failure; 0 without one.
    int Error() const { return m_error; }

private:
    enum class LastOp { None, Read, Write };
    FileStream(std::FILE* file, std::filesystem::path path, int64_t length);
    // Puts the C stream where this stream's position is, as C requires
    // between a read and a write.
    bool SyncFor(LastOp op);

    std::FILE* m_file;
    std::filesystem::path m_path;
    int64_t m_length;
    int64_t m_position = 0;
    int64_t m_filePosition = 0;
    LastOp m_lastOp = LastOp::None;
    bool m_failed = false;
    int m_error = 0;
    void Fail() {
        if (!m_failed) m_error = errno;
        m_failed = true;
    }
};

}  // namespace tolvane
