/*
 * Tests a profiler that hands out probes from a fixed pool, nests them by the order of Start and
 * Stop, and writes their times as name and microsecond pairs. A fake clock moves only when a test
 * advances it, so the times are exact. Dumps are compared byte by byte with records built by a
 * helper. A round ends with Reset, which can write a dump file before it starts again at the first
 * probe.
 */
#include "core/FunctionElspTimeManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/StreamWrapper.h"
#include "platform/Clock.h"
#include "testsupport/FakeClock.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

using Bytes = std::vector<uint8_t>;

// Builds the expected dump with the same stream writer the manager is given, so the comparison
// covers names, times and their order.
Bytes Records(const std::vector<std::pair<std::string, double>>& records) {
    MemoryStream stream;
    StreamWrapper sw(&stream);
    for (const auto& [name, elsp] : records) {
        sw.WriteString(name);
        sw.WriteDouble(elsp);
    }
    return stream.ToArray();
}

Bytes Dump(FunctionElspTimeManager& manager) {
    MemoryStream stream;
    StreamWrapper sw(&stream);
    manager.GenWatchInfo(sw);
    return stream.ToArray();
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FunctionElspTime, ProbesNestAndTimeInMicroseconds) {
    test::FakeClock clock;
    FunctionElspTimeManager manager(5, &clock);

    // Frame stays open throughout and collects 0.5 + 0.25 + 1.0 seconds, which the dump shows as
    // 1750000 microseconds.
    const int32_t frame = manager.Start("Frame");
    clock.Advance(0.5);
    const int32_t input = manager.Start("Input");
    clock.Advance(0.25);
    manager.Stop(input);
    const int32_t update = manager.Start("Update");
    // Started while Update is still open, so it becomes a child of Update. Input was stopped
    // before Update began, which makes those two siblings.
    const int32_t physics = manager.Start("Physics");
    clock.Advance(1.0);
    manager.Stop(physics);
    manager.Stop(update);
    manager.Stop(frame);
    EXPECT_EQ((std::vector<int32_t>{frame, input, update, physics}), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(manager.Start("Beyond"), -1);  // the last pool entry is never used
    // Accepted without effect, so a caller may pass on whatever Start returned, even when the pool
    // was full.
    manager.Stop(-1);

    const FunctionElspTime& root = manager.Probe(0);
    EXPECT_EQ(root.uParent, nullptr);
    ASSERT_EQ(root.listChild.Count(), 2);
    EXPECT_EQ(root.listChild[0]->m_strFunction, "Input");
    EXPECT_EQ(root.listChild[1]->m_strFunction, "Update");
    EXPECT_EQ(manager.Probe(3).uParent, &manager.Probe(2));

    EXPECT_EQ(Dump(manager),
              Records({{"Frame", 1750000.0}, {"Input", 250000.0}, {"Update", 1000000.0}, {"Physics", 1000000.0}}));
}

TEST(FunctionElspTime, SmallPools) {
    // With one entry there is only the last one, which is never handed out, so the first Start
    // already fails.
    FunctionElspTimeManager one(1);
    EXPECT_EQ(one.Start("a"), -1);
    EXPECT_EQ(one.m_uCurIndex, 0);

    FunctionElspTimeManager none(0);
    EXPECT_EQ(none.Start("a"), -1);
    EXPECT_TRUE(Dump(none).empty());
}

TEST(FunctionElspTime, ResetStartsANewRoundFromTheRoot) {
    test::FakeClock clock;
    FunctionElspTimeManager manager(4, &clock);
    manager.Start("a");
    manager.Start("b");
    manager.Start("c");
    // The three probes are still open here. Reset must drop that nesting too, or x would be filed
    // as a child of c.
    manager.Reset(false);
    EXPECT_EQ(manager.m_uCurIndex, 0);

    EXPECT_EQ(manager.Start("x"), 0);
    clock.Advance(0.001);
    manager.Stop(0);
    EXPECT_EQ(manager.Probe(0).uParent, nullptr);
    EXPECT_EQ(manager.Probe(0).listChild.Count(), 0);  // last round's children are gone
    // The dump holds doubles, so the expected value is computed with the same multiplication; a
    // rounded literal could differ in its last bit.
    EXPECT_EQ(Dump(manager), Records({{"x", 0.001 * 1000000.0}}));
}

class FunctionElspTimeDumpTest : public ::testing::Test {
protected:
    // The dump is written under a relative name, so the temporary folder is made the working
    // directory.
    void SetUp() override { std::filesystem::current_path(m_dir); }
    void TearDown() override { std::filesystem::current_path(m_old); }
    // Read when the fixture is built, before SetUp changes the directory. TearDown goes back to it
    // before the members, and with them the temporary folder, are destroyed.
    std::filesystem::path m_old = std::filesystem::current_path();
    test::TempFolder m_folder{"tolvane_probe"};
    const std::filesystem::path& m_dir = m_folder.Path();
};

TEST_F(FunctionElspTimeDumpTest, ResetWritesTheDueDumpAndCountsItOff) {
    test::FakeClock clock;
    FunctionElspTimeManager manager(3, &clock);
    {
        // An older, longer file under the same name must not leave its tail.
        std::ofstream old(m_dir / "3_probe.bin", std::ios::binary);
        // The surrounding block closes this stream before Reset writes to the same name.
        old << std::string(100, 'x');
    }
    // The file name is the remaining count followed by the suffix, here 3_probe.bin. Writing it
    // lowers the count to 2, so the next dump would be 2_probe.bin.
    manager.SetWatchNums(3, "_probe.bin");
    manager.Start("root");
    clock.Advance(2.0);
    manager.Stop(0);
    manager.Reset(true);

    EXPECT_EQ(manager.m_uWatchNums, 2);
    EXPECT_EQ(manager.m_uCurIndex, 0);
    EXPECT_EQ(ReadFile(m_dir / "3_probe.bin"), Records({{"root", 2000000.0}}));

    manager.Reset(false);  // no dump asked for this round
    EXPECT_EQ(manager.m_uWatchNums, 2);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "2_probe.bin"));

    manager.SetWatchNums(1, "");  // no suffix: no dump
    manager.Reset(true);
    // The count goes down only when a dump is written, so it stays at 1.
    EXPECT_EQ(manager.m_uWatchNums, 1);
}

}  // namespace
}  // namespace tolvane
