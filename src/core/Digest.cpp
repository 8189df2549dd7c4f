/*
 * Computes MD5, SHA-1 and SHA-256 digests through OpenSSL's EVP interface and writes bytes as hex
 * text. A digest is built by construction, then any number of updates, then one final call; the
 * static helpers run that whole sequence for a single span. A failing library call becomes a
 * std::runtime_error.
 */
#include "core/Digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace tolvane {

// Owns the EVP context. If the constructor throws, the already built m_ctx member still frees it,
// and EVP_MD_CTX_free accepts null.
struct Digest::Context {
    EVP_MD_CTX* ctx = nullptr;
    ~Context() { EVP_MD_CTX_free(ctx); }
};

namespace {

const EVP_MD* Algorithm(DigestKind kind) {
    switch (kind) {
        case DigestKind::Md5: return EVP_md5();
        case DigestKind::Sha1: return EVP_sha1();
        case DigestKind::Sha256: return EVP_sha256();
    }
    return nullptr;
}

template <size_t N>
std::array<uint8_t, N> OneShot(DigestKind kind, std::span<const uint8_t> bytes) {
    Digest d(kind);
    d.Update(bytes);
    const std::vector<uint8_t> v = d.Final();
    std::array<uint8_t, N> out{};
    // N must not exceed the digest's length; the callers pair 16, 20 and 32 with their algorithms.
    std::copy_n(v.begin(), N, out.begin());
    return out;
}

std::string ToHex(std::span<const uint8_t> bytes, const char* digits) {
    std::string s(bytes.size() * 2, '0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // High nibble first: 0x3A gives '3', then 'a' or 'A'.
        s[2 * i] = digits[bytes[i] >> 4];
        s[2 * i + 1] = digits[bytes[i] & 0xF];
    }
    return s;
}

}  // namespace

Digest::Digest(DigestKind kind) : m_ctx(std::make_unique<Context>()) {
    m_ctx->ctx = EVP_MD_CTX_new();
    if (!m_ctx->ctx || EVP_DigestInit_ex(m_ctx->ctx, Algorithm(kind), nullptr) != 1)
        throw std::runtime_error("digest: cannot create the hasher");
}

Digest::~Digest() = default;

void Digest::Update(std::span<const uint8_t> bytes) {
    // An empty span may hold a null pointer, so it skips the library and leaves the digest
    // unchanged.
    if (!bytes.empty() && EVP_DigestUpdate(m_ctx->ctx, bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("digest: update failed");
}

std::vector<uint8_t> Digest::Final() {
    // Sized for the largest digest the library produces, then cut to the length reported in n.
    std::vector<uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int n = 0;
    if (EVP_DigestFinal_ex(m_ctx->ctx, out.data(), &n) != 1) throw std::runtime_error("digest: final failed");
    out.resize(n);
    return out;
}

std::array<uint8_t, 16> Digest::Md5(std::span<const uint8_t> bytes) { return OneShot<16>(DigestKind::Md5, bytes); }
std::array<uint8_t, 20> Digest::Sha1(std::span<const uint8_t> bytes) { return OneShot<20>(DigestKind::Sha1, bytes); }
std::array<uint8_t, 32> Digest::Sha256(std::span<const uint8_t> bytes) {
    return OneShot<32>(DigestKind::Sha256, bytes);
}

std::string ToHexLower(std::span<const uint8_t> bytes) { return ToHex(bytes, "0123456789abcdef"); }
std::string ToHexUpper(std::span<const uint8_t> bytes) { return ToHex(bytes, "0123456789ABCDEF"); }

}  // namespace tolvane
