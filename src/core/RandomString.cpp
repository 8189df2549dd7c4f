/*
 * Extends a given text to a wanted length with characters drawn from a pool of the enabled sets,
 * using a generator that is seeded anew in each call that has to draw.
 */
#include "core/RandomString.h"

#include <array>
#include <cstdint>

#include "core/Errors.h"
#include "core/Utf16Text.h"
#include "platform/Random.h"
#include "platform/SecureRandom.h"

namespace tolvane {

namespace {

constexpr std::string_view kDigits = "23456789";
constexpr std::string_view kLower = "abcdefghjkmnpqrstuvwxyz";
constexpr std::string_view kUpper = "ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::string_view kSpecial = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
static_assert(kSpecial.size() == 32);

}  // namespace

std::string RandomString::GetRandomString(int32_t length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                          std::string_view custom) const {
    std::string text(custom);
    // Counts UTF-16 units, not bytes: for length 8 and a custom text of three two-byte letters, 5
    // characters are added. Each pool character is ASCII and so adds exactly one unit.
    const int32_t missing = length - Utf16Length(custom);
    if (missing <= 0) return text;

    std::string pool;
    if (useNum) pool += kDigits;
    if (useLow) pool += kLower;
    if (useUpp) pool += kUpper;
    if (useSpe) pool += kSpecial;
    if (pool.empty()) throw ArgumentError("GetRandomString: no character set enabled");

    std::array<uint8_t, 4> seedBytes{};
    platform::FillSecureRandom(seedBytes);
    // The first byte becomes the lowest, whatever the machine's byte order: 1, 2, 0, 0 gives 513.
    const uint32_t seed = static_cast<uint32_t>(seedBytes[0]) | static_cast<uint32_t>(seedBytes[1]) << 8 |
                          static_cast<uint32_t>(seedBytes[2]) << 16 | static_cast<uint32_t>(seedBytes[3]) << 24;
    platform::SeededRandomSource random(seed);
    const int32_t poolSize = static_cast<int32_t>(pool.size());
    for (int32_t i = 0; i < missing; ++i) text += pool[static_cast<size_t>(random.Range(0, poolSize))];
    return text;
}

template class StaticInstance<RandomString>;

}  // namespace tolvane
