#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The digest functions of the cryptography library, and their hex text.
enum class DigestKind { Md5, Sha1, Sha256 };

// An incremental digest. Construction throws std::runtime_error when the
// library cannot make the hasher.
class Digest {
public:
    explicit Digest(DigestKind kind);
    ~Digest();
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;

    void Update(std::span<const uint8_t> bytes);
    // The digest of everything given; the object is spent afterwards.
    std::vector<uint8_t> Final();

    static std::array<uint8_t, 16> Md5(std::span<const uint8_t> bytes);
    static std::array<uint8_t, 20> Sha1(std::span<const uint8_t> bytes);
    static std::array<uint8_t, 32> Sha256(std::span<const uint8_t> bytes);

private:
    struct Context;
    std::unique_ptr<Context> m_ctx;
};

// Two digits per byte, in byte order.
std::string ToHexLower(std::span<const uint8_t> bytes);
std::string ToHexUpper(std::span<const uint8_t> bytes);

// A text's bytes as a byte span (texts are held as UTF-8).
inline std::span<const uint8_t> TextBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace tolvane
