/*
 * Encrypts and decrypts text and byte buffers, either with AES-256 through OpenSSL or by XOR
 * against one byte, a repeating text or a generated stream. One process-wide State holds the
 * settings and up to four CBC transforms, made on first use for the data key and the file key in
 * each direction. SetSettings drops those transforms, so the next call picks up the new keys.
 * Overloads that take a Key build an ECB transform for that call alone. The cached transforms
 * carry cipher state and no lock is taken here, so calls sharing one must not overlap.
 */
#include "core/AESHelper.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "core/Base64.h"
#include "core/Digest.h"
#include "core/Errors.h"
#include "core/StringHelper.h"
#include "core/Utf16Text.h"
#include "platform/ProcessState.h"

namespace tolvane {

// Owns the OpenSSL context. EVP_CIPHER_CTX_free accepts null, so this also cleans up when the
// constructor throws before the context is made.
struct AesTransform::Context {
    EVP_CIPHER_CTX* ctx = nullptr;
    std::array<uint8_t, 16> iv{};
    bool hasIv = false;
    ~Context() { EVP_CIPHER_CTX_free(ctx); }
};

AesTransform::AesTransform(Mode mode, bool encrypt, std::span<const uint8_t, 32> key, std::span<const uint8_t> iv)
    : m_ctx(std::make_unique<Context>()), m_encrypt(encrypt) {
    if (mode == Mode::Cbc) {
        // Only CBC uses the vector; in ECB mode the argument is ignored and hasIv stays false.
        if (iv.size() != 16) throw ArgumentError("AES: the vector must be 16 bytes");
        std::copy(iv.begin(), iv.end(), m_ctx->iv.begin());
        m_ctx->hasIv = true;
    }
    m_ctx->ctx = EVP_CIPHER_CTX_new();
    const EVP_CIPHER* cipher = mode == Mode::Cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    // The key schedule is set up once here; each message then restarts from
    // the vector.
    if (!m_ctx->ctx || EVP_CipherInit_ex2(m_ctx->ctx, cipher, key.data(), nullptr, encrypt ? 1 : 0, nullptr) != 1)
        throw std::runtime_error("AES: cannot create the cipher");
}

// Defined here because the unique_ptr needs the complete Context to destroy it.
AesTransform::~AesTransform() = default;

std::vector<uint8_t> AesTransform::TransformFinalBlock(std::span<const uint8_t> input) {
    EVP_CIPHER_CTX* ctx = m_ctx->ctx;
    // Null for cipher and key keeps the prepared key schedule; only the vector is set again.
    // Without this restart a CBC message would chain on from the previous one.
    if (EVP_CipherInit_ex2(ctx, nullptr, nullptr, m_ctx->hasIv ? m_ctx->iv.data() : nullptr, m_encrypt ? 1 : 0,
                           nullptr) != 1)
        throw CryptographicError("AES: cannot restart the cipher");
    // Encryption pads the input itself, so only decryption needs whole blocks. Empty input passes
    // this check but fails at the final step, which expects a padding block.
    if (!m_encrypt && input.size() % 16 != 0) throw CryptographicError("AES: the data is not a whole number of blocks");
    // Padding adds 1 to 16 bytes: 20 bytes in give 32 out, and 16 in also give 32. The spare 16
    // bytes cover the largest case, and the resize at the end cuts off the rest.
    std::vector<uint8_t> out(input.size() + 16);
    size_t produced = 0;
    for (size_t at = 0; at < input.size();) {
        // OpenSSL takes the length as an int, so larger input goes through in pieces; the margin
        // of 32 keeps the written count within an int when a held block comes out as well.
        const size_t n = std::min<size_t>(input.size() - at, INT_MAX - 32);
        int written = 0;
        if (EVP_CipherUpdate(ctx, out.data() + produced, &written, input.data() + at, static_cast<int>(n)) != 1)
            throw CryptographicError("AES: the data cannot be transformed");
        produced += static_cast<size_t>(written);
        at += n;
    }
    int written = 0;
    if (EVP_CipherFinal_ex(ctx, out.data() + produced, &written) != 1)
        throw CryptographicError("AES: padding is invalid and cannot be removed");
    produced += static_cast<size_t>(written);
    out.resize(produced);
    return out;
}

namespace {

struct State {
    CipherSettings settings;
    // Made on first use: [0] data key, [1] file key.
    std::unique_ptr<AesTransform> encryptors[2];
    std::unique_ptr<AesTransform> decryptors[2];
};

// The state is constructed at the first call, so it is ready even for a caller that runs during
// static initialisation.
State& GetState() {
    static State state;
    return state;
}

// The key text's UTF-8 bytes in a 32-byte array: a shorter key leaves zero
// bytes at the end, a longer one is cut.
std::array<uint8_t, 32> KeyBytes(std::string_view keyText) {
    std::array<uint8_t, 32> key{};
    std::copy_n(keyText.begin(), std::min<size_t>(keyText.size(), 32), key.begin());
    return key;
}

// The two flags are read only while the slot is empty, so the caller must pass the slot that
// belongs to them; a filled slot is returned as it is.
AesTransform& Cached(std::unique_ptr<AesTransform>& slot, bool encrypt, bool bForFile) {
    if (!slot) {
        const CipherSettings& s = GetState().settings;
        const auto key = KeyBytes(bForFile ? s.fileKey : s.dataKey);
        slot = std::make_unique<AesTransform>(AesTransform::Mode::Cbc, encrypt, key, TextBytes(s.vector));
    }
    return *slot;
}

// Decrypted bytes become text the way every text read from bytes does, so a
// wrong key or damaged data never hands malformed UTF-8 on (to the JSON
// writer, a log line or a table name): such bytes read as U+FFFD.
std::string AsText(const std::vector<uint8_t>& bytes) { return StringHelper::BytesToString(bytes); }

std::array<uint8_t, 32> CallerKeyBytes(std::string_view Key) {
    std::string padded(Key);
    // Padding counts UTF-16 units, while KeyBytes cuts by UTF-8 bytes. Ten ASCII letters get 22
    // spaces and fill 32 bytes exactly; ten three-byte characters also get 22, and the resulting
    // 52 bytes are cut to the 30 of the text and 2 spaces.
    const int32_t units = Utf16Length(Key);
    if (units < 32) padded.append(static_cast<size_t>(32 - units), ' ');
    return KeyBytes(padded);
}

// XOR undoes itself, so one function serves both directions: 0x41 with key 0x20 gives 0x61, and a
// second pass gives 0x41 again.
std::string XorEach(std::string_view strData, uint8_t key) {
    std::string out(strData);
    for (char& c : out) c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
    return out;
}

}  // namespace

const CipherSettings& AESHelper::Settings() { return GetState().settings; }

void AESHelper::SetSettings(CipherSettings settings) {
    // Both checks come before any change, so a refused call leaves the settings and transforms in
    // place. CBC needs the 16 bytes, and GetValuesRef indexes the XOR text modulo 10.
    if (settings.vector.size() != 16) throw ArgumentError("AESHelper: the vector must be 16 bytes");
    if (settings.xorText.size() != 10) throw ArgumentError("AESHelper: the XOR text must be 10 characters");
    State& state = GetState();
    state.settings = std::move(settings);
    // References obtained earlier from GetEncryptor or GetDecryptor dangle after this; fetch them
    // anew for each use.
    for (auto& t : state.encryptors) t.reset();
    for (auto& t : state.decryptors) t.reset();
}

AesTransform& AESHelper::GetEncryptor(bool bForFile) {
    return Cached(GetState().encryptors[bForFile ? 1 : 0], true, bForFile);
}

AesTransform& AESHelper::GetDecryptor(bool bForFile) {
    return Cached(GetState().decryptors[bForFile ? 1 : 0], false, bForFile);
}

// bCanChange chooses the key: true takes the file key, false the data key. Decryption must pass
// the same value.
std::string AESHelper::AESEncrypt(std::string_view text, bool bCanChange) {
    return Base64Encode(GetEncryptor(bCanChange).TransformFinalBlock(TextBytes(text)));
}

std::string AESHelper::AESDecrypt(std::string_view text, bool bCanChange) {
    return AsText(GetDecryptor(bCanChange).TransformFinalBlock(Base64Decode(text)));
}

std::vector<uint8_t> AESHelper::AESEncryptBytes(std::span<const uint8_t> plainText, bool bCanChange) {
    return GetEncryptor(bCanChange).TransformFinalBlock(plainText);
}

std::vector<uint8_t> AESHelper::AESDecryptBytes(std::span<const uint8_t> encryptedData, bool bCanChange) {
    return GetDecryptor(bCanChange).TransformFinalBlock(encryptedData);
}

std::vector<uint8_t> AESHelper::AESDecrypToBytes(std::span<const uint8_t> encryptedData, int32_t iLength,
                                                 bool bCanChange, std::string_view info) {
    (void)info;
    // Only the first iLength bytes are decrypted, so the buffer may be longer than its content.
    // The length must still be whole blocks: 48 of a 64-byte buffer is accepted, 50 throws
    // CryptographicError.
    if (iLength < 0 || static_cast<size_t>(iLength) > encryptedData.size())
        throw ArgumentError("AESDecrypToBytes: length outside the buffer");
    return GetDecryptor(bCanChange).TransformFinalBlock(encryptedData.first(static_cast<size_t>(iLength)));
}

std::string AESHelper::AESEncrypt(std::string_view Data, std::string_view Key) {
    AesTransform t(AesTransform::Mode::Ecb, true, CallerKeyBytes(Key), {});
    return Base64Encode(t.TransformFinalBlock(TextBytes(Data)));
}

std::string AESHelper::AESDecrypt(std::string_view Data, std::string_view Key) {
    AesTransform t(AesTransform::Mode::Ecb, false, CallerKeyBytes(Key), {});
    return AsText(t.TransformFinalBlock(Base64Decode(Data)));
}

std::string AESHelper::Encrypt(std::string_view strData) { return XorEach(strData, Settings().keyEx); }
std::string AESHelper::Decrypt(std::string_view strData) { return XorEach(strData, Settings().keyEx); }
std::string AESHelper::Encrypt(std::string_view strData, uint8_t key) { return XorEach(strData, key); }

std::vector<uint8_t> AESHelper::GetValues(std::span<const uint8_t> data) {
    std::vector<uint8_t> out(data.begin(), data.end());
    GetValuesRef(out);
    return out;
}

void AESHelper::GetValuesRef(std::span<uint8_t> data) {
    const std::string& x = Settings().xorText;
    // The text repeats every 10 bytes, so byte 25 is combined with character 5. Running it twice
    // restores the data.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(data[i] ^ static_cast<uint8_t>(x[i % 10]));
}

std::vector<uint8_t> AESHelper::Encrypt(std::span<const uint8_t> data, std::string_view newPassword,
                                        std::string_view newSalt) {
    const CipherSettings& s = Settings();
    // Password and salt fall back to their defaults independently, so a caller may replace just
    // one.
    const std::string_view password = newPassword.empty() ? std::string_view(s.defaultPassword) : newPassword;
    const std::string_view salt = newSalt.empty() ? std::string_view(s.defaultSalt) : newSalt;
    std::vector<uint8_t> out = GenerateKeyStream(static_cast<int32_t>(data.size()), password, salt);
    // The key stream doubles as the output buffer, with the data mixed into it in place.
    for (size_t i = 0; i < data.size(); ++i) out[i] ^= data[i];
    return out;
}

std::vector<uint8_t> AESHelper::Decrypt(std::span<const uint8_t> data, std::string_view newPassword,
                                        std::string_view newSalt) {
    // The same password and salt give the same stream, and XOR with it a second time brings the
    // data back.
    return Encrypt(data, newPassword, newSalt);
}

std::vector<uint8_t> AESHelper::GenerateKeyStream(int32_t length, std::string_view password, std::string_view salt) {
    if (length < 0) throw ArgumentOutOfRangeError("GenerateKeyStream: negative length");
    std::string material;
    material.reserve(password.size() * 2 + salt.size());
    material.append(password).append(salt).append(password);
    const auto d = Digest::Sha256(TextBytes(material));
    // The first four digest bytes seed the generator, lowest byte first: 01 02 03 04 gives
    // 0x04030201. The shifts make this the same on any host byte order.
    uint32_t state = static_cast<uint32_t>(d[0]) | static_cast<uint32_t>(d[1]) << 8 |
                     static_cast<uint32_t>(d[2]) << 16 | static_cast<uint32_t>(d[3]) << 24;
    std::vector<uint8_t> stream(static_cast<size_t>(length));
    for (size_t i = 0; i < stream.size(); ++i) {
        // The state advances before each byte is taken, so the seed itself is not used directly.
        // Its low byte is then mixed with the digest, which repeats every 32 bytes.
        state = KeyStreamNext(state);
        stream[i] = static_cast<uint8_t>((state & 0xFFu) ^ d[i % 32]);
    }
    return stream;
}

namespace {
// The constant exists so that the registration runs at static initialisation. Going through
// SetSettings makes a process reset drop the cached transforms along with the settings.
const bool kResetAESHelper = platform::RegisterProcessReset([] { AESHelper::SetSettings(CipherSettings{}); });
}  // namespace

}  // namespace tolvane
