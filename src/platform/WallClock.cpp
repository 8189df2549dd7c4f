#include "platform/WallClock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

// The C library reads the time zone once and keeps it, so a device whose
// zone changes (a setting, travel, TZ set while running) would go on with the
// old one. The zone is read again at once when TZ changes and at most once a
// second otherwise, which also catches a new system zone file.
void RefreshTimeZone() {
    static std::mutex mutex;
    static std::optional<std::string> lastTz;
    static std::optional<int64_t> lastRead;
    std::lock_guard<std::mutex> lock(mutex);
    const char* tz = std::getenv("TZ");
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    const bool changed = tz ? (!lastTz || *lastTz != tz) : lastTz.has_value();
    if (!changed && lastRead && now - *lastRead < 1000) return;
    tzset();
    lastRead = now;
    lastTz = tz ? std::optional<std::string>(tz) : std::nullopt;
}

std::shared_ptr<IWallClock>& ClockSlot() {
    static std::shared_ptr<IWallClock> clock = std::make_shared<DeviceWallClock>();
    return clock;
}

}  // namespace

int64_t DeviceWallClock::LocalTicks() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const int64_t utcTicks = std::chrono::floor<Ticks>(now.time_since_epoch()).count();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    RefreshTimeZone();
    localtime_r(&seconds, &local);
    return kUnixEpochTicks + utcTicks + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

IWallClock& GetWallClock() { return *ClockSlot(); }

void SetWallClock(std::shared_ptr<IWallClock> clock) {
    ClockSlot() = clock ? std::move(clock) : std::make_shared<DeviceWallClock>();
}

namespace {
const bool kResetWallClock = platform::RegisterProcessReset([] { SetWallClock(nullptr); });
}  // namespace

}  // namespace tolvane::platform
