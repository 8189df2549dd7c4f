#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// The value text of a number: its decimal text enciphered with the data key
// and vector of AESHelper (AES-256 CBC, PKCS#7) and written as Base64. The
// character data file keeps many of its numbers this way, so the form must
// stay exactly as it is: 24 characters for a decimal text of up to 15
// characters, 44 for 16 to 20. The same value always gives the same text.
//
// The legacy value text, found only in old saved forms, is the decimal text
// with every byte XORed with AESHelper's one-byte key.
class SFightCom {
public:
    static std::string Encrypt(int64_t lValue);
    // An absent or empty text gives 0. Throws FormatError for text that is not
    // Base64 or not a decimal int64, CryptographicError when it does not
    // decipher.
    static int64_t Decrypt(std::string_view strValue);
    static std::string Encrypt_old(int64_t lValue);
    // An absent or empty text gives 0; FormatError when it is not a number.
    static int64_t Decrypt_old(std::string_view strValue);
    // The value text of a legacy value text's value.
    static std::string TransitionData(std::string_view strOld) { return Encrypt(Decrypt_old(strOld)); }

    // The non-throwing forms the record readers use: nothing for a text that
    // cannot be read.
    static std::optional<int64_t> TryDecrypt(std::string_view strValue);
    static std::optional<int64_t> TryDecrypt_old(std::string_view strValue);

    // The 32 lower-case hex digits of the MD5 of the value text's bytes,
    // stored beside it.
    static std::string CheckText(std::string_view strValue);
};

}  // namespace tolvane
