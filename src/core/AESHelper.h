#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/CipherSettings.h"

namespace tolvane {

// A failed decryption: wrong key or vector, damaged bytes, bad padding, or a
// length that is not a whole number of blocks.
struct CryptographicError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// AES-256 with PKCS#7 padding over one whole message per call.
class AesTransform {
public:
    enum class Mode { Cbc, Ecb };
    // The key is exactly 32 bytes; the vector (CBC only) exactly 16.
    AesTransform(Mode mode, bool encrypt, std::span<const uint8_t, 32> key, std::span<const uint8_t> iv);
    ~AesTransform();
    AesTransform(const AesTransform&) = delete;
    AesTransform& operator=(const AesTransform&) = delete;

    // Each call starts again from the vector, so equal inputs give equal
    // outputs. Throws CryptographicError when a decryption fails.
    std::vector<uint8_t> TransformFinalBlock(std::span<const uint8_t> input);

private:
    struct Context;
    std::unique_ptr<Context> m_ctx;
    bool m_encrypt;
};

// Every cipher and scrambler of the client. The flag bCanChange (bForFile)
// selects the file key when true and the data key when false; both share the
// settings' vector. Main thread only: the transforms are shared, not locked.
class AESHelper {
public:
    // --- settings -----------------------------------------------------------
    static const CipherSettings& Settings();
    // Replaces the keys and constants (and drops the cached transforms).
    // ArgumentError when the vector is not 16 bytes or the XOR text not 10.
    static void SetSettings(CipherSettings settings);
    static const std::string& GetKey() { return Settings().dataKey; }
    static const std::string& GetKeyForFile() { return Settings().fileKey; }
    static const std::string& GetVector() { return Settings().vector; }
    static const std::string& GetValue() { return Settings().xorText; }

    // --- AES-256 CBC under the built-in keys --------------------------------
    // The UTF-8 bytes of text, encrypted, as Base64.
    static std::string AESEncrypt(std::string_view text, bool bCanChange);
    // Base64 text decrypted back to text; bytes that are no UTF-8 read as
    // U+FFFD. FormatError for bad Base64, CryptographicError when decryption
    // fails.
    static std::string AESDecrypt(std::string_view text, bool bCanChange);
    static std::vector<uint8_t> AESEncryptBytes(std::span<const uint8_t> plainText, bool bCanChange);
    static std::vector<uint8_t> AESDecryptBytes(std::span<const uint8_t> encryptedData, bool bCanChange);
    // Decrypts the first iLength bytes of a (possibly longer, reused) buffer;
    // info is only a caller's label. ArgumentError when iLength is negative or
    // beyond the buffer.
    static std::vector<uint8_t> AESDecrypToBytes(std::span<const uint8_t> encryptedData, int32_t iLength,
                                                 bool bCanChange, std::string_view info);
    static AesTransform& GetEncryptor(bool bForFile);
    static AesTransform& GetDecryptor(bool bForFile);

    // --- AES-256 ECB under a caller's key -----------------------------------
    // The key is Key padded with spaces to 32 characters, its UTF-8 bytes cut to
    // 32. Encrypt gives Base64; decrypt takes it and gives the text back
    // (bytes that are no UTF-8 as U+FFFD).
    static std::string AESEncrypt(std::string_view Data, std::string_view Key);
    static std::string AESEncrypt(std::string_view Data, const char* Key) {
        return AESEncrypt(Data, std::string_view(Key));
    }
    static std::string AESDecrypt(std::string_view Data, std::string_view Key);
    static std::string AESDecrypt(std::string_view Data, const char* Key) {
        return AESDecrypt(Data, std::string_view(Key));
    }

    // --- scramblers ---------------------------------------------------------
    // Every byte XOR the settings' one-byte key; the two are one operation.
    static std::string Encrypt(std::string_view strData);
    static std::string Decrypt(std::string_view strData);
    // The same with the given byte.
    static std::string Encrypt(std::string_view strData, uint8_t key);
    // Byte i XOR character (i mod 10) of the XOR text; applying it twice gives
    // the bytes back.
    static std::vector<uint8_t> GetValues(std::span<const uint8_t> data);
    static void GetValuesRef(std::span<uint8_t> data);
    // Byte i XOR byte i of GenerateKeyStream; an empty password or salt is
    // replaced by the settings' default. Decrypt is the same operation.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::string_view newPassword,
                                        std::string_view newSalt);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> data, std::string_view newPassword,
                                        std::string_view newSalt);
    // d = SHA-256(password + salt + password); state = d[0..3] little-endian;
    // per byte: state = state * 1664525 + 1013904223 (mod 2^32), all ones
    // becoming 0; byte i = (state mod 256) XOR d[i mod 32].
    // ArgumentOutOfRangeError for a negative length.
    static std::vector<uint8_t> GenerateKeyStream(int32_t length, std::string_view password, std::string_view salt);
    // One step of the key stream's state.
    static uint32_t KeyStreamNext(uint32_t state) {
        state = state * 1664525u + 1013904223u;
        return state == 0xFFFFFFFFu ? 0u : state;
    }
};

}  // namespace tolvane
