/*
 * Gathers unrelated helpers: bit packing, switching scene nodes on and off, random texts, and gzip
 * packing and unpacking. The node helpers walk parent links upwards or recurse through children.
 * The two gzip functions share a window setting, so one reads what the other writes, and both work
 * through zlib in slices with a growing output buffer. Of all these, CreateRandomPath alone
 * changes state kept between calls, the counter rep.
 */
#include "core/Helper.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/DebugCustom.h"
#include "core/Errors.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/WallClock.h"

namespace tolvane {

using platform::Transform;

uint8_t Helper::ConvertToByte(const std::vector<bool>& bits) {
    if (bits.size() > 8)
        throw ArgumentError("ConvertToByte can only work with a BitArray containing a maximum of 8 values");
    uint8_t result = 0;
    // Element 0 is the lowest bit: true, false, true gives 1 + 4 = 5. No elements give 0, and the
    // size check above keeps each shift within the byte.
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i]) result = static_cast<uint8_t>(result | (1u << i));
    return result;
}

void Helper::EnableParentNode(Transform* childeNode, bool enable) {
    if (!enable) return;
    // The loop stops at a node without a parent, so the root itself is never activated. For root >
    // a > b, starting at b activates b and then a.
    for (Transform* node = childeNode; node && node->parent(); node = node->parent())
        node->gameObject().SetActive(true);
}

namespace {

void SetDescendantsActive(Transform& node, bool enable) {
    for (int32_t i = 0; i < node.childCount(); ++i) {
        Transform& child = node.GetChild(i);
        // The child is switched before its own children, so the change runs from the top down
        // through the whole subtree.
        child.gameObject().SetActive(enable);
        SetDescendantsActive(child, enable);
    }
}

}  // namespace

void Helper::EnableODisableChildNode(Transform* parent, bool enable, bool bIncludeSelf) {
    if (!parent) return;
    if (bIncludeSelf) parent->gameObject().SetActive(enable);
    SetDescendantsActive(*parent, enable);
}

// A node without a parent is its own root, and null gives null.
Transform* Helper::FindRootParent(Transform* transStart) {
    Transform* node = transStart;
    while (node && node->parent()) node = node->parent();
    return node;
}

void Helper::PrintGameLog(std::string_view strDesc) {
    std::string line = "GameLog ";
    line += strDesc;
    DebugCustom::Log(line);
}

std::string Helper::GetRandomString(int32_t length) {
    // The 32 letters match the five bits taken per step, so v % 32 is always a valid index. The
    // static_assert guards this if the alphabet is edited.
    static constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefgh";
    static_assert(kLetters.size() == 32);
    std::string text;
    if (length < 1) return text;
    text.reserve(static_cast<size_t>(length));
    platform::SeededRandomSource random(static_cast<uint64_t>(platform::GetWallClock().LocalTicks()));
    const size_t wanted = static_cast<size_t>(length);
    while (text.size() < wanted) {
        // A pass: five random bytes as a 40-bit number, spent five bits at a
        // time until nothing is left of it.
        uint64_t v = 0;
        // The cast must come before the shift, because the fifth byte moves by 32 bits, too far
        // for a 32-bit int.
        for (int i = 0; i < 5; ++i) v |= static_cast<uint64_t>(random.Range(0, 256)) << (8 * i);
        // A pass gives at most 8 letters, and fewer when the top bits are zero: v = 33 gives "BB"
        // and ends. The outer loop then draws again until the length is reached.
        while (v != 0 && text.size() < wanted) {
            text += kLetters[v % 32];
            v >>= 5;
        }
    }
    return text;
}

std::string Helper::CreateRandomPath(int32_t codeCount) {
    // Adding rep gives successive calls that read the same clock value a different t.
    const uint64_t t = static_cast<uint64_t>(platform::GetWallClock().LocalTicks()) + rep;
    ++rep;
    // rep has already been advanced here, and the remainder keeps the shift below 64, the width of
    // t. With t = 8 and rep now 1, the seed is 8 | 4 = 12.
    const uint32_t seed = static_cast<uint32_t>(t) | static_cast<uint32_t>(t >> (rep % 64));
    platform::SeededRandomSource random(seed);
    std::string text;
    for (int32_t i = 0; i < codeCount; ++i) {
        const int32_t r = random.Range(0, std::numeric_limits<int32_t>::max());
        // An odd r gives a letter and an even r a digit: 27 gives 'B', 28 gives '8'.
        text += (r % 2 == 1) ? static_cast<char>('A' + r % 26) : static_cast<char>('0' + r % 10);
    }
    return text;
}

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // a gzip wrapper around deflate

// Releases zlib's state on each way out, exceptions included. Set ready only after a successful
// init, so that deflateEnd never sees an uninitialised stream. Don't copy or move the object after
// that, as zlib's state points back to its z_stream.
struct DeflateStream {
    z_stream z{};
    bool ready = false;
    ~DeflateStream() {
        if (ready) deflateEnd(&z);
    }
};

struct InflateStream {
    z_stream z{};
    bool ready = false;
    ~InflateStream() {
        if (ready) inflateEnd(&z);
    }
};

// zlib counts in uInt; feed it whole spans in slices it can take.
constexpr size_t kSlice = std::numeric_limits<uInt>::max();

}  // namespace

// Empty input still makes one Z_FINISH call and yields a valid gzip stream with no content.
std::vector<uint8_t> Helper::CompressData(std::span<const uint8_t> data) {
    DeflateStream s;
    if (deflateInit2(&s.z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: cannot start the compressor");
    s.ready = true;
    std::vector<uint8_t> out(deflateBound(&s.z, static_cast<uLong>(std::min(data.size(), kSlice))) + 64);
    size_t in = 0;
    size_t produced = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        const size_t inNow = std::min(data.size() - in, kSlice);
        s.z.next_in = const_cast<Bytef*>(data.data() + in);
        s.z.avail_in = static_cast<uInt>(inNow);
        // Z_FINISH may be passed only with the final slice, since it closes the stream; earlier
        // slices use Z_NO_FLUSH.
        const bool last = in + inNow == data.size();
        do {
            if (produced == out.size()) out.resize(out.size() * 2);
            const size_t room = std::min(out.size() - produced, kSlice);
            s.z.next_out = out.data() + produced;
            s.z.avail_out = static_cast<uInt>(room);
            rc = deflate(&s.z, last ? Z_FINISH : Z_NO_FLUSH);
            if (rc == Z_STREAM_ERROR) throw std::runtime_error("gzip: compressor failed");
            // A full output buffer means more may be pending, so the inner loop grows it and calls
            // again. Z_BUF_ERROR isn't fatal here: it only says that this call could make no
            // progress.
            produced += room - s.z.avail_out;
        } while (s.z.avail_out == 0 && rc != Z_STREAM_END);
        in += inNow - s.z.avail_in;
    }
    out.resize(produced);
    return out;
}

std::vector<uint8_t> Helper::DecompressData(std::span<const uint8_t> data, size_t maxSize) {
    std::vector<uint8_t> out;
    if (data.empty()) return out;
    InflateStream s;
    if (inflateInit2(&s.z, kGzipWindowBits) != Z_OK) throw std::runtime_error("gzip: cannot start the decompressor");
    s.ready = true;
    // One byte beyond the limit tells a stream that fits exactly from one that
    // would go on.
    const size_t capacity = maxSize < SIZE_MAX ? maxSize + 1 : maxSize;
    out.resize(std::min(capacity, std::max<size_t>(data.size() * 4, 1024)));
    size_t in = 0;
    size_t produced = 0;
    while (true) {
        const size_t inNow = std::min(data.size() - in, kSlice);
        s.z.next_in = const_cast<Bytef*>(data.data() + in);
        s.z.avail_in = static_cast<uInt>(inNow);
        // Growth stops at capacity. With a maxSize of 10 the buffer can reach 11 bytes; an
        // eleventh byte produced triggers the size error below.
        if (produced == out.size()) out.resize(std::min(capacity, out.size() * 2));
        const size_t room = std::min(out.size() - produced, kSlice);
        s.z.next_out = out.data() + produced;
        s.z.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&s.z, Z_NO_FLUSH);
        produced += room - s.z.avail_out;
        in += inNow - s.z.avail_in;
        // The total covers all members together, so splitting content over several doesn't raise
        // the limit.
        if (produced > maxSize) throw InvalidDataError("gzip: content larger than the allowed size");
        if (rc == Z_STREAM_END) {
            if (in == data.size()) break;
            // Another member follows.
            if (inflateReset(&s.z) != Z_OK) throw InvalidDataError("gzip: damaged stream");
            // Output of the next member is appended after the previous one. Trailing bytes that
            // aren't a gzip member end in the damaged-stream error.
            continue;
        }
        // With input used up and output room left, no progress means the stream ended early. If
        // the room ran out instead, the loop goes round and enlarges the buffer.
        if (rc == Z_BUF_ERROR && in == data.size() && s.z.avail_out != 0)
            throw InvalidDataError("gzip: truncated stream");
        if (rc != Z_OK && rc != Z_BUF_ERROR) throw InvalidDataError("gzip: damaged stream");
    }
    out.resize(produced);
    return out;
}

namespace {
// The constant exists for its initialiser, which registers the reset function during static
// initialisation without an explicit call.
const bool kResetHelper = platform::RegisterProcessReset(&Helper::ResetSeedStep);
}  // namespace

}  // namespace tolvane
