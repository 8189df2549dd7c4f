#include "core/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "core/Errors.h"

namespace tolvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // EVP_EncodeBlock takes an int count: encode in slices of whole triples.
    constexpr size_t kSlice = size_t{3} << 28;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += kSlice) {
        const size_t n = std::min(kSlice, bytes.size() - at);
        const size_t begin = out.size();
        out.resize(begin + (n + 2) / 3 * 4 + 1);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + begin), bytes.data() + at,
                                            static_cast<int>(n));
        out.resize(begin + static_cast<size_t>(written));
    }
    return out;
}

std::vector<uint8_t> Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c)) clean += c;
    if (clean.size() % 4 != 0) throw FormatError("The input is not a valid Base-64 string: bad length");
    size_t padding = 0;
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
    for (size_t i = 0; i + padding < clean.size(); ++i)
        if (!InAlphabet(clean[i])) throw FormatError("The input is not a valid Base-64 string: bad character");

    std::vector<uint8_t> out;
    constexpr size_t kSlice = size_t{4} << 28;
    out.reserve(clean.size() / 4 * 3);
    for (size_t at = 0; at < clean.size(); at += kSlice) {
        const size_t n = std::min(kSlice, clean.size() - at);
        const size_t begin = out.size();
        out.resize(begin + n / 4 * 3);
        const int written = EVP_DecodeBlock(
            out.data() + begin, reinterpret_cast<const unsigned char*>(clean.data() + at), static_cast<int>(n));
        if (written < 0) throw FormatError("The input is not a valid Base-64 string");
    }
    out.resize(out.size() - padding);
    return out;
}

}  // namespace tolvane
