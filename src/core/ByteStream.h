#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace tolvane {

// A write that cannot be carried out: a fixed buffer that would have to grow,
// or a file that refuses the bytes.
struct StreamError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A seekable stream of bytes: the files and memory buffers that the binary
// readers and writers work on.
class IByteStream {
public:
    virtual ~IByteStream() = default;
    virtual int64_t Length() const = 0;
    virtual int64_t Position() const = 0;
    // Any position from 0 up is allowed; past the end, reads deliver nothing
    // and a write first fills the gap with zeros.
    virtual void SetPosition(int64_t position) = 0;
    // Reads up to buffer.size() bytes at the position and returns how many
    // arrived: fewer at the end of the stream, 0 after it.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    // Writes every byte at the position, or throws StreamError (a memory
    // stream then has written none of them).
    virtual void Write(std::span<const uint8_t> bytes) = 0;
    // Ends the stream. False when bytes written to it could not be kept (a
    // file whose buffered tail the device refused): a writer must not report
    // success before this has succeeded.
    virtual bool Close() { return true; }
};

// Bytes in memory: either a buffer of its own that grows as it is written,
// or a caller's buffer used in place, whose length is fixed.
class MemoryStream final : public IByteStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::span<uint8_t> fixedBuffer) : m_fixed(fixedBuffer), m_isFixed(true) {}

    int64_t Length() const override { return static_cast<int64_t>(Data().size()); }
    int64_t Position() const override { return m_position; }
    void SetPosition(int64_t position) override;
    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;

    std::span<const uint8_t> Data() const {
        return m_isFixed ? std::span<const uint8_t>(m_fixed) : std::span<const uint8_t>(m_owned);
    }
    std::vector<uint8_t> ToArray() const { return {Data().begin(), Data().end()}; }

private:
    std::vector<uint8_t> m_owned;
    std::span<uint8_t> m_fixed;
    bool m_isFixed = false;
    int64_t m_position = 0;
};

}  // namespace tolvane
