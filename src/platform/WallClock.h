#pragma once

#include <cstdint>
#include <memory>

namespace tolvane::platform {

// The device's local date and time. It follows changes of the device clock and
// time zone, so it is for values shown or sent, never for measuring intervals
// (those use a steady clock).
class IWallClock {
public:
    virtual ~IWallClock() = default;
    // The local date and time as 100-nanosecond ticks since 0001-01-01 00:00
    // of the proleptic Gregorian calendar.
    virtual int64_t LocalTicks() const = 0;
};

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Reads the time zone again when TZ changes, and at most a second after the
// system's zone changed.
class DeviceWallClock final : public IWallClock {
public:
    int64_t LocalTicks() const override;
};

class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(int64_t ticks = kUnixEpochTicks) : m_ticks(ticks) {}
    int64_t LocalTicks() const override { return m_ticks; }
    void Set(int64_t ticks) { m_ticks = ticks; }
    void AdvanceMs(int64_t ms) { m_ticks += ms * kTicksPerMillisecond; }

private:
    int64_t m_ticks;
};

// The clock in use; never null. Installing null restores the device clock.
IWallClock& GetWallClock();
void SetWallClock(std::shared_ptr<IWallClock> clock);

}  // namespace tolvane::platform
