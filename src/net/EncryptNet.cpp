/*
 * Scrambles and unscrambles a packet in place with a 16-bit key carried in the packet itself. XOR
 * is its own inverse, so Encode and Decode share one routine. Both leave the key they used in
 * s_wKey, which Encode reads to avoid using the same key twice running.
 */
#include "net/EncryptNet.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

void Scramble(std::span<uint8_t> bytes, std::size_t from, std::size_t to, uint16_t key) {
    const uint8_t low = static_cast<uint8_t>(key & 0xFF);
    const uint8_t high = static_cast<uint8_t>(key >> 8);
    for (std::size_t i = from; i < to; ++i) {
        bytes[i] ^= low;
        bytes[i] ^= high;
    }
}

}  // namespace

bool EncryptNet::Encode(std::span<uint8_t> bytes, int32_t start, int32_t count) {
    // Widened to 64 bits so that doubling start or adding count to it cannot overflow.
    const int64_t size = static_cast<int64_t>(bytes.size());
    if (bytes.empty() || count < 10 || start < 0 || size < 2 * static_cast<int64_t>(start) ||
        static_cast<int64_t>(start) + count > size) {
        DebugCustom::LogError("*************** wStart=" + IntToString(start) + ",wCount=" + IntToString(count));
        return false;
    }
    uint16_t key;
    do {
        key = static_cast<uint16_t>(UnManagedHelper::rand(74, 65074));
    } while (key == s_wKey);
    s_wKey = key;
    const auto at = static_cast<std::size_t>(start);
    // The key goes in low byte first, the order in which Decode puts it together: bytes 34 12
    // (hex) give 0x1234.
    bytes[at + 2] = static_cast<uint8_t>(key & 0xFF);
    bytes[at + 3] = static_cast<uint8_t>(key >> 8);
    Scramble(bytes, at + 4, at + static_cast<std::size_t>(count), key);
    return true;
}

bool EncryptNet::Decode(std::span<uint8_t> bytes, int32_t length) {
    if (bytes.size() < 4 || length <= 0) return false;
    const uint16_t key = static_cast<uint16_t>(bytes[2] | (bytes[3] << 8));
    // A length of 4 or less leaves the loop nothing to do; the call still remembers the key and
    // returns true.
    const std::size_t end = std::min<std::size_t>(static_cast<std::size_t>(length), bytes.size());
    Scramble(bytes, 4, end, key);
    s_wKey = key;
    return true;
}

namespace {
const bool kResetEncryptNet = platform::RegisterProcessReset(&EncryptNet::Reset);
}  // namespace

}  // namespace tolvane
