/*
 * Checks that MemSet fills exactly the span it is given, and that a linked list becomes a vector
 * in the same order.
 */
#include "core/Memory.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "core/Util.h"

namespace tolvane {
namespace {

TEST(Memory, MemSetFillsEveryElementAndNoMore) {
    // The lengths include zero and both sides of 32 and 64. Two extra elements hold -1 around the
    // span, so a write one place too far at either end shows.
    for (size_t length : {0u, 1u, 31u, 32u, 33u, 64u, 65u, 100u, 1000u}) {
        std::vector<int> storage(length + 2, -1);
        std::span<int> inner(storage.data() + 1, length);
        Memory::MemSet(inner, 7);
        EXPECT_EQ(storage.front(), -1) << length;
        EXPECT_EQ(storage.back(), -1) << length;
        for (size_t i = 0; i < length; ++i) ASSERT_EQ(inner[i], 7) << length << " at " << i;
    }
    std::vector<uint8_t> bytes(77, 0);
    Memory::MemSet(std::span<uint8_t>(bytes), uint8_t{0xEE});
    EXPECT_EQ(bytes, std::vector<uint8_t>(77, 0xEE));
}

TEST(Util, LinkedListToArrayKeepsOrder) {
    const std::list<int> list{3, 1, 2};
    EXPECT_EQ(Util::LnkLst2Arr(list), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(Util::LnkLst2Arr(std::list<int>{}).empty());
}

}  // namespace
}  // namespace tolvane
