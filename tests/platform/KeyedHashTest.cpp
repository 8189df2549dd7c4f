#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_set>

#include "platform/KeyedHash.h"

namespace tolvane::platform {
namespace {

// The published SipHash-2-4 vectors: key 00 01 .. 0f, message 00 01 .. (n-1).
TEST(KeyedHashTest, SipHashMatchesThePublishedVectors) {
    const uint64_t k0 = 0x0706050403020100ULL;
    const uint64_t k1 = 0x0F0E0D0C0B0A0908ULL;
    const struct {
        std::size_t length;
        uint64_t hash;
    } cases[] = {
        {0, 0x726FDB47DD0E0E31ULL}, {1, 0x74F839C593DC67FDULL},  {7, 0xAB0200F58B01D137ULL},
        {8, 0x93F5F5799A932462ULL}, {15, 0xA129CA6149BE45E5ULL}, {63, 0x958A324CEB064572ULL},
    };
    for (const auto& c : cases) {
        std::string message;
        for (std::size_t i = 0; i < c.length; ++i) message.push_back(static_cast<char>(i));
        EXPECT_EQ(SipHash24(k0, k1, message), c.hash) << c.length << " bytes";
    }
}

// Within one process a text always hashes alike, and the hasher of the
// containers finds a std::string by its view.
TEST(KeyedHashTest, TextHashIsStableWithinTheProcessAndTransparent) {
    EXPECT_EQ(KeyedTextHash("assets/ui/ui_main.kestra"), KeyedTextHash(std::string("assets/ui/ui_main.kestra")));
    EXPECT_NE(KeyedTextHash("a"), KeyedTextHash("b"));
    std::unordered_set<std::string, TextHash, std::equal_to<>> names = {"hero", "skill"};
    EXPECT_TRUE(names.contains(std::string_view("hero")));
    EXPECT_FALSE(names.contains(std::string_view("item")));
}

}  // namespace
}  // namespace tolvane::platform
