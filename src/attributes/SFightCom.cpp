/*
 * Turns numbers into enciphered text and back by joining decimal formatting to AESHelper. The
 * throwing functions do the work, and the Try forms call them and turn a failed read into nullopt.
 */
#include "attributes/SFightCom.h"

#include <span>

#include "core/AESHelper.h"
#include "core/CMD5DLL.h"
#include "core/Errors.h"
#include "core/NumberText.h"

namespace tolvane {

namespace {

// Throws instead of returning 0 on bad text, so a text that deciphers to something other than a
// number reaches the Try forms as a failure and is not taken for a held 0.
int64_t ParseDecimal(std::string_view text) {
    int64_t value = 0;
    if (!TryParseInt64(text, value)) throw FormatError("Input string was not in a correct format.");
    return value;
}

}  // namespace

std::string SFightCom::Encrypt(int64_t lValue) { return AESHelper::AESEncrypt(IntToString(lValue), false); }

int64_t SFightCom::Decrypt(std::string_view strValue) {
    if (strValue.empty()) return 0;
    return ParseDecimal(AESHelper::AESDecrypt(strValue, false));
}

std::string SFightCom::Encrypt_old(int64_t lValue) { return AESHelper::Encrypt(IntToString(lValue)); }

int64_t SFightCom::Decrypt_old(std::string_view strValue) {
    if (strValue.empty()) return 0;
    return ParseDecimal(AESHelper::Decrypt(strValue));
}

std::optional<int64_t> SFightCom::TryDecrypt(std::string_view strValue) {
    try {
        return Decrypt(strValue);
    } catch (const FormatError&) {
    } catch (const CryptographicError&) {
    }
    return std::nullopt;
}

// FormatError is the one failure turned into nullopt here; any other exception passes on to the
// caller.
std::optional<int64_t> SFightCom::TryDecrypt_old(std::string_view strValue) {
    try {
        return Decrypt_old(strValue);
    } catch (const FormatError&) {
    }
    return std::nullopt;
}

std::string SFightCom::CheckText(std::string_view strValue) {
    std::string out;
    CMD5DLL::GetMD5(std::span(reinterpret_cast<const uint8_t*>(strValue.data()), strValue.size()), out);
    return out;
}

}  // namespace tolvane
