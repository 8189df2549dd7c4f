/*
 * Turns files, streams, byte spans and texts into hex digests. File calls check that the path is a
 * regular file, then push it through ReadAll in chunks into a Digest or a Crc32, so memory use
 * doesn't grow with the file. Text calls first become bytes, through TextBytes or Encode, and are
 * hashed in one go. No state is kept between calls.
 */
#include "core/HashHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "core/Crc32.h"
#include "core/DebugCustom.h"
#include "core/Digest.h"
#include "core/Errors.h"
#include "core/Utf16Text.h"

namespace tolvane {

namespace {

// Feeds the whole stream to `consume` in chunks; false when reading failed.
template <class Consume>
bool ReadAll(std::istream& in, Consume&& consume) {
    std::array<char, 64 * 1024> buffer;
    // The last, short read sets both the eof and fail bits, yet gcount still reports its bytes, so
    // the tail is consumed before the loop ends: 100000 bytes arrive as 65536 and then 34464.
    while (in) {
        in.read(buffer.data(), buffer.size());
        const std::streamsize got = in.gcount();
        if (got > 0)
            consume(
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(buffer.data()), static_cast<size_t>(got)));
    }
    // The fail bit is normal at the end of input, so only eof without bad counts as success. An
    // empty stream succeeds with no chunk consumed.
    return in.eof() && !in.bad();
}

bool IsFile(const std::filesystem::path& fileName) {
    std::error_code ec;
    // The error_code overload doesn't throw for a failed lookup; that path reads as "not a file",
    // as a folder does.
    return std::filesystem::is_regular_file(fileName, ec);
}

std::string FileDigest(const std::filesystem::path& fileName, DigestKind kind) {
    if (!IsFile(fileName)) return {};
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open the file for hashing");
    Digest digest(kind);
    if (!ReadAll(file, [&](std::span<const uint8_t> chunk) { digest.Update(chunk); }))
        throw std::runtime_error("cannot read the file for hashing");
    return ToHexLower(digest.Final());
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<uint8_t> Encode(std::string_view s, std::string_view charset) {
    const std::string name = Lower(charset);
    if (name == "utf-8" || name == "utf8") return {s.begin(), s.end()};
    const std::u16string units = Utf8ToUtf16(s);
    std::vector<uint8_t> out;
    if (name == "us-ascii" || name == "ascii") {
        // This works per UTF-16 unit, so a character stored as a surrogate pair becomes two
        // question marks.
        for (char16_t u : units) out.push_back(u < 0x80 ? static_cast<uint8_t>(u) : static_cast<uint8_t>('?'));
        return out;
    }
    const bool little = name == "utf-16" || name == "unicode" || name == "utf-16le";
    const bool big = name == "utf-16be" || name == "unicodefffe";
    if (!little && !big) throw ArgumentError("GetMD5_32: unsupported encoding");
    // U+20AC goes out as AC 20 in little-endian and 20 AC in big-endian order. The loop adds no
    // byte order mark.
    for (char16_t u : units) {
        const uint8_t lo = static_cast<uint8_t>(u & 0xFF), hi = static_cast<uint8_t>(u >> 8);
        out.push_back(little ? lo : hi);
        out.push_back(little ? hi : lo);
    }
    return out;
}

}  // namespace

std::string HashHelper::ComputeMD5(const std::filesystem::path& fileName) {
    return FileDigest(fileName, DigestKind::Md5);
}

std::string HashHelper::ComputeSHA1(const std::filesystem::path& fileName) {
    return FileDigest(fileName, DigestKind::Sha1);
}

std::string HashHelper::ComputeCRC32(const std::filesystem::path& fileName) {
    if (!IsFile(fileName)) return {};
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open the file for hashing");
    Crc32 crc;
    if (!ReadAll(file, [&](std::span<const uint8_t> chunk) { crc.HashCore(chunk, 0, chunk.size()); }))
        throw std::runtime_error("cannot read the file for hashing");
    return ToHexLower(crc.HashFinal());
}

std::string HashHelper::GetMD5(std::string_view strData) {
    // Returns before hashing, so an empty text doesn't give the MD5 of zero bytes. GetMD5_32 and
    // GetMD5_16 have no such shortcut.
    if (strData.empty()) return {};
    return GetMD5(TextBytes(strData));
}

std::string HashHelper::GetMD5(std::span<const uint8_t> byData) {
    try {
        return ToHexLower(Digest::Md5(byData));
    } catch (const std::runtime_error&) {
        DebugCustom::LogError("SaveData Error");
        return {};
    }
}

// The stream is left at its end. To hash it again, the caller must clear its state and rewind it,
// or the result is the MD5 of no bytes.
std::string HashHelper::GetMD5(std::istream& stream) {
    Digest digest(DigestKind::Md5);
    if (!ReadAll(stream, [&](std::span<const uint8_t> chunk) { digest.Update(chunk); }))
        throw std::runtime_error("cannot read the stream for hashing");
    return ToHexLower(digest.Final());
}

std::string HashHelper::GetMD5_32(std::string_view s, std::string_view _input_charset) {
    return ToHexLower(Digest::Md5(Encode(s, _input_charset)));
}

std::string HashHelper::GetMD5_16(std::string_view s) {
    const auto d = Digest::Md5(TextBytes(s));
    // Skips 4 of the 16 bytes at either end, that is, the first and last 8 of the 32 hex digits.
    return ToHexUpper(std::span<const uint8_t>(d).subspan(4, 8));
}

}  // namespace tolvane
