/*
 * Produces MD5 text and runs block compression in both directions. Compressing and uncompressing
 * differ only in the platform function they hand to one helper, which owns the output buffer and
 * turns every failure into an empty optional.
 */
#include "core/CMD5DLL.h"

#include "core/DebugCustom.h"
#include "core/Digest.h"
#include "platform/Compression.h"

namespace tolvane {

namespace {

using BlockFunction = int32_t (*)(uint8_t*, uint64_t*, const uint8_t*, uint64_t);

std::optional<std::vector<uint8_t>> RunBlock(BlockFunction fn, std::span<const uint8_t> src, int32_t nDstLeng) {
    // Refused before the cast below, where a negative size would become a huge unsigned one.
    if (nDstLeng < 1) return std::nullopt;
    std::vector<uint8_t> out(static_cast<size_t>(nDstLeng));
    uint64_t length = static_cast<uint64_t>(nDstLeng);
    // length goes in as the buffer's capacity and comes back as the bytes produced, so the resize
    // can only shrink.
    if (fn(out.data(), &length, src.data(), src.size()) != 0 || length == 0 || length > out.size()) return std::nullopt;
    out.resize(static_cast<size_t>(length));
    return out;
}

}  // namespace

void CMD5DLL::GetMD5(std::span<const uint8_t> srcbyte, std::string& strDes) {
    if (srcbyte.size() > static_cast<size_t>(m_nMaxLength)) DebugCustom::LogError("srcbyte.Length is too big");
    strDes += ToHexLower(Digest::Md5(srcbyte));
}

std::optional<std::vector<uint8_t>> CMD5DLL::Compress(std::span<const uint8_t> srcbyte, int32_t nDstLeng) {
    return RunBlock(&platform::CompressBlock, srcbyte, nDstLeng);
}

std::optional<std::vector<uint8_t>> CMD5DLL::UnCompress(std::span<const uint8_t> srcbyte, int32_t nDstLeng) {
    return RunBlock(&platform::UncompressBlock, srcbyte, nDstLeng);
}

}  // namespace tolvane
