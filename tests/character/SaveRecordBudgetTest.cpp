// What reading a save file's long record lists may cost: the fog-of-war
// records and masks of a map and the guide steps and played animations of
// the other data stay within sixteen times their bytes.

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

TEST_F(SaveRecordBudgetTest, FogRecordsOfEveryMapStayWithinTheBudget) {
    // A record for each of 60,000 maps, the smallest a record can be, then
    // a second record of the first map, which is not read over the first.
    constexpr int32_t kMaps = 60000;
    const auto record = [](StreamWrapper& out, int32_t id, int64_t key) {
        out.WriteUShort(static_cast<uint16_t>(id));
        out.WriteBool(false);  // first task
        out.WriteInt(0);       // no image
        out.WriteInt(0);       // no masks
        out.WriteLong(key);
    };
    std::vector<uint8_t> bytes = Bytes([&](StreamWrapper& out) {
        out.WriteInt(kMaps + 1);
        for (int32_t i = 0; i < kMaps; ++i) record(out, i, i);
        record(out, 0, -1);
    });
    WarOfFogDataInfo fog("waroffog", 0, nullptr);
    fog.m_uVersion = 2;
    PeakHeap heap;
    StreamWrapper in{std::span<uint8_t>(bytes)};
    ASSERT_TRUE(fog.ReadBlockData(in));
    if (PeakHeap::Available()) {
        EXPECT_LE(heap.Peak(), PeakHeap::Budget(bytes.size())) << "bytes at the peak for " << bytes.size();
    }
    EXPECT_EQ(fog.m_MapData.Count(), kMaps);
    ASSERT_NE(fog.GetMapInfoPair(kMaps - 1), nullptr);
    EXPECT_EQ(fog.GetMapInfoPair(kMaps - 1)->m_lMapKey, kMaps - 1);
    EXPECT_EQ(fog.GetMapInfoPair(0)->m_lMapKey, 0) << "the first record of a map counts";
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
