#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "player/ConvertDataTimeHelper.h"

namespace tolvane {

class MsgBase;

// The server's clock, which every rule that depends on the date or time
// reads (daily resets, cool-downs, opening hours, durations): set from the
// server's time message, advanced locally by the frame time in whole-second
// steps, asked for again around each full hour. The server's wall clock is
// UTC+8 whatever the device's zone. Also the time base that the main role's
// movement messages carry, and the client's once-a-second jobs.
class CServerTime : public StaticInstance<CServerTime> {
public:
    static CServerTime& Instance() { return GetInstance(); }

    // The handler of the server time message (1003).
    bool OnAckServerTime(MsgBase& msg);
    // Ignored when empty; a text that does not parse keeps the clock.
    void SetServerTime(const std::string& strTime);
    // Sets both clocks from a local date-time (week 0 = Sunday).
    void SetServerTime_Local(GameDateTime time);
    // The per-frame advance with the frame's elapsed seconds.
    void UpdateUI(float fElapsed);
    // Keeps the pause flag; a resume checks the hourly time request at once.
    void GamePause(bool bPause);
    // Queues the server time request (90) on the game channel.
    void ReqServerTime();

    // Unix time of the server's wall clock, in seconds or milliseconds.
    int64_t GetNowTime(bool bMilliseconds = false) const;
    GameDateTime GetServerTime() const { return m_NowRealServerTime.WholeSeconds(); }
    GameDateTime GetLocalServerTime() const { return m_NowServerTime.WholeSeconds(); }
    // The server's wall-clock date-time of a Unix time.
    GameDateTime secondToDataTime(int64_t lSeconds, bool bFlag = false) const;
    // The same moved by the device clock's offset.
    GameDateTime secondToDataTimeEx(int64_t lSeconds) const;
    // "yyyy-MM-dd HH:mm:ss"; with bLocal the device's local reading.
    std::string DayToDataTime(int64_t lSeconds, bool bLocal) const;
    // Seconds since t when t is earlier than now, else 0.
    int64_t GetTimeDiff(int64_t t) const;
    // start <= now < end on today's date at second 0; never true for a range
    // that ends before it starts.
    bool IsInTimeRange(int32_t nStartHour, int32_t nStartMinute, int32_t nEndHour, int32_t nEndMinute) const;
    // 0 before a server time has arrived.
    int32_t GetCurMonthDays() const;
    static int64_t GetBootTime();
    // Advances the movement time base before a movement request.
    void CheckSendTime(bool bReset);
    int64_t GetSendClientTime() const { return m_lLastSendMoveTime; }
    int64_t GetSendServerTime() const { return m_lServerHQTime; }
    // A new day since the role went offline: the daily task counters and the
    // role's online time of today start again.
    void CheckResetTaskCount();
    // The main role takes the only-id when it has another.
    void ChangeOnlyID(int64_t lOnlyID);
    void ClearAll();
    void CloseTime() { m_bInit = false; }
    void AddOnlineTime(float /*fSeconds*/) {}

    bool IsInitedTime() const { return m_bInit; }
    bool IsLocalInited() const { return m_bLocalInit; }
    // The application is paused (in the background).
    bool IsInactive() const { return m_bInactive; }
    double GetTimeOffset() const { return m_nOffSec; }
    int16_t GetServerWeek() const { return m_stServerWeek; }
    void SetServerWeek(int16_t stWeek) { m_stServerWeek = stWeek; }
    const std::string& GetServerTimeText() const { return m_strServerTime; }

    // Stops the once-a-second jobs for the rest of the process (a young
    // player's play time is over); the clock keeps running.
    bool m_bIsProtect = false;

private:
    friend class StaticInstance<CServerTime>;
    CServerTime() = default;

    bool ApplyServerTime(const std::string& strTime);
    bool CheckTime();
    void RefreshTime_1sec(float fElapsed);
    void CheckReqServerTime();

    GameDateTime m_NowRealServerTime;
    GameDateTime m_NowServerTime;
    std::string m_strServerTime;
    int16_t m_stServerWeek = -1;
    bool m_bInit = false;
    bool m_bLocalInit = false;
    GameDateTime m_lastTime;
    float m_curTime = 0.0f;
    double m_nOffSec = 0.0;
    bool m_bInactive = false;
    float m_SumTime = 0.0f;
    int64_t m_lServerHQTime = 0;
    int64_t m_lLastSendMoveTime = 0;
};

extern template class StaticInstance<CServerTime>;

}  // namespace tolvane
