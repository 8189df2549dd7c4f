/*
 * Does the calendar arithmetic of the game's clocks on one 64-bit tick count and converts between
 * ticks, Unix time and the device's zone. The getters split the ticks by floor division into a day
 * number, which std::chrono turns into a date, and a time of day; FromParts goes the opposite way.
 * The server conversions add or subtract a fixed eight hours, while the two device conversions
 * leave the zone rules to the C library.
 */
#include "player/ConvertDataTimeHelper.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tolvane {

namespace {

using std::chrono::month_day_last;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year_month_day;
using std::chrono::year_month_day_last;

constexpr int64_t kTicksPerSecond = GameDateTime::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = 719'162;
constexpr int64_t kUnixEpochTicks = kEpochDays * GameDateTime::kTicksPerDay;
constexpr int64_t kServerZoneSeconds = 8 * 3600;

// Rounds down where plain division rounds toward zero: -1 / 10 is 0, but here it is -1. A tick
// count below zero therefore falls in the day before, and TimeOfDay stays between 0 and one day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// std::chrono counts its days from 1970, so the day number is moved by kEpochDays first: ticks 0
// is day -719162, which is 0001-01-01.
year_month_day DateOf(int64_t ticks) {
    const int64_t count = FloorDiv(ticks, GameDateTime::kTicksPerDay) - kEpochDays;
    return year_month_day{sys_days{std::chrono::days{count}}};
}

int64_t TimeOfDay(int64_t ticks) {
    return ticks - FloorDiv(ticks, GameDateTime::kTicksPerDay) * GameDateTime::kTicksPerDay;
}

}  // namespace

bool GameDateTime::FromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                             GameDateTime& out) {
    if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // The month is tested as the int that came in, because std::chrono::month stores a narrower
    // value and 257 could come out as a valid month. ok() adds the length of the month, leap years
    // included.
    if (month < 1 || month > 12 || day < 1 || !date.ok()) return false;
    const int64_t days = sys_days{date}.time_since_epoch().count() + kEpochDays;
    out.ticks = days * kTicksPerDay + (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * kTicksPerSecond;
    return true;
}

int32_t GameDateTime::Year() const { return static_cast<int32_t>(DateOf(ticks).year()); }
int32_t GameDateTime::Month() const { return static_cast<int32_t>(static_cast<unsigned>(DateOf(ticks).month())); }
int32_t GameDateTime::Day() const { return static_cast<int32_t>(static_cast<unsigned>(DateOf(ticks).day())); }
int32_t GameDateTime::Hour() const { return static_cast<int32_t>(TimeOfDay(ticks) / (3600 * kTicksPerSecond)); }
// Whole minutes since midnight, then the part within the hour: 13:45 is minute 825, and 825 % 60
// is 45.
int32_t GameDateTime::Minute() const { return static_cast<int32_t>(TimeOfDay(ticks) / (60 * kTicksPerSecond) % 60); }
int32_t GameDateTime::Second() const { return static_cast<int32_t>(TimeOfDay(ticks) / kTicksPerSecond % 60); }
int32_t GameDateTime::Millisecond() const {
    return static_cast<int32_t>(TimeOfDay(ticks) / kTicksPerMillisecond % 1000);
}

// c_encoding numbers Sunday 0; iso_encoding would make it 7.
int32_t GameDateTime::DayOfWeek() const { return static_cast<int32_t>(weekday{sys_days{DateOf(ticks)}}.c_encoding()); }

GameDateTime GameDateTime::WholeSeconds() const { return {FloorDiv(ticks, kTicksPerSecond) * kTicksPerSecond}; }

std::string GameDateTime::ToText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return text;
}

int32_t GameDateTime::DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12) return 0;
    const year_month_day_last last{std::chrono::year{year},
                                   month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
    return static_cast<int32_t>(static_cast<unsigned>(last.day()));
}

const GameDateTime ConvertDataTimeHelper::timeStampStartTime{kUnixEpochTicks};

int64_t ConvertDataTimeHelper::ConvertDataTimeLong(GameDateTime time, bool bMilliseconds) {
    // The ticks of 1970-01-01 08:00 are taken off, the server's wall clock at Unix time 0.
    // 08:00:10 on that day gives 10.
    const int64_t since = time.ticks - (kUnixEpochTicks + kServerZoneSeconds * kTicksPerSecond);
    return since / (bMilliseconds ? GameDateTime::kTicksPerMillisecond : kTicksPerSecond);
}

GameDateTime ConvertDataTimeHelper::ConvertLongDateTime(int64_t lTime, bool bMilliseconds) {
    const int64_t unit = bMilliseconds ? GameDateTime::kTicksPerMillisecond : kTicksPerSecond;
    // The inverse of ConvertDataTimeLong: Unix time 0 becomes 1970-01-01 08:00:00.
    return {kUnixEpochTicks + lTime * unit + kServerZoneSeconds * kTicksPerSecond};
}

int64_t ConvertDataTimeHelper::DateTimeToTimeStamp(GameDateTime time, bool bUtc) {
    return DateTimeToLongTimeStamp(time, bUtc) / 1000;
}

int64_t ConvertDataTimeHelper::DateTimeToLongTimeStamp(GameDateTime time, bool bUtc) {
    if (bUtc) return (time.ticks - kUnixEpochTicks) / GameDateTime::kTicksPerMillisecond;
    return DeviceLocalToUnixMs(time);
}

GameDateTime ConvertDataTimeHelper::UnixToDeviceLocal(int64_t lUnixSeconds) {
    tzset();  // a changed TZ takes effect at once
    const std::time_t t = static_cast<std::time_t>(lUnixSeconds);
    std::tm local{};
    // Without a local reading the result is the UTC date-time. The second fallback below does the
    // same when FromParts refuses the fields, as it does for a leap second, which the C library
    // may report as 60.
    if (!localtime_r(&t, &local)) return {kUnixEpochTicks + lUnixSeconds * kTicksPerSecond};
    GameDateTime out;
    if (!GameDateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                 local.tm_sec, out))
        return {kUnixEpochTicks + lUnixSeconds * kTicksPerSecond};
    return out;
}

int64_t ConvertDataTimeHelper::DeviceLocalToUnixMs(GameDateTime localTime) {
    std::tm local{};
    local.tm_year = localTime.Year() - 1900;
    local.tm_mon = localTime.Month() - 1;
    local.tm_mday = localTime.Day();
    local.tm_hour = localTime.Hour();
    local.tm_min = localTime.Minute();
    local.tm_sec = localTime.Second();
    // A negative value lets mktime find out whether daylight saving applies on that date; 0 would
    // claim standard time and shift summer dates by an hour in zones that have it.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    // std::tm has no field for fractions, so the milliseconds are added after the conversion.
    return static_cast<int64_t>(t) * 1000 + localTime.Millisecond();
}

}  // namespace tolvane
