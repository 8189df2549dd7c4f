/*
 * Pins the results of the AESHelper ciphers, key stream and scramblers, and of the Base64 codec,
 * against fixed reference values and round trips. The cipher settings are shared by the whole
 * process, so the AESHelper cases run in a fixture that resets them, while the Base64 case needs
 * none. A bool argument picks one of two configured keys; a string argument is the key itself and
 * takes another cipher mode. Failures are told apart by exception type, so malformed text, a bad
 * argument and a failed decryption must stay distinct.
 */
#include "core/AESHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Base64.h"
#include "core/Digest.h"
#include "core/Errors.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

// The iterators do not convert to uint8_t, so the braces pick the range constructor and copy the
// bytes unchanged; "名字" gives six elements.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Every test starts and ends with the built-in settings.
class AESHelperTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetProcessState(); }
    // GoogleTest also calls this after a fatal assertion, so settings installed by a failing test
    // do not reach the next one.
    void TearDown() override { test::ResetProcessState(); }
};

TEST_F(AESHelperTest, DecryptedBytesThatAreNoUtf8BecomeReplacementCharacters) {
    // "a", a stray continuation byte, "é" and a lead byte cut off at the end.
    const std::vector<uint8_t> plain = {0x61, 0x80, 0xC3, 0xA9, 0xE2, 0x82};
    // 0x80 alone turns into one EF BF BD, and the cut-off pair E2 82 into a single one, not two;
    // the valid C3 A9 between them survives.
    const std::string expected = "a\xEF\xBF\xBD\xC3\xA9\xEF\xBF\xBD";
    for (bool forFile : {false, true})
        EXPECT_EQ(AESHelper::AESDecrypt(Base64Encode(AESHelper::AESEncryptBytes(plain, forFile)), forFile), expected);
    const std::string raw(plain.begin(), plain.end());
    EXPECT_EQ(AESHelper::AESDecrypt(AESHelper::AESEncrypt(raw, "key"), "key"), expected);
    EXPECT_EQ(AESHelper::AESDecrypt(AESHelper::AESEncrypt("été", true), true), "été");
}

TEST_F(AESHelperTest, BuiltInKeysGiveTheStandardCipherText) {
    // Reference values from an independent AES-256-CBC implementation under
    // the default keys and vector.
    EXPECT_EQ(AESHelper::AESEncrypt("hello", false), "LT8yG1FzTYAMZ6SVPvLpRw==");
    EXPECT_EQ(AESHelper::AESEncrypt("12345", true), "N/ZrKx78tL78z8spHQBz2g==");
    // Every cipher text is whole 16-byte blocks, so "hello" and the empty text both come out as 24
    // Base64 characters.
    EXPECT_EQ(AESHelper::AESEncrypt("", false), "aAFCoFGlNyHbcMkxgZOL7g==");  // one padding block
    EXPECT_EQ(AESHelper::AESDecrypt("LT8yG1FzTYAMZ6SVPvLpRw==", false), "hello");
    // Each call starts again from the vector.
    EXPECT_EQ(AESHelper::AESEncrypt("hello", false), "LT8yG1FzTYAMZ6SVPvLpRw==");
}

TEST_F(AESHelperTest, RoundTripsUnderEachKeyAndFailsUnderTheOther) {
    // The lengths cover the padding cases: empty text takes one full block, and 100 letters grow
    // to 112 bytes.
    const std::vector<std::string> texts = {"", "9876543210", "名字 and text", std::string(100, 'z'),
                                            "-4611686018427387904"};
    for (bool forFile : {false, true}) {
        for (const std::string& text : texts) {
            const std::string cipher = AESHelper::AESEncrypt(text, forFile);
            EXPECT_EQ(AESHelper::AESDecrypt(cipher, forFile), text);
            // CBC carries no check value, so a wrong key shows only as malformed padding, which
            // about one text in 256 would pass by chance. Keys and texts are fixed, so the result
            // is repeatable, but a newly added text can hit that case.
            EXPECT_THROW(AESHelper::AESDecrypt(cipher, !forFile), CryptographicError) << text << forFile;

            const auto bytes = AESHelper::AESEncryptBytes(Bytes(text), forFile);
            EXPECT_EQ(bytes.size() % 16, 0u);
            EXPECT_EQ(AESHelper::AESDecryptBytes(bytes, forFile), Bytes(text));
            EXPECT_THROW(AESHelper::AESDecryptBytes(bytes, !forFile), CryptographicError);
        }
    }
}

TEST_F(AESHelperTest, DecryptsThePrefixOfAReusedBuffer) {
    std::vector<uint8_t> buffer = AESHelper::AESEncryptBytes(Bytes("table name"), true);
    // Taken before the resize: ten characters encrypt to 16 bytes, and the 240 filler bytes that
    // follow must not be read as cipher text.
    const int32_t length = static_cast<int32_t>(buffer.size());
    buffer.resize(256, 0xCD);
    EXPECT_EQ(AESHelper::AESDecrypToBytes(buffer, length, true, "csv"), Bytes("table name"));
    EXPECT_THROW(AESHelper::AESDecrypToBytes(buffer, 257, true, ""), ArgumentError);
    // 15 lies inside the buffer but is no whole number of blocks, so it fails as cipher text,
    // whereas 257 above fails as an argument.
    EXPECT_THROW(AESHelper::AESDecrypToBytes(buffer, 15, true, ""), CryptographicError);
}

TEST_F(AESHelperTest, BadInputFailsCleanly) {
    EXPECT_THROW(AESHelper::AESDecrypt("not base64!", false), FormatError);
    EXPECT_THROW(AESHelper::AESDecrypt("QUJD", false), CryptographicError);  // 3 bytes
    // Empty input is no encryption of empty text, which would be 16 bytes long.
    EXPECT_THROW(AESHelper::AESDecryptBytes({}, false), CryptographicError);
}

TEST_F(AESHelperTest, DeploymentKeysReplaceTheBuiltInOnes) {
    const std::string builtIn = AESHelper::AESEncrypt("value", true);
    CipherSettings mine;
    mine.fileKey = "another file key of 32 chars ok!";
    mine.dataKey = "short";  // zero-filled to 32 bytes
    // CBC needs a vector of one block, 16 bytes; the nine characters of badVector below are
    // refused.
    mine.vector = "0123456789abcdef";
    AESHelper::SetSettings(mine);
    EXPECT_EQ(AESHelper::GetKeyForFile(), mine.fileKey);
    const std::string own = AESHelper::AESEncrypt("value", true);
    EXPECT_NE(own, builtIn);
    EXPECT_EQ(AESHelper::AESDecrypt(own, true), "value");
    // Passing false selects dataKey, so this shows that the five-character key is usable after
    // filling.
    EXPECT_EQ(AESHelper::AESDecrypt(AESHelper::AESEncrypt("v", false), false), "v");

    AESHelper::SetSettings(CipherSettings{});
    EXPECT_EQ(AESHelper::AESEncrypt("value", true), builtIn);
    EXPECT_THROW(AESHelper::AESDecrypt(own, true), CryptographicError);

    CipherSettings badVector;
    badVector.vector = "too short";
    EXPECT_THROW(AESHelper::SetSettings(badVector), ArgumentError);
    CipherSettings badXor;
    badXor.xorText = "abc";
    EXPECT_THROW(AESHelper::SetSettings(badXor), ArgumentError);
}

TEST_F(AESHelperTest, CallersKeyUsesEcbWithASpacePaddedKey) {
    // Reference: AES-256-ECB under "secret" padded with spaces to 32 bytes.
    EXPECT_EQ(AESHelper::AESEncrypt("hello world", "secret"), "DS8qYlXSuG3x2cLUntZJjj==");
    EXPECT_EQ(AESHelper::AESDecrypt("DS8qYlXSuG3x2cLUntZJjj==", "secret"), "hello world");
    // A string literal converts to bool more readily than to std::string, so both spellings are
    // checked to reach the caller's key.
    EXPECT_EQ(AESHelper::AESEncrypt("hello world", std::string("secret")), "DS8qYlXSuG3x2cLUntZJjj==");
    const std::string longKey(40, 'k');
    // A key over 32 bytes is cut, not refused: 40 letters and their first 32 are the same key.
    EXPECT_EQ(AESHelper::AESDecrypt(AESHelper::AESEncrypt("x", longKey), std::string(32, 'k')), "x");
    EXPECT_THROW(AESHelper::AESDecrypt("DS8qYlXSuG3x2cLUntZJjj==", "other"), CryptographicError);
}

TEST_F(AESHelperTest, ScramblersUndoThemselves) {
    const std::string number = "-1234567890";
    const std::string scrambled = AESHelper::Encrypt(number);
    EXPECT_NE(scrambled, number);
    for (char c : scrambled) EXPECT_LT(static_cast<unsigned char>(c), 0x80);  // stays ASCII
    EXPECT_EQ(AESHelper::Decrypt(scrambled), number);
    // 'A' is 0x41 and becomes 0x40, '@'; 'B' is 0x42 and becomes 0x43, 'C'.
    EXPECT_EQ(AESHelper::Encrypt("AB", uint8_t{0x01}), "@C");

    const std::vector<uint8_t> data = Bytes("some bytes longer than ten");
    const auto once = AESHelper::GetValues(data);
    EXPECT_NE(once, data);
    EXPECT_EQ(once[0] ^ data[0], once[10] ^ data[10]);  // the XOR text repeats every 10
    std::vector<uint8_t> twice = once;
    AESHelper::GetValuesRef(twice);
    EXPECT_EQ(twice, data);

    const auto locked = AESHelper::Encrypt(data, "pw", "salt");
    EXPECT_EQ(AESHelper::Decrypt(locked, "pw", "salt"), data);
    EXPECT_NE(AESHelper::Encrypt(data, "pw", "pepper"), locked);
    const auto byDefault = AESHelper::Encrypt(data, "", "");
    const CipherSettings& s = AESHelper::Settings();
    EXPECT_EQ(byDefault, AESHelper::Encrypt(data, s.defaultPassword, s.defaultSalt));
    EXPECT_EQ(AESHelper::Decrypt(byDefault, "", ""), data);
}

TEST_F(AESHelperTest, KeyStreamFollowsTheLcgRule) {
    // Reference from an independent implementation of: d = SHA-256(pw+salt+pw),
    // state = d[0..3] LE, state = state * 1664525 + 1013904223, all ones -> 0,
    // byte i = (state & 0xFF) ^ d[i % 32].
    const std::string expected = "7fc7f6b0842f9a7018c7ed8dbb17c15f869e19d6c534830f7a0d32185f7754795f27d650e44fbad0";
    // 40 bytes run past the 32-byte digest, so the last eight reuse d[0..7] with later states.
    EXPECT_EQ(ToHexLower(AESHelper::GenerateKeyStream(40, "pw", "salt")), expected);
    EXPECT_TRUE(AESHelper::GenerateKeyStream(0, "pw", "salt").empty());
    EXPECT_THROW(AESHelper::GenerateKeyStream(-1, "pw", "salt"), ArgumentOutOfRangeError);

    EXPECT_EQ(AESHelper::KeyStreamNext(0), 1013904223u);
    // 1664525 + 1013904223 = 1015568748; larger products wrap at 32 bits.
    EXPECT_EQ(AESHelper::KeyStreamNext(1), 1015568748u);
    EXPECT_EQ(AESHelper::KeyStreamNext(0x26F5B720u), 0u);  // would be all ones
}

TEST(Base64, StandardAlphabetPaddingAndBlanks) {
    EXPECT_EQ(Base64Encode(Bytes("")), "");
    EXPECT_EQ(Base64Encode(Bytes("f")), "Zg==");
    EXPECT_EQ(Base64Encode(Bytes("fo")), "Zm8=");
    EXPECT_EQ(Base64Encode(Bytes("foo")), "Zm9v");
    // These bytes split into the six-bit values 62, 63 and 60, covering both symbols in which the
    // URL alphabet differs.
    EXPECT_EQ(Base64Encode(std::vector<uint8_t>{0xFB, 0xFF}), "+/8=");
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), Bytes("foobar"));
    EXPECT_EQ(Base64Decode(" Zg== "), Bytes("f"));
    EXPECT_EQ(Base64Decode(""), Bytes(""));
    // In order: a missing pad, a lone character with only six bits, data after a pad, a leading
    // pad, a foreign character and the URL alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "=Zg=", "Zm9v!A==", "Zm-v"})
        EXPECT_THROW(Base64Decode(bad), FormatError) << bad;
}

}  // namespace
}  // namespace tolvane
