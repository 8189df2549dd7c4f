#include "net/Utf8Lossy.h"

namespace tolvane {

namespace {

// Length of the well-formed sequence at data[i], or 0 with `bad` set to the
// number of bytes that make up its maximal ill-formed part (at least 1).
std::size_t SequenceLength(const uint8_t* data, std::size_t size, std::size_t i, std::size_t& bad) {
    const uint8_t lead = data[i];
    if (lead < 0x80) return 1;
    std::size_t need;
    uint8_t lo = 0x80, hi = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        bad = 1;
        return 0;
    }
    std::size_t k = 1;
    for (; k <= need; ++k) {
        if (i + k >= size) break;
        const uint8_t c = data[i + k];
        const bool fits = k == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
        if (!fits) break;
    }
    if (k > need) return need + 1;
    bad = k;
    return 0;
}

}  // namespace

std::string DecodeUtf8Lossy(const uint8_t* data, std::size_t size) {
    std::string out;
    if (size == 0) return out;
    out.reserve(size);
    std::size_t i = 0;
    std::size_t run = 0;  // start of the well-formed run not yet copied
    while (i < size) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t bad = 0;
        const std::size_t len = SequenceLength(data, size, i, bad);
        if (len > 0) {
            i += len;
            continue;
        }
        out.append(reinterpret_cast<const char*>(data) + run, i - run);
        out.append("\xEF\xBF\xBD", 3);
        i += bad;
        run = i;
    }
    out.append(reinterpret_cast<const char*>(data) + run, size - run);
    return out;
}

}  // namespace tolvane
