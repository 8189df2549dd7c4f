#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <span>
#include <string>
#include <string_view>

namespace tolvane {

// Digests of files, bytes, streams and texts as hex text: lower case, two
// digits per byte, except GetMD5_16, which is upper case.
class HashHelper {
public:
    // The file's digest; the empty text when there is no such file. A read
    // error throws std::runtime_error (the file is closed either way).
    static std::string ComputeMD5(const std::filesystem::path& fileName);
    static std::string ComputeSHA1(const std::filesystem::path& fileName);
    // 8 digits, most significant byte first.
    static std::string ComputeCRC32(const std::filesystem::path& fileName);

    // The MD5 of the text's UTF-8 bytes; empty for an empty text.
    static std::string GetMD5(std::string_view strData);
    // Logs "SaveData Error" and gives the empty text when no hasher can be made.
    static std::string GetMD5(std::span<const uint8_t> byData);
    // The MD5 of the stream from its position to its end.
    static std::string GetMD5(std::istream& stream);
    // The MD5 of the text's bytes in the named encoding: "utf-8" (or "utf8"),
    // "us-ascii" (or "ascii"; other characters become '?'), "utf-16" (or
    // "unicode", little-endian) and "utf-16BE" (or "unicodeFFFE"), in any case.
    // ArgumentError for another name.
    static std::string GetMD5_32(std::string_view s, std::string_view _input_charset);
    // Bytes 4 to 11 of the MD5 of the text's UTF-8 bytes, 16 upper-case digits.
    static std::string GetMD5_16(std::string_view s);
};

}  // namespace tolvane
