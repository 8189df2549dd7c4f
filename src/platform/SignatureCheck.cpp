/*
 * Wraps OpenSSL's Ed25519 signing and verifying around keys held as PEM text. Each key is parsed
 * from a memory BIO on every call and freed on return, so nothing is kept between calls.
 * GenerateKeyPair writes the two texts that Sign and Verify read back. Failures come out as false
 * or empty results, not as OpenSSL error codes.
 */
#include "platform/SignatureCheck.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace tolvane::platform {

namespace {

struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// The BIO reads straight from the caller's characters without copying them, so the text must
// outlive it.
std::unique_ptr<BIO, BioFree> MemoryOf(std::string_view text) {
    return std::unique_ptr<BIO, BioFree>(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

// The pointer obtained here leads into the BIO's own buffer, so the bytes are copied out before
// the BIO is freed.
std::string ReadOut(BIO* bio) {
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return n > 0 ? std::string(data, static_cast<size_t>(n)) : std::string();
}

}  // namespace

bool SignatureCheck::Verify(std::string_view publicKeyPem, std::span<const uint8_t> message,
                            std::span<const uint8_t> signature) {
    if (publicKeyPem.empty() || signature.empty()) return false;
    auto bio = MemoryOf(publicKeyPem);
    Key key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    // A PEM public key of another type, such as RSA, parses too and is turned away here.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return false;
    std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
    // Ed25519 does its own hashing, so the digest argument stays null and the message goes through
    // in one call.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // A mismatch gives 0 and other errors may give a negative value, so only exactly 1 counts as
    // valid.
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

SignatureCheck::KeyPair SignatureCheck::GenerateKeyPair() {
    KeyPair pair;
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    // Both texts are still empty at this point, which is how a caller can tell that no key was
    // made.
    if (!key) return pair;
    std::unique_ptr<BIO, BioFree> priv(BIO_new(BIO_s_mem()));
    std::unique_ptr<BIO, BioFree> pub(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    PEM_write_bio_PUBKEY(pub.get(), key.get());
    pair.privateKeyPem = ReadOut(priv.get());
    pair.publicKeyPem = ReadOut(pub.get());
    return pair;
}

std::vector<uint8_t> SignatureCheck::Sign(std::string_view privateKeyPem, std::span<const uint8_t> message) {
    auto bio = MemoryOf(privateKeyPem);
    Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return {};
    size_t length = 0;
    // With a null buffer the call only reports the room needed, 64 bytes for an Ed25519 key; the
    // second call signs.
    if (EVP_DigestSign(ctx.get(), nullptr, &length, message.data(), message.size()) != 1) return {};
    std::vector<uint8_t> signature(length);
    if (EVP_DigestSign(ctx.get(), signature.data(), &length, message.data(), message.size()) != 1) return {};
    signature.resize(length);
    return signature;
}

}  // namespace tolvane::platform
