/*
 * Checks that a single DeviceWallClock, kept while TZ changes between calls, gives local ticks
 * offset from UTC by the zone set just before each call.
 */
#include "platform/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/ProcessState.h"

namespace tolvane::platform {
namespace {

// Sets TZ for the test and puts the process's own back afterwards.
class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        if (const char* tz = std::getenv("TZ")) m_savedTz = tz;
    }
    void TearDown() override {
        if (m_savedTz) setenv("TZ", m_savedTz->c_str(), 1);
        else unsetenv("TZ");
        // Restoring the variable alone leaves the C library's cached zone behind, so it is
        // reloaded here.
        tzset();
        ResetProcessState();
    }

    std::optional<std::string> m_savedTz;
};

TEST_F(WallClockTest, TheDeviceClockFollowsAChangeOfTimeZoneWhileRunning) {
    DeviceWallClock clock;
    const auto utcNow = [] { return kUnixEpochTicks + static_cast<int64_t>(std::time(nullptr)) * kTicksPerSecond; };
    // The two clocks are read one after the other and time() drops the fraction of a second, so
    // the ticks need not agree exactly.
    constexpr int64_t kSlack = 2 * kTicksPerSecond;

    setenv("TZ", "UTC0", 1);
    EXPECT_NEAR(static_cast<double>(clock.LocalTicks() - utcNow()), 0.0, kSlack);

    setenv("TZ", "XST-5", 1);  // five hours east of UTC
    EXPECT_NEAR(static_cast<double>(clock.LocalTicks() - utcNow()), 5.0 * 3600 * kTicksPerSecond, kSlack);

    setenv("TZ", "YST8", 1);  // eight hours west
    EXPECT_NEAR(static_cast<double>(clock.LocalTicks() - utcNow()), -8.0 * 3600 * kTicksPerSecond, kSlack);
}

}  // namespace
}  // namespace tolvane::platform
