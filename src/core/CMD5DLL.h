#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolvane {

// The MD5 text and the block compression of the network plug-in.
class CMD5DLL {
public:
    static constexpr int32_t m_nMaxLength = 65535;

    // Appends the 32 lower-case hex digits of the MD5 of srcbyte to strDes.
    // Longer input than m_nMaxLength logs "srcbyte.Length is too big" and is
    // hashed all the same.
    static void GetMD5(std::span<const uint8_t> srcbyte, std::string& strDes);

    // The block compressed (or uncompressed) into at most nDstLeng bytes;
    // nothing when the compressor fails, the result would not fit, or it is
    // empty.
    static std::optional<std::vector<uint8_t>> Compress(std::span<const uint8_t> srcbyte, int32_t nDstLeng);
    static std::optional<std::vector<uint8_t>> UnCompress(std::span<const uint8_t> srcbyte, int32_t nDstLeng);
};

}  // namespace tolvane
