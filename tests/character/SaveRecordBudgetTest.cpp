// What reading a save file's long record lists may cost: the fog-of-war
// masks of a map and the guide steps and played animations of the other
// data stay within sixteen times their bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "CharTestSupport.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "testsupport/PeakHeap.h"

namespace tolvane::test {
namespace {

class SaveRecordBudgetTest : public CharDataTest {};

TEST_F(SaveRecordBudgetTest, FogMasksOfAMapStayWithinSixteenTimesTheirBytes) {
    constexpr int32_t kMasks = 200000;
    std::vector<uint8_t> bytes = Bytes([](StreamWrapper& out) {
        out.WriteInt(1);       // one map
        out.WriteUShort(7);    // its id
        out.WriteBool(false);  // first task
        out.WriteInt(0);       // no image
        out.WriteInt(kMasks);
        for (int32_t i = 0; i < kMasks; ++i) {
            out.WriteInt(i);
            out.WriteBool(i % 2 == 0);
        }
        out.WriteLong(42);
    });
    WarOfFogDataInfo fog("waroffog", 0, nullptr);
    fog.m_uVersion = 2;
    PeakHeap heap;
    StreamWrapper in{std::span<uint8_t>(bytes)};
    ASSERT_TRUE(fog.ReadBlockData(in));
    if (PeakHeap::Available()) {
        EXPECT_LT(heap.Peak(), 16 * bytes.size() + (1u << 20)) << "bytes at the peak for " << bytes.size();
    }
    const auto map = fog.GetMapInfoPair(7);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetMaskCount(), kMasks);
    EXPECT_EQ(map->m_lMapKey, 42);
}

TEST_F(SaveRecordBudgetTest, GuidesAndPlayedAnimationsStayWithinSixteenTimesTheirBytes) {
    constexpr int32_t kGuides = 100000;
    constexpr int32_t kPlayed = 200000;
    std::vector<uint8_t> bytes = Bytes([](StreamWrapper& out) {
        out.WriteInt(kGuides);
        for (int32_t i = 0; i < kGuides; ++i) {
            out.WriteInt(i);
            out.WriteInt(3);
        }
        out.WriteInt(kPlayed);
        for (int32_t i = 0; i < kPlayed; ++i) out.WriteString("");
    });
    OtherDataInfo other("other", 0, nullptr);
    other.m_uVersion = 2;
    PeakHeap heap;
    StreamWrapper in{std::span<uint8_t>(bytes)};
    ASSERT_TRUE(other.ReadBlockData(in));
    if (PeakHeap::Available()) {
        EXPECT_LT(heap.Peak(), 16 * bytes.size() + (1u << 20)) << "bytes at the peak for " << bytes.size();
    }
    EXPECT_EQ(other.m_dicGuide.Count(), kGuides);
    EXPECT_EQ(other.m_TLPlayedAnims.size(), static_cast<size_t>(kPlayed));
}

}  // namespace
}  // namespace tolvane::test
