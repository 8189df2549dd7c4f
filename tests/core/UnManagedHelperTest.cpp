/*
 * Checks the helpers for raw memory, structure images, random numbers, ids, clocks and deep
 * copies. The structure images go through one shared scratch buffer, and the random source, wall
 * clock and steady clock are shared by the whole process. A test that installs its own source or
 * clock therefore sets null again, which brings the default back for the code that follows.
 */
#include "core/UnManagedHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <ctime>
#include <limits>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/WallClock.h"
#include "testsupport/FakeClock.h"

namespace tolvane {
namespace {

// Records every integer range asked of the engine's generator.
class RecordingRandom final : public platform::IRandomSource {
public:
    std::vector<std::pair<int32_t, int32_t>> asked;
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        asked.emplace_back(minInclusive, maxExclusive);
        return minInclusive;
    }
    float Range(float minInclusive, float) override { return minInclusive; }
    float Value() override { return 0.0f; }
};

TEST(UnManagedHelper, RawMemoryCopiesAndFillsOnlyWhatIsAsked) {
    std::array<uint8_t, 6> a{1, 2, 3, 4, 5, 6};
    std::array<uint8_t, 6> b{};
    // A count of 0 and a null pointer both leave memory untouched, which the unchanged array below
    // confirms.
    UnManagedHelper::memset(a.data(), 9, 0);
    UnManagedHelper::memset(nullptr, 9, 4);
    EXPECT_EQ(a, (std::array<uint8_t, 6>{1, 2, 3, 4, 5, 6}));
    UnManagedHelper::memset(a.data() + 1, 9, 2);
    EXPECT_EQ(a, (std::array<uint8_t, 6>{1, 9, 9, 4, 5, 6}));

    // The order is the reverse of std::memcpy. Four bytes go from a to b, so the last two of b
    // stay 0.
    UnManagedHelper::memcpy(a.data(), b.data(), 4);  // source first
    EXPECT_EQ(b, (std::array<uint8_t, 6>{1, 9, 9, 4, 0, 0}));
    // A negative count copies nothing; turned into an unsigned size it would be enormous.
    UnManagedHelper::memcpy(a.data(), b.data(), -1);
    EXPECT_EQ(b[4], 0);

    std::vector<uint8_t> out(3, 0);
    UnManagedHelper::OnPtrToByte(a.data() + 3, out, 3);
    EXPECT_EQ(out, (std::vector<uint8_t>{4, 5, 6}));
    UnManagedHelper::OnPtrToByte(nullptr, out, 3);
    // A null source returns quietly, but four bytes do not fit the three-byte vector, and that
    // throws.
    EXPECT_THROW(UnManagedHelper::OnPtrToByte(a.data(), out, 4), ArgumentError);
}

struct Image12 {
    int32_t a;
    int32_t b;
    int32_t c;
};
// The three integers must lie without padding, since the expected bytes and the 11-byte limit
// below rest on a size of 12.
static_assert(sizeof(Image12) == 12);

struct Big {
    std::array<uint8_t, 70000> bytes;
};

TEST(UnManagedHelper, StructureImagesUseTheSharedScratch) {
    // The result is a reference to the whole scratch of 65535 bytes, not a 12-byte copy. The image
    // lies at its front in little-endian order, so 0x01020304 appears as 4, 3, 2, 1.
    const std::vector<uint8_t>& first = UnManagedHelper::StructToBytes(Image12{1, 2, 0x01020304});
    ASSERT_EQ(first.size(), 65535u);
    EXPECT_EQ((std::vector<uint8_t>(first.begin(), first.begin() + 12)),
              (std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0, 4, 3, 2, 1}));
    // The second call overwrites the first image: first[0] now reads 7. A caller who needs an
    // image for longer must copy it before the next call.
    const std::vector<uint8_t>& second = UnManagedHelper::StructToBytes(Image12{7, 8, 9});
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first[0], 7);

    const auto back = UnManagedHelper::ByteToStruct<Image12>(second);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->c, 9);
    const std::vector<uint8_t> shortBytes(11, 0);
    EXPECT_FALSE(UnManagedHelper::ByteToStruct<Image12>(shortBytes));

    // The target type is 8 bytes and the source 12, so the leading 5 and 6 are taken and the 7 is
    // left out.
    const auto asPair = UnManagedHelper::StructToClass<std::array<int32_t, 2>>(Image12{5, 6, 7});
    ASSERT_TRUE(asPair);
    EXPECT_EQ((*asPair)[1], 6);

    // At 70000 bytes this structure exceeds the usual scratch, so its image must come back at the
    // full size of the type.
    auto big = std::make_unique<Big>();
    big->bytes.fill(0xAB);
    const std::vector<uint8_t>& bigImage = UnManagedHelper::StructToBytes(*big);
    EXPECT_EQ(bigImage.size(), sizeof(Big));
    EXPECT_EQ(bigImage.back(), 0xAB);
}

TEST(UnManagedHelper, StructuresToAndFromRawMemory) {
    std::array<uint8_t, 16> block{};
    const Image12 value{10, 20, 30};
    UnManagedHelper::StructToIntptr(&value, block.data(), true);
    // The address block + 4 is where b of the written value lies. Reading 20 there afterwards
    // shows that a null structure writes nothing.
    UnManagedHelper::StructToIntptr<Image12>(nullptr, block.data() + 4, false);
    UnManagedHelper::StructToIntptr(&value, nullptr, false);
    const auto read = UnManagedHelper::IntPtrToStruct<Image12>(block.data(), 16);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->b, 20);
    EXPECT_FALSE(UnManagedHelper::IntPtrToStruct<Image12>(block.data(), 11));
    EXPECT_FALSE(UnManagedHelper::IntPtrToStruct<Image12>(nullptr, 16));
}

TEST(UnManagedHelper, RandDrawsFromTheEngineSourceWithZeroMeaningFullRange) {
    auto recording = std::make_shared<RecordingRandom>();
    platform::SetRandomSource(recording);
    UnManagedHelper::rand(0);
    UnManagedHelper::rand(5);
    UnManagedHelper::rand(-3, 4);
    // The default source must be back before the loop below, because the recorder would answer 0
    // to every draw and the range check would prove nothing.
    platform::SetRandomSource(nullptr);
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {0, std::numeric_limits<int32_t>::max()}, {0, 5}, {-3, 4}};
    EXPECT_EQ(recording->asked, expected);

    for (int i = 0; i < 2000; ++i) {
        const int32_t v = UnManagedHelper::rand(5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
    }
}

TEST(UnManagedHelper, OnlyIdsArePositiveWithTopHexDigitFour) {
    int64_t previous = 0;
    for (int i = 0; i < 1000; ++i) {
        const int64_t id = UnManagedHelper::CreateOnlyID();
        ASSERT_GT(id, 0);
        // The top four bits are 0100, so the sign bit is clear and ids lie between
        // 0x4000000000000000 and 0x4FFFFFFFFFFFFFFF. The next check compares neighbouring ids.
        ASSERT_EQ(static_cast<uint64_t>(id) >> 60, 4u);
        ASSERT_NE(id, previous);
        previous = id;
    }
}

TEST(UnManagedHelper, WallClockIsLocalMillisecondsSinceYearOne) {
    // The clock counts in units of 100 ns, 10000 to the millisecond. The extra 9999 are one unit
    // short of a full millisecond and must vanish.
    auto manual = std::make_shared<platform::ManualWallClock>(630822816000000000 + 9999);  // 2000-01-01
    platform::SetWallClock(manual);
    EXPECT_EQ(UnManagedHelper::HQ_TimeGetTime(), 63082281600000);  // truncated, not rounded
    manual->AdvanceMs(1500);
    EXPECT_EQ(UnManagedHelper::HQ_TimeGetTime(), 63082281601500);
    platform::SetWallClock(nullptr);

    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // 62135596800000 is the number of milliseconds from year one to 1970; the zone offset is in
    // seconds and turns UTC into local time.
    const int64_t expected = 62135596800000 +
                             std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() +
                             static_cast<int64_t>(local.tm_gmtoff) * 1000;
    EXPECT_NEAR(static_cast<double>(UnManagedHelper::HQ_TimeGetTime()), static_cast<double>(expected), 2000.0);
}

TEST(UnManagedHelper, SteadyClockIgnoresWallClockJumps) {
    auto steady = std::make_shared<test::FakeClock>();
    auto wall = std::make_shared<platform::ManualWallClock>(630822816000000000);
    UnManagedHelper::SetSteadyClock(steady);
    platform::SetWallClock(wall);

    steady->Set(0.3);
    const int64_t start = UnManagedHelper::SteadyTimeMs();
    EXPECT_EQ(start, 300);
    wall->AdvanceMs(-3600 * 1000);  // the user sets the device clock back an hour
    steady->Advance(10.0);
    EXPECT_EQ(UnManagedHelper::SteadyTimeMs() - start, 10000);

    // The tick count wraps at 32 bits: 2^32 ms are 4294967.296 s, so the 5 s beyond them are what
    // remains.
    steady->Set(4294967.296 + 5.0);  // 2^32 ms + 5 s
    EXPECT_EQ(UnManagedHelper::GetTickCount(), 5000);

    UnManagedHelper::SetSteadyClock(nullptr);
    platform::SetWallClock(nullptr);
    const int64_t a = UnManagedHelper::SteadyTimeMs();
    UnManagedHelper::sleep(2);
    UnManagedHelper::sleep(-5);
    EXPECT_GE(UnManagedHelper::SteadyTimeMs() - a, 2);
}

struct Leaf {
    std::vector<int> values;
};

// A member-wise copy of this type would share leaf with the source. Clone builds a new Leaf, and
// the deep copy has to go through it.
struct Shared {
    std::shared_ptr<Leaf> leaf;
    std::shared_ptr<Shared> Clone() const {
        auto copy = std::make_shared<Shared>();
        copy->leaf = std::make_shared<Leaf>(*leaf);
        return copy;
    }
};

TEST(UnManagedHelper, DeepCopiesNeverShareWithTheSource) {
    EXPECT_EQ(UnManagedHelper::EngineFunc_Memcpy(std::shared_ptr<Leaf>()), nullptr);

    auto leaf = std::make_shared<Leaf>(Leaf{{1, 2}});
    auto leafCopy = UnManagedHelper::EngineFunc_Memcpy(leaf);
    leafCopy->values.push_back(3);
    EXPECT_EQ(leaf->values.size(), 2u);

    auto shared = std::make_shared<Shared>();
    shared->leaf = leaf;
    auto sharedCopy = UnManagedHelper::EngineFunc_Memcpy(shared);
    ASSERT_NE(sharedCopy->leaf, leaf);
    sharedCopy->leaf->values.clear();
    EXPECT_EQ(leaf->values.size(), 2u);
}

}  // namespace
}  // namespace tolvane
