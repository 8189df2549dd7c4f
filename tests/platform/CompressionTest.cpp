/*
 * Packs a block and unpacks it again, then checks that a short buffer and null pointers give a
 * non-zero result.
 */
#include "platform/Compression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane::platform {
namespace {

TEST(Compression, BlocksRoundTripAndReportTheirLength) {
    const std::string text(1000, 'a');
    std::vector<uint8_t> packed(100);
    // The length goes in as the room in the buffer and comes back as the bytes written.
    uint64_t packedLen = packed.size();
    ASSERT_EQ(CompressBlock(packed.data(), &packedLen, reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0);
    ASSERT_GT(packedLen, 0u);
    ASSERT_LT(packedLen, 100u);

    std::vector<uint8_t> back(1000);
    uint64_t backLen = back.size();
    ASSERT_EQ(UncompressBlock(back.data(), &backLen, packed.data(), packedLen), 0);
    EXPECT_EQ(backLen, 1000u);
    EXPECT_EQ(std::string(back.begin(), back.end()), text);

    // One byte less than the text needs: the call fails and sets the length to 0.
    uint64_t small = 999;
    EXPECT_NE(UncompressBlock(back.data(), &small, packed.data(), packedLen), 0);
    EXPECT_EQ(small, 0u);
    uint64_t any = 10;
    EXPECT_NE(CompressBlock(nullptr, &any, packed.data(), 1), 0);
    EXPECT_NE(CompressBlock(back.data(), nullptr, packed.data(), 1), 0);
    EXPECT_NE(UncompressBlock(back.data(), &any, nullptr, 5), 0);
}

}  // namespace
}  // namespace tolvane::platform
