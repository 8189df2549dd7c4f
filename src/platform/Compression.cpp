/*
 * Wraps zlib's one-shot compress and uncompress calls behind fixed-width lengths. Both take the
 * destination's capacity in destLen and replace it with the bytes produced, or 0 on failure, and
 * return zlib's status code.
 */
#include "platform/Compression.h"

#include <zlib.h>

#include <limits>

namespace tolvane::platform {

namespace {

// zlib measures lengths in uLong; a length it cannot represent is refused
// rather than silently cut.
bool FitsZlib(uint64_t n) { return n <= std::numeric_limits<uLong>::max(); }

bool ArgumentsOk(const uint8_t* dest, const uint64_t* destLen, const uint8_t* src, uint64_t srcLen) {
    // A null source passes only with length 0; the destination must exist even then.
    if (!destLen || !dest || (!src && srcLen != 0)) return false;
    return FitsZlib(*destLen) && FitsZlib(srcLen);
}

}  // namespace

int32_t CompressBlock(uint8_t* dest, uint64_t* destLen, const uint8_t* src, uint64_t srcLen) {
    if (!ArgumentsOk(dest, destLen, src, srcLen)) {
        if (destLen) *destLen = 0;
        return Z_STREAM_ERROR;
    }
    // Gives zlib a valid pointer when the source is null.
    static const Bytef kEmpty = 0;
    uLongf produced = static_cast<uLongf>(*destLen);
    const int rc = compress2(dest, &produced, src ? src : &kEmpty, static_cast<uLong>(srcLen), Z_DEFAULT_COMPRESSION);
    *destLen = rc == Z_OK ? produced : 0;
    return rc;
}

int32_t UncompressBlock(uint8_t* dest, uint64_t* destLen, const uint8_t* src, uint64_t srcLen) {
    if (!ArgumentsOk(dest, destLen, src, srcLen)) {
        if (destLen) *destLen = 0;
        return Z_STREAM_ERROR;
    }
    static const Bytef kEmpty = 0;
    uLongf produced = static_cast<uLongf>(*destLen);
    uLong consumed = static_cast<uLong>(srcLen);
    // The call sets consumed to the input bytes it used; that count is not passed on, so bytes
    // after the stream's end go unreported.
    const int rc = uncompress2(dest, &produced, src ? src : &kEmpty, &consumed);
    *destLen = rc == Z_OK ? produced : 0;
    return rc;
}

}  // namespace tolvane::platform
