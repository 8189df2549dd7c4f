/*
 * Checks the binary form of saved two-dimensional grids by writing them to a stream, rewinding and
 * reading them back, and by feeding the reader lengths that cannot be right. A null grid is stored
 * as two zero lengths and reads back as a successful null, whereas bad input returns false, logs a
 * reason and leaves the caller's pointer null.
 */
#include "scene/SavedMapGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

class SavedMapGridTest : public ::testing::Test {
protected:
    // Reset on both sides, so a test neither inherits process state nor leaves any behind.
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(SavedMapGridTest, GridIsWrittenLengthsFirstThenCellsFirstIndexOuter) {
    IntGrid grid(2, 3);
    for (int32_t x = 0; x < 2; ++x)
        for (int32_t y = 0; y < 3; ++y) grid(x, y) = 10 * x + y;
    MemoryStream stream;
    StreamWrapper writer(&stream);
    WriteSavedGrid(writer, &grid);
    WriteSavedGrid(writer, static_cast<const IntGrid*>(nullptr));

    std::vector<uint8_t> expected;
    // The values are spelled out as little-endian 32-bit integers, low byte first. The last two
    // zeros are the null grid.
    for (const int32_t v : {2, 3, 0, 1, 2, 10, 11, 12, 0, 0})
        for (int b = 0; b < 4; ++b) expected.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
    EXPECT_EQ(stream.ToArray(), expected);

    stream.SetPosition(0);
    std::shared_ptr<IntGrid> back;
    ASSERT_TRUE(ReadSavedGrid(writer, back));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, grid);
    // The pointer still holds the first grid, so this also shows that reading a null grid clears
    // it.
    ASSERT_TRUE(ReadSavedGrid(writer, back));
    EXPECT_EQ(back, nullptr);
}

TEST_F(SavedMapGridTest, FloatGridRoundTrips) {
    FloatGrid grid(3, 1);
    grid(2, 0) = 0.75f;
    MemoryStream stream;
    StreamWrapper io(&stream);
    WriteSavedGrid(io, &grid);
    // Two 4-byte lengths and three 4-byte cells.
    EXPECT_EQ(stream.Length(), 8 + 12);
    stream.SetPosition(0);
    std::shared_ptr<FloatGrid> back;
    ASSERT_TRUE(ReadSavedGrid(io, back));
    EXPECT_EQ(*back, grid);
}

// One refused header: the two lengths written, how many cells really follow, and a piece of the
// expected log line.
struct BadGrid {
    int32_t len0;
    int32_t len1;
    int32_t cellsPresent;
    const char* logFragment;
};

class SavedMapGridBadInputTest : public SavedMapGridTest, public ::testing::WithParamInterface<BadGrid> {};

TEST_P(SavedMapGridBadInputTest, IsRefusedWithALogAndNoGrid) {
    const BadGrid c = GetParam();
    MemoryStream stream;
    StreamWrapper io(&stream);
    io.WriteInt(c.len0);
    io.WriteInt(c.len1);
    for (int32_t i = 0; i < c.cellsPresent; ++i) io.WriteInt(0);
    stream.SetPosition(0);
    test::CapturedLog log;
    // Starts with a grid so that the null check below proves the reader dropped it.
    auto grid = std::make_shared<IntGrid>(1, 1);
    EXPECT_FALSE(ReadSavedGrid(io, grid));
    EXPECT_EQ(grid, nullptr);
    EXPECT_TRUE(log.Contains(c.logFragment));
}

// 3 by 3 needs nine cells and only eight follow. 65536 * 65536 is 2^32, which wraps to 0 in 32
// bits, so a narrow product would look as if it fitted; the largest lengths wrap to 1 in the same
// way.
INSTANTIATE_TEST_SUITE_P(Cases, SavedMapGridBadInputTest,
                         ::testing::Values(BadGrid{-1, 4, 0, "bad lengths"}, BadGrid{4, -4, 0, "bad lengths"},
                                           BadGrid{3, 3, 8, "longer than the data left"},
                                           BadGrid{65536, 65536, 2, "longer than the data left"},
                                           BadGrid{2147483647, 2147483647, 0, "longer than the data left"}));

TEST_F(SavedMapGridTest, LengthsCutShortAreRefused) {
    // The first length is whole, but only two of the second one's four bytes are there.
    std::vector<uint8_t> bytes{2, 0, 0, 0, 3, 0};
    StreamWrapper io{std::span<uint8_t>(bytes)};
    test::CapturedLog log;
    std::shared_ptr<IntGrid> grid;
    EXPECT_FALSE(ReadSavedGrid(io, grid));
    EXPECT_TRUE(log.Contains("cut short"));
}

}  // namespace
}  // namespace tolvane
