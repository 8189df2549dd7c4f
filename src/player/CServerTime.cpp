/*
 * Runs a clock that starts from the server's time text and is carried forward by frame time.
 * OnAckServerTime and SetServerTime parse the text through ApplyServerTime and CheckTime; UpdateUI
 * gathers frame time and, once a second or more is due, moves the clock, refreshes the UI and may
 * ask for a new server time. Two readings move together: m_NowRealServerTime, as the server wrote
 * it, which the date and range checks use, and m_NowServerTime, passed through the device's zone,
 * which gives the offset to the device clock. UpdateUI does nothing until a server or local time
 * is set.
 */
#include "player/CServerTime.h"

#include <array>
#include <cmath>
#include <string_view>

#include "account/LoginNet.h"
#include "core/GameState.h"
#include "core/UnManagedHelper.h"
#include "environment/GameTime.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "messages/LoginRequests.h"
#include "messages/MainRoleMessages.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "platform/WallClock.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

// The order matters: NameIndex returns the position plus one, so Mon is 1 and Sun is 7.
constexpr std::array<std::string_view, 7> kWeekNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A decimal field of the time text; surrounding spaces are allowed ("day of
// month" comes as " 5").
bool ReadNumber(std::string_view text, size_t pos, size_t len, int32_t& out) {
    if (pos + len > text.size()) return false;
    std::string_view field = text.substr(pos, len);
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    // A field of spaces alone is a failure, not 0. On any failure out keeps its old value.
    if (field.empty()) return false;
    int32_t value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

// 1 for the first name, 0 when the name is not in the list.
template <size_t N>
int32_t NameIndex(std::string_view text, size_t pos, const std::array<std::string_view, N>& names) {
    if (pos + 3 > text.size()) return 0;
    const std::string_view name = text.substr(pos, 3);
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int32_t>(i) + 1;
    return 0;
}

GameDateTime DeviceNow() { return {platform::GetWallClock().LocalTicks()}; }

// The same wall time after a round trip through the device's zone: equal to
// it except inside a daylight-saving gap.
GameDateTime ThroughDeviceZone(GameDateTime time) {
    const int64_t unixMs = ConvertDataTimeHelper::DeviceLocalToUnixMs(time);
    // Rounds down for times before 1970 as well: -1500 ms becomes -2 s, and the remainder added
    // back below is 500 ms, so it stays between 0 and 999.
    const int64_t seconds = unixMs >= 0 ? unixMs / 1000 : -((-unixMs + 999) / 1000);
    return ConvertDataTimeHelper::UnixToDeviceLocal(seconds).AddMilliseconds(unixMs - seconds * 1000);
}

}  // namespace

bool CServerTime::OnAckServerTime(MsgBase& msg) {
    auto* time = dynamic_cast<Msg_S_C_ServerTime*>(&msg);
    if (!time) return true;
    // A text that does not parse leaves the clock and the movement base.
    if (ApplyServerTime(time->strTime)) {
        // These two belong together: CheckSendTime adds the boot time passed since
        // m_lLastSendMoveTime to m_lServerHQTime.
        m_lServerHQTime = time->lServerTime;
        m_lLastSendMoveTime = GetBootTime();
    }
    // The statuses' run times count from their start on the clock just set.
    if (CMainRole* role = GameMain::MainRole()) role->InitStatusTime();
    return true;
}

void CServerTime::SetServerTime(const std::string& strTime) { ApplyServerTime(strTime); }

bool CServerTime::ApplyServerTime(const std::string& strTime) {
    if (strTime.empty()) return false;
    // The text is kept even if it does not parse; m_bInit and the clock then stay as they were.
    m_strServerTime = strTime;
    if (!CheckTime()) return false;
    m_bInit = true;
    return true;
}

bool CServerTime::CheckTime() {
    const std::string_view text = m_strServerTime;
    int32_t day = 0, hour = 0, minute = 0, second = 0, year = 0;
    // Fields sit at fixed columns, as in "Thu Feb  5 12:34:56 2026": month at 4, day at 8, hour at
    // 11, minute at 14, second at 17, year at 20. All are read before any clock member is written.
    const int32_t month = NameIndex(text, 4, kMonthNames);
    if (month == 0 || !ReadNumber(text, 8, 2, day) || !ReadNumber(text, 11, 2, hour) ||
        !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second) || !ReadNumber(text, 20, 4, year))
        return false;
    GameDateTime time;
    if (!GameDateTime::FromParts(year, month, day, hour, minute, second, time)) return false;
    const int32_t week = NameIndex(text, 0, kWeekNames);
    // An unknown weekday does not reject the time; it is stored as -1.
    m_stServerWeek = static_cast<int16_t>(week == 0 ? -1 : week);
    m_NowRealServerTime = time;
    m_NowServerTime = ThroughDeviceZone(time);
    // Device minus server, in seconds: positive when the device runs ahead. secondToDataTimeEx
    // adds it to turn server time into device time.
    m_nOffSec = static_cast<double>(DeviceNow().ticks - m_NowServerTime.ticks) / GameDateTime::kTicksPerSecond;
    m_lastTime = m_NowRealServerTime;
    return true;
}

void CServerTime::SetServerTime_Local(GameDateTime time) {
    m_NowRealServerTime = time;
    m_NowServerTime = time;
    m_lastTime = time;
    m_stServerWeek = static_cast<int16_t>(time.DayOfWeek());
    // m_bLocalInit alone keeps UpdateUI running, while code that asks for m_bInit still sees that
    // no server time has come in.
    m_bInit = false;
    m_bLocalInit = true;
}

void CServerTime::UpdateUI(float fElapsed) {
    if (!m_bInit && !m_bLocalInit) return;
    m_curTime += fElapsed;
    if (m_curTime < 1.0f) return;
    // All gathered time is spent at once: after a 2.5 s frame the clock moves 2500 ms with a
    // single refresh.
    const auto ms = static_cast<int64_t>(std::llround(static_cast<double>(m_curTime) * 1000.0));
    m_NowRealServerTime = m_NowRealServerTime.AddMilliseconds(ms);
    m_NowServerTime = m_NowServerTime.AddMilliseconds(ms);
    RefreshTime_1sec(m_curTime);
    m_SumTime += m_curTime;
    m_curTime = 0.0f;
    if (m_SumTime >= 60.0f) {
        GameHeroMgr::GetInstance().CheckHungry();
        m_SumTime = 0.0f;
    }
    CheckReqServerTime();
    // Must follow CheckReqServerTime, which compares this old value with the new time to notice
    // that the minute changed.
    m_lastTime = m_NowRealServerTime;
}

void CServerTime::RefreshTime_1sec(float fElapsed) {
    // Protection stops the refresh, game time, online time and save check, but not the clock,
    // which UpdateUI has already moved.
    if (m_bIsProtect) return;
    UIUpdate& ui = UIUpdate::Instance();
    ui.CheckAllAlert();
    ui.RefeashUI(m_bInit);
    GameTime::Instance().AddTime(fElapsed, m_bInit);
    if (m_bInit) GameHeroMgr::GetInstance().AddOnlineToday(fElapsed);
    ui.CheckSave();
}

void CServerTime::CheckReqServerTime() {
    if (!GameMain::MainRole() || !LoginNet::GetInstance().m_bDataLoaded) return;
    if (GameMain::GetInstance().GetGameState() == eGameState::eLogin) return;
    const int32_t minute = m_NowRealServerTime.Minute();
    // The change of minute makes this fire once on entering minute 59 and once on entering minute
    // 0, rather than every second of them.
    if (minute != m_lastTime.Minute() && (minute == 0 || minute == 59)) ReqServerTime();
}

void CServerTime::GamePause(bool bPause) {
    // The clock runs on by the frame time through a pause; a resume checks
    // at once whether the hourly time request is due.
    m_bInactive = bPause;
    if (!bPause) CheckReqServerTime();
}

void CServerTime::CheckResetTaskCount() {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    // The whole date, not the day of the month alone: a role back on the
    // same day of a later month has a new day too.
    const GameDateTime offline = secondToDataTime(role->GetTime(eRT_OutLine));
    // Both dates are in the server's reading, so the day changes at the server's midnight, not the
    // device's.
    const GameDateTime& now = m_NowRealServerTime;
    if (offline.Year() == now.Year() && offline.Month() == now.Month() && offline.Day() == now.Day()) return;
    GameTaskCountMgr::GetInstance().Reset();
    role->SetTime(eRT_OnlineToday, 0, false);
}

void CServerTime::ChangeOnlyID(int64_t lOnlyID) {
    CMainRole* role = GameMain::MainRole();
    // An unchanged id returns early and so causes no UI update.
    if (!role || role->OnlyID() == lOnlyID) return;
    role->SetOnlyID(lOnlyID);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void CServerTime::ReqServerTime() {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqServerTime>(90);
    if (msg) MsgMgr::InsertMsg(msg, 0, false);
}

int64_t CServerTime::GetNowTime(bool bMilliseconds) const {
    return ConvertDataTimeHelper::ConvertDataTimeLong(m_NowRealServerTime, bMilliseconds);
}

GameDateTime CServerTime::secondToDataTime(int64_t lSeconds, bool /*bFlag*/) const {
    return ConvertDataTimeHelper::ConvertLongDateTime(lSeconds, false);
}

GameDateTime CServerTime::secondToDataTimeEx(int64_t lSeconds) const {
    const GameDateTime time = secondToDataTime(lSeconds);
    return {time.ticks + static_cast<int64_t>(m_nOffSec * GameDateTime::kTicksPerSecond)};
}

std::string CServerTime::DayToDataTime(int64_t lSeconds, bool bLocal) const {
    if (!bLocal) return secondToDataTime(lSeconds).ToText();
    // Back to UTC, then the device's reading of that instant.
    return ConvertDataTimeHelper::UnixToDeviceLocal(lSeconds).ToText();
}

int64_t CServerTime::GetTimeDiff(int64_t t) const {
    const int64_t now = GetNowTime(false);
    // A time still ahead gives 0: with now at 1000, 940 gives 60 and 1010 gives 0.
    return t < now ? now - t : 0;
}

bool CServerTime::IsInTimeRange(int32_t nStartHour, int32_t nStartMinute, int32_t nEndHour, int32_t nEndMinute) const {
    const GameDateTime& now = m_NowRealServerTime;
    GameDateTime start, end;
    // Both ends are placed on the clock's current date, and parts that form no valid time give
    // false.
    if (!GameDateTime::FromParts(now.Year(), now.Month(), now.Day(), nStartHour, nStartMinute, 0, start) ||
        !GameDateTime::FromParts(now.Year(), now.Month(), now.Day(), nEndHour, nEndMinute, 0, end))
        return false;
    // The start is included and the end is not: for 10:00 to 12:00, 10:00:00 is inside and
    // 12:00:00 is outside.
    return start <= now && now < end;
}

int32_t CServerTime::GetCurMonthDays() const {
    // A clock set only by SetServerTime_Local gives 0 here.
    if (!m_bInit) return 0;
    return GameDateTime::DaysInMonth(m_NowRealServerTime.Year(), m_NowRealServerTime.Month());
}

int64_t CServerTime::GetBootTime() { return UnManagedHelper::HQ_TimeGetTime(); }

void CServerTime::CheckSendTime(bool bReset) {
    const int64_t boot = GetBootTime();
    // A reset restarts the measurement without adding the time passed since the last call.
    if (!bReset) m_lServerHQTime += boot - m_lLastSendMoveTime;
    m_lLastSendMoveTime = boot;
}

// The stored times remain, but UpdateUI stands still until a new time is set.
void CServerTime::ClearAll() {
    m_bInit = false;
    m_bLocalInit = false;
    m_curTime = 0.0f;
    m_SumTime = 0.0f;
}

template class StaticInstance<CServerTime>;

}  // namespace tolvane
