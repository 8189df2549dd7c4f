#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// A calendar date and time of day, without a zone: what the game's clocks
// hold. The tick is 100 ns since 0001-01-01 00:00 of the proleptic Gregorian
// calendar (the unit of the device's wall clock).
struct GameDateTime {
    int64_t ticks = 0;

    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    // False for a date or time that does not exist (month 13, 31 June,
    // hour 24...); `out` is then unchanged.
    static bool FromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                          GameDateTime& out);

    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const;
    int32_t Minute() const;
    int32_t Second() const;
    int32_t Millisecond() const;
    // 0 (Sunday) to 6 (Saturday).
    int32_t DayOfWeek() const;
    // The same date-time without its fraction of a second.
    GameDateTime WholeSeconds() const;
    GameDateTime AddMilliseconds(int64_t ms) const { return {ticks + ms * kTicksPerMillisecond}; }
    GameDateTime AddSeconds(int64_t s) const { return {ticks + s * kTicksPerSecond}; }
    // "yyyy-MM-dd HH:mm:ss".
    std::string ToText() const;

    static int32_t DaysInMonth(int32_t year, int32_t month);

    friend bool operator==(GameDateTime, GameDateTime) = default;
    friend auto operator<=>(GameDateTime, GameDateTime) = default;
};

// Conversions between the server's wall clock (a fixed zone eight hours
// ahead of UTC, whatever the device's zone) and Unix time.
class ConvertDataTimeHelper {
public:
    // 1970-01-01 00:00:00 UTC.
    static const GameDateTime timeStampStartTime;

    // The Unix time of a UTC+8 wall-clock date-time, in whole seconds (or
    // milliseconds), truncated toward zero.
    static int64_t ConvertDataTimeLong(GameDateTime time, bool bMilliseconds);
    // The UTC+8 wall-clock date-time of a Unix time.
    static GameDateTime ConvertLongDateTime(int64_t lTime, bool bMilliseconds);
    // The Unix time of a date-time; one not marked as UTC is read as the
    // device's local time.
    static int64_t DateTimeToTimeStamp(GameDateTime time, bool bUtc = false);
    static int64_t DateTimeToLongTimeStamp(GameDateTime time, bool bUtc = false);

    // The device's local date-time of a Unix time, and back (the host's time
    // zone rules, TZ included).
    static GameDateTime UnixToDeviceLocal(int64_t lUnixSeconds);
    static int64_t DeviceLocalToUnixMs(GameDateTime localTime);
};

}  // namespace tolvane
