#include "platform/WallClock.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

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
    localtime_r(&seconds, &local);
    return kUnixEpochTicks + utcTicks + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

IWallClock& GetWallClock() { return *ClockSlot(); }

void SetWallClock(std::shared_ptr<IWallClock> clock) {
    ClockSlot() = clock ? std::move(clock) : std::make_shared<DeviceWallClock>();
}

namespace {
const bool kReset = platform::RegisterProcessReset([] { SetWallClock(nullptr); });
}  // namespace

}  // namespace tolvane::platform
